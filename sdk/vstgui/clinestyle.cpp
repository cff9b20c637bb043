/*
 * Defines the shared solid line style and an evenly dashed one.
 */
#include "sdk/vstgui/clinestyle.h"

namespace VSTGUI {

const CLineStyle kLineSolid;
const CLineStyle kLineOnOffDash(CLineStyle::kLineCapButt, CLineStyle::kLineJoinMiter, 0., {1., 1.});

} // namespace VSTGUI
