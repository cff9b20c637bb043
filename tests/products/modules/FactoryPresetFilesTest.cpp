/*
 * Loads the preset files on disk by two host routes and requires both to end in the same effect
 * state. The fixture has loaded the module before the folder is listed. Each file is read into
 * memory and split into chunks; one effect is fed from the chunks by hand, and the state it saves
 * is the yardstick for a second effect that the SDK's loader fills. The entries in the file's own
 * bytes are also compared with the controller's values, so two routes that fail alike are still
 * noticed.
 */
#include "tests/host/TestEffect.h"
#include "tests/host/TestFactory.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tests/products/modules/ProductModuleTest.h"
#include "tests/products/support/ProductModule.h"
#include "tests/support/BigEndian.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/vstpresetfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8>;

// The folder the module's first start-up writes the factory presets into.
fs::path presetFolder(const char* product)
{
#ifdef _WIN32
    return fs::path(std::getenv("APPDATA")) / "VST3 Presets" / "Orvale" / product;
#else
    return fs::path(std::getenv("HOME")) / ".vst3" / "presets" / "Orvale" / product;
#endif
}

Bytes fileBytes(const fs::path& file)
{
    // Binary mode matters on Windows, where text mode would translate line ends and shift the
    // chunk offsets. A file that cannot be opened gives an empty vector.
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes stateOf(TestEffect& effect)
{
    MemoryStream stream;
    if (effect.getComponent()->getState(&stream) != kResultOk)
        return {};
    const auto* data = reinterpret_cast<const uint8*>(stream.getData());
    // The bytes are copied because the stream frees its memory on return.
    return Bytes(data, data + stream.getSize());
}

// Every entry of the "TnCk" chunk at the start of a component state must read back from the
// effect; 'Prog', which exists only under the VST2 program list, is skipped.
void expectParametersOfChunk(TestEffect& effect, const uint8* state, size_t size, const std::string& preset)
{
    // The header is 16 bytes, with the tag at 0 and the entry count at 12, so the length is
    // checked before either is read. A failing ASSERT leaves only this function, and the caller
    // carries on.
    ASSERT_GE(size, 16u) << preset;
    ASSERT_EQ(bigEndian32(state), uint32('TnCk')) << preset;
    const uint32 entries = bigEndian32(state + 12);
    // Keeps the loop inside the chunk: 3 entries, for example, need 16 + 24 = 40 bytes.
    ASSERT_LE(16 + 8 * size_t(entries), size) << preset;
    for (uint32 k = 0; k < entries; ++k) {
        const uint8* entry = state + 16 + 8 * k;
        const ParamID id = bigEndian32(entry);
        if (id == ParamID('Prog'))
            continue;
        const uint32 bits = bigEndian32(entry + 4);
        float value = 0.f;
        // Takes the stored bits as a float without converting the number: 0x3F000000 becomes 0.5.
        std::memcpy(&value, &bits, 4);
        EXPECT_NEAR(effect.getController()->getParamNormalized(id), value, 1e-6) << preset << " " << k;
    }
}

class FactoryPresetFilesTest : public ProductModuleTest
{};

// Loads every exported preset as Ardour does (component state to the component and to the
// controller's setComponentState, then the empty controller state to the controller's setState)
// and through the SDK's PresetFile::loadPreset; both must succeed and give the preset's values.
TEST_P(FactoryPresetFilesTest, EveryExportedPresetLoadsAsHostsLoadIt)
{
    const ProductModule& product = GetParam();
    TestFactory factory(module.getFactory());
    TUID classId {};
    ASSERT_TRUE(factory.findAudioEffect(classId));

    const fs::path folder = presetFolder(product.name);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    // An exact count, so a missing preset and a stray file in the folder both fail.
    ASSERT_EQ(files.size(), product.presets);
    EXPECT_TRUE(fs::exists(folder / "01 Default.vstpreset"));

    for (const fs::path& file : files) {
        const std::string preset = file.filename().string();
        Bytes bytes = fileBytes(file);
        // The stream reads this vector's memory without copying it, so bytes must stay alive and
        // unresized as long as fileStream is used.
        MemoryStream fileStream(bytes.data(), static_cast<TSize>(bytes.size()));
        PresetFile chunks(&fileStream);
        ASSERT_TRUE(chunks.readChunkList()) << preset;
        const PresetFile::Entry* component = chunks.getEntry(kComponentState);
        const PresetFile::Entry* controller = chunks.getEntry(kControllerState);
        ASSERT_NE(component, nullptr) << preset;
        ASSERT_NE(controller, nullptr) << preset;
        EXPECT_EQ(controller->size, 0) << preset;

        TestHostContext context;
        TestEffect asArdour(module.getFactory());
        ASSERT_EQ(asArdour.initialize(context.getUnknown()), kResultOk);
        // A window onto the file: its position 0 is the chunk's offset, and reads end at the
        // chunk's size.
        IPtr<ReadOnlyBStream> componentState =
            owned(new ReadOnlyBStream(&fileStream, component->offset, component->size));
        EXPECT_EQ(asArdour.getComponent()->setState(componentState), kResultOk) << preset;
        // The component has read the stream forward, so the controller needs it rewound.
        componentState->seek(0, IBStream::kIBSeekSet, nullptr);
        const tresult synced = asArdour.getController()->setComponentState(componentState);
        // Either answer will do, because the controller's values themselves are checked below.
        EXPECT_TRUE(synced == kResultOk || synced == kNotImplemented) << preset;
        const Bytes loaded = stateOf(asArdour);
        IPtr<ReadOnlyBStream> controllerState =
            owned(new ReadOnlyBStream(&fileStream, controller->offset, controller->size));
        EXPECT_EQ(asArdour.getController()->setState(controllerState), kResultOk) << preset;
        // The empty controller state must not disturb what the component state has set.
        EXPECT_EQ(stateOf(asArdour), loaded) << preset;
        expectParametersOfChunk(asArdour, bytes.data() + component->offset, size_t(component->size), preset);

        TestEffect throughSdk(module.getFactory());
        ASSERT_EQ(throughSdk.initialize(context.getUnknown()), kResultOk);
        fileStream.seek(0, IBStream::kIBSeekSet, nullptr);
        EXPECT_TRUE(PresetFile::loadPreset(&fileStream, FUID::fromTUID(classId), throughSdk.getComponent(),
                                           throughSdk.getController()))
            << preset;
        EXPECT_EQ(stateOf(throughSdk), loaded) << preset;
    }
}

INSTANTIATE_TEST_SUITE_P(Products, FactoryPresetFilesTest, testing::ValuesIn(productModules()));

} // namespace
