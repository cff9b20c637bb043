/*
 * Checks that a VST2 program name is its two-digit number counted from 1, a blank and the preset's
 * name, cut to 24 characters.
 */
#include "core/entry/ProductContract.h"
#include "core/family/OskelPatch.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"

#include <gtest/gtest.h>

#include <cstdio>

// Built with a product whose record names reach 22 characters.

TEST(Vst2ProgramNames, NumberBlankAndRecordNameCutTo24Characters)
{
    TarnTest::TestVst2Host::instance().reset();
    TarnTest::TestVst2Effect effect(VSTPluginMain(&TarnTest::TestVst2Host::callback));
    ASSERT_NE(effect.get(), nullptr);
    int cut = 0;
    for (VstInt32 i = 0; i < effect.get()->numPrograms; ++i) {
        char full[64];
        std::snprintf(full, sizeof(full), "%02d %s", i + 1, TarnLib::kFactoryPresets[i]->name);
        const std::string expected = std::string(full).substr(0, 24);
        EXPECT_EQ(effect.programNameIndexed(i), expected);
        cut += std::string(full).size() > 24 ? 1 : 0;
    }
    // A 22-character name gives 3 + 22 = 25; without one that long the cut would go untested.
    EXPECT_GT(cut, 0);
}
