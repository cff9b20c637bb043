#include "products/rhovel/RhovelTapeAnimation.h"

#include "sdk/vstgui/cbitmap.h"
#include "sdk/vstgui/cdrawcontext.h"

namespace TarnLib {

using namespace VSTGUI;

RhovelTapeAnimation::RhovelTapeAnimation(const CRect& size, IControlListener* listener, int32 tag, CBitmap* filmstrip,
                                         const CPoint& offset)
: CMovieBitmap(size, listener, tag, filmstrip, offset)
{}

RhovelTapeAnimation::~RhovelTapeAnimation() = default;

// The product of the phase and the last frame index is rounded to single precision, as the
// phase itself is held.
int32 RhovelTapeAnimation::shownFrame() const
{
    const float position = getValueNormalized() * static_cast<float>(getNumSubPixmaps() - 1);
    return static_cast<int32>(position + 0.5);
}

void RhovelTapeAnimation::draw(CDrawContext* context)
{
    CPoint where = offset;
    where.x += backgroundOffset.x;
    where.y += backgroundOffset.y + shownFrame() * getHeightOfOneImage();
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, getViewSize(), where, 1.f);
    setDirty(false);
}

} // namespace TarnLib
