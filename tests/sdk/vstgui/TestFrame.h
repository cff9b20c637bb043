#pragma once

#include "sdk/vstgui/cframe.h"

#include <string>
#include <vector>

namespace VSTGUITest {

// An editor that records the frame's edit gestures and answers a chosen knob mode.
class RecordingEditor : public VSTGUI::VSTGUIEditorInterface
{
public:
    void beginEdit(VSTGUI::int32 index) override { events.push_back("begin " + std::to_string(index)); }
    void endEdit(VSTGUI::int32 index) override { events.push_back("end " + std::to_string(index)); }
    VSTGUI::int32 getKnobMode() const override { return knobMode; }
    bool beforeSizeChange(const VSTGUI::CRect& newSize, const VSTGUI::CRect&) override
    {
        sizeRequests.push_back(newSize);
        return allowResize;
    }

    std::vector<std::string> events;
    std::vector<VSTGUI::CRect> sizeRequests;
    VSTGUI::int32 knobMode {VSTGUI::kLinearMode};
    bool allowResize {true};
};

// A frame opened offscreen on a recording editor; it is closed (and released) with the fixture.
class TestFrame
{
public:
    explicit TestFrame(const VSTGUI::CRect& size = VSTGUI::CRect(0, 0, 200, 100));
    ~TestFrame();
    TestFrame(const TestFrame&) = delete;
    TestFrame& operator=(const TestFrame&) = delete;

    VSTGUI::CFrame* operator->() const { return frame; }
    VSTGUI::CFrame* get() const { return frame; }

    // Mouse events in window pixels.
    VSTGUI::CMouseEventResult down(double x, double y, VSTGUI::int32 buttons = VSTGUI::kLButton);
    VSTGUI::CMouseEventResult move(double x, double y, VSTGUI::int32 buttons = VSTGUI::kLButton);
    VSTGUI::CMouseEventResult up(double x, double y, VSTGUI::int32 buttons = VSTGUI::kLButton);
    void click(double x, double y, VSTGUI::int32 buttons = VSTGUI::kLButton);
    bool wheel(double x, double y, float distance, VSTGUI::int32 buttons = 0);
    bool key(VSTGUI::int32 character, VSTGUI::uint8 virt = 0, VSTGUI::uint8 modifier = 0);
    void type(const char* text);

    RecordingEditor editor;

private:
    VSTGUI::CFrame* frame;
};

} // namespace VSTGUITest
