#pragma once

#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace TarnTest {

// Sets (or with null removes) an environment variable for the scope and restores it afterwards.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const char* value) : name(name)
    {
        if (const char* previous = std::getenv(name))
            saved = previous;
        TestEnvironment::setVariable(name, value);
    }
    ~ScopedVariable() { TestEnvironment::setVariable(name.c_str(), saved ? saved->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> saved;
};

} // namespace TarnTest
