#pragma once

#include "editor/controls/BitmapOffset.h"
#include "editor/controls/TarnControlHighlight.h"
#include "sdk/vstgui/canimknob.h"

namespace TarnLib {

// A filmstrip knob that stays on the right image when the value falls a hair short of an image
// boundary, draws from an offset into its bitmap, resets (or jumps to the clicked angle) on a
// double-click, shows the AAX automation highlight and remembers recent mouse-wheel use, so that
// under the AU and AAX wrappers the editor does not move it while the wheel turns it.
class TarnAnimKnob : public VSTGUI::CAnimKnob, public TarnControlHighlight
{
public:
    // Milliseconds after a wheel step during which the knob counts as wheeled.
    static constexpr VSTGUI::uint32 kWheelMemory = 100;

    TarnAnimKnob(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, VSTGUI::int32 tag,
                 VSTGUI::CBitmap* filmstrip, const VSTGUI::CPoint& offset = VSTGUI::CPoint(0, 0));
    ~TarnAnimKnob() override = default;

    // Moves the filmstrip source position; redraws when it changes.
    virtual void setBitmapOffset(const VSTGUI::CPoint& offset) { moveBitmapOffset(*this, bitmapOffset, offset); }
    // Radius around the centre within which a double-click resets to the default (<= 0: anywhere).
    virtual void setResetRadius(double radius) { resetRadius = radius; }
    // A wheel step was handled within the last kWheelMemory milliseconds.
    virtual bool wheelActive() const;

    const VSTGUI::CPoint& getBitmapOffset() const { return bitmapOffset; }
    double getResetRadius() const { return resetRadius; }

    //---CView
    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const VSTGUI::CMouseWheelAxis& axis, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CKnobBase::onWheel;
    void setViewSize(const VSTGUI::CRect& rect, bool invalidate = true) override;
    bool attached(VSTGUI::CView* parent) override;
    // Ends the wheel memory once it has run out; called by the editor's idle refresh.
    void onIdle() override;
    VSTGUI::CBaseObject* newCopy() const override { return new TarnAnimKnob(*this); }

private:
    // The filmstrip position of the image that shows the current value.
    VSTGUI::CPoint imageOrigin() const;
    // The value a double-click at `where` sets.
    float doubleClickValue(const VSTGUI::CPoint& where);

    VSTGUI::CPoint bitmapOffset;
    VSTGUI::uint32 wheelTick {0};
    double resetRadius {-1.0};
};

} // namespace TarnLib
