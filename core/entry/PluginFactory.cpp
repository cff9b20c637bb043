/*
 * Creates the module's plug-in factory on first request and registers the product as its single
 * class, described by the product constants.
 */
#include "core/entry/PluginClassId.h"
#include "core/entry/ProductContract.h"

#include "sdk/vst3/CPluginFactory.h"

#include <cstring>

using namespace Steinberg;

namespace TarnLib {
namespace {
const char* const kVendorUrl = "https://www.orvale.com";
const char* const kVendorEmail = "mailto:support@orvale.com";

void copyText(char8* target, size_t size, const char* text)
{
    // std::strncpy leaves no terminator when the text fills the field, so the last byte is set
    // separately; longer text is cut to size - 1 characters.
    std::strncpy(target, text, size - 1);
    target[size - 1] = 0;
}

CPluginFactory* makeFactory()
{
    PFactoryInfo info(kVendorName, kVendorUrl, kVendorEmail, PFactoryInfo::kUnicode);
    auto* factory = new CPluginFactory(info);
    PClassInfo2 classInfo {};
    kPluginClassId.toTUID(classInfo.cid);
    classInfo.cardinality = PClassInfo::kManyInstances;
    copyText(classInfo.category, sizeof(classInfo.category), "Audio Module Class");
    copyText(classInfo.name, sizeof(classInfo.name), kProductName);
    // No flag is set, so the class is not announced as distributable; component and controller
    // live in one object and cannot be run apart.
    classInfo.classFlags = 0;
    copyText(classInfo.subCategories, sizeof(classInfo.subCategories), kSubCategories);
    copyText(classInfo.vendor, sizeof(classInfo.vendor), "");
    copyText(classInfo.version, sizeof(classInfo.version), kProductVersion);
    copyText(classInfo.sdkVersion, sizeof(classInfo.sdkVersion), "VST 3.7.1");
    factory->registerClass(&classInfo, kCreateInstance);
    return factory;
}
} // namespace
} // namespace TarnLib

// The module's one plug-in factory; every call adds a reference for the caller.
extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    // Later calls share the existing object and add a reference, while the first caller takes over
    // the one from construction.
    if (gPluginFactory) {
        gPluginFactory->addRef();
        return gPluginFactory;
    }
    gPluginFactory = TarnLib::makeFactory();
    return gPluginFactory;
}
