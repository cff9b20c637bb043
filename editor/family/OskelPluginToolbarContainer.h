#pragma once

#include "sdk/vstgui/cautolayoutcontainerview.h"
#include "sdk/vstgui/ccontrol.h"
#include "sdk/vstgui/sharedpointer.h"

#include <vector>

namespace TarnLib {

class OskelView;

// The family toolbar along the top edge of every editor: the power button at the left, undo,
// redo, the snapshot selector A B C D, copy, paste and reset in the middle, and the product's own
// toolbar views at the right end. The buttons report to the owning editor.
class OskelPluginToolbarContainer : public VSTGUI::CAutoLayoutContainerView
{
public:
    // A strip `width` wide and one toolbar high; the product views become its children.
    OskelPluginToolbarContainer(double width, OskelView* owner, VSTGUI::int32 powerTag,
                                const std::vector<VSTGUI::CView*>& productViews);
    ~OskelPluginToolbarContainer() override;

    //---CAutoLayoutContainerView
    // Product views right-aligned, the middle group centred between the two ends.
    void layoutViews() override;
    VSTGUI::CBaseObject* newCopy() const override { return new OskelPluginToolbarContainer(*this); }

private:
    // Adds a momentary button one state of its bitmap high.
    VSTGUI::SharedPointer<VSTGUI::CControl> addKickButton(const char* image, VSTGUI::int32 tag);
    void addPowerButton(VSTGUI::int32 powerTag);
    void addProductViews(const std::vector<VSTGUI::CView*>& views);
    void addSelector();
    // The width that the middle group needs with gaps of `gap`.
    double middleWidth(double gap) const;
    // Right-aligns the product views at `width`; answers their total width.
    double placeProductViews(double width);
    void placeMiddleGroup(double x, double gap);

    OskelView* owner;
    VSTGUI::SharedPointer<VSTGUI::CControl> powerButton;
    VSTGUI::SharedPointer<VSTGUI::CControl> selector;
    VSTGUI::SharedPointer<VSTGUI::CControl> undoButton;
    VSTGUI::SharedPointer<VSTGUI::CControl> redoButton;
    VSTGUI::SharedPointer<VSTGUI::CControl> copyButton;
    VSTGUI::SharedPointer<VSTGUI::CControl> pasteButton;
    VSTGUI::SharedPointer<VSTGUI::CControl> resetButton;
    std::vector<VSTGUI::CView*> productViews;
};

} // namespace TarnLib
