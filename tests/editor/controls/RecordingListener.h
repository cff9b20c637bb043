#pragma once

#include "sdk/vstgui/ccontrol.h"

#include <vector>

namespace TarnTest {

// A control listener that records the values it hears and counts the edit gestures.
class RecordingListener : public VSTGUI::IControlListener
{
public:
    void valueChanged(VSTGUI::CControl* control) override { values.push_back(control->getValue()); }
    void controlBeginEdit(VSTGUI::CControl*) override { ++begins; }
    void controlEndEdit(VSTGUI::CControl*) override { ++ends; }

    std::vector<float> values;
    int begins {0};
    int ends {0};
};

} // namespace TarnTest
