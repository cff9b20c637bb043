/*
 * Draws a bracket at each corner of a stored rectangle in a stored colour. Both are kept apart
 * from the control that mixes this in, so the control has to pass on its size changes and call
 * drawHighlight at the end of its own drawing.
 */
#include "editor/controls/TarnControlHighlight.h"

#include "sdk/vstgui/cdrawcontext.h"

namespace TarnLib {

using namespace VSTGUI;

namespace {

constexpr CCoord kBracketLength = 4.;

} // namespace

void TarnControlHighlight::drawHighlight(CDrawContext* context)
{
    if (!context || highlightColor == kNoHighlight)
        return;
    const CCoord l = highlightRect.left;
    const CCoord t = highlightRect.top;
    // The right and bottom edges lie just past the last pixel, so a rectangle from 0 to 40 gets
    // its far lines at 39, still inside the view.
    const CCoord r = highlightRect.right - 1.;
    const CCoord b = highlightRect.bottom - 1.;
    const CCoord n = kBracketLength;
    context->setLineWidth(1.);
    context->setDrawMode(kAntiAliasing | kNonIntegralMode);
    context->setFrameColor(highlightColor);
    // Two segments per corner, each running inwards from the corner point.
    context->drawLine(CPoint(l, t + n), CPoint(l, t));
    context->drawLine(CPoint(l, t), CPoint(l + n, t));
    context->drawLine(CPoint(l, b - n), CPoint(l, b));
    context->drawLine(CPoint(l, b), CPoint(l + n, b));
    context->drawLine(CPoint(r, t + n), CPoint(r, t));
    context->drawLine(CPoint(r, t), CPoint(r - n, t));
    context->drawLine(CPoint(r, b - n), CPoint(r, b));
    context->drawLine(CPoint(r, b), CPoint(r - n, b));
}

bool TarnControlHighlight::setHighlightColor(const CColor& color)
{
    // Reporting an unchanged colour lets a caller that asks repeatedly skip needless redraws.
    if (color == highlightColor)
        return false;
    highlightColor = color;
    return true;
}

} // namespace TarnLib
