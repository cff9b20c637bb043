/*
 * Turns a font description and UTF-8 text into a DirectWrite layout, used both to draw and to
 * measure, so that the two agree. The font's name first goes through familyOf, which looks for an
 * installed family and remembers the answer; formatOf then makes a text format from it, and
 * layoutOf joins the format with the widened text. Measuring takes the width from the layout but
 * the ascent and descent from the font's own design metrics. Failures come out as null or zero
 * values.
 */
#include "sdk/vstgui/platform/win32/directwritetext.h"

#include "sdk/vstgui/cfontdesc.h"
#include "sdk/vstgui/platform/platformtext.h"

#include <map>

namespace VSTGUI {

std::wstring DirectWriteText::wideOf(UTF8StringPtr text)
{
    // With -1 the length includes the closing zero: "Ab" gives 3, empty text 1 and a failure 0.
    // The zero is written into the string below and then removed, leaving 2 characters.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (length <= 1)
        return {};
    std::wstring result(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), length);
    result.pop_back();
    return result;
}

namespace {

const wchar_t* const kFallbackFamilies[] = {L"Arial", L"Liberation Sans", L"Tahoma"};

DWRITE_FONT_WEIGHT weightOf(const CFontDesc& font)
{
    return (font.getStyle() & kBoldFace) ? DWRITE_FONT_WEIGHT_BOLD : DWRITE_FONT_WEIGHT_NORMAL;
}

DWRITE_FONT_STYLE styleOf(const CFontDesc& font)
{
    return (font.getStyle() & kItalicFace) ? DWRITE_FONT_STYLE_ITALIC : DWRITE_FONT_STYLE_NORMAL;
}

bool isInstalled(IDWriteFontCollection* fonts, const std::wstring& family)
{
    UINT32 index = 0;
    BOOL exists = FALSE;
    // The lookup also succeeds for a family that is absent, so the exists flag has to be checked
    // as well.
    return !family.empty() && SUCCEEDED(fonts->FindFamilyName(family.c_str(), &index, &exists)) && exists;
}

std::wstring resolveFamily(const std::string& name)
{
    IDWriteFactory* factory = Direct2DFactories::directWrite();
    ComPtr<IDWriteFontCollection> fonts;
    const std::wstring wanted = DirectWriteText::wideOf(name.c_str());
    // When the installed fonts cannot be listed there is nothing to compare with, and the wanted
    // name is handed on as it is. The same happens below when no fallback is installed.
    if (!factory || FAILED(factory->GetSystemFontCollection(&fonts)) || isInstalled(fonts.Get(), wanted))
        return wanted;
    for (const wchar_t* family : kFallbackFamilies) {
        if (isInstalled(fonts.Get(), family))
            return family;
    }
    return wanted;
}

ComPtr<IDWriteTextFormat> formatOf(const CFontDesc& font)
{
    IDWriteFactory* factory = Direct2DFactories::directWrite();
    ComPtr<IDWriteTextFormat> format;
    if (!factory || FAILED(factory->CreateTextFormat(DirectWriteText::familyOf(font.getName()).c_str(), nullptr,
                                                     weightOf(font), styleOf(font), DWRITE_FONT_STRETCH_NORMAL,
                                                     static_cast<FLOAT>(font.getSize()), L"", &format)))
        return {};
    // Keeps text on one line however wide it grows; line breaks in the text itself still start new
    // lines.
    format->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
    return format;
}

// The font's design ascent and descent at its size; zero when the family cannot be found.
TextMetrics verticalMetricsOf(const CFontDesc& font)
{
    IDWriteFactory* factory = Direct2DFactories::directWrite();
    ComPtr<IDWriteFontCollection> fonts;
    ComPtr<IDWriteFontFamily> family;
    ComPtr<IDWriteFont> face;
    UINT32 index = 0;
    BOOL exists = FALSE;
    // Each call needs what the one before it produced, so the chain stops at the first failure.
    // The family goes through the same familyOf as the layout, so both use the same font.
    if (!factory || FAILED(factory->GetSystemFontCollection(&fonts)) ||
        FAILED(fonts->FindFamilyName(DirectWriteText::familyOf(font.getName()).c_str(), &index, &exists)) || !exists ||
        FAILED(fonts->GetFontFamily(index, &family)) ||
        FAILED(family->GetFirstMatchingFont(weightOf(font), DWRITE_FONT_STRETCH_NORMAL, styleOf(font), &face)))
        return {};
    DWRITE_FONT_METRICS metrics {};
    face->GetMetrics(&metrics);
    // Metrics are in design units: at size 12 with 2048 units per em, an ascent of 1854 becomes
    // about 10.9. The width stays 0 here and is filled in by measurePlatformText.
    const CCoord scale = font.getSize() / metrics.designUnitsPerEm;
    return {0., metrics.ascent * scale, metrics.descent * scale};
}

} // namespace

std::wstring DirectWriteText::familyOf(const std::string& name)
{
    // Keyed by the name asked for, so the system's fonts are searched once per name. A family
    // installed later is not seen for a name that is already here.
    static std::map<std::string, std::wstring> resolved;
    auto found = resolved.find(name);
    if (found == resolved.end())
        found = resolved.emplace(name, resolveFamily(name)).first;
    return found->second;
}

ComPtr<IDWriteTextLayout> DirectWriteText::layoutOf(const CFontDesc& font, UTF8StringPtr text)
{
    const ComPtr<IDWriteTextFormat> format = formatOf(font);
    const std::wstring characters = DirectWriteText::wideOf(text ? text : "");
    ComPtr<IDWriteTextLayout> layout;
    // A format exists only if the DirectWrite factory does, so the factory is not checked again.
    // The huge layout box keeps its edges from affecting the line.
    if (!format ||
        FAILED(Direct2DFactories::directWrite()->CreateTextLayout(
            characters.c_str(), static_cast<UINT32>(characters.size()), format.Get(), 1.e6f, 1.e6f, &layout)))
        return {};
    return layout;
}

CCoord DirectWriteText::baselineOf(IDWriteTextLayout* layout)
{
    DWRITE_LINE_METRICS line {};
    UINT32 count = 0;
    // There is room for one line: a layout with more lines makes the call fail, and the result is
    // 0.
    if (FAILED(layout->GetLineMetrics(&line, 1, &count)) || count == 0)
        return 0.;
    return line.baseline;
}

TextMetrics measurePlatformText(const CFontDesc& font, UTF8StringPtr text)
{
    const ComPtr<IDWriteTextLayout> layout = DirectWriteText::layoutOf(font, text);
    DWRITE_TEXT_METRICS metrics {};
    if (!layout || FAILED(layout->GetMetrics(&metrics)))
        return {};
    // Ascent and descent depend on the font alone, so texts of different letters line up. Trailing
    // spaces count towards the width, so that text can be continued after them.
    TextMetrics result = verticalMetricsOf(font);
    result.width = metrics.widthIncludingTrailingWhitespace;
    return result;
}

} // namespace VSTGUI
