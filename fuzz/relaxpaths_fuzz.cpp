// Fuzz target for relaxpaths: the fuzzer's bytes as its standard input, every run checked.
#include "FuzzCheck.hpp"
#include "BellmanFord.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    return graphs::fuzz::RunFuzzInput(graphs::RelaxpathsMain, graphs::fuzz::RelaxpathsForm, Data, Size);
}
