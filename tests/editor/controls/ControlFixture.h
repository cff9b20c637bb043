#pragma once

#include "tests/editor/controls/RecordingContainer.h"
#include "tests/editor/controls/RecordingListener.h"
#include "tests/editor/family/RecordingUtils.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include <gtest/gtest.h>

namespace TarnTest {

// A frame opened offscreen whose one child, `panel`, fills it (frame and panel coordinates are
// the same) and records what its controls invalidate; a listener for the controls; the recording
// platform services with their tick count at its default.
class ControlFixture : public ::testing::Test
{
protected:
    ControlFixture();
    ~ControlFixture() override;

    // Adds a view to the panel, which owns it.
    template <class View>
    View* add(View* view)
    {
        panel->addView(view);
        return view;
    }

    static RecordingUtils& utils() { return RecordingUtils::instance(); }

    RecordingListener listener;
    VSTGUITest::TestFrame frame {VSTGUI::CRect(0, 0, 300, 300)};
    RecordingContainer* panel;
};

} // namespace TarnTest
