#pragma once

#include "sdk/vstgui/cview.h"
#include "sdk/vstgui/icontrollistener.h"

namespace VSTGUI {

// A view with a value between a minimum and a maximum (0 and 1 by default), a tag and a
// listener. Edit gestures (beginEdit/endEdit) reach the frame's editor with the tag.
class CControl : public CView
{
public:
    // The modifier that makes a click reset a control to its default value.
    static int32 kDefaultValueModifier;
    // The modifier for fine adjustment.
    static int32 kZoomModifier;

    CControl(const CRect& size, IControlListener* listener = nullptr, int32 tag = -1, CBitmap* background = nullptr);
    CControl(const CControl& other);

    // Sets the value, kept within minimum and maximum.
    virtual void setValue(float val);
    virtual float getValue() const { return value; }
    // The value mapped to 0..1 of the range.
    virtual void setValueNormalized(float val);
    virtual float getValueNormalized() const;
    virtual void setMin(float val) { vmin = val; }
    virtual float getMin() const { return vmin; }
    virtual void setMax(float val) { vmax = val; }
    virtual float getMax() const { return vmax; }
    float getRange() const { return vmax - vmin; }
    virtual void setDefaultValue(float val) { defaultValue = val; }
    virtual float getDefaultValue() const { return defaultValue; }
    // The value when the control was last drawn.
    virtual float getOldValue() const { return oldValue; }
    virtual void setWheelInc(float val) { wheelInc = val; }
    virtual float getWheelInc() const { return wheelInc; }
    virtual void setTag(int32 val) { tag = val; }
    virtual int32 getTag() const { return tag; }
    virtual void setListener(IControlListener* newListener) { listener = newListener; }
    IControlListener* getListener() const { return listener; }

    // Tells the listener of the current value.
    virtual void valueChanged();
    // Edit gestures; they nest, and only the outermost reaches the editor.
    virtual void beginEdit();
    virtual void endEdit();
    bool isEditing() const { return editing > 0; }
    int32 getEditing() const { return editing; }
    // Keeps the value within minimum and maximum.
    virtual void bounceValue();
    // A left click with exactly the default-value modifier resets to the default as one edit
    // gesture; answers whether the click was such a click.
    virtual bool checkDefaultValue(CButtonState button);

    void setDirty(bool state = true) override;
    bool isDirty() const override;
    CBaseObject* newCopy() const override { return new CControl(*this); }

protected:
    float value {0.f};
    float vmin {0.f};
    float vmax {1.f};
    float defaultValue {0.5f};
    float oldValue {1.f};
    float wheelInc {0.1f};
    int32 tag;
    IControlListener* listener;

private:
    int32 editing {0};
};

} // namespace VSTGUI
