#pragma once

#include "tests/fuzz/FuzzChecks.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"

#include "pluginterfaces/vst/vsttypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace TarnTest {

// The product's effect as a VST3 host creates it, through the module's own factory, initialised
// with a host context of the given wrapper identity. Terminated and released when destroyed.
class FuzzEffect
{
public:
    explicit FuzzEffect(TestHostContext::Wrapper wrapper = TestHostContext::Wrapper::kNone);
    FuzzEffect(const FuzzEffect&) = delete;
    FuzzEffect& operator=(const FuzzEffect&) = delete;

    TestEffect& get() { return *effect; }
    // The identifiers of every parameter, in the controller's order.
    const std::vector<Steinberg::Vst::ParamID>& parameterIds() const { return ids; }

    // setState with these bytes.
    Steinberg::tresult setState(const uint8_t* data, size_t size);
    // The bytes of getState; `result` receives its result.
    std::vector<uint8_t> getState(Steinberg::tresult& result);

private:
    TestHostContext context;
    std::unique_ptr<TestEffect> effect;
    std::vector<Steinberg::Vst::ParamID> ids;
};

} // namespace TarnTest
