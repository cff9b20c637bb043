/*
 * Makes images that hold just their size and allocate no pixels.
 */
#include "sdk/vstgui/platform/null/nullimage.h"

namespace VSTGUI {

SharedPointer<IPlatformImage> IPlatformImage::create(uint32 width, uint32 height)
{
    if (width == 0 || height == 0)
        return {};
    return owned<IPlatformImage>(new NullImage(width, height));
}

} // namespace VSTGUI
