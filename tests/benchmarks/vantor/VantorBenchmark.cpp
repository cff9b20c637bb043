// Speed of OSKEL VANTOR with its default setting and with the heaviest compression preset,
// against its reference model.
#include "products/vantor/VantorEffect.h"
#include "tests/benchmarks/support/EffectBenchmark.h"
#include "tests/products/vantor/VantorReferenceModel.h"

#include "core/entry/ProductContract.h"

namespace {

using Steinberg::int32;

// Feeds the timed blocks to VantorReferenceModel, which takes raw channel pointers and a key input
// besides the audio.
class VantorModelRun : public TarnTest::ModelRun
{
public:
    VantorModelRun(const TarnTest::ParameterValues& values, double sampleRate, int32 numChannels)
    : model(sampleRate, numChannels), numChannels(numChannels), silentKey(512, 0.0)
    {
        // The parameter values go into the model before activate(), so activation sees the
        // finished setting.
        for (auto [id, value] : values)
            model.setParameter(id, value);
        model.activate();
    }

    void process(const std::vector<std::vector<double>>& input) override
    {
        const int32 length = int32(input[0].size());
        outputs.resize(numChannels, std::vector<double>(length));
        // The key input is held at zeros, as long as the block, so key-driven processing gets
        // silence.
        silentKey.resize(length, 0.0);
        // With one channel, numChannels - 1 is 0 and both pointers name the same channel; with two
        // they name channels 0 and 1.
        const double* inputs[2] = {input[0].data(), input[numChannels - 1].data()};
        const double* keys[2] = {silentKey.data(), silentKey.data()};
        double* outs[2] = {outputs[0].data(), outputs[numChannels - 1].data()};
        model.process(inputs, keys, outs, length);
    }

private:
    TarnTest::VantorReferenceModel model;
    const int32 numChannels;
    std::vector<double> silentKey;
    std::vector<std::vector<double>> outputs;
};

} // namespace

// The lambdas capture nothing, which lets them convert to the plain function pointers that run()
// takes. Both settings name a preset and add no parameter values.
int main(int argc, char** argv)
{
    return TarnTest::EffectBenchmark::run(
        argc, argv, "Vantor",
        [] { return static_cast<TarnLib::TarnEffect*>(new TarnLib::VantorEffect(TarnLib::kFactoryPresets)); },
        [](const TarnTest::ParameterValues& values, double sampleRate, int32 numChannels) {
            return std::unique_ptr<TarnTest::ModelRun>(new VantorModelRun(values, sampleRate, numChannels));
        },
        {{"Default", "Default", {}}, {"Styles - Smasher", "Styles - Smasher", {}}});
}
