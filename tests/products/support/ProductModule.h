#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// The typed product test list: one row per product with what the tests of the deliverable
// modules expect of it, joined with the module the build made for it.
namespace TarnTest {

struct ProductModule
{
    // A parameter (by its identifier) and a normalised value for it.
    struct Setting
    {
        unsigned id;
        double value;
    };
    // A parameter (by its VST2 name) and the value a factory program gives it.
    struct ProgramValue
    {
        const char* parameter;
        double value;
        double tolerance;
    };

    const char* name;
    const char* subCategories;
    const char* version;
    size_t presets;
    // The audio input buses (a side chain is the second) and the size of a saved state.
    int inputBuses;
    long long stateSize;
    // Settings under which a loud sine is audibly processed, and whether that shows as gain
    // reduction on the 'MtGR' output point.
    std::vector<Setting> loudSettings;
    bool reducesGain;
    // The editor's size at user scale 1.0.
    int editorWidth;
    int editorHeight;
    // The output level parameter (by its VST2 name): 0.75 on it raises the level by gainDb.
    const char* gainParameter;
    double gainDb;
    // A factory program and values it holds, from the product's preset table.
    int program;
    std::vector<ProgramValue> programValues;
    // The module file the build made for the product; empty when it made none.
    std::string path {};
};

// Every row of the list, each with its module's path.
const std::vector<ProductModule>& productModules();

// The row of the product of that name; the test fails when there is none.
const ProductModule& productModule(const std::string& name);

// Test parameters show as the product's name.
inline void PrintTo(const ProductModule& product, std::ostream* out)
{
    *out << product.name;
}

// The names of the product modules the build made, in the build's order.
std::vector<std::string> builtProductModuleNames();

} // namespace TarnTest
