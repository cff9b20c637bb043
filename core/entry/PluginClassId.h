#pragma once

#include "pluginterfaces/base/funknown.h"

#include <string>

namespace TarnLib {

// The plug-in's class identifier, made from the VST2 identifier and the product name by the
// rule for VST2-compatible VST3 class identifiers; set when the module is loaded.
extern const Steinberg::FUID kPluginClassId;

// The 32 hexadecimal digits of such an identifier: "565354", the VST2 identifier, then the first
// nine characters of the name in lower case (00 past the end).
std::string makePluginClassIdString(Steinberg::int32 vst2UniqueId, const char* productName);

} // namespace TarnLib
