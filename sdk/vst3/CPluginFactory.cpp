/*
 * Keeps a list of class descriptions, each paired with a creation function and its context, and
 * answers a host's queries about them. Registration fills the list; the host then reads the count,
 * fetches descriptions by index and hands a class identifier to createInstance, which runs the
 * stored function. Registration and creation share one lookup by identifier. The object counts its
 * own references and deletes itself when the count reaches zero.
 */
#include "sdk/vst3/CPluginFactory.h"

#include "pluginterfaces/base/ustring.h"

#include <cstring>

namespace Steinberg {

CPluginFactory* gPluginFactory = nullptr;

CPluginFactory::CPluginFactory(const PFactoryInfo& info) : factoryInfo(info) {}

// The global pointer is cleared only when it names this object, so destroying another factory
// leaves it in place.
CPluginFactory::~CPluginFactory()
{
    if (gPluginFactory == this)
        gPluginFactory = nullptr;
}

bool CPluginFactory::registerClass(const PClassInfo2* info, CreateFunction createFunc, void* context)
{
    // Refusing duplicates keeps identifiers unique, so the first match in findClass is also the
    // only one.
    if (!info || !createFunc || findClass(info->cid))
        return false;
    classes.push_back({*info, createFunc, context});
    return true;
}

bool CPluginFactory::isClassRegistered(const FUID& cid) const
{
    TUID tuid;
    cid.toTUID(tuid);
    return findClass(tuid) != nullptr;
}

const CPluginFactory::ClassEntry* CPluginFactory::findClass(const TUID cid) const
{
    for (const ClassEntry& entry : classes) {
        // An identifier is 16 raw bytes that may include zeros, so it is compared as memory, not
        // as a string.
        if (std::memcmp(entry.info.cid, cid, sizeof(TUID)) == 0)
            return &entry;
    }
    return nullptr;
}

tresult PLUGIN_API CPluginFactory::getFactoryInfo(PFactoryInfo* info)
{
    if (!info)
        return kInvalidArgument;
    *info = factoryInfo;
    return kResultOk;
}

int32 PLUGIN_API CPluginFactory::countClasses()
{
    return static_cast<int32>(classes.size());
}

tresult PLUGIN_API CPluginFactory::getClassInfo(int32 index, PClassInfo* info)
{
    if (!info || index < 0 || index >= countClasses())
        return kInvalidArgument;
    // PClassInfo is a separate, smaller struct than the stored PClassInfo2, so the fields they
    // share are copied one by one.
    const PClassInfo2& source = classes[index].info;
    std::memcpy(info->cid, source.cid, sizeof(TUID));
    info->cardinality = source.cardinality;
    std::memcpy(info->category, source.category, sizeof(info->category));
    std::memcpy(info->name, source.name, sizeof(info->name));
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfo2(int32 index, PClassInfo2* info)
{
    if (!info || index < 0 || index >= countClasses())
        return kInvalidArgument;
    *info = classes[index].info;
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfoUnicode(int32 index, PClassInfoW* info)
{
    if (!info || index < 0 || index >= countClasses())
        return kInvalidArgument;
    info->fromAscii(classes[index].info);
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::createInstance(FIDString cid, FIDString iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    const ClassEntry* entry = cid ? findClass(cid) : nullptr;
    if (!entry)
        return kNoInterface;
    FUnknown* instance = entry->createFunc(entry->context);
    if (!instance)
        return kOutOfMemory;
    // A successful query adds the caller's reference. Releasing the creation reference afterwards
    // leaves the caller as sole owner, or frees the instance if the interface was refused.
    const tresult result = instance->queryInterface(iid, obj);
    instance->release();
    if (result != kResultOk)
        *obj = nullptr;
    return result;
}

tresult PLUGIN_API CPluginFactory::setHostContext(FUnknown*)
{
    return kNotImplemented;
}

tresult PLUGIN_API CPluginFactory::queryInterface(const TUID iid, void** obj)
{
    if (FUnknownPrivate::iidEqual(iid, IPluginFactory3::iid) || FUnknownPrivate::iidEqual(iid, IPluginFactory2::iid) ||
        FUnknownPrivate::iidEqual(iid, IPluginFactory::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        addRef();
        *obj = static_cast<IPluginFactory3*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

uint32 PLUGIN_API CPluginFactory::addRef()
{
    return static_cast<uint32>(++refCount);
}

uint32 PLUGIN_API CPluginFactory::release()
{
    if (--refCount == 0) {
        delete this;
        // The literal zero is needed because refCount no longer exists after the delete.
        return 0;
    }
    return static_cast<uint32>(refCount);
}

} // namespace Steinberg
