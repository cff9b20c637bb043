/*
 * Shows the controller's editor view inside a window that a VST2 host owns. getRect() and open()
 * both go through createView(), so whichever the host calls first makes the view, and later calls
 * reuse it. `rect` keeps the size in the host's format and is refreshed when the view is created,
 * attached or resized. Outside Windows, idle() also turns the time between host calls into
 * progress of the timer pump.
 */
#include "sdk/vst2/Vst2EditorWrapper.h"

#include "sdk/vst2/AudioEffectX.h"
#include "sdk/vst3/NativePlatformType.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

#include <algorithm>

namespace Steinberg {
namespace Vst {
namespace {

int16 clampedCoordinate(int32 value)
{
    // ERect holds 16-bit coordinates; a plain cast would wrap, so 40000 becomes 32767 here instead
    // of a negative number.
    return static_cast<int16>(std::clamp<int32>(value, INT16_MIN, INT16_MAX));
}

} // namespace

Vst2EditorWrapper::Vst2EditorWrapper(AudioEffect* effect, IEditController* controller)
: AEffEditor(effect), controller(controller), lastIdle(std::chrono::steady_clock::now())
{}

Vst2EditorWrapper::~Vst2EditorWrapper()
{
    close();
    // Covers a view that getRect() created but that was never attached.
    releaseView();
}

bool Vst2EditorWrapper::hasEditor(IEditController* controller)
{
    IPlugView* probe = controller ? controller->createView(ViewType::kEditor) : nullptr;
    if (!probe)
        return false;
    probe->release();
    return true;
}

bool Vst2EditorWrapper::createView()
{
    if (view)
        return true;
    view = controller ? controller->createView(ViewType::kEditor) : nullptr;
    if (!view)
        return false;
    if (view->isPlatformTypeSupported(nativePlatformType()) != kResultTrue) {
        releaseView();
        return false;
    }
    view->setFrame(this);
    ViewRect size;
    if (view->getSize(&size) == kResultOk)
        setRect(size);
    return true;
}

void Vst2EditorWrapper::releaseView()
{
    if (!view)
        return;
    // The view must drop its pointer to this frame before it is released, since others may still
    // hold the view.
    view->setFrame(nullptr);
    view->release();
    view = nullptr;
}

void Vst2EditorWrapper::setRect(const ViewRect& size)
{
    rect.top = clampedCoordinate(size.top);
    rect.left = clampedCoordinate(size.left);
    rect.bottom = clampedCoordinate(size.bottom);
    rect.right = clampedCoordinate(size.right);
}

bool Vst2EditorWrapper::getRect(ERect** target)
{
    if (!createView()) {
        *target = nullptr;
        return false;
    }
    *target = &rect;
    return true;
}

bool Vst2EditorWrapper::open(void* ptr)
{
    if (isOpen() || !ptr || !createView())
        return false;
    if (view->attached(ptr, nativePlatformType()) != kResultOk)
        return false;
    AEffEditor::open(ptr);
    ViewRect size;
    if (view->getSize(&size) == kResultOk)
        setRect(size);
    return true;
}

// The view is removed from the host's window and released; the next open makes a new one.
void Vst2EditorWrapper::close()
{
    if (!isOpen())
        return;
    view->removed();
    releaseView();
    AEffEditor::close();
}

void Vst2EditorWrapper::idle()
{
#ifndef _WIN32
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastIdle).count();
    // Calls less than a millisecond apart leave `lastIdle` alone, so their time adds up instead of
    // being rounded away.
    if (elapsed <= 0)
        return;
    lastIdle = now;
    TimerPump::instance().advance(static_cast<uint32>(std::min<long long>(elapsed, INT32_MAX)));
#endif
}

tresult PLUGIN_API Vst2EditorWrapper::resizeView(IPlugView* resized, ViewRect* newSize)
{
    if (!resized || resized != view || !newSize)
        return kInvalidArgument;
    auto* host = static_cast<AudioEffectX*>(effect);
    // The host's window is resized first: if the host refuses, neither `rect` nor the view
    // changes.
    if (!host->sizeWindow(newSize->getWidth(), newSize->getHeight()))
        return kResultFalse;
    setRect(*newSize);
    return view->onSize(newSize);
}

tresult PLUGIN_API Vst2EditorWrapper::queryInterface(const TUID iid, void** obj)
{
    if (FUnknownPrivate::iidEqual(iid, FUnknown::iid) || FUnknownPrivate::iidEqual(iid, IPlugFrame::iid)) {
        *obj = static_cast<IPlugFrame*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Vst
} // namespace Steinberg
