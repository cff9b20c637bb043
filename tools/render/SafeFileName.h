#pragma once

#include <string>

namespace TarnTest {

// Turns a preset or product name into one file-name component: no path separators, no
// characters that Windows forbids, no control characters, no "..", not empty.
class SafeFileName
{
public:
    static std::string make(const std::string& name);
};

} // namespace TarnTest
