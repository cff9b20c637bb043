/*
 * Tests text controls: the default look of a parameter display, the editing of a text edit inside
 * an offscreen frame, font measuring and label truncation. The edit tests click to give the edit
 * the focus, type through the frame, and then compare the text being edited with the text taken,
 * which changes only on Return or loss of focus.
 */
#include "sdk/vstgui/ctextedit.h"
#include "sdk/vstgui/platform/platformtext.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include <gtest/gtest.h>

using namespace VSTGUI;
using VSTGUITest::TestFrame;

namespace {

class TextListener : public IControlListener
{
public:
    // Expects a control derived from CTextLabel, since the cast result is used directly.
    void valueChanged(CControl* control) override { texts.push_back(dynamic_cast<CTextLabel*>(control)->getText()); }
    std::vector<std::string> texts;
};

TEST(CParamDisplayTest, HasTheDocumentedLook)
{
    CParamDisplay display(CRect(0, 0, 50, 20));
    EXPECT_EQ(kNormalFont, display.getFont());
    EXPECT_EQ(kWhiteCColor, display.getFontColor());
    EXPECT_EQ(kBlackCColor, display.getBackColor());
    EXPECT_EQ(kCenterText, display.getHoriAlign());
    EXPECT_DOUBLE_EQ(1., display.getFrameWidth());
    EXPECT_EQ(0, display.getStyle());
    EXPECT_EQ(11., kNormalFontSmall->getSize());
    EXPECT_EQ("Arial", kNormalFontSmall->getName());
}

// A frame for a text edit of tag 9 at (10, 10, 110, 30), and a listener that records its texts.
class CTextEditTest : public ::testing::Test
{
protected:
    // The frame takes ownership of the edit; the listener may be null.
    CTextEdit* addEdit(const char* text, IControlListener* editListener)
    {
        auto* edit = new CTextEdit(CRect(10, 10, 110, 30), editListener, 9, text);
        frame->addView(edit);
        return edit;
    }

    TestFrame frame;
    TextListener listener;
};

TEST_F(CTextEditTest, TypedTextIsTakenOnReturnAsOneGesture)
{
    CTextEdit* edit = addEdit("old", &listener);
    frame.click(20, 20);
    ASSERT_EQ(edit, frame->getFocusView());
    EXPECT_TRUE(edit->isEditingText());
    // Three backspaces clear "old", which shows that a click puts the caret at the end of the
    // text.
    frame.key(0, VKEY_BACK);
    frame.key(0, VKEY_BACK);
    frame.key(0, VKEY_BACK);
    frame.type("-12.5 dB");
    // Typing changes only the edited text; getText() keeps the old text until Return.
    EXPECT_EQ("-12.5 dB", edit->getEditedText());
    EXPECT_EQ("old", edit->getText());
    EXPECT_TRUE(frame.key(0, VKEY_RETURN));
    EXPECT_EQ("-12.5 dB", edit->getText());
    EXPECT_TRUE(edit->bWasReturnPressed);
    EXPECT_EQ(nullptr, frame->getFocusView());
    // One report and one begin and end pair for the whole edit, not one per key.
    EXPECT_EQ(std::vector<std::string>({"-12.5 dB"}), listener.texts);
    EXPECT_EQ(std::vector<std::string>({"begin 9", "end 9"}), frame.editor.events);
}

TEST_F(CTextEditTest, EscapeKeepsTheTextAndLosingFocusTakesIt)
{
    CTextEdit* edit = addEdit("keep", &listener);
    frame.click(20, 20);
    frame.type("x");
    // Escape drops the typed "x" and tells the listener nothing, so the count of 1 at the end
    // comes from the second edit alone.
    frame.key(0, VKEY_ESCAPE);
    EXPECT_EQ("keep", edit->getText());
    EXPECT_TRUE(listener.texts.empty());

    frame.click(20, 20);
    frame.key(0xE9);      // a character beyond ASCII
    frame.click(150, 50); // elsewhere: the focus goes and the text is taken
    // The key code is taken as a Unicode character and stored as UTF-8: 0xE9 becomes the two bytes
    // C3 A9.
    EXPECT_EQ("keep\xC3\xA9", edit->getText());
    EXPECT_FALSE(edit->bWasReturnPressed);
    EXPECT_EQ(1u, listener.texts.size());
}

TEST_F(CTextEditTest, KeysWithoutFocusAreNotTaken)
{
    CTextEdit* edit = addEdit("text", nullptr);
    // The edit is in the frame but was never clicked, so no view has the focus and the key is
    // reported as unused.
    EXPECT_FALSE(frame.key('a'));
    EXPECT_EQ("text", edit->getText());
}

TEST(CFontDescTest, ArialResolvesToAnInstalledMetricCompatibleFont)
{
    const CFontDesc arial("Arial", 11);
    const CFontDesc liberation("Liberation Sans", 11);
    const TextMetrics a = measurePlatformText(arial, "Normal (100%)");
    EXPECT_GT(a.width, 40.);
    EXPECT_DOUBLE_EQ(measurePlatformText(liberation, "Normal (100%)").width, a.width);
    // Doubling the size should about double the width; 1.9 leaves room for rounding in the font's
    // metrics.
    EXPECT_GT(measurePlatformText(CFontDesc("Arial", 22), "Normal (100%)").width, 1.9 * a.width);
}

TEST(CTextLabelTest, TruncatesAtTheHeadOrTailToFitTheWidth)
{
    CTextLabel label(CRect(0, 0, 40, 16), "A rather long label text");
    // The truncated text is empty whenever nothing was cut: with no truncate mode set, or, as with
    // "Hi" below, when the text fits.
    EXPECT_TRUE(label.getTruncatedText().empty());
    label.setTextTruncateMode(CTextLabel::kTruncateTail);
    const std::string tail = label.getTruncatedText();
    ASSERT_FALSE(tail.empty());
    EXPECT_EQ("..", tail.substr(tail.size() - 2));
    // Without its two dots the tail-cut text must be a prefix of the original, so it is found at
    // position 0.
    EXPECT_EQ(0u, std::string("A rather long label text").find(tail.substr(0, tail.size() - 2)));
    EXPECT_LE(measurePlatformText(*label.getFont(), tail.c_str()).width, 40.);
    label.setTextTruncateMode(CTextLabel::kTruncateHead);
    EXPECT_EQ("..", label.getTruncatedText().substr(0, 2));
    label.setText("Hi");
    EXPECT_TRUE(label.getTruncatedText().empty());
}

} // namespace
