/*
 * Holds the expectations for the products and joins them by name with the modules listed by the
 * build. The first call of productModules() builds the joined list, and later calls and the lookup
 * by name read that same list. The build's names are also given out separately, so they can be
 * compared with the typed rows.
 */
#include "tests/products/support/ProductModule.h"

#include <gtest/gtest.h>

namespace TarnTest {
namespace {

struct BuiltModule
{
    const char* name;
    const char* path;
};

// Written by the build from its list of products: {name, module path} for each.
const BuiltModule kBuiltModules[] = {
#include "BuiltProductModules.inc"
};

// Values are positional and must follow the member order of ProductModule; path is left out and
// stays empty until the join. Program values are normalised: a level of 4.5 dB is stored as (4.5 +
// 24) / 48 = 28.5 / 48.0.
std::vector<ProductModule> typedRows()
{
    return {
        {"OSKEL VANTOR",
         "Fx|Dynamics",
         "1.2.0.0",
         70,
         2,
         664,
         {{'Inpt', 0.9}},
         true,
         1100,
         270,
         "Output",
         12.0,
         1, // "2Buss - Fast"
         {{"Density", 0.20554687, 1e-7}, {"Detector", 0.3326953, 1e-7}, {"Mix", 0.7033399, 1e-7}}},
        {"OSKEL RHOVEL",
         "Fx|Distortion|Modulation",
         "1.3.0.0",
         65,
         1,
         648,
         {{'Dirt', 0.8}},
         false,
         558,
         689,
         "Level",
         9.0,
         11, // "Bass - Rich Mod" (no tape noise, which differs between instances)
         {{"Wow Depth", 1.0, 0.0},
          {"Wow Speed", 0.0, 0.0},
          {"Flutter Depth", 1.0, 0.0},
          {"Mix", 0.4997, 5e-5},
          {"Level", 0.6546, 5e-5},
          {"Tape Speed", 0.0, 0.0}}},
        {"OSKEL HALVORSK",
         "Fx|Dynamics|EQ",
         "1.0.0.0",
         95,
         1,
         584,
         {{'Driv', 1.0}, {'ACTh', 1.0}, {'DCTh', 0.9}},
         true,
         1100,
         572,
         "Level",
         12.0,
         9, // "2Buss - THD Rich": Comp. Off, Level 4.5 dB, Drive 26.2 dB
         {{"Comp. Status", 0.0, 0.0}, {"Level", 28.5 / 48.0, 0.05 / 48.0}, {"Drive", 26.2 / 40.0, 0.05 / 40.0}}},
    };
}

std::vector<ProductModule> joinedRows()
{
    std::vector<ProductModule> rows = typedRows();
    for (ProductModule& row : rows) {
        for (const BuiltModule& built : kBuiltModules) {
            // Making a std::string compares the text; two char pointers would compare addresses.
            if (row.name == std::string(built.name))
                row.path = built.path;
        }
    }
    return rows;
}

} // namespace

const std::vector<ProductModule>& productModules()
{
    // Built once and kept until the program ends, so references to its rows stay valid between
    // tests.
    static const std::vector<ProductModule> rows = joinedRows();
    return rows;
}

const ProductModule& productModule(const std::string& name)
{
    for (const ProductModule& row : productModules()) {
        if (row.name == name)
            return row;
    }
    // This records a failure without leaving the function, which still has to return a reference;
    // the first row serves for that, and the calling test runs on.
    ADD_FAILURE() << "no row for " << name << " in the product test list";
    return productModules().front();
}

std::vector<std::string> builtProductModuleNames()
{
    std::vector<std::string> names;
    for (const BuiltModule& built : kBuiltModules)
        names.emplace_back(built.name);
    return names;
}

} // namespace TarnTest
