#pragma once

#include "pluginterfaces/base/funknown.h"

namespace Presonus {

// Host extension: a plug-in reports the gain reduction it currently applies, in decibels.
class IGainReductionInfo : public Steinberg::FUnknown
{
public:
    // Current gain reduction: 0 for none, negative decibels for a reduction.
    virtual double PLUGIN_API getGainReductionValueInDb() = 0;

    static const Steinberg::FUID iid;
};

DECLARE_CLASS_IID(IGainReductionInfo, 0x8e3c292c, 0x95924f9d, 0xb2590b1e, 0x100e4198)

} // namespace Presonus
