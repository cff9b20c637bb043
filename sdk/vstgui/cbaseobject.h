#pragma once

#include "sdk/vstgui/vstguifwd.h"

namespace VSTGUI {

// Base of the reference-counted objects. A new object holds one reference; forget() drops one and
// deletes the object with the last. Objects also receive notification messages from timers and
// other objects.
class CBaseObject
{
public:
    CBaseObject() = default;
    // A copy starts with its own single reference.
    CBaseObject(const CBaseObject&) : CBaseObject() {}
    CBaseObject& operator=(const CBaseObject&) { return *this; }
    virtual ~CBaseObject() = default;

    // Adds a reference.
    virtual void remember() { ++references; }
    // Drops a reference; the last one deletes the object.
    virtual void forget();
    int32 getNbReference() const { return references; }

    // A message from sender; answers kMessageNotified when the message was handled.
    virtual CMessageResult notify(CBaseObject* sender, IdStringPtr message);
    // A new object equal to this one, or null for objects that cannot be copied.
    virtual CBaseObject* newCopy() const { return nullptr; }

private:
    int32 references {1};
};

} // namespace VSTGUI
