#pragma once

#include "public.sdk/source/vst/vstparameters.h"

#include <string>

namespace TarnTest {

// The value text of `parameter` at `normalized`, narrowed to 8 bits (the texts tested are ASCII).
inline std::string valueText(const Steinberg::Vst::Parameter& parameter, double normalized)
{
    Steinberg::Vst::String128 text = {};
    parameter.toString(normalized, text);
    std::string narrow;
    for (int i = 0; i < 128 && text[i]; ++i)
        narrow += static_cast<char>(text[i]);
    return narrow;
}

} // namespace TarnTest
