// The programs of the suite by name, for tests that run a whole dialogue in-process.
#pragma once

#include "Console.hpp"

#include <string_view>

namespace graphs::test {

// Null for a name that is not a program of the suite.
Program FindProgram(std::string_view Name);

} // namespace graphs::test
