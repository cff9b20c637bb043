#include "editor/view/TarnView.h"

namespace TarnLib {

using namespace Steinberg;
using namespace VSTGUI;

TarnView::TarnView(Vst::EditController* controller, ViewRect* size) : VSTGUIEditor(controller, size) {}

TarnView::~TarnView() = default;

bool PLUGIN_API TarnView::open(void*, const PlatformType&) { return false; }

void PLUGIN_API TarnView::close() {}

void TarnView::parameterChanged(Vst::ParamID, Vst::ParamValue) {}

void TarnView::updateControls() {}

void TarnView::setBaseRect(const ViewRect& rect) { base = rect; }

void TarnView::setUserScale(double scale) { userScale = scale; }

void* TarnView::platformWindow() const { return systemWindow; }

void TarnView::refreshAllParameters() {}

bool TarnView::resizeContent(const CPoint&) { return false; }

void TarnView::beginEdit(int32 tag) { VSTGUIEditor::beginEdit(tag); }

void TarnView::endEdit(int32 tag) { VSTGUIEditor::endEdit(tag); }

bool TarnView::beforeSizeChange(const CRect&, const CRect&) { return true; }

CMessageResult TarnView::notify(CBaseObject* sender, IdStringPtr message) { return VSTGUIEditor::notify(sender, message); }

void TarnView::valueChanged(CControl*) {}

tresult PLUGIN_API TarnView::setContentScaleFactor(ScaleFactor factor) { contentScale = factor; return kResultOk; }

tresult PLUGIN_API TarnView::queryInterface(const TUID iid, void** obj)
{
    return VSTGUIEditor::queryInterface(iid, obj);
}

} // namespace TarnLib
