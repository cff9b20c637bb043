// Speed of OSKEL HALVORSK (oversampled by 4) with its default setting and with the valve stage
// driven into gain reduction, both shelves, makeup and a partial mix; against its reference model.
#include "products/halvorsk/HalvorskEffect.h"
#include "tests/benchmarks/support/EffectBenchmark.h"
#include "tests/products/halvorsk/HalvorskReferenceModel.h"

namespace {

using Steinberg::int32;

class HalvorskModelRun : public TarnTest::ModelRun
{
public:
    HalvorskModelRun(const TarnTest::ParameterValues& values, double sampleRate)
    {
        for (auto [id, value] : values)
            model.setNormalized(id, value);
        model.start(sampleRate);
    }

    void process(const std::vector<std::vector<double>>& input) override { model.process(input, outputs); }

private:
    HalvorskTest::HalvorskReferenceModel model;
    HalvorskTest::HalvorskReferenceModel::Channels outputs;
};

} // namespace

int main(int argc, char** argv)
{
    return TarnTest::EffectBenchmark::run(
        argc, argv, "Halvorsk", [] { return static_cast<TarnLib::TarnEffect*>(new TarnLib::HalvorskEffect); },
        [](const TarnTest::ParameterValues& values, double sampleRate, int32) {
            return std::unique_ptr<TarnTest::ModelRun>(new HalvorskModelRun(values, sampleRate));
        },
        {{"Default", "", {}},
         {"Driven",
          "",
          {{'Driv', 0.7},
           {'LoEQ', 0.65},
           {'HiEQ', 0.6},
           {'ACTh', 0.8},
           {'DCTh', 0.8},
           {'Tmng', 1.0},
           {'MkUp', 0.2},
           {'Trvl', 0.6},
           {'DrWt', 0.8}}}});
}
