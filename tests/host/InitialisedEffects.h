#pragma once

#include "tests/host/TestHostContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TarnTest {

// Effects of one class as a test fixture holds them: each initialised with a host context of its
// own, all terminated and released by releaseAll (a fixture's TearDown), the contexts kept until
// the holder goes.
template <typename Effect>
class InitialisedEffects
{
public:
    InitialisedEffects() = default;
    InitialisedEffects(const InitialisedEffects&) = delete;
    InitialisedEffects& operator=(const InitialisedEffects&) = delete;
    ~InitialisedEffects() { releaseAll(); }

    // Takes over the reference of the new `effect` and initialises it with a new host context
    // that claims `wrapper`.
    Effect* add(Effect* effect, TestHostContext::Wrapper wrapper = TestHostContext::Wrapper::kNone)
    {
        contexts.push_back(std::make_unique<TestHostContext>());
        contexts.back()->setWrapper(wrapper);
        effects.push_back(effect);
        EXPECT_EQ(effect->initialize(contexts.back()->getUnknown()), Steinberg::kResultOk);
        return effect;
    }

    void releaseAll()
    {
        for (Effect* effect : effects) {
            effect->terminate();
            effect->release();
        }
        effects.clear();
    }

private:
    std::vector<std::unique_ptr<TestHostContext>> contexts;
    std::vector<Effect*> effects;
};

} // namespace TarnTest
