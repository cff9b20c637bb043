#pragma once

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <vector>

namespace TarnTest {

// Audio buffers of one sample size (32 or 64 bit) for any number of input and output buses with
// any channel counts, laid out as ProcessData takes them. In place, output channel c of bus b
// uses the buffer of input channel c of bus b where that exists, as hosts that process in place do.
class AudioBlock
{
public:
    // `sampleSize` is kSample32 or kSample64; one entry per bus in the channel-count lists.
    AudioBlock(Steinberg::int32 sampleSize, Steinberg::int32 maxSamples,
               const std::vector<Steinberg::int32>& inputChannels, const std::vector<Steinberg::int32>& outputChannels,
               bool inPlace = false);
    // The bus structures point into the block's own storage.
    AudioBlock(const AudioBlock&) = delete;
    AudioBlock& operator=(const AudioBlock&) = delete;

    Steinberg::int32 getSampleSize() const { return sampleSize; }
    Steinberg::int32 getMaxSamples() const { return maxSamples; }
    Steinberg::int32 countInputs() const { return static_cast<Steinberg::int32>(inputBuses.size()); }
    Steinberg::int32 countOutputs() const { return static_cast<Steinberg::int32>(outputBuses.size()); }
    // The bus arrays for ProcessData (null when there is no bus of that direction).
    Steinberg::Vst::AudioBusBuffers* getInputs() { return inputBuses.empty() ? nullptr : inputBuses.data(); }
    Steinberg::Vst::AudioBusBuffers* getOutputs() { return outputBuses.empty() ? nullptr : outputBuses.data(); }
    // The process data of a block of numSamples over every bus, in the block's sample size.
    Steinberg::Vst::ProcessData processData(Steinberg::int32 numSamples,
                                            Steinberg::int32 processMode = Steinberg::Vst::kRealtime);
    Steinberg::Vst::AudioBusBuffers& input(Steinberg::int32 bus) { return inputBuses[size_t(bus)]; }
    Steinberg::Vst::AudioBusBuffers& output(Steinberg::int32 bus) { return outputBuses[size_t(bus)]; }

    // Sample access in either sample size, widened to double.
    void setInput(Steinberg::int32 bus, Steinberg::int32 channel, Steinberg::int32 index, double value);
    double getInput(Steinberg::int32 bus, Steinberg::int32 channel, Steinberg::int32 index) const;
    void setOutput(Steinberg::int32 bus, Steinberg::int32 channel, Steinberg::int32 index, double value);
    double getOutput(Steinberg::int32 bus, Steinberg::int32 channel, Steinberg::int32 index) const;
    // Fills an input channel from the start with `samples` (at most getMaxSamples of them).
    void setInputChannel(Steinberg::int32 bus, Steinberg::int32 channel, const std::vector<double>& samples);
    // The first `count` samples of an output channel.
    std::vector<double> getOutputChannel(Steinberg::int32 bus, Steinberg::int32 channel, Steinberg::int32 count) const;
    // The silence flags of an input bus (bit c: channel c is silent).
    void setInputSilence(Steinberg::int32 bus, Steinberg::uint64 flags) { input(bus).silenceFlags = flags; }
    // Zeroes every buffer and clears every silence flag.
    void clear();

private:
    struct Storage
    {
        std::vector<std::vector<float>> channels32;
        std::vector<std::vector<double>> channels64;
        std::vector<float*> pointers32;
        std::vector<double*> pointers64;
    };

    void addBus(std::vector<Storage>& stores, std::vector<Steinberg::Vst::AudioBusBuffers>& buses,
                Steinberg::int32 channels);
    void shareInputBuffers();
    void bindBus(Storage& store, Steinberg::Vst::AudioBusBuffers& bus);
    static double read(const Steinberg::Vst::AudioBusBuffers& bus, Steinberg::int32 sampleSize,
                       Steinberg::int32 channel, Steinberg::int32 index);
    static void write(Steinberg::Vst::AudioBusBuffers& bus, Steinberg::int32 sampleSize, Steinberg::int32 channel,
                      Steinberg::int32 index, double value);

    Steinberg::int32 sampleSize;
    Steinberg::int32 maxSamples;
    std::vector<Storage> inputStores;
    std::vector<Storage> outputStores;
    std::vector<Steinberg::Vst::AudioBusBuffers> inputBuses;
    std::vector<Steinberg::Vst::AudioBusBuffers> outputBuses;
};

} // namespace TarnTest
