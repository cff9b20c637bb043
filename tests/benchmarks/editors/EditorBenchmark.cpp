// Redraw times of one product's editor in its offscreen frame at 125 % with high interpolation
// quality: a full redraw, the first redraw after a size change (110 % and 125 % in turn), and an
// idle tick in which only the meter moves, or for a product without a meter whatever its idle
// refresh animates (only the invalid part is drawn). "pixels" is the number of pixels drawn per
// iteration.
#include "core/effect/ParameterIds.h"
#include "core/effect/TarnEffect.h"
#include "core/entry/ProductContract.h"
#include "editor/view/TarnView.h"
#include "tests/host/TestHostContext.h"

#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/cvstguitimer.h"
#include "sdk/vstgui/platform/offscreenplatformframe.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace Steinberg;
using namespace VSTGUI;

namespace {

constexpr double kUserScale = 1.25;

// The product's effect with its editor open offscreen at 125 % and high quality, drawn once.
class OpenEditor
{
public:
    OpenEditor()
    {
        // The reference of the creation passes to the controller side.
        FUnknown* instance = TarnLib::kCreateInstance(nullptr);
        Vst::IEditController* controller = nullptr;
        if (!instance ||
            instance->queryInterface(Vst::IEditController::iid, reinterpret_cast<void**>(&controller)) != kResultOk)
            controller = nullptr;
        if (instance)
            instance->release();
        effect = dynamic_cast<TarnLib::TarnEffect*>(controller);
        if (!effect || effect->initialize(context.getUnknown()) != kResultOk)
            return;
        view = dynamic_cast<TarnLib::TarnView*>(effect->createView(Vst::ViewType::kEditor));
        if (!view || !view->open(nullptr, PlatformType::kOffscreen))
            return;
        view->setUserScale(kUserScale);
        view->getFrame()->setBitmapInterpolationQuality(BitmapInterpolationQuality::kHigh);
        platform = dynamic_cast<OffscreenPlatformFrame*>(view->getFrame()->getPlatformFrame());
        if (platform)
            platform->redrawInvalid();
    }
    ~OpenEditor()
    {
        if (view) {
            view->close();
            view->release();
        }
        if (effect) {
            effect->terminate();
            effect->release();
        }
    }
    OpenEditor(const OpenEditor&) = delete;
    OpenEditor& operator=(const OpenEditor&) = delete;

    bool isOpen() const { return platform != nullptr; }
    // Whether the product has the VU needle, the read-only parameter whose control moves on an
    // idle tick.
    bool hasMeter() const { return effect && effect->getParameterObject(TarnLib::kVuMeterId); }

    TarnLib::TarnEffect* effect {nullptr};
    TarnLib::TarnView* view {nullptr};
    OffscreenPlatformFrame* platform {nullptr};

private:
    TarnTest::TestHostContext context;
};

double pixelsOf(const CRect& rect)
{
    return rect.getWidth() * rect.getHeight();
}

// What changes before one redraw; `odd` alternates between iterations.
using RedrawStep = void (*)(OpenEditor& editor, bool odd);

// Times the step and the redraw of what it made invalid.
void timeRedraws(benchmark::State& state, RedrawStep step)
{
    OpenEditor editor;
    if (!editor.isOpen()) {
        state.SkipWithError("the editor does not open offscreen");
        return;
    }
    double pixels = 0;
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        step(editor, odd);
        pixels = pixelsOf(editor.platform->redrawInvalid());
    }
    state.counters["pixels"] = pixels;
}

// Everything is drawn again.
void invalidateAll(OpenEditor& editor, bool)
{
    editor.view->getFrame()->invalid();
}

// The first redraw at a new size: every bitmap is resampled for the new zoom.
void changeSize(OpenEditor& editor, bool odd)
{
    editor.view->setUserScale(odd ? 1.1 : kUserScale);
}

// The meter swings between two readings (where the product has one); the editor's idle timer
// refreshes the controls and moves its animations on.
void idleTick(OpenEditor& editor, bool odd)
{
    if (editor.hasMeter())
        editor.effect->setParamNormalized(TarnLib::kVuMeterId, odd ? 0.7 : 0.3);
    editor.view->notify(nullptr, CVSTGUITimer::kMsgTimer);
}

} // namespace

int main(int argc, char** argv)
{
    // Preferences read by the editor stay in a folder of their own.
    const std::string folder = (std::filesystem::temp_directory_path() / "oskel-editor-benchmark").string();
    std::filesystem::create_directories(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("HOME", folder.c_str(), 1);
    const std::string product = TarnLib::kProductName;
    benchmark::RegisterBenchmark((product + " editor/full redraw/125%/high").c_str(), timeRedraws, invalidateAll)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((product + " editor/first redraw after a size change/high").c_str(), timeRedraws,
                                 changeSize)
        ->Unit(benchmark::kMillisecond);
    const std::string tick = OpenEditor().hasMeter() ? " editor/meter tick/125%/high" : " editor/idle tick/125%/high";
    benchmark::RegisterBenchmark((product + tick).c_str(), timeRedraws, idleTick)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
