#pragma once

#include "sdk/vstgui/vstguifwd.h"

namespace VSTGUI {

// Names a resource of the module: by name (PNG resources) or by number.
class CResourceDescription
{
public:
    enum Type
    {
        kUnknownType,
        kIntegerType,
        kStringType
    };

    CResourceDescription() = default;
    CResourceDescription(UTF8StringPtr name) : type(name ? kStringType : kUnknownType), name(name ? name : "") {}
    CResourceDescription(const UTF8String& name) : type(kStringType), name(name) {}
    explicit CResourceDescription(int32 id) : type(kIntegerType), id(id) {}

    Type type {kUnknownType};
    UTF8String name;
    int32 id {0};
};

} // namespace VSTGUI
