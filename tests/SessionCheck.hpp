// An example session checked: its commands run as SessionShell runs them, what each printed
// compared byte for byte with its block.
// Time: the commands' own, and a line diff of each output that differs. Memory: the outputs.
#pragma once

#include "ExampleSessions.hpp"
#include "SessionShell.hpp"

#include <string>

namespace graphs::test {

// What is wrong with the session: for each command that printed otherwise, its file and line,
// the first byte that differs and a diff of the block against what it printed. Empty when every
// command printed exactly what the block shows.
std::string CheckSession(const Session& S, const SessionSetup& Setup);

// The examples/ folder of the source and the programs of this build (the list of installed
// programs that the build writes).
SessionSetup BuiltPrograms();

} // namespace graphs::test
