#pragma once

#include <vector>

#include "tests/products/support/ImageMeasures.h"

#include <utility>

namespace TarnTest {

// A frame of a knob filmstrip and the angle, in degrees, at which the knob draws its value.
struct KnobFrame
{
    int frame;
    double degrees;
};

// Expects the pointer of each listed frame of the knob filmstrip at its angle, within 2 degrees.
void expectKnobPointerAngles(const char* filmstrip, int frames, const std::vector<KnobFrame>& expected);

// Expects the needle frame that a needle control shows for the value of 0 VU to point, within
// 2 degrees, at the 0 mark of the meter scale printed on the background: the mark where the red
// part of the scale begins. The needle's pivot is where the needles of the first and the last
// frame cross; the needle rectangle's upper left corner is given in the background's pixels.
void expectNeedleAtZeroMark(const char* needle, int frames, double left, double top, double zeroValue);

// Expects each pair of cells of the image to look clearly different (states of a button or lamp).
void expectCellsDiffer(const char* image, const std::vector<std::pair<Cell, Cell>>& pairs);

} // namespace TarnTest
