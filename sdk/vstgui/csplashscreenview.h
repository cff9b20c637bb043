#pragma once

#include "sdk/vstgui/cview.h"

namespace VSTGUI {

class CSplashScreen;

// The picture a CSplashScreen shows; a left click on it tells its splash screen.
class CSplashScreenView : public CView
{
public:
    CSplashScreenView(const CRect& size, CSplashScreen* owner, CBitmap* bitmap, const CPoint& offset);

    // The owner is leaving; clicks are ignored from now on.
    void detachOwner() { owner = nullptr; }
    const CPoint& getOffset() const { return offset; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

private:
    CSplashScreen* owner;
    CPoint offset;
};

} // namespace VSTGUI
