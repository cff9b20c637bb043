#pragma once

#include "pluginterfaces/base/ipluginbase.h"

#include <vector>

namespace Steinberg {

// The plug-in factory: lists the registered classes and creates their instances.
class CPluginFactory : public IPluginFactory3
{
public:
    // Creates an instance; the context is the one given at registration.
    using CreateFunction = FUnknown* (*)(void* context);

    explicit CPluginFactory(const PFactoryInfo& info);
    virtual ~CPluginFactory();

    // Registers a class described by a PClassInfo2; false when the identifier is taken already.
    bool registerClass(const PClassInfo2* info, CreateFunction createFunc, void* context = nullptr);
    // True when a class with this identifier is registered.
    bool isClassRegistered(const FUID& cid) const;

    //---IPluginFactory
    tresult PLUGIN_API getFactoryInfo(PFactoryInfo* info) SMTG_OVERRIDE;
    int32 PLUGIN_API countClasses() SMTG_OVERRIDE;
    tresult PLUGIN_API getClassInfo(int32 index, PClassInfo* info) SMTG_OVERRIDE;
    tresult PLUGIN_API createInstance(FIDString cid, FIDString iid, void** obj) SMTG_OVERRIDE;
    //---IPluginFactory2
    tresult PLUGIN_API getClassInfo2(int32 index, PClassInfo2* info) SMTG_OVERRIDE;
    //---IPluginFactory3
    tresult PLUGIN_API getClassInfoUnicode(int32 index, PClassInfoW* info) SMTG_OVERRIDE;
    tresult PLUGIN_API setHostContext(FUnknown* context) SMTG_OVERRIDE;

    //---FUnknown
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) SMTG_OVERRIDE;
    uint32 PLUGIN_API addRef() SMTG_OVERRIDE;
    uint32 PLUGIN_API release() SMTG_OVERRIDE;

private:
    struct ClassEntry
    {
        PClassInfo2 info;
        CreateFunction createFunc;
        void* context;
    };

    const ClassEntry* findClass(const TUID cid) const;

    int32 refCount {1};
    PFactoryInfo factoryInfo;
    std::vector<ClassEntry> classes;
};

// The module's one factory while it lives; null before it is made and after its last release.
extern CPluginFactory* gPluginFactory;

} // namespace Steinberg
