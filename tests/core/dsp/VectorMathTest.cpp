/*
 * Holds the vector exp and log against the standard library's, allowing an error of two units in
 * the last place. Two generators supply the arguments from fixed seeds, so a failure can be
 * repeated. Zeros, infinities, NaN and out-of-range arguments have a table of their own with exact
 * expectations. The last test feeds the same arguments through four lanes and through two, and
 * there no tolerance is given.
 */
#include "core/dsp/VectorMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using TarnLib::DoublePair;

namespace {

// Four lanes, as a wider instruction set holds them.
typedef double DoubleQuad __attribute__((vector_size(32)));

// Units in the last place of `exact` that `value` is away from it; subnormals count in steps of
// the smallest subnormal.
double ulpsApart(double value, double exact)
{
    // Equal infinities must leave here: further down, infinity minus infinity would give NaN and
    // fail the comparison.
    if (value == exact)
        return 0.0;
    // The step is taken upwards from |exact|: for 1.0 it is 2^-52, so a value 2^-53 below 1.0
    // counts as half a unit.
    const double ulp = std::nextafter(std::fabs(exact), std::numeric_limits<double>::infinity()) - std::fabs(exact);
    return std::fabs(value - exact) / ulp;
}

// Arguments over the whole range in use: dense near zero and one, spread log-uniformly up to
// both ends of the double range, and random.
std::vector<double> logArguments()
{
    std::vector<double> x;
    // The start lies well above the smallest subnormal, which times 1.37 would round back to
    // itself and never advance. That value is added separately below.
    for (double v = 1e-320; v < 1e308; v *= 1.37)
        x.push_back(v);
    for (int i = -2000; i <= 2000; ++i)
        x.push_back(1.0 + i * 1e-4);
    std::mt19937 generator(5);
    std::uniform_real_distribution<double> wide(0.0, 1000.0);
    for (int i = 0; i < 20000; ++i)
        x.push_back(wide(generator));
    x.push_back(std::numeric_limits<double>::denorm_min());
    x.push_back(std::numeric_limits<double>::max());
    x.push_back(std::sqrt(0.5));
    x.push_back(std::sqrt(2.0));
    return x;
}

std::vector<double> expArguments()
{
    std::vector<double> x;
    // The range passes both ends of exp: below about -745.13 the result rounds to 0, above about
    // 709.78 it overflows to infinity.
    for (double v = -746.0; v <= 710.0; v += 0.0731)
        x.push_back(v);
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> gains(-20.0, 2.0);
    for (int i = 0; i < 20000; ++i)
        x.push_back(gains(generator));
    // 709.78 is still finite and 709.79 is not; -708.4 gives a subnormal, -744.4 the smallest one,
    // and -745.2 gives 0.
    for (double v : {0.0, -0.0, 1e-300, -1e-300, 0.5 * std::log(2.0), -0.5 * std::log(2.0), 709.78, 709.79, -708.4,
                     -744.4, -745.2})
        x.push_back(v);
    return x;
}

} // namespace

TEST(VectorMath, ExpWithinTwoUlpsOfTheLibrary)
{
    for (double x : expArguments()) {
        const DoublePair in = {x, -x};
        const DoublePair out = TarnLib::VectorMath::exp(in);
        ASSERT_LE(ulpsApart(out[0], std::exp(x)), 2.0) << x;
        ASSERT_LE(ulpsApart(out[1], std::exp(-x)), 2.0) << -x;
    }
}

TEST(VectorMath, LogWithinTwoUlpsOfTheLibrary)
{
    for (double x : logArguments()) {
        const DoublePair in = {x, 1.0 / x};
        const DoublePair out = TarnLib::VectorMath::log(in);
        ASSERT_LE(ulpsApart(out[0], std::log(x)), 2.0) << x;
        // For x below about 5.6e-309 the reciprocal overflows, so only the first lane is compared.
        if (std::isfinite(1.0 / x)) {
            ASSERT_LE(ulpsApart(out[1], std::log(1.0 / x)), 2.0) << 1.0 / x;
        }
    }
}

TEST(VectorMath, SpecialValuesAsTheLibraryGivesThem)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double x, exp, log;
    } cases[] = {
        {0.0, 1.0, -inf}, {-0.0, 1.0, -inf}, {inf, inf, inf}, {-inf, 0.0, nan}, {-1.0, std::exp(-1.0), nan},
        {nan, nan, nan},  {800.0, inf, std::log(800.0)},      {-800.0, 0.0, nan},
    };
    for (const auto& c : cases) {
        const DoublePair in = {c.x, c.x};
        const double e = TarnLib::VectorMath::exp(in)[0];
        const double l = TarnLib::VectorMath::log(in)[0];
        // NaN compares unequal even to itself, so it needs its own check.
        if (std::isnan(c.exp))
            EXPECT_TRUE(std::isnan(e)) << c.x;
        else
            EXPECT_EQ(e, c.exp) << c.x;
        if (std::isnan(c.log))
            EXPECT_TRUE(std::isnan(l)) << c.x;
        else
            EXPECT_EQ(l, c.log) << c.x;
    }
}

// A wider lane type gives each lane exactly what the pair gives it.
TEST(VectorMath, EveryLaneWidthGivesIdenticalResults)
{
    for (bool ofExp : {true, false}) {
        const std::vector<double> arguments = ofExp ? expArguments() : logArguments();
        for (size_t i = 0; i + 4 <= arguments.size(); i += 4) {
            const DoubleQuad quad = {arguments[i], arguments[i + 1], arguments[i + 2], arguments[i + 3]};
            const DoubleQuad wide = ofExp ? TarnLib::VectorMath::exp(quad) : TarnLib::VectorMath::log(quad);
            for (int lane = 0; lane < 4; ++lane) {
                // Each lane's argument is recomputed in lane 0 beside a 0.0, so a result that
                // depended on its position or its neighbours would show.
                const DoublePair pair = {quad[lane], 0.0};
                ASSERT_EQ(wide[lane], (ofExp ? TarnLib::VectorMath::exp(pair) : TarnLib::VectorMath::log(pair))[0]);
            }
        }
    }
}
