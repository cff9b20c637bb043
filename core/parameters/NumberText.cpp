#include "core/parameters/NumberText.h"

#include <locale>
#include <sstream>
#include <string>

namespace TarnLib {

bool NumberText::beginsWithNumber(const Steinberg::Vst::TChar* text, bool integer)
{
    if (!text)
        return false;
    // A number is ASCII; the first other character ends the part that is read.
    std::string ascii;
    for (; *text > 0 && *text < 0x80; ++text)
        ascii += static_cast<char>(*text);
    std::istringstream stream(ascii);
    stream.imbue(std::locale::classic());
    if (integer) {
        long long whole = 0;
        stream >> whole;
    } else {
        double number = 0.;
        stream >> number;
    }
    return !stream.fail();
}

} // namespace TarnLib
