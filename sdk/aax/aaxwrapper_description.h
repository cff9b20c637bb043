#pragma once

#include "pluginterfaces/base/ftypes.h"

// Description records that a plug-in hands to the AAX wrapper.

// One meter of the plug-in; a table of them ends with a record whose name is null.
struct AAX_Meter_Desc
{
    const char* mName;
    Steinberg::int32 mID;
    Steinberg::int32 mOrientation;
    Steinberg::int32 mType;
};
