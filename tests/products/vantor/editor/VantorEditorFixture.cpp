/*
 * Starts each test with the shared recorder reset and the three preferences emptied, and ends it
 * by releasing the editors before the effects they came from. makeEffect and openEditor work on
 * the fixture's own containers, which TearDown then releases.
 */
#include "tests/products/vantor/editor/VantorEditorFixture.h"

#include "core/entry/ProductContract.h"
#include "tests/host/TestViewAttachment.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnTest {

const char* const VantorEditorFixture::kSizeKey = "OSKEL VANTOR ui size";
const char* const VantorEditorFixture::kQualityKey = "OSKEL VANTOR ui quality";
const char* const VantorEditorFixture::kSensitivityKey = "OSKEL VANTOR mouse sensitivity";

void VantorEditorFixture::SetUp()
{
    // The recorder is a single shared instance, so without this a test could see what an earlier
    // one left.
    utils().reset();
    // An empty value counts as never stored.
    for (const char* key : {kSizeKey, kQualityKey, kSensitivityKey})
        store(key, "");
}

void VantorEditorFixture::TearDown()
{
    releaseEditors(views);
    effects.releaseAll();
}

TarnLib::VantorEffect* VantorEditorFixture::makeEffect(Wrapper wrapper)
{
    auto* effect = effects.add(new TarnLib::VantorEffect(TarnLib::kFactoryPresets), wrapper);
    effect->setComponentHandler(&handler);
    return effect;
}

TarnLib::VantorView* VantorEditorFixture::openEditor(TarnLib::VantorEffect* effect)
{
    return EditorViews::openEditor<TarnLib::VantorView>(effect, views);
}

void VantorEditorFixture::closeEditor(TarnLib::VantorView* view)
{
    // Only detaches: the fixture's list of views is not touched here.
    TestViewAttachment::detach(view);
}

#ifndef _WIN32
void VantorEditorFixture::advanceTimers(uint32 milliseconds)
{
    TimerPump::instance().advance(milliseconds);
}
#endif

} // namespace TarnTest
