/*
 * Renders one control at a time onto a black frame and checks a probe pixel, the area outside the
 * control and the number of white pixels inside it. A table holds a factory for each case, which
 * creates the control and sets its value, and one loop puts the result into a fresh TestFrame and
 * renders it. Colours stand for states: the filmstrip's images are red, green, blue and yellow
 * from top to bottom, and text controls write white on green.
 */
#include "sdk/vstgui/chorizontalswitch.h"
#include "sdk/vstgui/ckickbutton.h"
#include "sdk/vstgui/cknob.h"
#include "sdk/vstgui/coffscreenimage.h"
#include "sdk/vstgui/conoffbutton.h"
#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/ctextedit.h"
#include "sdk/vstgui/ctextlabel.h"
#include "tests/sdk/vstgui/PngTestImage.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace VSTGUI;
using VSTGUITest::TestFrame;

namespace {

// The order is the order of the strip's images, so a control in state n shows entry n. stateStrip
// indexes this array with y / 20, so it can build at most four states.
const CColor kStateColors[] = {kRedCColor, kGreenCColor, kBlueCColor, kYellowCColor};

// A filmstrip of `states` images of 20 x 20 pixels in the state colours, top to bottom.
SharedPointer<CBitmap> stateStrip(uint32 states)
{
    return VSTGUITest::makeBitmap(
        VSTGUITest::makePng(20, 20 * states, [](uint32, uint32 y) { return kStateColors[y / 20]; }));
}

// Each channel may differ by up to 16, which absorbs rounding and soft edges but still separates
// the test colours. Alpha is compared as well, so a transparent pixel does not pass for an opaque
// one.
bool near(const CColor& a, const CColor& b)
{
    return std::abs(a.red - b.red) <= 16 && std::abs(a.green - b.green) <= 16 && std::abs(a.blue - b.blue) <= 16 &&
           std::abs(a.alpha - b.alpha) <= 16;
}

// How many pixels of the area show the colour.
int pixelsOf(const COffscreenImage& image, const CRect& area, const CColor& color)
{
    int count = 0;
    // Right and bottom are exclusive. The casts need an area without negative coordinates, and the
    // area has to lie within the image.
    for (auto y = static_cast<uint32>(area.top); y < static_cast<uint32>(area.bottom); ++y) {
        for (auto x = static_cast<uint32>(area.left); x < static_cast<uint32>(area.right); ++x)
            count += near(image.getPixel(x, y), color) ? 1 : 0;
    }
    return count;
}

// Every control of the stand-in drawn offscreen on a black frame: the state image its value
// selects, the knob's handle, and the text controls' background with their text in white on it.
TEST(ControlDrawTest, EveryControlShowsItsValue)
{
    // The control is made by a function rather than stored, so it comes into being only when its
    // case runs. The loop hands the raw pointer to the frame and does not delete it.
    struct Case
    {
        const char* name;
        std::function<CView*()> make;
        CPoint probe;
        CColor expected;
        bool showsText;
    };
    // Label, text edit and option menu all pass through here as CParamDisplay, so one helper gives
    // them the same colours. The factories capture it by reference, so it has to outlive the
    // table.
    auto textColours = [](CParamDisplay* display) {
        display->setBackColor(kGreenCColor);
        display->setFontColor(kWhiteCColor);
        display->setFont(kNormalFontBig);
        return display;
    };
    const Case cases[] = {
        {"on/off button off", [] { return new COnOffButton(CRect(0, 0, 20, 20), nullptr, 1, stateStrip(2)); },
         CPoint(10, 10), kRedCColor, false},
        {"on/off button on",
         [] {
             auto* button = new COnOffButton(CRect(0, 0, 20, 20), nullptr, 1, stateStrip(2));
             button->setValue(1.f);
             return button;
         },
         CPoint(10, 10), kGreenCColor, false},
        {"kick button pressed",
         [] {
             auto* button = new CKickButton(CRect(0, 0, 20, 20), nullptr, 1, 20, stateStrip(2));
             button->setValue(1.f);
             return button;
         },
         CPoint(10, 10), kGreenCColor, false},
        {"horizontal switch at its third position",
         [] {
             // Four positions divide the range into thirds: 2/3 * 3 = 2 selects the third image,
             // which is blue.
             auto* selector = new CHorizontalSwitch(CRect(0, 0, 20, 20), nullptr, 1, 4, 20, 4, stateStrip(4));
             selector->setValue(2.f / 3.f);
             return selector;
         },
         CPoint(10, 10), kBlueCColor, false},
        {"knob handle at the middle value points up",
         [] {
             // No bitmaps are given, so the handle is the thing to look for. The knob's centre is
             // (20, 20), and the probe at (20, 12) lies 8 pixels straight above it, on the path of
             // a handle 3 pixels wide.
             auto* knob = new CKnob(CRect(0, 0, 40, 40), nullptr, 1, nullptr, nullptr);
             knob->setColorHandle(kRedCColor);
             knob->setHandleLineWidth(3.);
             knob->setValue(0.5f);
             return knob;
         },
         CPoint(20, 12), kRedCColor, false},
        {"parameter display", [&] { return textColours(new CParamDisplay(CRect(0, 0, 80, 24), nullptr, kNoFrame)); },
         CPoint(2, 2), kGreenCColor, true},
        {"text label", [&] { return textColours(new CTextLabel(CRect(0, 0, 80, 24), "Label", nullptr, kNoFrame)); },
         CPoint(2, 2), kGreenCColor, true},
        {"text edit",
         [&] { return textColours(new CTextEdit(CRect(0, 0, 80, 24), nullptr, 1, "42", nullptr, kNoFrame)); },
         CPoint(2, 2), kGreenCColor, true},
        {"option menu",
         [&] {
             auto* menu = new COptionMenu(CRect(0, 0, 80, 24), nullptr, 1, nullptr, nullptr, kNoFrame);
             menu->addEntry("Warm");
             // The entry has to be the current one for its title to appear as the control's text.
             menu->setCurrent(0);
             return textColours(menu);
         },
         CPoint(2, 2), kGreenCColor, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame is larger than each control in at least one direction, so the corner pixel
        // (79, 39) checked below is outside all of them.
        TestFrame frame(CRect(0, 0, 80, 40));
        frame->setBackgroundColor(kBlackCColor);
        CView* view = c.make();
        frame->addView(view);
        const COffscreenImage image = COffscreenImage::render(frame.get());
        const CColor shown = image.getPixel(static_cast<uint32>(c.probe.x), static_cast<uint32>(c.probe.y));
        EXPECT_TRUE(near(shown, c.expected))
            << "red " << int(shown.red) << " green " << int(shown.green) << " blue " << int(shown.blue);
        // Nothing is drawn outside the control.
        EXPECT_EQ(kBlackCColor, image.getPixel(79, 39));
        // More than eight white pixels show that glyphs were drawn without tying the test to a
        // font's exact shapes. The other cases contain no white at all, so a single such pixel
        // there is an error.
        if (c.showsText)
            EXPECT_GT(pixelsOf(image, view->getViewSize(), kWhiteCColor), 8);
        else
            EXPECT_EQ(0, pixelsOf(image, view->getViewSize(), kWhiteCColor));
    }
}

} // namespace
