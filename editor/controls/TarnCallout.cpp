/*
 * Shows a text box whose hiding is delayed. A hide request only records the current tick in
 * hideTick, and onIdle hides the view once the delay has run out; zero there means that no request
 * is pending. Drawing lays down the background unless the box is transparent, then the prefixed
 * text.
 */
#include "editor/controls/TarnCallout.h"

#include "core/platform/IUtils.h"
#include "sdk/vstgui/cdrawcontext.h"

namespace TarnLib {

using namespace VSTGUI;

namespace {

constexpr CColor kCalloutFontColor {0, 0, 0, 255};
constexpr CColor kCalloutFrameColor {0, 0, 0, 255};
constexpr CColor kCalloutBackColor {255, 255, 255, 40};

} // namespace

TarnCallout::TarnCallout(const CRect& size, int32 tag, UTF8StringPtr prefixText)
: CTextEdit(size, nullptr, tag, nullptr, nullptr, 0), prefix(prefixText ? prefixText : "")
{
    setMouseEnabled(false);
    setWantsFocus(false);
    setFrameWidth(1.);
    setFont(kNormalFontSmall);
    setFontColor(kCalloutFontColor);
    setFrameColor(kCalloutFrameColor);
    setBackColor(kCalloutBackColor);
    setHoriAlign(kCenterText);
    // The qualified call hides the box at once; this class's own setVisible would only start the
    // delay and leave a new box on screen.
    CView::setVisible(false);
    // The delayed hide is carried out in onIdle, so without idle calls the box would never
    // disappear.
    setWantsIdle(true);
}

void TarnCallout::setVisible(bool state)
{
    if (!state) {
        // A repeated request overwrites the tick and so starts the delay again.
        hideTick = getUtils()->getTickCount();
        return;
    }
    CView::setVisible(true);
    hideTick = 0;
}

void TarnCallout::setMouseEnabled(bool)
{
    CTextEdit::setMouseEnabled(false);
}

void TarnCallout::onIdle()
{
    // With a request at tick 1000 and a delay of 400, the box is still up at 1400 and goes at the
    // first idle call after that.
    if (hideTick == 0 || getUtils()->getTickCount() <= hideTick + hideDelay)
        return;
    CView::setVisible(false);
    hideTick = 0;
}

void TarnCallout::draw(CDrawContext* context)
{
    context->setDrawMode(kAntiAliasing);
    if (!getTransparency())
        drawBackground(context);
    drawPlatformText(context, shownText().c_str());
    setDirty(false);
}

// The back colour and the frame; a background bitmap is never drawn.
void TarnCallout::drawBackground(CDrawContext* context)
{
    // A negative frame width stands for the thinnest line the context can draw.
    const CCoord lineWidth = getFrameWidth() < 0 ? context->getHairlineSize() : getFrameWidth();
    const bool framed = !(getStyle() & (k3DIn | k3DOut | kNoFrame));
    context->setFillColor(getBackColor());
    CRect area = getViewSize();
    SharedPointer<CGraphicsPath> path;
    // A rounded background is always inset by half the line; a plain one only when framed.
    if (getStyle() & kRoundRectStyle) {
        area.inset(lineWidth * 0.5, lineWidth * 0.5);
        path = owned(context->createRoundRectGraphicsPath(area, getRoundRectRadius()));
    } else {
        if (framed)
            area.inset(lineWidth * 0.5, lineWidth * 0.5);
        path = owned(context->createGraphicsPath());
        path->addRect(area);
    }
    context->setDrawMode(kAntiAliasing | kNonIntegralMode);
    // The fill goes first; drawn after the stroke it would cover the inner half of the frame.
    context->drawGraphicsPath(path, CDrawContext::kPathFilled);
    if (!framed)
        return;
    context->setLineStyle(kLineSolid);
    context->setLineWidth(lineWidth);
    context->setFrameColor(getFrameColor());
    context->drawGraphicsPath(path, CDrawContext::kPathStroked);
}

UTF8String TarnCallout::shownText() const
{
    // A prefix "Gain" and a text "3 dB" give "Gain 3 dB"; without a prefix no leading blank is
    // added.
    const UTF8String& text = getTruncatedText().empty() ? getText() : getTruncatedText();
    return prefix.empty() ? text : prefix + " " + text;
}

} // namespace TarnLib
