/*
 * Stands in for the host application when a plug-in asks for its name, for message objects or for
 * other interfaces. queryInterface first tries the context itself, including the one wrapper
 * identity that is set, and then the optional helper objects. The context counts references only
 * for interfaces it answers itself; the helpers count their own.
 */
#include "tests/host/TestHostContext.h"

#include "tests/host/TestAaxHighlights.h"

#include "base/source/fstring.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#ifndef _WIN32
#include "tests/host/TestRunLoop.h"
#endif

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

tresult PLUGIN_API TestHostContext::getName(String128 hostName)
{
    if (nameFails || !hostName)
        return kResultFalse;
    String text(name.c_str());
    text.toWideString(kCP_Utf8);
    // String128 holds 128 characters; copying at most 127 leaves room for the terminator.
    text.copyTo16(hostName, 0, 127);
    return kResultOk;
}

tresult PLUGIN_API TestHostContext::createInstance(TUID cid, TUID iid, void** obj)
{
    const FUID classId = FUID::fromTUID(cid);
    const FUID interfaceId = FUID::fromTUID(iid);
    // Class and interface must both match. The new object already carries its first reference,
    // which passes to the caller, so no addRef follows.
    if (classId == IMessage::iid && interfaceId == IMessage::iid) {
        *obj = static_cast<IMessage*>(new HostMessage);
        return kResultOk;
    }
    if (classId == IAttributeList::iid && interfaceId == IAttributeList::iid) {
        *obj = static_cast<IAttributeList*>(new HostAttributeList);
        return kResultOk;
    }
    *obj = nullptr;
    return kResultFalse;
}

void* TestHostContext::wrapperInterface(const TUID iid)
{
    // Each interface is a separate base with its own address within the object. The cast must
    // therefore name the requested one before the pointer becomes void*, or the caller would use
    // the wrong function table.
    if (wrapper == Wrapper::kVst2 && FUnknownPrivate::iidEqual(iid, IVst3ToVst2Wrapper::iid))
        return static_cast<IVst3ToVst2Wrapper*>(this);
    if (wrapper == Wrapper::kAu && FUnknownPrivate::iidEqual(iid, IVst3ToAUWrapper::iid))
        return static_cast<IVst3ToAUWrapper*>(this);
    if (wrapper == Wrapper::kAax && FUnknownPrivate::iidEqual(iid, IVst3ToAAXWrapper::iid))
        return static_cast<IVst3ToAAXWrapper*>(this);
    return nullptr;
}

tresult PLUGIN_API TestHostContext::queryInterface(const TUID iid, void** obj)
{
    void* answer = nullptr;
    // FUnknown is reachable through all four bases, so one path is fixed: IHostApplication, the
    // same as in getUnknown.
    if (FUnknownPrivate::iidEqual(iid, FUnknown::iid) || FUnknownPrivate::iidEqual(iid, IHostApplication::iid))
        answer = static_cast<IHostApplication*>(this);
    else
        answer = wrapperInterface(iid);
    // Highlights are offered only under the AAX identity; with another wrapper set, the query ends
    // in kNoInterface even if highlights were given.
    if (!answer && wrapper == Wrapper::kAax && aaxHighlights && FUnknownPrivate::iidEqual(iid, IAaxWrapperColors::iid))
        return aaxHighlights->queryInterface(iid, obj);
#ifndef _WIN32
    if (!answer && runLoop && FUnknownPrivate::iidEqual(iid, Linux::IRunLoop::iid))
        return runLoop->queryInterface(iid, obj);
#endif
    *obj = answer;
    if (!answer)
        return kNoInterface;
    // The reference is added only once an answer is found, so a refused query leaves the count
    // unchanged.
    addRef();
    return kResultOk;
}

} // namespace TarnTest
