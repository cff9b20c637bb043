#include "sdk/vstgui/cfontdesc.h"

namespace VSTGUI {
namespace {

// The standard fonts live as long as the module; their single reference is never dropped.
CFontRef standardFont(CCoord size)
{
    static const char* const family = "Arial";
    return new CFontDesc(family, size);
}

} // namespace

const CFontRef kSystemFont = standardFont(12);
const CFontRef kNormalFontVeryBig = standardFont(18);
const CFontRef kNormalFontBig = standardFont(14);
const CFontRef kNormalFont = standardFont(12);
const CFontRef kNormalFontSmall = standardFont(11);
const CFontRef kNormalFontSmaller = standardFont(10);
const CFontRef kNormalFontVerySmall = standardFont(9);
const CFontRef kSymbolFont = new CFontDesc("Symbol", 12);

} // namespace VSTGUI
