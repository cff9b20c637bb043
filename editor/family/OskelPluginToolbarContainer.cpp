/*
 * Builds a strip of buttons once and afterwards only moves them. The constructor creates the
 * children at the origin in their natural size; layoutViews then measures the two ends, works out
 * the gap and places the middle group between them. The controls must stay direct children of the
 * strip, because TarnView::bindControls looks just one container deep. Presses reach the owning
 * editor through the tags given here.
 */
#include "editor/family/OskelPluginToolbarContainer.h"

#include "core/effect/ParameterIds.h"
#include "editor/controls/TarnOnOffButton.h"
#include "editor/family/OskelHorizontalSwitch.h"
#include "editor/family/OskelToolbarImages.h"
#include "editor/family/OskelView.h"
#include "sdk/vstgui/ckickbutton.h"

#include <algorithm>
#include <cmath>

using namespace VSTGUI;

namespace TarnLib {

namespace {

constexpr int32 kBankPositions = 4;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, so rounding does not depend
// on where an edge lies.
double roundPixel(double coordinate)
{
    return std::floor(coordinate + 0.5);
}

// Moves a view to a rectangle rounded to whole pixels, mouse area included.
void placeView(CView* view, double left, double top, double right, double bottom)
{
    // Edges are rounded, not sizes, so neighbours that meet at 10.4 both end at 10 without a seam.
    // A whole width survives this at any x; a fractional one turns whole at the first placing.
    const CRect rect(roundPixel(left), roundPixel(top), roundPixel(right), roundPixel(bottom));
    view->setViewSize(rect, true);
    view->setMouseableArea(rect);
}

void placeAt(CView* view, double x)
{
    placeView(view, x, 0, x + view->getWidth(), view->getHeight());
}

double widthOf(const SharedPointer<CControl>& control)
{
    return control ? control->getWidth() : 0.0;
}

} // namespace

OskelPluginToolbarContainer::OskelPluginToolbarContainer(double width, OskelView* owner, int32 powerTag,
                                                         const std::vector<CView*>& views)
: CAutoLayoutContainerView(CRect(0, 0, width, kToolbarHeight())), owner(owner)
{
    setBackgroundColor(CColor(0, 0, 0, 255));
    addPowerButton(powerTag);
    addProductViews(views);
    undoButton = addKickButton("toolbar_undo.png", 'Undo');
    redoButton = addKickButton("toolbar_redo.png", 'Redo');
    addSelector();
    copyButton = addKickButton("toolbar_copy.png", 'Copy');
    pasteButton = addKickButton("toolbar_paste.png", 'Pste');
    resetButton = addKickButton("toolbar_reset.png", 'Rset');
}

OskelPluginToolbarContainer::~OskelPluginToolbarContainer() = default;

void OskelPluginToolbarContainer::addPowerButton(int32 powerTag)
{
    const SharedPointer<CBitmap> bitmap = makeToolbarBitmap("toolbar_power.png");
    const CRect rect(0, 0, bitmap->getWidth(), bitmap->getHeight() / 2);
    auto* button = new TarnOnOffButton(rect, owner, powerTag, bitmap, 0);
    button->setHighlightColor(TarnControlHighlight::kNoHighlight);
    button->setHighlightRect(rect);
    button->setBitmapOffset(CPoint(0, 0));
    powerButton = button;
    addView(button);
}

// The views must not be null. addView hands them to this container, so the plain pointers in
// productViews last as long as the views stay its children.
void OskelPluginToolbarContainer::addProductViews(const std::vector<CView*>& views)
{
    for (CView* view : views) {
        view->setViewSize(CRect(0, 0, view->getWidth(), view->getHeight()), true);
        addView(view);
        productViews.push_back(view);
    }
}

SharedPointer<CControl> OskelPluginToolbarContainer::addKickButton(const char* image, int32 tag)
{
    const SharedPointer<CBitmap> bitmap = makeToolbarBitmap(image);
    auto* button = new CKickButton(CRect(0, 0, bitmap->getWidth(), bitmap->getHeight() / 2), owner, tag, bitmap);
    const SharedPointer<CControl> held(button);
    addView(button);
    return held;
}

void OskelPluginToolbarContainer::addSelector()
{
    const SharedPointer<CBitmap> bitmap = makeToolbarBitmap("toolbar_bank.png");
    const double imageHeight = bitmap->getHeight() / kBankPositions;
    const CRect rect(0, 0, bitmap->getWidth(), imageHeight);
    auto* bankSwitch =
        new OskelHorizontalSwitch(rect, owner, kBankId, kBankPositions, imageHeight, kBankPositions, bitmap);
    bankSwitch->setHighlightColor(TarnControlHighlight::kNoHighlight);
    bankSwitch->setHighlightRect(rect);
    selector = bankSwitch;
    addView(bankSwitch);
}

double OskelPluginToolbarContainer::middleWidth(double gap) const
{
    double width = 0.0;
    if (undoButton)
        width += widthOf(undoButton) + widthOf(redoButton);
    // The 3.5 gaps are the ones placeMiddleGroup leaves: one before the selector, one after it,
    // half between copy and paste and one before reset. Both must change together, or the group is
    // no longer centred.
    if (selector)
        width += widthOf(selector) + widthOf(copyButton) + widthOf(pasteButton) + widthOf(resetButton) + 3.5 * gap;
    return width;
}

// Works leftwards from the right edge: views 50 and 40 wide in a strip of 600 land at 550 to 600
// and 510 to 550, and the answer is 90.
double OskelPluginToolbarContainer::placeProductViews(double width)
{
    double placed = 0.0;
    for (CView* view : productViews) {
        const double viewWidth = view->getWidth();
        placeView(view, width - placed - viewWidth, 0, width - placed, view->getHeight());
        placed += viewWidth;
    }
    return placed;
}

void OskelPluginToolbarContainer::layoutViews()
{
    const double width = owner ? owner->baseRect().getWidth() : getWidth();
    double gap = kToolbarHeight();
    const double powerWidth = widthOf(powerButton);
    const double productWidth = placeProductViews(width);
    double middle = middleWidth(gap);

    // Equal ends keep the middle group centred, as long as both ends and the group fit.
    const double side = std::max(productWidth, powerWidth);
    const bool equalEnds = 2.0 * side + middle < width;
    const double powerSide = equalEnds ? side : powerWidth;
    const double productSide = equalEnds ? side : productWidth;

    // Half of what is left over goes on each side. With width 600, gap 30, power 30, product views
    // 90 and middle 240, both ends count as 90, slack is 60 and x is 180, so the group's centre is
    // at 300.
    double slack = (width - productSide - gap - powerSide - gap - middle) / 2.0;
    // The sum holds 5.5 gaps, two outside the group and 3.5 inside. Taking 0.4 of the missing
    // half-width from each wins back 2.2 times that amount where 2 are needed, so a slack of -50
    // with gap 30 becomes gap 10 and slack 5.
    if (slack < 0.0) {
        // A narrow strip shrinks the gaps by part of the missing half-width.
        gap = kToolbarHeight() - 0.4 * std::fabs(slack);
        middle = middleWidth(gap);
        slack = (width - productSide - gap - powerSide - gap - middle) / 2.0;
    }
    const double x = powerSide + gap + slack;
    // In a very narrow strip the gap turns negative and can pull x to 0 or below; the middle group
    // then keeps the rectangles it had.
    if (x > 0.0)
        placeMiddleGroup(x, gap);
}

void OskelPluginToolbarContainer::placeMiddleGroup(double x, double gap)
{
    // undoButton stands for redo too, and selector for copy, paste and reset, as in middleWidth.
    if (undoButton) {
        placeAt(undoButton, x);
        x += undoButton->getWidth();
        placeAt(redoButton, x);
        x += redoButton->getWidth();
    }
    if (!selector)
        return;
    x += gap;
    placeAt(selector, x);
    x += selector->getWidth() + gap;
    placeAt(copyButton, x);
    x += copyButton->getWidth() + gap / 2.0;
    placeAt(pasteButton, x);
    x += pasteButton->getWidth() + gap;
    placeAt(resetButton, x);
}

} // namespace TarnLib
