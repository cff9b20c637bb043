#pragma once

#include "products/rhovel/RhovelView.h"
#include "tests/editor/family/EditorViews.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/products/rhovel/RhovelFixture.h"

#include <string>
#include <vector>

namespace TarnTest {

// The OSKEL RHOVEL instances of RhovelFixture, active and with one recording component handler,
// and their editors attached as a host attaches them (the frame opened offscreen). The
// preferences of the product start unset in every test; everything is closed and released at the
// end of the test.
class RhovelEditorFixture : public RhovelFixture, protected EditorViews
{
protected:
    void SetUp() override;
    void TearDown() override;

    TarnLib::RhovelEffect* makeEffect();
    // The editor from the effect's createView, attached.
    TarnLib::RhovelView* openEditor(TarnLib::RhovelEffect* effect);
    static void closeEditor(TarnLib::RhovelView* view);
    static void reopenEditor(TarnLib::RhovelView* view);

    // A processed block of silence whose process context says whether the transport plays.
    static void processBlock(TarnLib::RhovelEffect* effect, bool playing);
    // The stored text of a preference of the product ("ui size", "tape animation", ...).
    static std::string storedPreference(const std::string& name);
    static void storePreference(const std::string& name, const std::string& value);

    // A left click in the middle of a button.
    static void click(VSTGUI::CControl* button);

    RecordingComponentHandler handler;

private:
    std::vector<TarnLib::RhovelView*> views;
};

} // namespace TarnTest
