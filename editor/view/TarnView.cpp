/*
 * Ties the controls of an open frame to the controller's parameters by tag. open builds the views,
 * then bindControls sorts the controls into a writable and a read-only map that the refresh and
 * edit methods use. Parameter changes are pushed into writable controls by parameterChanged,
 * read-only ones are polled on idle, and user edits go back through beginEdit, valueChanged and
 * endEdit. Sizes are kept unscaled in base and multiplied by zoom() for the frame. The maps hold
 * plain pointers, so close empties them before the frame goes.
 */
#include "editor/view/TarnView.h"

#include "core/effect/ITarnEffect.h"
#include "core/platform/IUtils.h"
#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnCallout.h"
#include "editor/controls/TarnControlHighlight.h"
#include "editor/view/HostWindowWalk.h"
#include "sdk/aax/IAaxWrapperColors.h"
#include "sdk/vstgui/coffscreenimage.h"
#include "sdk/vstgui/ctextlabel.h"
#include "sdk/vstgui/pngresourcetable.h"

#include "base/source/fstring.h"
#include "pluginterfaces/vst/ivsthostapplication.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

namespace TarnLib {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace VSTGUI;

namespace {

// In milliseconds, so about 30 idle updates a second.
constexpr int32 kIdleRate = 33;

std::string toUtf8(const char16* text)
{
    String converted(text);
    converted.toMultiByte(kCP_Utf8);
    // text8 points into the local String, so the text is copied into the result before that goes
    // away.
    return converted.text8();
}

// The AAX colour index as a highlight colour; any unknown index (-1: unhighlighted) is none.
CColor highlightColorOf(int32 index)
{
    switch (index) {
    case 0: return kRedCColor;
    case 1: return kBlueCColor;
    case 2: return kGreenCColor;
    case 3: return kYellowCColor;
    default: return TarnControlHighlight::kNoHighlight;
    }
}

// The effect side of the controller, when it is an effect of this library.
ITarnEffect* effectOf(EditController* controller)
{
    return dynamic_cast<ITarnEffect*>(controller);
}

} // namespace

TarnView::TarnView(EditController* controller, ViewRect* size) : VSTGUIEditor(controller, size)
{
    setIdleRate(kIdleRate);
    if (controller)
        controller->setKnobMode(Vst::kLinearMode);
    // Holds until the host sends its own factor through setContentScaleFactor.
    contentScale = getUtils()->getDisplayScale();
}

TarnView::~TarnView()
{
    writableControls.clear();
    readOnlyControls.clear();
    toolbarStrip = nullptr;
}

//---opening and closing

bool PLUGIN_API TarnView::open(void* parent, const PlatformType& platformType)
{
    chooseModifierKeys();
    CFrame* previous = frame;
    frame = new CFrame(CRect(base.left, base.top, base.right, base.bottom), this);
    if (previous)
        previous->forget();
    if (!frame->open(parent, platformType, getPlatformFrameConfig()))
        return false;
    // createControls may queue toolbar views and tags, so the toolbars follow it. Binding needs
    // both sets of views in the frame, and the two refreshes need the filled maps.
    createControls();
    createToolbars();
    frame->setZoom(zoom());
    bindControls();
    refreshAllParameters();
    updateControls();
    return true;
}

void PLUGIN_API TarnView::close()
{
    writableControls.clear();
    readOnlyControls.clear();
    if (!frame)
        return;
    // CFrame::close also gives up the frame's own reference, so the pointer is just cleared,
    // without a forget.
    frame->close();
    frame = nullptr;
}

// Alt resets a control to its default under the AAX and AU wrappers, Control elsewhere; Shift
// gives fine adjustment. Without a host context the settings stay as they are.
void TarnView::chooseModifierKeys()
{
    FUnknown* context = controller ? controller->getHostContext() : nullptr;
    if (!context)
        return;
    const bool altHost = FUnknownPtr<IVst3ToAAXWrapper>(context) || FUnknownPtr<IVst3ToAUWrapper>(context);
    // These are static members of CControl, so the choice holds for all controls of the module,
    // not just for this editor.
    CControl::kDefaultValueModifier = altHost ? kAlt : kControl;
    CControl::kZoomModifier = kShift;
}

// Binds the controls among the frame's children and their direct children; deeper ones stay
// unbound.
void TarnView::bindControls()
{
    writableControls.clear();
    readOnlyControls.clear();
    for (uint32 i = 0; i < frame->getNbViews(); ++i) {
        CView* child = frame->getView(i);
        if (auto* control = dynamic_cast<CControl*>(child))
            bindControl(control);
        if (auto* container = dynamic_cast<CViewContainer*>(child)) {
            std::vector<CControl*> controls;
            container->getChildViewsOfType<CControl>(controls, false);
            for (CControl* control : controls)
                bindControl(control);
        }
    }
}

void TarnView::bindControl(CControl* control)
{
    const auto tag = static_cast<ParamID>(control->getTag());
    ParameterInfo info {};
    // A tag the controller does not know leaves the control unbound, which is the normal case for
    // buttons and menus that carry tags of their own.
    if (!controller || controller->getParameterInfoByTag(tag, info) == kResultFalse)
        return;
    // Setting the value does not call the listener, so binding sends no edit to the host.
    control->setValueNormalized(static_cast<float>(controller->getParamNormalized(tag)));
    // The normalized default goes in unconverted, and valueChanged sends getValue as it is, so a
    // bound control other than a label needs the range 0 to 1.
    control->setDefaultValue(static_cast<float>(info.defaultNormalizedValue));
    ControlMap& map = (info.flags & ParameterInfo::kIsReadOnly) ? readOnlyControls : writableControls;
    map.emplace(control, control->getTag());
}

//---effect to controls

void TarnView::parameterChanged(ParamID id, ParamValue value)
{
    if (!frame)
        return;
    ITarnEffect* effect = effectOf(controller);
    const int32 wrapper = effect ? effect->getWrapperType() : kUnknown;
    const bool auOrAax = wrapper == kAu || wrapper == kAax;
    const bool offline = effect && effect->isOffline();
    // The loop does not stop at the first hit, since several controls, such as a knob and its
    // label, can carry the same tag.
    for (const auto& entry : writableControls)
        refreshWritableControl(entry.first, id, value, auOrAax, offline);
}

// An open edit gesture, a recent wheel step under AU or AAX and a label being typed into all keep
// the control as the user has it. Offline the call comes from the audio thread: the control is
// only marked for the next idle redraw.
void TarnView::refreshWritableControl(CControl* control, ParamID id, ParamValue value, bool skipWheeled, bool offline)
{
    if (!control || control->isEditing() || static_cast<ParamID>(control->getTag()) != id)
        return;
    if (skipWheeled) {
        auto* knob = dynamic_cast<TarnAnimKnob*>(control);
        if (knob && knob->wheelActive())
            return;
    }
    if (auto* label = dynamic_cast<CTextLabel*>(control)) {
        if (frame->getFocusView() == label)
            return;
        // Comparing the formatted text skips redraws for changes too small to show in it.
        const std::string text = valueText(id, value);
        if (label->getText() == text)
            return;
        label->setText(text);
    } else {
        // The control stores a float: 0.5 compares equal and is skipped, while 0.1 differs from
        // its float form and is set and drawn again.
        if (static_cast<double>(control->getValueNormalized()) == value)
            return;
        control->setValueNormalized(static_cast<float>(value));
    }
    if (offline)
        control->setDirty(true);
    else
        control->invalid();
}

std::string TarnView::valueText(ParamID id, ParamValue value)
{
    // Zeroed first, so a controller that fills nothing in yields empty text.
    String128 string {};
    controller->getParamStringByValue(id, value, string);
    std::string text = toUtf8(string);
    ParameterInfo info {};
    // The space is added even for empty units, so "12" becomes "12 "; refreshWritableControl
    // compares against the same form.
    if (controller->getParameterInfoByTag(id, info) != kResultFalse)
        text += " " + toUtf8(info.units);
    return text;
}

void TarnView::refreshAllParameters()
{
    if (!controller)
        return;
    for (int32 i = 0; i < controller->getParameterCount(); ++i) {
        ParameterInfo info {};
        // Going through parameterChanged keeps its guards: a control being edited is not
        // overwritten by a reload.
        if (controller->getParameterInfo(i, info) == kResultOk)
            parameterChanged(info.id, controller->getParamNormalized(info.id));
    }
}

//---idle refresh

void TarnView::updateControls()
{
    if (!frame)
        return;
    // parameterChanged does not visit read-only controls, so they follow their parameters through
    // this poll.
    for (const auto& entry : readOnlyControls)
        refreshReadOnlyControl(entry.first);
    idleKnobs();
    updateHighlights();
}

void TarnView::refreshReadOnlyControl(CControl* control)
{
    const auto tag = static_cast<ParamID>(control->getTag());
    const float old = control->getValueNormalized();
    const ParamValue value = controller->getParamNormalized(tag);
    if (auto* label = dynamic_cast<CTextLabel*>(control))
        label->setText(valueText(tag, value));
    else
        control->setValueNormalized(static_cast<float>(value));
    if (static_cast<double>(old) != value)
        control->invalid();
}

void TarnView::idleKnobs()
{
    for (const auto& entry : writableControls) {
        if (auto* knob = dynamic_cast<TarnAnimKnob*>(entry.first))
            knob->onIdle();
    }
}

// Under the AAX wrapper each highlightable control shows the colour in which the host last
// highlighted its parameter.
void TarnView::updateHighlights()
{
    FUnknown* context = controller ? controller->getHostContext() : nullptr;
    // A null context gives a null pointer here, so hosts without the wrapper leave the method at
    // once.
    FUnknownPtr<IVst3ToAAXWrapper> wrapper(context);
    if (!wrapper)
        return;
    FUnknownPtr<IAaxWrapperColors> colors(wrapper);
    if (!colors)
        return;
    for (const auto& entry : writableControls) {
        auto* highlight = dynamic_cast<TarnControlHighlight*>(entry.first);
        // Starts at -1 for each control, so an index left by the previous one cannot carry over.
        int32 index = -1;
        if (!highlight || colors->getParameterHighlightColor(static_cast<ParamID>(entry.second), index) != kResultOk)
            continue;
        if (highlight->setHighlightColor(highlightColorOf(index)))
            entry.first->invalid();
    }
}

CMessageResult TarnView::notify(CBaseObject* sender, IdStringPtr message)
{
    // The base class answers kMessageNotified for its idle timer message, which makes this the
    // regular drive of updateControls.
    const CMessageResult result = VSTGUIEditor::notify(sender, message);
    if (result == kMessageNotified)
        updateControls();
    return result;
}

//---controls to effect

void TarnView::valueChanged(CControl* control)
{
    const auto found = writableControls.find(control);
    if (found == writableControls.end())
        return;
    const auto tag = static_cast<ParamID>(found->second);
    // The current value is the fallback: label text that the controller cannot parse writes the
    // old value back instead of 0.
    auto value = static_cast<float>(controller->getParamNormalized(tag));
    if (auto* label = dynamic_cast<CTextLabel*>(control)) {
        String text(label->getText().c_str(), kCP_Utf8);
        ParamValue parsed = 0;
        if (controller->getParamValueByString(tag, const_cast<TChar*>(text.text16()), parsed) != kResultFalse)
            value = static_cast<float>(parsed);
    } else {
        value = control->getValue();
    }
    controller->setParamNormalized(tag, value);
    // The value is read back because a parameter may snap or limit what it was given; the host
    // then gets what the controller holds.
    controller->performEdit(tag, controller->getParamNormalized(tag));
}

void TarnView::beginEdit(int32 tag)
{
    VSTGUIEditor::beginEdit(tag);
    for (const auto& entry : writableControls) {
        auto* callout = dynamic_cast<TarnCallout*>(entry.first);
        if (!callout || entry.second != tag)
            continue;
        const auto id = static_cast<ParamID>(tag);
        // The text is set before the callout appears, so the value of the last gesture does not
        // flash up.
        callout->setText(valueText(id, controller->getParamNormalized(id)));
        callout->setVisible(true);
    }
}

// A control that an edit has left at its default (a reset click) is redrawn.
void TarnView::endEdit(int32 tag)
{
    VSTGUIEditor::endEdit(tag);
    for (const auto& entry : writableControls) {
        if (entry.second != tag)
            continue;
        if (auto* callout = dynamic_cast<TarnCallout*>(entry.first))
            callout->setVisible(false);
        else if (entry.first->getValue() == entry.first->getDefaultValue())
            entry.first->invalid();
    }
}

//---size and zoom

void TarnView::setBaseRect(const ViewRect& rect)
{
    base.left = rect.left;
    base.top = rect.top;
    base.right = rect.right;
    // Adds room for the strip at the bottom: with a toolbar height of 24, a bottom of 400 is
    // stored as 424.
    base.bottom = static_cast<int32>(rect.bottom + kToolbarHeight());
    applyBaseRectToView();
}

void TarnView::applyBaseRectToView()
{
    setRect(base);
}

// A scale that is not above 0 (NaN included) is ignored: it would break the frame's size.
void TarnView::setUserScale(double scale)
{
    if (!(scale > 0) || scale == userScale)
        return;
    // Kept even while the editor is closed; open sets the frame's zoom from zoom().
    userScale = scale;
    if (frame)
        frame->setZoom(zoom());
}

tresult PLUGIN_API TarnView::setContentScaleFactor(ScaleFactor factor)
{
    // NaN also fails this test. The host still gets kResultOk, though the old factor stays.
    if (!(factor > 0))
        return kResultOk;
    contentScale = factor;
    if (frame)
        frame->setZoom(zoom());
    return kResultOk;
}

void* PLUGIN_API TarnView::platformWindow() const
{
    if (!frame || !frame->getPlatformFrame())
        return nullptr;
    return frame->getPlatformFrame()->getPlatformRepresentation();
}

bool TarnView::resizeContent(const CPoint& size)
{
    // Checked before base is touched, so a refused size leaves the editor as it was.
    if (size.x <= 0 || size.y <= 0 || !frame)
        return false;
    base.right = static_cast<int32>(base.left + size.x);
    // size is unscaled and leaves out the bottom strip. For 600 by 400, a toolbar height of 24 and
    // zoom 1.25, base becomes 600 by 424 and the frame 750 by 530.
    base.bottom = static_cast<int32>(static_cast<int32>(base.top + size.y) + kToolbarHeight());
    applyBaseRectToView();
    const double z = zoom();
    const auto width = static_cast<int32>((base.right - base.left) * z);
    const auto height = static_cast<int32>((base.bottom - base.top) * z);
    const bool result = frame->setSize(width, height);
    if (toolbarStrip) {
        // The strip is placed by the bottom divided by the zoom, not by the bottom itself.
        const CPoint stripOrigin(0, base.bottom / z - kToolbarHeight());
        CRect strip = toolbarStrip->getViewSize();
        strip.moveTo(stripOrigin);
        toolbarStrip->setViewSize(strip, true);
        CRect area = toolbarStrip->getMouseableArea();
        area.moveTo(stripOrigin);
        toolbarStrip->setMouseableArea(area);
    }
    return result;
}

bool TarnView::beforeSizeChange(const CRect& newSize, const CRect&)
{
    // A host may resize the view before resizeView returns, which can lead back here; the flag
    // keeps that from asking the host again.
    if (resizing)
        return true;
    if (resizeHostView(newSize))
        return true;
    // Reached when there is no host frame or it refused, so the windows are resized directly.
    if (frame)
        resizeNativeWindows(newSize);
    return true;
}

// Asks the host to resize the view; true when it did.
bool TarnView::resizeHostView(const CRect& newSize)
{
    if (!plugFrame)
        return false;
    ViewRect rect(0, 0, static_cast<int32>(newSize.getWidth()), static_cast<int32>(newSize.getHeight()));
    resizing = true;
    const tresult result = plugFrame->resizeView(this, &rect);
    resizing = false;
    return result == kResultOk;
}

void TarnView::resizeNativeWindows(const CRect& newSize)
{
    HostWindowWalk(*getNativeWindows())
        .resize(platformWindow(), static_cast<int32>(newSize.right - newSize.left),
                static_cast<int32>(newSize.bottom - newSize.top));
}

//---IEffectEditor

void PLUGIN_API TarnView::effectParameterChanged(ParamID id, ParamValue value)
{
    // A closed view can skip the change, because open reads all values anew.
    if (isAttached())
        parameterChanged(id, value);
}

void PLUGIN_API TarnView::effectParametersReloaded()
{
    if (frame)
        refreshAllParameters();
}

//---IEditorImage

// An editor attached to a host window is drawn as it stands; a closed one is opened offscreen
// for the picture (which binds its controls to the current parameter values) and closed again.
tresult PLUGIN_API TarnView::writePng(double scale, const char8* path)
{
    if (!(scale > 0) || !path)
        return kInvalidArgument;
    const bool openedHere = !frame;
    bool written = false;
    if (!openedHere || open(nullptr, PlatformType::kOffscreen))
        written = COffscreenImage::render(frame, scale).writePng(path);
    // Needed after a failed open as well, since open sets frame before it can fail.
    if (openedHere)
        close();
    return written ? kResultOk : kResultFalse;
}

tresult PLUGIN_API TarnView::writeResourceImages(const char8* folder)
{
    if (!folder)
        return kInvalidArgument;
    const VSTGUI::PngResourceTable& table = VSTGUI::PngResourceTable::instance();
    for (std::string name : table.names()) {
        // The table is asked with the original name; the loop's own copy is lowered afterwards for
        // the file name.
        const VSTGUI::PngResource* resource = table.find(name.c_str());
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::ofstream file(std::filesystem::u8path(folder) / std::filesystem::u8path(name), std::ios::binary);
        file.write(reinterpret_cast<const char*>(resource->data), static_cast<std::streamsize>(resource->size));
        // A stream that could not be opened is still in its failed state here. Files written
        // before the failure stay in the folder.
        if (!file)
            return kResultFalse;
    }
    return kResultOk;
}

//---FUnknown

tresult PLUGIN_API TarnView::queryInterface(const TUID iid, void** obj)
{
    // A line that matches adds a reference and returns; other ids go on to the base class.
    QUERY_INTERFACE(iid, obj, IEditorImage::iid, IEditorImage)
    QUERY_INTERFACE(iid, obj, IEffectEditor::iid, IEffectEditor)
    QUERY_INTERFACE(iid, obj, IPlugViewContentScaleSupport::iid, IPlugViewContentScaleSupport)
    QUERY_INTERFACE(iid, obj, IPlugView::iid, IPlugView)
    return VSTGUIEditor::queryInterface(iid, obj);
}

} // namespace TarnLib
