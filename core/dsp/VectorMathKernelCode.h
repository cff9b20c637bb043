#pragma once

// The body of the array forms of exp and log, included once by each instruction set's source
// after it has declared `Lanes`, the widest vector of doubles of its set. Everything here has
// internal linkage, so that the differently compiled copies never meet at link time.

#include "core/dsp/VectorMath.h"
#include "core/dsp/VectorMathKernels.h"

namespace TarnLib {
namespace {

constexpr Steinberg::int32 kLanes = sizeof(Lanes) / sizeof(double);
static_assert(VectorMathKernels::kGroup % kLanes == 0, "a group is a whole number of vectors");

void expArray(const double* x, double* y, Steinberg::int32 count)
{
    for (Steinberg::int32 i = 0; i < count; i += kLanes)
        *reinterpret_cast<Lanes*>(y + i) = VectorMath::exp(*reinterpret_cast<const Lanes*>(x + i));
}

void logArray(const double* x, double* y, Steinberg::int32 count)
{
    for (Steinberg::int32 i = 0; i < count; i += kLanes)
        *reinterpret_cast<Lanes*>(y + i) = VectorMath::log(*reinterpret_cast<const Lanes*>(x + i));
}

const VectorMathKernels kVectorMathKernels {expArray, logArray};

} // namespace
} // namespace TarnLib
