/*
 * Allocates and fills the sample buffers a test hands to a VST3 processor. The constructor builds
 * one store per bus, lists its channel pointers in a table and points the bus structure at that
 * table. processData lends out those bus structures without copying samples, so the block must
 * outlive the ProcessData it returns. The sample accessors go through the same tables, so they see
 * what processing wrote there, and in place an output accessor reaches the input's memory.
 */
#include "tests/host/AudioBlock.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

AudioBlock::AudioBlock(int32 sampleSize, int32 maxSamples, const std::vector<int32>& inputChannels,
                       const std::vector<int32>& outputChannels, bool inPlace)
: sampleSize(sampleSize), maxSamples(std::max(maxSamples, 0))
{
    for (int32 channels : inputChannels)
        addBus(inputStores, inputBuses, channels);
    for (int32 channels : outputChannels)
        addBus(outputStores, outputBuses, channels);
    // The bus structures hold pointers into the stores, which are complete only now.
    for (size_t bus = 0; bus < inputBuses.size(); ++bus)
        bindBus(inputStores[bus], inputBuses[bus]);
    for (size_t bus = 0; bus < outputBuses.size(); ++bus)
        bindBus(outputStores[bus], outputBuses[bus]);
    // Comes after binding because sharing rewrites entries of the pointer tables, which are empty
    // until bindBus fills them.
    if (inPlace)
        shareInputBuffers();
}

ProcessData AudioBlock::processData(int32 numSamples, int32 processMode)
{
    ProcessData data;
    data.processMode = processMode;
    data.symbolicSampleSize = sampleSize;
    // Taken as given, not clamped: the caller keeps numSamples within maxSamples, the length of
    // every buffer.
    data.numSamples = numSamples;
    data.numInputs = countInputs();
    data.numOutputs = countOutputs();
    data.inputs = getInputs();
    data.outputs = getOutputs();
    return data;
}

void AudioBlock::addBus(std::vector<Storage>& stores, std::vector<AudioBusBuffers>& buses, int32 channels)
{
    Storage store;
    // A negative count becomes a bus without channels; the bus still takes its place, so later
    // buses keep their indices.
    const size_t count = size_t(std::max(channels, 0));
    if (sampleSize == kSample32)
        store.channels32.assign(count, std::vector<float>(size_t(maxSamples), 0.0f));
    else
        store.channels64.assign(count, std::vector<double>(size_t(maxSamples), 0.0));
    stores.push_back(std::move(store));
    AudioBusBuffers bus;
    bus.numChannels = static_cast<int32>(count);
    buses.push_back(bus);
}

void AudioBlock::bindBus(Storage& store, AudioBusBuffers& bus)
{
    for (auto& channel : store.channels32)
        store.pointers32.push_back(channel.data());
    for (auto& channel : store.channels64)
        store.pointers64.push_back(channel.data());
    // The two channelBuffers members share one union, so only the one matching the sample size may
    // be set.
    if (sampleSize == kSample32)
        bus.channelBuffers32 = store.pointers32.empty() ? nullptr : store.pointers32.data();
    else
        bus.channelBuffers64 = store.pointers64.empty() ? nullptr : store.pointers64.data();
}

void AudioBlock::shareInputBuffers()
{
    // Pairs buses and channels up to the shorter side. With one input channel and two output
    // channels, output 0 takes input 0's buffer and output 1 keeps its own.
    for (size_t bus = 0; bus < outputStores.size() && bus < inputStores.size(); ++bus) {
        Storage& out = outputStores[bus];
        const Storage& in = inputStores[bus];
        for (size_t c = 0; c < out.pointers32.size() && c < in.pointers32.size(); ++c)
            out.pointers32[c] = in.pointers32[c];
        for (size_t c = 0; c < out.pointers64.size() && c < in.pointers64.size(); ++c)
            out.pointers64[c] = in.pointers64[c];
    }
}

double AudioBlock::read(const AudioBusBuffers& bus, int32 sampleSize, int32 channel, int32 index)
{
    if (sampleSize == kSample32)
        return bus.channelBuffers32[channel][index];
    return bus.channelBuffers64[channel][index];
}

void AudioBlock::write(AudioBusBuffers& bus, int32 sampleSize, int32 channel, int32 index, double value)
{
    // Narrowing rounds: 0.1 written in 32 bit reads back as about 0.1000000015, so exact
    // comparisons need values a float can hold.
    if (sampleSize == kSample32)
        bus.channelBuffers32[channel][index] = static_cast<float>(value);
    else
        bus.channelBuffers64[channel][index] = value;
}

void AudioBlock::setInput(int32 bus, int32 channel, int32 index, double value)
{
    write(input(bus), sampleSize, channel, index, value);
}

double AudioBlock::getInput(int32 bus, int32 channel, int32 index) const
{
    return read(inputBuses[size_t(bus)], sampleSize, channel, index);
}

void AudioBlock::setOutput(int32 bus, int32 channel, int32 index, double value)
{
    write(output(bus), sampleSize, channel, index, value);
}

double AudioBlock::getOutput(int32 bus, int32 channel, int32 index) const
{
    return read(outputBuses[size_t(bus)], sampleSize, channel, index);
}

void AudioBlock::setInputChannel(int32 bus, int32 channel, const std::vector<double>& samples)
{
    // With maxSamples 32, 40 samples are cut to 32, while 10 samples leave indices 10 to 31 as
    // they were.
    const int32 count = std::min(maxSamples, static_cast<int32>(samples.size()));
    for (int32 i = 0; i < count; ++i)
        setInput(bus, channel, i, samples[size_t(i)]);
}

std::vector<double> AudioBlock::getOutputChannel(int32 bus, int32 channel, int32 count) const
{
    std::vector<double> samples;
    // The result can be shorter than asked for, and is empty for a count of zero or less.
    for (int32 i = 0; i < std::min(count, maxSamples); ++i)
        samples.push_back(getOutput(bus, channel, i));
    return samples;
}

void AudioBlock::clear()
{
    // Works on the stores, not the pointer tables; shared in-place buffers are zeroed through the
    // input store that owns them.
    for (std::vector<Storage>* stores : {&inputStores, &outputStores}) {
        for (Storage& store : *stores) {
            for (auto& channel : store.channels32)
                std::fill(channel.begin(), channel.end(), 0.0f);
            for (auto& channel : store.channels64)
                std::fill(channel.begin(), channel.end(), 0.0);
        }
    }
    // Writing samples leaves the flags alone, so one left set would still mark a refilled channel
    // as silent.
    for (AudioBusBuffers& bus : inputBuses)
        bus.silenceFlags = 0;
    for (AudioBusBuffers& bus : outputBuses)
        bus.silenceFlags = 0;
}

} // namespace TarnTest
