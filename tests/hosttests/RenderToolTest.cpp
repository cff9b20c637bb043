/*
 * Tests the offline render tool from its parts up to whole runs: command-line parsing, file
 * naming, the test signal and WAV reading and writing first, then RenderTool::run on the test
 * module and on the product modules. A run takes its arguments as strings, returns 0 or 1, and
 * writes to a listing stream and an error string. The results are checked from the files it
 * leaves, by reading audio back and comparing it with the source times a known gain, or by
 * comparing image bytes. The fixture gives each test its own folder and input file.
 */
#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tests/products/support/ProductModule.h"
#include "tests/support/TestEnvironment.h"
#include "tools/render/AudioFile.h"
#include "tools/render/RenderCommandLine.h"
#include "tools/render/RenderTool.h"
#include "tools/render/SafeFileName.h"
#include "tools/render/TestSignal.h"

#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

// The test product's gain for a normalised 'Gain' value: -24..+24 dB.
double testFxGain(double normalised)
{
    // The range of 48 dB is centred on 0.5: 0.5 gives 0 dB and a factor of 1, 0.75 gives +12 dB or
    // about 3.98, and 0.25 gives -12 dB or about 0.251.
    return std::pow(10.0, (48.0 * normalised - 24.0) / 20.0);
}

TEST(RenderCommandLine, ReadsOverridesAsFourCharacterCodesWithNormalisedValues)
{
    // A valid override is exactly four characters, an equals sign and a complete number from 0 to
    // 1, both ends included. Trailing characters, as in 0.5x, make the whole text invalid.
    const struct
    {
        const char* text;
        bool valid;
        ParamValue value;
    } cases[] = {{"Powr=1", true, 1.0},   {"Powr=0.25", true, 0.25}, {"Powr=0", true, 0.0},  {"Powr=1.5", false, 0},
                 {"Powr=-0.1", false, 0}, {"Powr=", false, 0},       {"Powr=abc", false, 0}, {"Powr=0.5x", false, 0},
                 {"Pow=0.5", false, 0},   {"Powr:0.5", false, 0}};
    for (const auto& c : cases) {
        ParamID id = 0;
        ParamValue value = -1.0;
        EXPECT_EQ(RenderCommandLine::parseOverride(c.text, id, value), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(id, ParamID('Powr'));
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(RenderCommandLine, RejectsIncompleteOrContradictoryCommandLines)
{
    // In turn: nothing at all, no module, no output, an option without its value, a preset
    // together with a state, an unknown option, a rate that is not a number, and an override
    // without a value.
    const std::vector<std::vector<std::string>> invalid {
        {},
        {"--output", "x.wav"},
        {"--module", "m.so"},
        {"--module", "m.so", "--output"},
        {"--module", "m.so", "--output", "x.wav", "--preset", "A", "--state", "s.bin"},
        {"--module", "m.so", "--output", "x.wav", "--loudness", "11"},
        {"--module", "m.so", "--output", "x.wav", "--rate", "fast"},
        {"--module", "m.so", "--output", "x.wav", "--set", "Gain"}};
    for (const auto& arguments : invalid) {
        RenderOptions options;
        std::string error;
        EXPECT_FALSE(RenderCommandLine::parse(arguments, options, error));
        EXPECT_FALSE(error.empty());
        // Messages have to stay on one line, a rule the failure tests further down check for whole
        // runs as well.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    RenderOptions options;
    std::string error;
    ASSERT_TRUE(RenderCommandLine::parse(
        {"--module", "m.so", "--all-presets", "out", "--64", "--rate", "44100", "--set", "Gain=0.5", "--set", "Mode=1"},
        options, error))
        << error;
    EXPECT_TRUE(options.doublePrecision);
    EXPECT_EQ(options.signalRate, 44100.0);
    EXPECT_EQ(options.allPresetsFolder, "out");
    EXPECT_EQ(options.overrides.size(), 2u);
}

TEST(SafeFileName, LeavesOrdinaryNamesAndBreaksSeparatorsAndDotRuns)
{
    // The expected names fit this rule: separators, control characters and reserved characters
    // become underscores, and so does a dot that starts the name or follows a kept dot. In \"..\"
    // the first dot is replaced, so the second may stay; in \"A..B\" the first stays and the
    // second is replaced. An empty name becomes one underscore, so there is always something to
    // write to.
    const std::pair<const char*, const char*> cases[] = {
        {"01 Default", "01 Default"}, {"Vol. 2 (Live)", "Vol. 2 (Live)"},
        {"a/b\\c", "a_b_c"},          {"..", "_."},
        {"../../etc", "_._.__etc"},   {"A..B", "A._B"},
        {".hidden", "_hidden"},       {"what?*:<>|\"", "what_______"},
        {"tab\there", "tab_here"},    {"", "_"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(SafeFileName::make(name), expected) << name;
}

TEST(TestSignal, IsTheSameEveryTimeAndPeaksAtMinusThreeDecibels)
{
    const AudioFile first = TestSignal::generate(44100.0);
    const AudioFile second = TestSignal::generate(44100.0);
    ASSERT_EQ(first.countChannels(), 2);
    // Four seconds of sound, so the frame count follows the rate: 176400 frames at 44100 Hz.
    EXPECT_EQ(first.countFrames(), 4u * 44100u);
    double peak = 0.0;
    for (int c = 0; c < 2; ++c) {
        // Exact equality matters because other tests generate the signal again and compare it with
        // what the tool rendered from its own copy.
        EXPECT_EQ(first.channel(c), second.channel(c));
        for (double sample : first.channel(c))
            peak = std::max(peak, std::fabs(sample));
    }
    EXPECT_NEAR(20.0 * std::log10(peak), -3.0, 1e-9);
    // Different channels let later comparisons notice a left and right swap.
    EXPECT_NE(first.channel(0), first.channel(1));
}

TEST(AudioFile, WritesAndReadsFloatingPointWavFiles)
{
    const std::string folder = TestEnvironment::makeFolder("audiofile");
    AudioFile audio(48000.0, 2, 100);
    for (size_t i = 0; i < 100; ++i) {
        // Thirds of a tenth are mostly not exact in float, so the two sample formats give
        // different expectations. The other channel starts at -1.5, beyond full scale, and must
        // come back unclipped.
        audio.channel(0)[i] = 0.1 * double(i) / 3.0;
        audio.channel(1)[i] = -1.5 + 0.01 * double(i);
    }
    for (bool doubleSamples : {false, true}) {
        const std::string path = folder + "/" + (doubleSamples ? "d.wav" : "f.wav");
        std::string error;
        ASSERT_TRUE(audio.write(path, doubleSamples, error)) << error;
        AudioFile read;
        ASSERT_TRUE(read.read(path, error)) << error;
        EXPECT_EQ(read.getSampleRate(), 48000.0);
        ASSERT_EQ(read.countChannels(), 2);
        ASSERT_EQ(read.countFrames(), 100u);
        for (int c = 0; c < 2; ++c) {
            for (size_t i = 0; i < 100; ++i) {
                const double expected = doubleSamples ? audio.channel(c)[i] : double(float(audio.channel(c)[i]));
                EXPECT_EQ(read.channel(c)[i], expected);
            }
        }
    }
}

// The bytes of a WAV file of one channel at 44100 Hz.
std::string wavBytes(int formatTag, int bits, const std::string& data)
{
    // Writes the lowest byte first, as WAV requires: 44100 is 0xAC44 and becomes 44 AC 00 00.
    const auto word = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    // Bytes per frame, which for one channel is the sample size alone: 16 bits give 2 and a byte
    // rate of 88200.
    const uint32_t blockAlign = static_cast<uint32_t>(bits / 8);
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36, plus the samples.
    return "RIFF" + word(static_cast<uint32_t>(36 + data.size()), 4) + "WAVEfmt " + word(16, 4) + word(formatTag, 2) +
           word(1, 2) + word(44100, 4) + word(44100 * blockAlign, 4) + word(blockAlign, 2) + word(bits, 2) + "data" +
           word(static_cast<uint32_t>(data.size()), 4) + data;
}

TEST(AudioFile, ReadsIntegerSamplesAsFractionsOfFullScaleAndWritesTheStandardHeader)
{
    const std::string folder = TestEnvironment::makeFolder("audiofile-pcm");
    // Samples are little-endian and signed. In 16 bits, 00 40 is 16384 / 32768 = 0.5 and FF 7F is
    // 32767 / 32768, just under 1. In 24 bits, 00 00 E0 is -2097152 / 8388608 = -0.25. The strings
    // are given explicit lengths because their zero bytes would otherwise end them.
    const struct
    {
        const char* name;
        int bits;
        std::string data;
        std::vector<double> samples;
    } cases[] = {
        {"16-bit", 16, std::string("\x00\x00\x00\x40\x00\x80\xff\x7f", 8), {0.0, 0.5, -1.0, 32767.0 / 32768.0}},
        {"24-bit", 24, std::string("\x00\x00\x40\x00\x00\x80\x00\x00\xe0", 9), {0.5, -1.0, -0.25}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "/" + c.name + ".wav";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(path, std::ios::binary) << wavBytes(1, c.bits, c.data);
        AudioFile read;
        std::string error;
        ASSERT_TRUE(read.read(path, error)) << error;
        EXPECT_EQ(read.getSampleRate(), 44100.0);
        ASSERT_EQ(read.countChannels(), 1);
        EXPECT_EQ(read.channel(0), c.samples);
    }
    // A written file is a 32-bit floating-point WAV file: its format chunk and its data chunk
    // (libsndfile puts more chunks between them).
    AudioFile mono(44100.0, 1, 2);
    mono.channel(0) = {0.5, -0.25};
    std::string error;
    ASSERT_TRUE(mono.write(folder + "/float.wav", false, error)) << error;
    std::ifstream file(folder + "/float.wav", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Format tag 3 is IEEE float. The data are 0.5 (0x3F000000) and -0.25 (0xBE800000), lowest
    // byte first.
    const std::string expected = wavBytes(3, 32, std::string("\x00\x00\x00\x3f\x00\x00\x80\xbe", 8));
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // These 28 bytes run from WAVE to the end of the format chunk. The RIFF size in bytes 4 to 7
    // is left out, as additional chunks change it.
    EXPECT_EQ(bytes.substr(8, 28), expected.substr(8, 28));
    // The last 16 bytes are the data chunk: 4 for its name, 4 for its size and 8 for two float
    // samples. Counting from the end skips whatever lies between the chunks.
    EXPECT_EQ(bytes.substr(bytes.size() - 16), expected.substr(expected.size() - 16));
}

// Renders through the test product module, which passes its input through scaled by 'Gain'.
class RenderToolTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so the tests do not overwrite each other's
        // files.
        folder = TestEnvironment::makeFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        input = AudioFile(44100.0, 2, 3000);
        for (size_t i = 0; i < 3000; ++i) {
            input.channel(0)[i] = 0.5 * std::sin(0.01 * double(i));
            input.channel(1)[i] = 0.25 * std::cos(0.003 * double(i));
        }
        std::string error;
        // Written in double precision, so the tool starts from the same values that `input` holds
        // in memory.
        ASSERT_TRUE(input.write(path("in.wav"), true, error)) << error;
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    // Runs the tool in this process on the test module and returns its exit code. The listing and
    // error of an earlier run are cleared first, so a test that renders several times sees the
    // last run's text only.
    int render(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"--module", MODULE_PATH});
        listing.str("");
        error.clear();
        return RenderTool().run(arguments, listing, error);
    }

    // The rendered file equals `source` scaled by `gain`, sample by sample.
    void expectScaled(const std::string& rendered, const AudioFile& source, double gain)
    {
        AudioFile output;
        std::string readError;
        // A fatal assertion leaves only this helper, not the calling test, but the test is still
        // marked as failed.
        ASSERT_TRUE(output.read(rendered, readError)) << readError;
        ASSERT_EQ(output.countChannels(), source.countChannels());
        ASSERT_EQ(output.countFrames(), source.countFrames());
        EXPECT_EQ(output.getSampleRate(), source.getSampleRate());
        for (int c = 0; c < source.countChannels(); ++c) {
            // Every 97th frame is enough to show a wrong gain or a shift in time. The tolerance
            // leaves room for single-precision rounding.
            for (size_t i = 0; i < source.countFrames(); i += 97)
                EXPECT_NEAR(output.channel(c)[i], source.channel(c)[i] * gain, 1e-6) << c << ' ' << i;
        }
    }

    std::string folder;
    AudioFile input;
    std::ostringstream listing;
    std::string error;
};

TEST_F(RenderToolTest, ListsTheFactoryPresetsAsTheProgramListNamesThem)
{
    ASSERT_EQ(render({"--list-presets"}), 0) << error;
    EXPECT_EQ(listing.str(), "01 Default\n02 Warm Lift\n03 Hot Drive\n04 Quiet Pad\n05 Bank Tour\n");
}

TEST_F(RenderToolTest, AppliesAPresetByEitherNameThenTheOverridesInBothSampleSizes)
{
    for (const char* precision : {"", "--64"}) {
        // The preset is found by its plain name and by the numbered name that the listing prints.
        for (const char* preset : {"Quiet Pad", "04 Quiet Pad"}) {
            std::vector<std::string> arguments {"--input",       path("in.wav"), "--output",
                                                path("out.wav"), "--preset",     preset};
            if (*precision)
                arguments.push_back(precision);
            ASSERT_EQ(render(arguments), 0) << error;
            // This preset sets the gain to 0.25, which is -12 dB, so samples come out at about a
            // quarter of the input.
            expectScaled(path("out.wav"), input, testFxGain(0.25));
        }
    }
    ASSERT_EQ(
        render({"--input", path("in.wav"), "--output", path("out.wav"), "--preset", "Quiet Pad", "--set", "Gain=0.5"}),
        0)
        << error;
    // A factor of 1 shows that the override came after the preset; the other order would leave the
    // preset's -12 dB.
    expectScaled(path("out.wav"), input, 1.0);
}

TEST_F(RenderToolTest, LoadsASavedState)
{
    {
        // The inner scope ends this effect and its module before the tool loads the same library
        // for itself.
        TestModule module(MODULE_PATH);
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        TestHostContext context;
        TestEffect effect(module.getFactory());
        ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
        effect.getController()->setParamNormalized('Gain', 0.75);
        IPtr<MemoryStream> state = owned(new MemoryStream);
        ASSERT_EQ(effect.getComponent()->getState(state), kResultOk);
        std::ofstream(path("state.bin"), std::ios::binary).write(state->getData(), std::streamsize(state->getSize()));
    }
    ASSERT_EQ(render({"--input", path("in.wav"), "--output", path("out.wav"), "--state", path("state.bin")}), 0)
        << error;
    // The default gain would give a factor of 1, so +12 dB can only have come from the state file.
    expectScaled(path("out.wav"), input, testFxGain(0.75));
}

TEST_F(RenderToolTest, KeepsMonoMonoAndTakesASidechainOfTheSameRate)
{
    AudioFile mono(44100.0, 1, 1000);
    for (size_t i = 0; i < 1000; ++i)
        mono.channel(0)[i] = 0.001 * double(i % 300);
    ASSERT_TRUE(mono.write(path("mono.wav"), false, error)) << error;
    // The sidechain is stereo and 3000 frames long, the input mono with 1000. The output has to
    // follow the input in both channel count and length.
    ASSERT_EQ(render({"--input", path("mono.wav"), "--output", path("out.wav"), "--sidechain", path("in.wav")}), 0)
        << error;
    expectScaled(path("out.wav"), mono, 1.0);

    // Nothing resamples a sidechain of another rate: the run fails and names the cause.
    AudioFile otherRate(48000.0, 1, 10);
    ASSERT_TRUE(otherRate.write(path("other.wav"), false, error)) << error;
    EXPECT_EQ(render({"--input", path("in.wav"), "--output", path("out.wav"), "--sidechain", path("other.wav")}), 1);
    EXPECT_NE(error.find("sample rate"), std::string::npos) << error;
}

TEST_F(RenderToolTest, FailsWithOneLineForWhatItCannotFindOrUse)
{
    AudioFile wide(44100.0, 3, 10);
    ASSERT_TRUE(wide.write(path("wide.wav"), false, error)) << error;
    // Each case pairs arguments with the text its message must contain, so the user learns which
    // file, preset or parameter was at fault.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases {
        {{"--output", path("out.wav"), "--input", path("missing.wav")}, "missing.wav"},
        {{"--output", path("out.wav"), "--sidechain", path("missing.wav")}, "missing.wav"},
        {{"--output", path("out.wav"), "--state", path("missing.bin")}, "missing.bin"},
        {{"--output", path("out.wav"), "--preset", "Loud Nothing"}, "Loud Nothing"},
        {{"--output", path("out.wav"), "--set", "Xyzw=0.5"}, "Xyzw"},
        {{"--output", path("out.wav"), "--input", path("wide.wav")}, "3 channels"},
        {{"--output", path("no/such/folder/out.wav")}, "out.wav"}};
    for (const auto& [arguments, mentioned] : cases) {
        EXPECT_EQ(render(arguments), 1) << mentioned;
        EXPECT_NE(error.find(mentioned), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    // Calls the tool directly because render() would put the valid test module in front.
    EXPECT_EQ(RenderTool().run({"--module", path("none.so"), "--output", path("out.wav")}, listing, error), 1);
    EXPECT_NE(error.find("none.so"), std::string::npos) << error;
}

TEST_F(RenderToolTest, RendersTheTestSignalThroughEveryPresetIntoTheProductFolder)
{
    ASSERT_EQ(render({"--all-presets", path("all"), "--rate", "22050"}), 0) << error;
    const AudioFile signal = TestSignal::generate(22050.0);
    // The gains are those the presets store: 0.75 lifts the signal, which peaks at -3 dB, well
    // above full scale, so the written file must not clip.
    const std::pair<const char*, double> expected[] = {
        {"01 Default", 0.5}, {"03 Hot Drive", 0.75}, {"04 Quiet Pad", 0.25}};
    for (const auto& [name, gain] : expected)
        expectScaled(path("all") + "/OSKEL TESTFX/" + name + ".wav", signal, testFxGain(gain));
    int files = 0;
    // The comparison adds 1 for each WAV file, and the total must match the five presets listed by
    // the module, with none left out or overwriting another.
    for (const auto& entry : std::filesystem::directory_iterator(path("all") + "/OSKEL TESTFX"))
        files += entry.path().extension() == ".wav";
    EXPECT_EQ(files, 5);
}

// The bytes of a file; empty when it cannot be read.
std::string fileBytes(const std::string& path)
{
    // Binary mode and stream buffer iterators keep every byte; formatted reading would drop
    // whitespace.
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Joins four bytes with the highest first, the order PNG uses: 00 00 01 90 becomes 1 * 256 + 144 =
// 400. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the higher
// bits. The caller makes sure that offset + 4 lies inside the string.
uint32 bigEndianWord(const std::string& bytes, size_t offset)
{
    uint32 word = 0;
    for (size_t i = offset; i < offset + 4; ++i)
        word = (word << 8) | static_cast<unsigned char>(bytes[i]);
    return word;
}

// A PNG file of that pixel size: the signature, then the header chunk with width and height.
void expectPng(const std::string& path, uint32 width, uint32 height)
{
    const std::string bytes = fileBytes(path);
    // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk name,
    // then 4 each for width and height.
    ASSERT_GE(bytes.size(), 24u) << path;
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << path;
    EXPECT_EQ(bytes.substr(12, 4), "IHDR") << path;
    EXPECT_EQ(bigEndianWord(bytes, 16), width) << path;
    EXPECT_EQ(bigEndianWord(bytes, 20), height) << path;
}

// The test editor's base rectangle is its 400 x 200 panel with two toolbar strips: 400 x 248,
// rounded to whole pixels at each user scale.
TEST_F(RenderToolTest, RendersTheEditorAtItsThreeSizesIntoTheProductFolder)
{
    ASSERT_EQ(render({"--editor-images", path("images")}), 0) << error;
    // At 110 percent the height is 248 * 1.1 = 272.8 and rounds to 273; at 125 percent both sides
    // come out whole.
    const struct
    {
        const char* file;
        uint32 width;
        uint32 height;
    } sizes[] = {{"editor-100.png", 400, 248}, {"editor-110.png", 440, 273}, {"editor-125.png", 500, 310}};
    for (const auto& size : sizes)
        expectPng(path("images") + "/OSKEL TESTFX/" + size.file, size.width, size.height);
}

// Beside the editor pictures, images/ holds every image of the module's resources as it is: the
// test module holds the toolbar images.
TEST_F(RenderToolTest, WritesEveryImageOfTheModuleBesideTheEditorPictures)
{
    ASSERT_EQ(render({"--editor-images", path("sheet")}), 0) << error;
    const std::filesystem::path sheet = path("sheet") + "/OSKEL TESTFX/images";
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TOOLBAR_IMAGES)) {
        const std::string written = fileBytes((sheet / entry.path().filename()).string());
        EXPECT_FALSE(written.empty()) << entry.path().filename();
        EXPECT_EQ(written, fileBytes(entry.path().string())) << entry.path().filename();
        ++count;
    }
    // The loop shows that each source image was written unchanged; equal counts add that nothing
    // else is in the folder. A default-constructed directory_iterator marks the end.
    EXPECT_EQ(count, static_cast<size_t>(std::distance(std::filesystem::directory_iterator(sheet),
                                                       std::filesystem::directory_iterator())));
}

// The editor shows the state the effect was given: the same state draws the same picture, the
// value text of another gain a different one.
TEST_F(RenderToolTest, DrawsTheEditorWithThePreparedParameterValues)
{
    const std::vector<std::string> renderings[] = {{"--editor-images", path("first")},
                                                   {"--editor-images", path("again")},
                                                   {"--editor-images", path("louder"), "--set", "Gain=0.75"}};
    for (const auto& arguments : renderings)
        ASSERT_EQ(render(arguments), 0) << error;
    const std::string image = "/OSKEL TESTFX/editor-100.png";
    const std::string first = fileBytes(path("first") + image);
    // An unreadable file also gives an empty string, so without this check two missing pictures
    // would count as equal.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(fileBytes(path("again") + image), first);
    EXPECT_NE(fileBytes(path("louder") + image), first);
}

// One picture at the normal size into a file of the caller's naming, with the parameters set
// first: the same picture as the folder's editor-100.png of the same setting.
TEST_F(RenderToolTest, DrawsOneEditorPictureWithParametersSetFirst)
{
    ASSERT_EQ(render({"--editor-image", path("louder.png"), "--set", "Gain=0.75"}), 0) << error;
    ASSERT_EQ(render({"--editor-images", path("louder"), "--set", "Gain=0.75"}), 0) << error;
    ASSERT_EQ(render({"--editor-image", path("plain.png")}), 0) << error;
    expectPng(path("louder.png"), 400, 248);
    EXPECT_EQ(fileBytes(path("louder.png")), fileBytes(path("louder") + "/OSKEL TESTFX/editor-100.png"));
    EXPECT_NE(fileBytes(path("plain.png")), fileBytes(path("louder.png")));
    // An unknown parameter has to stop the run before drawing, so no file is left behind.
    EXPECT_EQ(render({"--editor-image", path("unknown.png"), "--set", "Xxxx=0.5"}), 1);
    EXPECT_NE(error.find("unknown parameter Xxxx"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path("unknown.png")));
    EXPECT_EQ(render({"--editor-image", path("missing") + "/folder/picture.png"}), 1);
    EXPECT_NE(error.find("picture.png"), std::string::npos) << error;
}

// Without an editor, a module or a place to write into the tool ends with one line, and with no
// editor or module it writes nothing.
TEST_F(RenderToolTest, FailsWithOneLineWhenNoEditorImageCanBeMade)
{
    std::ofstream(path("file")) << "not a folder";
    // The first case has no module to load. In the second, the target folder would lie below a
    // regular file, so it cannot be created.
    const struct
    {
        std::string module;
        std::string folder;
        std::string mentioned;
    } cases[] = {{path("none.so"), path("none"), "none.so"}, {MODULE_PATH, path("file") + "/images", "cannot create"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RenderTool().run({"--module", c.module, "--editor-images", c.folder}, listing, error), 1) << c.module;
        EXPECT_NE(error.find(c.mentioned), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(c.folder)) << c.folder;
    }
    // An image that cannot be written fails the rendering.
    std::filesystem::create_directories(path("blocked") + "/OSKEL TESTFX/editor-110.png");
    // A folder already has the name of the second picture, so that file cannot be opened for
    // writing. The message has to name the picture that failed.
    EXPECT_EQ(render({"--editor-images", path("blocked")}), 1);
    EXPECT_NE(error.find("editor-110.png"), std::string::npos) << error;
}

// The product modules: every factory preset listed, and with the master bypass on the rendering
// is the input itself, which shows that the latency of the dry path is compensated.
class RenderProductTest : public testing::TestWithParam<ProductModule>
{};

TEST_P(RenderProductTest, ListsEveryPresetAndRendersBypassedAudioInLine)
{
    const ProductModule& product = GetParam();
    // The product name is part of the folder, so the parameterised runs keep their output apart.
    const std::string folder = TestEnvironment::makeFolder(std::string("product ") + product.name);
    std::ostringstream listing;
    std::string error;
    ASSERT_EQ(RenderTool().run({"--module", product.path, "--list-presets"}, listing, error), 0) << error;
    const std::string names = listing.str();
    // The listing prints one line for each preset, so the line breaks are counted. The rfind call
    // with position 0 below tests only the start of the text.
    EXPECT_EQ(size_t(std::count(names.begin(), names.end(), '\n')), product.presets);
    EXPECT_EQ(names.rfind("01 Default\n", 0), 0u);

    const std::string output = folder + "/bypassed.wav";
    // No input is given, so the tool renders its test signal. Double precision lets the samples
    // pass through without rounding, which the exact comparison below needs.
    ASSERT_EQ(
        RenderTool().run({"--module", product.path, "--output", output, "--set", "MByp=1", "--64", "--rate", "44100"},
                         listing, error),
        0)
        << error;
    AudioFile rendered;
    ASSERT_TRUE(rendered.read(output, error)) << error;
    const AudioFile signal = TestSignal::generate(44100.0);
    ASSERT_EQ(rendered.countFrames(), signal.countFrames());
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(rendered.channel(c), signal.channel(c)) << c;
}

// With "External SC" on and the input drive up, a loud key compresses the programme hard and a
// silent one not at all.
TEST(RenderVantor, TakesItsKeyFromTheSidechainFileWhenExternalSidechainIsOn)
{
    const std::string folder = TestEnvironment::makeFolder("vantor sidechain");
    const AudioFile signal = TestSignal::generate(44100.0);
    // Both keys are as long as the signal, one stereo and one mono. A new AudioFile is used
    // without being filled, as silence.
    AudioFile silentKey(44100.0, 2, signal.countFrames());
    AudioFile loudKey(44100.0, 1, signal.countFrames());
    // A square wave stays at 0.99 in either direction, so the key is loud throughout and has no
    // quiet stretches in which the compressor could recover.
    for (size_t i = 0; i < signal.countFrames(); ++i)
        loudKey.channel(0)[i] = std::sin(0.05 * double(i)) > 0.0 ? 0.99 : -0.99;
    std::string error;
    ASSERT_TRUE(signal.write(folder + "/in.wav", false, error)) << error;
    ASSERT_TRUE(silentKey.write(folder + "/silent.wav", false, error)) << error;
    ASSERT_TRUE(loudKey.write(folder + "/loud.wav", false, error)) << error;
    std::ostringstream listing;
    AudioFile rendered[2];
    const char* keys[] = {"silent", "loud"};
    for (int k = 0; k < 2; ++k) {
        const std::string output = folder + "/" + keys[k] + "-out.wav";
        // Both runs have the same input and settings and differ only in the key file, so any
        // change in level comes from the sidechain.
        ASSERT_EQ(RenderTool().run({"--module", productModule("OSKEL VANTOR").path, "--input", folder + "/in.wav",
                                    "--output", output, "--sidechain", folder + "/" + keys[k] + ".wav", "--set",
                                    "ExSc=1", "--set", "Inpt=1"},
                                   listing, error),
                  0)
            << error;
        ASSERT_TRUE(rendered[k].read(output, error)) << error;
    }
    double silentEnergy = 0.0;
    double loudEnergy = 0.0;
    for (size_t i = 0; i < signal.countFrames(); ++i) {
        silentEnergy += rendered[0].channel(0)[i] * rendered[0].channel(0)[i];
        loudEnergy += rendered[1].channel(0)[i] * rendered[1].channel(0)[i];
    }
    // Half the energy is about 3 dB, a margin that small differences between the renderings do not
    // reach.
    EXPECT_LT(loudEnergy, 0.5 * silentEnergy);
}

// Creates one run of the parameterised test for each entry of productModules(); a product added to
// that list is covered without a change here.
INSTANTIATE_TEST_SUITE_P(Products, RenderProductTest, testing::ValuesIn(productModules()));

} // namespace
