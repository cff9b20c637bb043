#pragma once

#include "tests/host/ObservedReferences.h"

#include "pluginterfaces/vst/ivsthostapplication.h"

#include <string>

namespace TarnTest {

class TestAaxHighlights;
#ifndef _WIN32
class TestRunLoop;
#endif

// The host context given to a plug-in's initialize. It answers IHostApplication (with a settable
// name, or a failing getName), optionally one of the SDK wrapper identities, and on Linux
// optionally a run loop. Owned by the test: the plug-in's references are only counted, so a test
// can check that every query was released again.
class TestHostContext : public Steinberg::Vst::IHostApplication,
                        public Steinberg::Vst::IVst3ToVst2Wrapper,
                        public Steinberg::Vst::IVst3ToAUWrapper,
                        public Steinberg::Vst::IVst3ToAAXWrapper
{
public:
    // Which SDK wrapper the context claims to be.
    enum class Wrapper
    {
        kNone,
        kVst2,
        kAu,
        kAax
    };

    explicit TestHostContext(const std::string& name = "Oskel Test Host") : name(name) {}
    virtual ~TestHostContext() = default;

    void setName(const std::string& newName) { name = newName; }
    // While set, getName answers kResultFalse.
    void setNameFails(bool fails) { nameFails = fails; }
    void setWrapper(Wrapper identity) { wrapper = identity; }
    // The control highlights the AAX identity reports (IAaxWrapperColors); null offers none.
    void setAaxHighlights(TestAaxHighlights* highlights) { aaxHighlights = highlights; }
#ifndef _WIN32
    // The run loop that queries for Linux::IRunLoop answer; null offers none.
    void setRunLoop(TestRunLoop* loop)
    {
        runLoop = loop;
    }
#endif
    // The context as the FUnknown to hand to initialize.
    Steinberg::FUnknown* getUnknown()
    {
        return static_cast<Steinberg::Vst::IHostApplication*>(this);
    }
    // References held, the owner's included: 1 when every query has been released.
    Steinberg::uint32 referenceCount() const
    {
        return references.count();
    }

    //---IHostApplication
    Steinberg::tresult PLUGIN_API getName(Steinberg::Vst::String128 hostName) SMTG_OVERRIDE;
    // Creates the SDK's host message and attribute list.
    Steinberg::tresult PLUGIN_API createInstance(Steinberg::TUID cid, Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;

    //---FUnknown
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;
    Steinberg::uint32 PLUGIN_API addRef() SMTG_OVERRIDE
    {
        return references.add();
    }
    Steinberg::uint32 PLUGIN_API release() SMTG_OVERRIDE
    {
        return references.remove();
    }

private:
    void* wrapperInterface(const Steinberg::TUID iid);

    ObservedReferences references;
    std::string name;
    bool nameFails {false};
    Wrapper wrapper {Wrapper::kNone};
    TestAaxHighlights* aaxHighlights {nullptr};
#ifndef _WIN32
    TestRunLoop* runLoop {nullptr};
#endif
};

} // namespace TarnTest
