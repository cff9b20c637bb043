#pragma once

#include "sdk/vstgui/ccontrol.h"

namespace VSTGUI {

class CSplashScreenView;

// A click area that shows a picture over the frame: a left click in the area shows the bitmap
// in the display rectangle (frame coordinates) as the frame's modal view and sets the maximum;
// a click on the picture takes it away and sets the minimum. The listener hears both.
class CSplashScreen : public CControl
{
public:
    CSplashScreen(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background, const CRect& toDisplay,
                  const CPoint& offset = CPoint(0, 0));
    CSplashScreen(const CSplashScreen& other);
    ~CSplashScreen() override;

    // Takes the picture away.
    virtual void unSplash();
    bool isSplashed() const;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    bool removed(CView* parent) override;
    CBaseObject* newCopy() const override { return new CSplashScreen(*this); }

private:
    friend class CSplashScreenView;
    void splashViewClicked();

    SharedPointer<CSplashScreenView> splashView;
};

} // namespace VSTGUI
