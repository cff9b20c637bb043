/*
 * Runs HostWindowWalk over small trees of fake windows and compares the resizes it asks for, in
 * order, with a table. A case gives the frame border, the starting window and the tree; the walk
 * sizes the editor first and then the parents that fit closely around it. The fake applies a new
 * size at once, so the walk has to take the old sizes into account before it overwrites them.
 */
#include "tests/editor/view/FakeNativeWindows.h"

#include "editor/view/HostWindowWalk.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace TarnTest {

using Resize = FakeNativeWindows::Resize;
using Window = FakeNativeWindows::Window;

// Stays outside the unnamed namespace: gtest finds it by argument-dependent lookup in the
// namespace of Resize.
void PrintTo(const Resize& resize, std::ostream* os)
{
    *os << "window " << resize.window << " to " << resize.width << " x " << resize.height;
}

namespace {

// The editor's own window is window 1; its parents follow. The editor asks for 400 x 300.
constexpr Steinberg::int32 kWidth = 400;
constexpr Steinberg::int32 kHeight = 300;

struct WalkCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    std::string name;
    Steinberg::int32 border;
    // 0 gives a null handle, an editor without a window.
    int start;
    std::vector<std::pair<int, Window>> windows;
    // The exact expected calls from the editor outwards; an extra, missing or reordered one fails
    // the case.
    std::vector<Resize> resizes;
};

Window child(int parent, Steinberg::int32 width, Steinberg::int32 height)
{
    return {parent, false, {width, height}};
}
// Its parent is 0 and its size is far from the editor's, but the flag is what marks it as a place
// to stop.
Window mdiClient()
{
    return {0, true, {1000, 800}};
}

// A parent gets the new size of its child plus the old difference between the two. In
// DifferencesAddUpAlongTheWalk window 2 is 3 wider than window 1, so 400 becomes 403; window 3 is
// 5 wider and 5 taller than window 2, so it becomes 408 x 305. A difference of 80 is still
// followed and 81 is not. A parent wider by twice the border, 8 for a border of 4, is sized and
// ends the walk.
const WalkCase kCases[] = {
    {"WithoutFrameBordersOnlyTheEditorIsSized",
     0,
     1,
     {{1, child(2, 390, 290)}, {2, child(0, 398, 298)}},
     {{1, 400, 300}}},
    {"WithoutFrameBordersAndWindowNothingIsSized", 0, 0, {}, {}},
    {"WithoutWindowNothingIsSized", 4, 0, {}, {}},
    {"AnEditorWithoutParent", 4, 1, {{1, child(0, 390, 290)}}, {{1, 400, 300}}},
    {"StopsBelowAMultipleDocumentClient", 4, 1, {{1, child(2, 390, 290)}, {2, mdiClient()}}, {{1, 400, 300}}},
    {"LeavesAMuchWiderHostWindowAlone", 4, 1, {{1, child(2, 390, 290)}, {2, child(0, 471, 290)}}, {{1, 400, 300}}},
    {"LeavesAMuchTallerHostWindowAlone", 4, 1, {{1, child(2, 390, 290)}, {2, child(0, 390, 371)}}, {{1, 400, 300}}},
    {"AParentEightyPixelsLargerStillWraps",
     4,
     1,
     {{1, child(2, 390, 290)}, {2, child(0, 470, 370)}},
     {{1, 400, 300}, {2, 480, 380}}},
    {"StopsAfterTheParentWithADialogBorder",
     4,
     1,
     {{1, child(2, 390, 290)}, {2, child(3, 398, 320)}, {3, child(0, 420, 340)}},
     {{1, 400, 300}, {2, 408, 330}}},
    {"WrappersOfTheSameSizeAreSizedOnTheWay",
     4,
     1,
     {{1, child(2, 390, 290)}, {2, child(3, 390, 290)}, {3, child(4, 398, 298)}, {4, child(0, 500, 500)}},
     {{1, 400, 300}, {2, 400, 300}, {3, 408, 308}}},
    {"DifferencesAddUpAlongTheWalk",
     4,
     1,
     {{1, child(2, 390, 290)}, {2, child(3, 393, 290)}, {3, child(0, 398, 295)}},
     {{1, 400, 300}, {2, 403, 300}, {3, 408, 305}}},
    {"ASmallerParentCountsAsNoDifference",
     4,
     1,
     {{1, child(2, 390, 290)}, {2, child(3, 380, 280)}, {3, mdiClient()}},
     {{1, 400, 300}, {2, 400, 300}}},
    {"AWrapperBelowAMultipleDocumentClient",
     4,
     1,
     {{1, child(2, 390, 290)}, {2, child(3, 392, 292)}, {3, mdiClient()}},
     {{1, 400, 300}, {2, 402, 302}}},
};

class HostWindowWalkTest : public ::testing::TestWithParam<WalkCase>
{};

TEST_P(HostWindowWalkTest, SizesTheEditorAndTheParentsThatWrapIt)
{
    FakeNativeWindows windows(GetParam().border);
    for (const auto& window : GetParam().windows)
        windows.add(window.first, window.second);

    TarnLib::HostWindowWalk(windows).resize(FakeNativeWindows::handle(GetParam().start), kWidth, kHeight);
    EXPECT_THAT(windows.getResizes(), ElementsAreArray(GetParam().resizes));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostWindowWalkTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

} // namespace

} // namespace TarnTest
