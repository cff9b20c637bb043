/*
 * Connects an edit controller's plug-in view to a VSTGUI frame. attached() hooks up the host's run
 * loop, opens the frame, takes over its size and starts the idle timer; removed() undoes these
 * steps in the opposite order. In between, timer messages arrive in notify() and become idle calls
 * on the frame, while edit gestures are passed to the controller. On Windows the run loop steps
 * are empty.
 */
#include "sdk/vst3/VSTGUIEditor.h"

#include "sdk/vst3/NativePlatformType.h"

#include <cstring>

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

namespace Steinberg {
namespace Vst {
namespace {

bool sameSize(const ViewRect& a, const ViewRect& b)
{
    return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight();
}

} // namespace

VSTGUIEditor::VSTGUIEditor(void* controller, ViewRect* size)
: EditorView(static_cast<EditController*>(controller), size),
  timer(VSTGUI::makeOwned<VSTGUI::CVSTGUITimer>(static_cast<VSTGUI::CBaseObject*>(this)))
{}

VSTGUIEditor::~VSTGUIEditor()
{
    // Covers an editor destroyed without removed(): a later tick would call notify() on an object
    // that is gone.
    timer->stop();
}

void VSTGUIEditor::setIdleRate(int32 millisec)
{
    timer->setFireTime(static_cast<VSTGUI::uint32>(millisec));
}

tresult PLUGIN_API VSTGUIEditor::setContentScaleFactor(float)
{
    return kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::isPlatformTypeSupported(FIDString type)
{
    return type && std::strcmp(type, nativePlatformType()) == 0 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::attached(void* parent, FIDString type)
{
    if (isPlatformTypeSupported(type) != kResultTrue)
        return kResultFalse;
    // Must precede open(): outside Windows, getPlatformFrameConfig() answers null until the run
    // loop is stored. A failed open() gives the run loop back.
    attachRunLoop();
    if (!open(parent, VSTGUI::PlatformType::kDefaultNative)) {
        detachRunLoop();
        return kResultFalse;
    }
    if (frame) {
        ViewRect frameRect(0, 0, static_cast<int32>(frame->getWidth()), static_cast<int32>(frame->getHeight()));
        // Only width and height count, so a view at another position is not resized. The view's
        // own rectangle is updated before the host is asked, so that checkSizeConstraint() already
        // answers with the new size.
        if (!sameSize(frameRect, getRect())) {
            setRect(frameRect);
            if (plugFrame)
                plugFrame->resizeView(this, &frameRect);
        }
    }
    timer->start();
    return EditorView::attached(parent, type);
}

tresult PLUGIN_API VSTGUIEditor::removed()
{
    timer->stop();
    close();
    detachRunLoop();
    return EditorView::removed();
}

tresult PLUGIN_API VSTGUIEditor::onSize(ViewRect* newSize)
{
    if (newSize && frame)
        frame->setSize(newSize->getWidth(), newSize->getHeight());
    return EditorView::onSize(newSize);
}

tresult PLUGIN_API VSTGUIEditor::checkSizeConstraint(ViewRect* newRect)
{
    if (!newRect)
        return kInvalidArgument;
    // The proposed origin stays and only the extent is replaced: for a 400x300 view, (10, 20, 900,
    // 700) becomes (10, 20, 410, 320).
    newRect->right = newRect->left + getRect().getWidth();
    newRect->bottom = newRect->top + getRect().getHeight();
    return kResultTrue;
}

void VSTGUIEditor::beginEdit(VSTGUI::int32 index)
{
    if (controller)
        controller->beginEdit(static_cast<ParamID>(index));
}

void VSTGUIEditor::endEdit(VSTGUI::int32 index)
{
    if (controller)
        controller->endEdit(static_cast<ParamID>(index));
}

VSTGUI::int32 VSTGUIEditor::getKnobMode() const
{
    // Host and VSTGUI modes are separate constants, so they are mapped one by one; an unlisted
    // host mode becomes circular.
    switch (EditController::getHostKnobMode()) {
    case Vst::kRelativCircularMode: return VSTGUI::kRelativCircularMode;
    case Vst::kLinearMode: return VSTGUI::kLinearMode;
    default: return VSTGUI::kCircularMode;
    }
}

VSTGUI::CMessageResult VSTGUIEditor::notify(VSTGUI::CBaseObject*, VSTGUI::IdStringPtr message)
{
    // Compares the pointer, not the characters, so senders must pass kMsgTimer itself.
    if (message != VSTGUI::CVSTGUITimer::kMsgTimer)
        return VSTGUI::kMessageUnknown;
    if (frame)
        frame->idle();
    return VSTGUI::kMessageNotified;
}

#ifdef _WIN32
VSTGUI::IPlatformFrameConfig* VSTGUIEditor::getPlatformFrameConfig()
{
    return nullptr;
}

void VSTGUIEditor::attachRunLoop() {}

void VSTGUIEditor::detachRunLoop() {}
#else
VSTGUI::IPlatformFrameConfig* VSTGUIEditor::getPlatformFrameConfig()
{
    return frameConfig.runLoop ? &frameConfig : nullptr;
}

// The host's run loop (offered by its plug frame) drives the X11 window and every timer.
void VSTGUIEditor::attachRunLoop()
{
    Linux::IRunLoop* runLoop = nullptr;
    // A successful query hands over a reference, which is kept in frameConfig until
    // detachRunLoop() releases it. Without a run loop the editor still opens.
    if (!plugFrame || plugFrame->queryInterface(Linux::IRunLoop::iid, reinterpret_cast<void**>(&runLoop)) != kResultOk)
        return;
    frameConfig.runLoop = runLoop;
    TimerPump::instance().attachRunLoop(runLoop);
}

void VSTGUIEditor::detachRunLoop()
{
    // Makes the call harmless when nothing was attached or it was already detached. The pump lets
    // go of the run loop before the reference is released.
    if (!frameConfig.runLoop)
        return;
    TimerPump::instance().detachRunLoop(frameConfig.runLoop);
    frameConfig.runLoop->release();
    frameConfig.runLoop = nullptr;
}
#endif

} // namespace Vst
} // namespace Steinberg
