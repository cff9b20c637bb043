/*
 * Places the panel over the whole frame and resets the shared recording services before and after
 * each test.
 */
#include "tests/editor/controls/ControlFixture.h"

namespace TarnTest {

ControlFixture::ControlFixture() : panel(new RecordingContainer(frame->getViewSize()))
{
    utils().reset();
    frame->addView(panel);
}

ControlFixture::~ControlFixture()
{
    utils().reset();
}

} // namespace TarnTest
