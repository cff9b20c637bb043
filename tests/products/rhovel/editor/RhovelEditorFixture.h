#pragma once

#include "products/rhovel/RhovelEffect.h"
#include "products/rhovel/RhovelView.h"
#include "tests/editor/family/EditorViews.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/host/TestHostContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarnTest {

// OSKEL RHOVEL instances with their host contexts and one recording component handler, and their
// editors attached as a host attaches them (the frame opened offscreen). The preferences of the
// product start unset in every test; everything is closed and released at the end of the test.
class RhovelEditorFixture : public ::testing::Test, protected EditorViews
{
protected:
    void SetUp() override;
    void TearDown() override;

    TarnLib::RhovelEffect* makeEffect();
    // The editor from the effect's createView, attached.
    TarnLib::RhovelView* openEditor(TarnLib::RhovelEffect* effect);
    static void closeEditor(TarnLib::RhovelView* view);
    static void reopenEditor(TarnLib::RhovelView* view);

    // One tick of the editor's idle timer.
    static void idle(TarnLib::RhovelView* view, int ticks = 1);
    // A processed block of silence whose process context says whether the transport plays.
    static void processBlock(TarnLib::RhovelEffect* effect, bool playing);
    // The stored text of a preference of the product ("ui size", "tape animation", ...).
    static std::string storedPreference(const std::string& name);
    static void storePreference(const std::string& name, const std::string& value);

    // A left click in the middle of a button.
    static void click(VSTGUI::CControl* button);

    RecordingComponentHandler handler;

private:
    std::vector<std::unique_ptr<TestHostContext>> contexts;
    std::vector<TarnLib::RhovelEffect*> effects;
    std::vector<TarnLib::RhovelView*> views;
};

} // namespace TarnTest
