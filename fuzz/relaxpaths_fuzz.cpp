// Fuzz target for relaxpaths: the fuzzer's bytes as its standard input, every run checked.
#include "FuzzRun.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    return graphs::oracle::RunFuzzInput(graphs::Relaxpaths, Data, Size);
}
