#include "sdk/vst2/Vst2EditorWrapper.h"

#include "sdk/vst3/NativePlatformType.h"

namespace Steinberg {
namespace Vst {

Vst2EditorWrapper::Vst2EditorWrapper(AudioEffectX* effect, IEditController* controller)
: AEffEditor(effect), host(effect), controller(controller)
{
}

Vst2EditorWrapper::~Vst2EditorWrapper()
{
    close();
}

bool Vst2EditorWrapper::hasEditor(IEditController* controller)
{
    IPlugView* probe = controller ? controller->createView(ViewType::kEditor) : nullptr;
    if (!probe)
        return false;
    probe->release();
    return true;
}

bool Vst2EditorWrapper::getRect(ERect** result)
{
    ViewRect size;
    if (!createView() || view->getSize(&size) != kResultOk)
        return false;
    rect.top = static_cast<VstInt16>(size.top);
    rect.left = static_cast<VstInt16>(size.left);
    rect.bottom = static_cast<VstInt16>(size.bottom);
    rect.right = static_cast<VstInt16>(size.right);
    *result = &rect;
    return true;
}

bool Vst2EditorWrapper::open(void* parentWindow)
{
    if (opened || !createView())
        return false;
    view->setFrame(this);
    opened = view->attached(parentWindow, nativePlatformType()) == kResultOk;
    if (!opened)
        releaseView();
    return opened;
}

void Vst2EditorWrapper::close()
{
    if (opened && view)
        view->removed();
    opened = false;
    releaseView();
}

tresult PLUGIN_API Vst2EditorWrapper::resizeView(IPlugView* resized, ViewRect* newSize)
{
    if (!resized || resized != view || !newSize)
        return kInvalidArgument;
    if (!host->sizeWindow(newSize->getWidth(), newSize->getHeight()))
        return kResultFalse;
    return view->onSize(newSize);
}

tresult PLUGIN_API Vst2EditorWrapper::queryInterface(const TUID iid, void** obj)
{
    if (FUnknownPrivate::iidEqual(iid, IPlugFrame::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        *obj = static_cast<IPlugFrame*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

bool Vst2EditorWrapper::createView()
{
    if (!view && controller)
        view = controller->createView(ViewType::kEditor);
    return view != nullptr;
}

void Vst2EditorWrapper::releaseView()
{
    if (!view)
        return;
    view->setFrame(nullptr);
    view->release();
    view = nullptr;
}

} // namespace Vst
} // namespace Steinberg
