#pragma once

#include "sdk/vstgui/cviewcontainer.h"
#include "sdk/vstgui/platform/iplatformframe.h"
#include "sdk/vstgui/vstguieditorinterface.h"

namespace VSTGUI {

// The root container of an editor. It opens on a native parent window (or offscreen), owns the
// platform window, scales everything by its zoom, routes the platform's events to its views and
// passes edit gestures and size changes to its editor.
class CFrame : public CViewContainer
{
public:
    CFrame(const CRect& size, VSTGUIEditorInterface* editor);
    CFrame(const CFrame&) = delete;
    ~CFrame() override;

    // Opens the frame on a parent of the platform type; false when that cannot be done.
    virtual bool open(void* parent, PlatformType type = PlatformType::kDefaultNative,
                      IPlatformFrameConfig* config = nullptr);
    // Removes every view, closes the window and drops the frame's own reference.
    virtual void close();
    bool isOpen() const { return platformFrame != nullptr; }

    // Scales the whole frame; its size becomes the unzoomed size times the zoom.
    virtual bool setZoom(double zoomFactor);
    double getZoom() const { return zoom; }
    // Resizes the frame (zoomed pixels) after asking the editor.
    virtual bool setSize(CCoord width, CCoord height);
    // Redraws the views marked dirty.
    virtual void idle();

    CView* getFocusView() const { return focusView; }
    virtual void setFocusView(CView* view);
    // A view above all others that takes every event until it is taken away.
    bool setModalView(CView* view);
    CView* getModalView() const { return modalView; }

    void setBitmapInterpolationQuality(BitmapInterpolationQuality quality);
    BitmapInterpolationQuality getBitmapInterpolationQuality() const { return interpolationQuality; }

    VSTGUIEditorInterface* getEditor() const { return editor; }
    // The editor's knob mode; circular when it has none.
    int32 getKnobMode() const;
    void beginEdit(int32 tag);
    void endEdit(int32 tag);
    IPlatformFrame* getPlatformFrame() const { return platformFrame; }

    // Events from the platform window, positions in window pixels.
    CMouseEventResult platformOnMouseDown(CPoint& where, const CButtonState& buttons);
    CMouseEventResult platformOnMouseMoved(CPoint& where, const CButtonState& buttons);
    CMouseEventResult platformOnMouseUp(CPoint& where, const CButtonState& buttons);
    bool platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                              const CButtonState& buttons);
    bool platformOnKeyDown(VstKeyCode& keyCode);
    bool platformOnKeyUp(VstKeyCode& keyCode);
    // Draws the part of the frame in windowRect (window pixels).
    void platformDrawRect(CDrawContext* context, const CRect& windowRect);
    // Forgets every reference to a view that leaves the frame.
    void onViewRemoved(CView* view);

    // CViewContainer
    void invalidRect(const CRect& rect) override;
    void setViewSize(const CRect& rect, bool invalidate = true) override;
    CBaseObject* newCopy() const override { return nullptr; }

private:
    bool isInFocusChain(CView* view) const;
    bool focusViewContains(const CPoint& framePoint) const;

    VSTGUIEditorInterface* editor;
    SharedPointer<IPlatformFrame> platformFrame;
    CView* focusView {nullptr};
    SharedPointer<CView> modalView;
    double zoom {1.};
    BitmapInterpolationQuality interpolationQuality {BitmapInterpolationQuality::kDefault};
};

} // namespace VSTGUI
