// Speed of OSKEL HALVORSK (oversampled by 4) with its default setting and with the valve stage
// driven into gain reduction, both shelves, makeup and a partial mix.
#include "products/halvorsk/HalvorskEffect.h"
#include "tests/benchmarks/support/EffectBenchmark.h"

int main(int argc, char** argv)
{
    return TarnTest::EffectBenchmark::run(
        argc, argv, "Halvorsk", [] { return static_cast<TarnLib::TarnEffect*>(new TarnLib::HalvorskEffect); },
        {{"Default", "", {}},
         {"Driven",
          "",
          {{'Driv', 0.7}, {'LoEQ', 0.65}, {'HiEQ', 0.6}, {'ACTh', 0.8}, {'DCTh', 0.8}, {'Tmng', 1.0}, {'MkUp', 0.2},
           {'Trvl', 0.6}, {'DrWt', 0.8}}}});
}
