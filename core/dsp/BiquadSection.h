#pragma once

namespace TarnLib {

// Runs one sample through a second-order section in transposed direct form II. `coefficients`
// is a record of designBiquad (b0, b1, a1, b2, a2); `state` holds the section's two states s1, s2.
// `Value` is a double, or a vector of doubles whose lanes run side by side through one section
// (each lane with its own states); the coefficients are doubles or already in every lane.
template <typename Coefficient, typename Value>
inline Value processBiquad(const Coefficient* coefficients, Value x, Value* state)
{
    const Value y = coefficients[0] * x + state[0];
    state[0] = coefficients[1] * x - coefficients[2] * y + state[1];
    state[1] = coefficients[3] * x - coefficients[4] * y;
    return y;
}

// The scalar section, which also takes a float sample.
inline double processBiquad(const double* coefficients, double x, double* state)
{
    return processBiquad<double, double>(coefficients, x, state);
}

// Runs one sample through a first-order section (b0, b1 and a1 of a record) with one state;
// `Value` is a double, or a vector of doubles whose lanes run side by side through one section.
template <typename Value>
inline Value processFirstOrder(const double* coefficients, Value x, Value& state)
{
    const Value y = coefficients[0] * x + state;
    state = coefficients[1] * x - coefficients[2] * y;
    return y;
}

} // namespace TarnLib
