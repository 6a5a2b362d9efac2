// Runs the commands of an example session with bash in a scratch folder of its own, as a reader
// would type them, and gives what each one printed.
// Time: the commands' own. Memory: what they print.
//
// The scratch folder holds a copy of examples/ and nothing else, and is removed afterwards; it is
// also HOME. PATH starts with a folder that holds only the programs given; the environment is
// fixed (LC_ALL=C, TERM=dumb), but for the sanitizers' options, which pass through. The commands
// run one after another in one shell, so that `echo $?` and the files written carry from one to
// the next; standard output and standard error are merged, as `2>&1` gives them, and each
// command reads its own input (empty unless given).
#pragma once

#include <string>
#include <vector>

namespace graphs::test {

struct SessionSetup {
    std::string Examples;              // the folder copied into the scratch folder as examples/
    std::vector<std::string> Programs; // the programs on PATH, by their paths
    int Seconds = 120;                 // how long the whole session may take
};

struct SessionOutput {
    std::vector<std::string> Printed; // what each command printed; the last may be cut short
    std::string Problem;              // why the session did not run to its end; empty when it did
};

// Runs Commands; Inputs[I], when there, is the standard input of Commands[I].
SessionOutput RunCommands(const SessionSetup& Setup, const std::vector<std::string>& Commands,
    const std::vector<std::string>& Inputs);

} // namespace graphs::test
