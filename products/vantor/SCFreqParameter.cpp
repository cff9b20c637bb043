/*
 * Turns a normalized value into frequency text: the taper gives the plain value first, and that
 * value picks the unit.
 */
#include "products/vantor/SCFreqParameter.h"

#include "products/vantor/VantorTapers.h"
#include "products/vantor/VantorValueText.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

SCFreqParameter::SCFreqParameter(const TChar* title, ParamID id, const double* taper)
: TaperedParameter(title, id, nullptr, taper, TarnLib::kTaperPoints, 0.5)
{}

SCFreqParameter::~SCFreqParameter() = default;

void SCFreqParameter::toString(ParamValue normalized, String128 string) const
{
    const ParamValue hertz = toPlain(normalized);
    // At one decimal, 999.96 reads as 1.0 kHz here; a limit of 1000 would let it read as 1000.0
    // Hz.
    if (hertz >= 999.9) {
        VantorValueText::printValue(string, hertz * 0.001, getPrecision());
        VantorValueText::appendText(string, " kHz");
    } else {
        VantorValueText::printValue(string, hertz, getPrecision());
        VantorValueText::appendText(string, " Hz");
    }
}
