#pragma once

#include "public.sdk/source/vst/vstparameters.h"

#include <initializer_list>

namespace TarnLib {

// The builders with which the effect layers and the products make their parameters.

// An automatable list parameter of `entries`, starting at and defaulting to `defaultNormalized`.
Steinberg::Vst::StringListParameter* makeListParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id,
                                                       std::initializer_list<const Steinberg::Vst::TChar*> entries,
                                                       Steinberg::Vst::ParamValue defaultNormalized = 0.0);

// `parameter`, showing its value with `precision` decimals.
Steinberg::Vst::Parameter* withPrecision(Steinberg::Vst::Parameter* parameter, Steinberg::int32 precision);

// A read-only meter parameter; it takes part in neither the snapshot banks nor the copy buffer.
Steinberg::Vst::Parameter* makeMeterParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id,
                                              Steinberg::Vst::ParamValue defaultNormalized = 0.0);

} // namespace TarnLib
