/*
 * Loads private copies of the test module and looks at the preset files that loading leaves in the
 * user's folders. The module tests set HOME and APPDATA before they load, because the export runs
 * during the load and its result is on disk as soon as the module object exists. They cover the
 * full export from a bundle and the conditions that keep it from writing: a later start-up, an
 * existing product folder, a plain VST2 library and a missing user folder. The last two tests call
 * the file naming and the extractor's host callback directly, without a module.
 */
#include "core/entry/PluginClassId.h"
#include "core/entry/PresetExport.h"
#include "tests/host/TestModule.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/BigEndian.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/vstpresetfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace Steinberg;
using TarnTest::bigEndian32;
using TarnTest::TestEnvironment;
namespace fs = std::filesystem;

namespace {
// Shared by freshUserFolders and copyModule, so a test that calls both uses two numbers: the first
// one in a process gets "export1" and "module2".
int folderCount = 0;

// Fresh user folders, so that the product's preset folder does not exist yet.
void freshUserFolders()
{
    const std::string name = "export" + std::to_string(++folderCount);
    TestEnvironment::setVariable("HOME", TestEnvironment::makeFolder(name + "/home").c_str());
    TestEnvironment::setVariable("APPDATA", TestEnvironment::makeFolder(name + "/appdata").c_str());
}

// Reads the environment at the time of the call, so the variable must be set and the folders
// already switched when a test asks for it.
fs::path productFolder()
{
#ifdef _WIN32
    return fs::path(std::getenv("APPDATA")) / "VST3 Presets" / "Orvale" / "OSKEL TESTFX";
#else
    return fs::path(std::getenv("HOME")) / ".vst3" / "presets" / "Orvale" / "OSKEL TESTFX";
#endif
}

// A copy of the test module of its own, so that it starts with a fresh export counter: inside a
// VST3 bundle, or as a plain library as VST2 hosts load it.
std::string copyModule(bool insideBundle)
{
    const fs::path source = MODULE_PATH;
    fs::path folder = TestEnvironment::makeFolder("module" + std::to_string(++folderCount));
#ifdef _WIN32
    const char* plainName = "OSKEL TESTFX.dll";
#else
    const char* plainName = "OSKEL TESTFX.so";
#endif
    fs::path target = folder / plainName;
    if (insideBundle) {
        // The last folder and the file name come from MODULE_PATH, so the source has to sit in a
        // bundle's architecture folder for the copy to have a valid bundle layout.
        target = folder / "OSKEL TESTFX.vst3" / "Contents" / source.parent_path().filename() / source.filename();
        fs::create_directories(target.parent_path());
    }
    // Without options copy_file throws if the target exists; the number in the folder name keeps
    // the copies apart.
    fs::copy_file(source, target);
    return target.string();
}

// A set makes the comparison independent of the order in which the directory is listed. A missing
// folder throws here rather than giving an empty set, so an empty result means that the folder
// exists.
std::set<std::string> fileNames(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

struct PresetContent
{
    std::string classId;
    std::vector<uint8_t> component;
    // Stays -1 when the file has no controller entry, which tells that case from an entry of size
    // 0.
    int64 controllerSize {-1};
};

// Reads the whole file and takes it apart with the SDK's own preset reader. If the chunk list
// cannot be read, the result keeps its defaults: an empty class id, no component bytes and a
// controller size of -1.
PresetContent readPreset(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The stream works on the memory of `bytes` without copying it, so `bytes` must outlive it.
    MemoryStream stream(bytes.data(), static_cast<TSize>(bytes.size()));
    Vst::PresetFile preset(&stream);
    PresetContent content;
    if (!preset.readChunkList())
        return content;
    // 32 hexadecimal digits and the terminator.
    char id[33] = {};
    preset.getClassID().toString(id);
    content.classId = id;
    if (const Vst::PresetFile::Entry* entry = preset.getEntry(Vst::kComponentState)) {
        // Entry offsets count from the start of the file, so they index `bytes` directly.
        const auto* begin = reinterpret_cast<const uint8_t*>(bytes.data()) + entry->offset;
        content.component.assign(begin, begin + entry->size);
    }
    if (const Vst::PresetFile::Entry* entry = preset.getEntry(Vst::kControllerState))
        content.controllerSize = entry->size;
    return content;
}

} // namespace

// Follows the export from the folder listing down to the bytes of each program's state. A state
// begins with a 16-byte header whose last word is the entry count; then come entries of 8 bytes, a
// four-character id followed by its value.
TEST(PresetExport, FirstVst3StartUpWritesEveryProgram)
{
    freshUserFolders();
    TarnTest::TestModule module(copyModule(true));
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    const fs::path folder = productFolder();
    const char* const names[] = {"01 Default", "02 Warm Lift", "03 Hot Drive", "04 Quiet Pad", "05 Bank Tour"};
    std::set<std::string> expected;
    for (const char* name : names)
        expected.insert(std::string(name) + ".vstpreset");
    // Equality of the sets catches surplus files as well as missing ones, and stops the test
    // before it reads files that are not there.
    ASSERT_EQ(fileNames(folder), expected);

    char classId[33] = {};
    TarnLib::kPluginClassId.toString(classId);
    // The normalised gain of each factory program, in program order.
    const float gains[] = {0.5f, 0.625f, 0.75f, 0.25f, 0.6f};
    for (uint32_t program = 0; program < 5; ++program) {
        const PresetContent content = readPreset(folder / (std::string(names[program]) + ".vstpreset"));
        EXPECT_EQ(content.classId, classId);
        EXPECT_EQ(content.controllerSize, 0);
        const std::vector<uint8_t>& state = content.component;
        // Six entries end at byte 16 + 8 * 6 = 64; the state must go on after that for the 'OsCk'
        // chunk checked below.
        ASSERT_GT(state.size(), 16u + 8u * 6u) << program;
        EXPECT_EQ(bigEndian32(state, 0), uint32_t('TnCk'));
        const uint32_t entries = bigEndian32(state, 12);
        ASSERT_EQ(entries, 6u);
        EXPECT_EQ(bigEndian32(state, 24), uint32_t('Prog'));
        // The entry at 24 is the second one. Its value is the program number as a plain integer,
        // while the gain at 44 is the bit pattern of a float.
        EXPECT_EQ(bigEndian32(state, 28), program);
        EXPECT_EQ(bigEndian32(state, 40), uint32_t('Gain'));
        const uint32_t gainBits = bigEndian32(state, 44);
        float gain = 0.f;
        std::memcpy(&gain, &gainBits, 4);
        EXPECT_FLOAT_EQ(gain, gains[program]) << program;
        EXPECT_EQ(bigEndian32(state, 16 + 8 * entries), uint32_t('OsCk'));
    }
}

#ifndef _WIN32
// The folders the export makes can be opened by others, as the user's other folders can: the
// usual mode less the umask.
TEST(PresetExport, FoldersTakeTheUsualModeLessTheUmask)
{
    // The expected modes are 0777 without the mask's bits: 022 leaves 0755, 002 leaves 0775 and
    // 077 leaves 0700.
    const struct
    {
        mode_t umask;
        fs::perms expected;
    } cases[] = {{022, fs::perms(0755)}, {002, fs::perms(0775)}, {077, fs::perms(0700)}};
    for (const auto& c : cases) {
        freshUserFolders();
        // The umask belongs to the whole process. It is changed only after the user folders are
        // made and put back before the first assertion, so a failed load does not carry it into
        // later tests.
        const mode_t previous = umask(c.umask);
        TarnTest::TestModule module(copyModule(true));
        umask(previous);
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        const fs::path product = productFolder();
        // The product, vendor, "presets" and ".vst3" folders, all of which the export has to make
        // in a fresh home.
        for (const fs::path& folder : {product, product.parent_path(), product.parent_path().parent_path(),
                                       product.parent_path().parent_path().parent_path()})
            EXPECT_EQ(fs::status(folder).permissions(), c.expected) << folder << " umask " << c.umask;
    }
}
#endif

TEST(PresetExport, LaterStartUpsOfTheSameModuleWriteNothing)
{
    freshUserFolders();
    TarnTest::TestModule module(copyModule(true));
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    // With the folder gone, its existence can no longer be what stops a second export; only what
    // the loaded module remembers of its first start-up can.
    fs::remove_all(productFolder());
    TarnTest::TestVst2Host::instance().reset();
    auto entry = TarnTest::TestVst2Host::findEntry(module.getHandle());
    ASSERT_NE(entry, nullptr);
    TarnTest::TestVst2Effect effect(entry(&TarnTest::TestVst2Host::callback));
    ASSERT_NE(effect.get(), nullptr);
    effect.close();
    EXPECT_FALSE(fs::exists(productFolder()));
}

TEST(PresetExport, ExistingProductFolderStopsTheExport)
{
    freshUserFolders();
    // An empty folder is enough to stop the export, so a user who deleted the presets does not get
    // them back.
    fs::create_directories(productFolder());
    TarnTest::TestModule module(copyModule(true));
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    EXPECT_TRUE(fileNames(productFolder()).empty());
}

TEST(PresetExport, ModuleLoadedAsVst2WritesNothing)
{
    freshUserFolders();
    TarnTest::TestModule module(copyModule(false));
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    auto entry = TarnTest::TestVst2Host::findEntry(module.getHandle());
    ASSERT_NE(entry, nullptr);
    TarnTest::TestVst2Host::instance().reset();
    TarnTest::TestVst2Effect effect(entry(&TarnTest::TestVst2Host::callback));
    EXPECT_NE(effect.get(), nullptr);
    effect.close();
    // Checks the vendor folder, one level above the product folder, so that a stray empty parent
    // would fail too.
    EXPECT_FALSE(fs::exists(productFolder().parent_path()));
}

TEST(PresetExport, MissingUserFolderIsNotCreated)
{
    // Only the presets, vendor and product folders are made; a user folder that is missing stays
    // missing, and nothing is written.
    const fs::path missing = fs::path(TestEnvironment::makeFolder("export-missing")) / "no such user";
    TestEnvironment::setVariable("HOME", missing.string().c_str());
    TestEnvironment::setVariable("APPDATA", missing.string().c_str());
    TarnTest::TestModule module(copyModule(true));
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    EXPECT_FALSE(fs::exists(missing));
}

TEST(PresetExport, FileNamesStayInsideTheProductFolder)
{
    struct Case
    {
        const char* programName;
        const char* fileName;
    };
    // Each separator, reserved character or control character becomes one underscore, so the five
    // characters ?"<>| give five. Dots are kept inside a longer name and replaced only where the
    // whole name is "." or "..".
    const Case cases[] = {
        {"01 Default", "01 Default"},
        {"02 A/B", "02 A_B"},
        {"03 ..\\..\\x", "03 .._.._x"},
        {"..", "__"},
        {".", "_"},
        {"04 a:b*c?\"<>|", "04 a_b_c_____"},
        {"05 tab\there", "05 tab_here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TarnLib::presetFileName(c.programName), c.fileName) << c.programName;
}

TEST(PresetExport, ExtractorCallbackNamesItself)
{
    char text[64];
    // Filled with 'x' so that the zero found in the last byte must have been written by the
    // callback.
    std::memset(text, 'x', sizeof(text));
    EXPECT_EQ(TarnLib::presetExtractorHostCallback(nullptr, audioMasterVersion, 0, 0, nullptr, 0.f), 2400);
    EXPECT_EQ(TarnLib::presetExtractorHostCallback(nullptr, audioMasterGetProductString, 0, 0, text, 0.f), 1);
    EXPECT_STREQ(text, "TarnPresetExtractor");
    EXPECT_EQ(text[63], 0);
    // Without a buffer the product string is refused with 0, and so is an opcode the callback does
    // not answer, even with a buffer.
    EXPECT_EQ(TarnLib::presetExtractorHostCallback(nullptr, audioMasterGetProductString, 0, 0, nullptr, 0.f), 0);
    EXPECT_EQ(TarnLib::presetExtractorHostCallback(nullptr, audioMasterAutomate, 0, 0, text, 0.f), 0);
}
