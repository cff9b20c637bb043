/*
 * Deletes an object when its last reference is dropped; messages go unhandled by default.
 */
#include "sdk/vstgui/cbaseobject.h"

namespace VSTGUI {

void CBaseObject::forget()
{
    if (--references == 0)
        delete this;
}

CMessageResult CBaseObject::notify(CBaseObject*, IdStringPtr)
{
    return kMessageUnknown;
}

} // namespace VSTGUI
