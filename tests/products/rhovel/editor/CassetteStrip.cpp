// rhovel-cassette-strip <output.png>: the turning cassette of the OSKEL RHOVEL editor at three
// phases of one turn, side by side, cut from the editor as it draws itself offscreen after the
// idle ticks that bring the cassette to each phase ("Power" on, "Fast", "Always On"). The
// editor's preferences go to the store of the environment it runs in.
#include "products/rhovel/RhovelEffect.h"
#include "products/rhovel/RhovelView.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestViewAttachment.h"
#include "tests/sdk/vstgui/PngTestImage.h"

#include "core/entry/ProductContract.h"
#include "core/platform/IPreference.h"
#include "sdk/vstgui/coffscreenimage.h"
#include "sdk/vstgui/cvstguitimer.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace VSTGUI;

namespace {

// The hood over the cassette, in editor coordinates (the product area starts 24 pixels down).
const CRect kCassette(231, 395, 539, 607);
constexpr uint32 kGap = 8;
const CColor kGapColor(24, 24, 24, 255);
// Idle ticks after opening: at "Fast" each tick turns the cassette by 0.02, so these show the
// phases 0, 0.34 and 0.66.
constexpr int kTicks[] = {0, 17, 33};

std::vector<COffscreenImage> cassettePhases(TarnLib::RhovelView* view)
{
    std::vector<COffscreenImage> images;
    int done = 0;
    for (int ticks : kTicks) {
        for (; done < ticks; ++done)
            view->notify(nullptr, CVSTGUITimer::kMsgTimer);
        images.push_back(COffscreenImage::render(view->getFrame(), 1.0));
    }
    return images;
}

bool writeStrip(const std::vector<COffscreenImage>& images, const char* path)
{
    const auto width = static_cast<uint32>(kCassette.getWidth());
    const auto height = static_cast<uint32>(kCassette.getHeight());
    const auto count = static_cast<uint32>(images.size());
    const std::vector<unsigned char> png =
        VSTGUITest::makePng(count * width + (count - 1) * kGap, height, [&](uint32 x, uint32 y) {
            const uint32 index = x / (width + kGap);
            const uint32 column = x % (width + kGap);
            if (column >= width)
                return kGapColor;
            return images[index].getPixel(static_cast<uint32>(kCassette.left) + column,
                                          static_cast<uint32>(kCassette.top) + y);
        });
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: rhovel-cassette-strip <output.png>\n");
        return 2;
    }
    TarnLib::getDefaultPreference()->setValue(std::string(TarnLib::kProductName) + " tape animation", "Always On");
    TarnTest::TestHostContext context;
    auto* effect = new TarnLib::RhovelEffect(TarnLib::kFactoryPresets);
    bool written = false;
    if (effect->initialize(context.getUnknown()) == kResultOk) {
        auto* view = dynamic_cast<TarnLib::RhovelView*>(effect->createView(Vst::ViewType::kEditor));
        if (view && TarnTest::TestViewAttachment::attach(view)) {
            written = writeStrip(cassettePhases(view), argv[1]);
            TarnTest::TestViewAttachment::detach(view);
        }
        if (view)
            view->release();
        effect->terminate();
    }
    effect->release();
    if (!written)
        std::fprintf(stderr, "rhovel-cassette-strip: cannot write %s\n", argv[1]);
    return written ? 0 : 1;
}
