#include "products/vantor/VantorValueText.h"

#include "pluginterfaces/base/ustring.h"

namespace VantorValueText {

using namespace Steinberg;

void setText(Vst::String128 string, const char* text)
{
    string[0] = 0;
    appendText(string, text);
}

void appendText(Vst::String128 string, const char* suffix)
{
    constexpr int32 capacity = 128;
    int32 length = 0;
    while (length < capacity - 1 && string[length] != 0)
        ++length;
    for (; *suffix != 0 && length < capacity - 1; ++suffix)
        string[length++] = static_cast<Vst::TChar>(*suffix);
    string[length] = 0;
}

void printValue(Vst::String128 string, double value, int32 precision)
{
    UString wrapper(string, 128);
    if (!wrapper.printFloat(value, precision))
        string[0] = 0;
}

} // namespace VantorValueText
