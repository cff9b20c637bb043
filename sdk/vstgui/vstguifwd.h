#pragma once

#include <cstdint>
#include <string>

namespace VSTGUI {

using int8 = int8_t;
using uint8 = uint8_t;
using int16 = int16_t;
using uint16 = uint16_t;
using int32 = int32_t;
using uint32 = uint32_t;
using int64 = int64_t;
using uint64 = uint64_t;

// Logical coordinates: one unit is one pixel of the unzoomed editor.
using CCoord = double;
using UTF8String = std::string;
using UTF8StringPtr = const char*;
using IdStringPtr = const char*;

// Answer of CBaseObject::notify.
enum CMessageResult
{
    kMessageUnknown = 0,
    kMessageNotified = 1
};

// Mouse buttons and modifier keys of a CButtonState.
enum CButton
{
    kLButton = 1 << 1,
    kMButton = 1 << 2,
    kRButton = 1 << 3,
    kShift = 1 << 4,
    kControl = 1 << 5,
    kAlt = 1 << 6,
    kApple = 1 << 7,
    kButton4 = 1 << 8,
    kButton5 = 1 << 9,
    kDoubleClick = 1 << 10,
    kMouseWheelInverted = 1 << 11
};

enum CMouseEventResult
{
    kMouseEventNotImplemented = 0,
    kMouseEventHandled,
    kMouseEventNotHandled,
    kMouseDownEventHandledButDontNeedMovedOrUpEvents,
    kMouseMoveEventHandledButDontNeedMoreEvents
};

enum CMouseWheelAxis
{
    kMouseWheelAxisX = 0,
    kMouseWheelAxisY
};

// How knobs follow the mouse.
enum CKnobMode
{
    kCircularMode = 0,
    kRelativCircularMode,
    kLinearMode
};

enum CHoriTxtAlign
{
    kLeftText = 0,
    kCenterText,
    kRightText
};

enum class BitmapInterpolationQuality
{
    kDefault = 0,
    kLow,
    kMedium,
    kHigh
};

// Kind of native parent a frame opens on. kOffscreen opens without any window: the frame then
// draws only into images (COffscreenImage) and takes its events from the caller.
enum class PlatformType
{
    kHWND,
    kWindowRef,
    kNSView,
    kUIView,
    kHWNDTopLevel,
    kX11EmbedWindowID,
    kOffscreen,
    kDefaultNative =
#ifdef _WIN32
        kHWND
#else
        kX11EmbedWindowID
#endif
};

class CBaseObject;
class CBitmap;
class CControl;
class CDrawContext;
class CFontDesc;
class CFrame;
class CGraphicsPath;
class CView;
class CViewContainer;

using CFontRef = CFontDesc*;

} // namespace VSTGUI
