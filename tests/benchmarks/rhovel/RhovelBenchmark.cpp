// Speed of OSKEL RHOVEL with its default setting and with "Tape - Rhovel Madness", which runs
// every stage: full wow and flutter, drive, age and both cuts; against its reference model.
#include "products/rhovel/RhovelEffect.h"
#include "tests/benchmarks/support/EffectBenchmark.h"
#include "tests/products/rhovel/RhovelReferenceModel.h"

#include "core/entry/ProductContract.h"

namespace {

using Steinberg::int32;

class RhovelModelRun : public TarnTest::ModelRun
{
public:
    RhovelModelRun(const TarnTest::ParameterValues& values, double sampleRate, int32 numChannels)
    : model(sampleRate, numChannels, 1)
    {
        for (auto [id, value] : values)
            model.set(id, value);
        model.restart();
    }

    void process(const std::vector<std::vector<double>>& input) override { model.process(input); }

private:
    TarnTest::RhovelReferenceModel model;
};

} // namespace

int main(int argc, char** argv)
{
    return TarnTest::EffectBenchmark::run(
        argc, argv, "Rhovel",
        [] { return static_cast<TarnLib::TarnEffect*>(new TarnLib::RhovelEffect(TarnLib::kFactoryPresets)); },
        [](const TarnTest::ParameterValues& values, double sampleRate, int32 numChannels) {
            return std::unique_ptr<TarnTest::ModelRun>(new RhovelModelRun(values, sampleRate, numChannels));
        },
        {{"Default", "Default", {}}, {"Tape - Rhovel Madness", "Tape - Rhovel Madness", {}}});
}
