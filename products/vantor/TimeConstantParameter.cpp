/*
 * Turns a normalized value into time text: the top position gives a word, and below it the tapered
 * value picks the unit.
 */
#include "products/vantor/TimeConstantParameter.h"

#include "products/vantor/VantorTapers.h"
#include "products/vantor/VantorValueText.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

TimeConstantParameter::TimeConstantParameter(const TChar* title, ParamID id, const double* taper)
: TaperedParameter(title, id, nullptr, taper, TarnLib::kTaperPoints, 0.5)
{}

TimeConstantParameter::~TimeConstantParameter() = default;

void TimeConstantParameter::toString(ParamValue normalized, String128 string) const
{
    // The exact comparison matches the test in mapDetector, so the word appears just where the
    // detector switches to two stages.
    if (normalized == 1.0) {
        VantorValueText::setText(string, "Auto");
        return;
    }
    const ParamValue milliseconds = toPlain(normalized);
    // 1500 ms reads as 1.5 s.
    if (milliseconds >= 999.9) {
        VantorValueText::printValue(string, milliseconds * 0.001, getPrecision());
        VantorValueText::appendText(string, " s");
    } else {
        VantorValueText::printValue(string, milliseconds, getPrecision());
        VantorValueText::appendText(string, " ms");
    }
}
