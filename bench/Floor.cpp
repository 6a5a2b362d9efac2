// benchfloor: the least work any of the programs could do on an input, as a yardstick for them.
//
// Usage: benchfloor BYTES [--count]
// It reads standard input to the end with read(2) in blocks of 1 MiB, parses every whole number
// in it by hand (optional '-' or '+', then decimal digits; anything else separates numbers), and
// then writes BYTES bytes to standard output with write(2) in blocks of 1 MiB. The bytes written
// depend on the numbers read, so no part of the parse can be left out by the compiler. With
// --count it also writes the count of numbers read to standard error, for checking an input.
//
// Costs: one look at each input byte, one copy of each output block. Memory: two 1 MiB blocks.
// Values are summed modulo 2^64 (digits past 19 wrap harmlessly: unsigned arithmetic).
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::size_t Block = std::size_t{1} << 20;

struct Tally {
    std::uint64_t Count = 0; // numbers read
    std::uint64_t Sum = 0;   // their sum, modulo 2^64
};

// Reads all of standard input; the number being parsed may straddle two blocks.
bool ParseInput(char* Buffer, Tally& T)
{
    std::uint64_t Value = 0;
    bool Negative = false;
    bool InNumber = false; // digits seen for the current number
    for (;;) {
        const ssize_t Got = read(0, Buffer, Block);
        if (Got < 0) {
            if (errno == EINTR) continue;
            std::fprintf(stderr, "benchfloor: cannot read the input: %s\n", std::strerror(errno));
            return false;
        }
        if (Got == 0) break;
        for (ssize_t I = 0; I < Got; ++I) {
            const unsigned char C = static_cast<unsigned char>(Buffer[I]);
            if (C >= '0' && C <= '9') {
                Value = Value * 10 + (C - '0');
                InNumber = true;
                continue;
            }
            if (InNumber) {
                ++T.Count;
                T.Sum += Negative ? 0 - Value : Value;
            }
            InNumber = false;
            Value = 0;
            Negative = (C == '-');
        }
    }
    if (InNumber) {
        ++T.Count;
        T.Sum += Negative ? 0 - Value : Value;
    }
    return true;
}

bool WriteOutput(char* Buffer, std::uint64_t Bytes, const Tally& T)
{
    std::memset(Buffer, 'a' + static_cast<int>(T.Sum % 26), Block);
    while (Bytes > 0) {
        const std::size_t Want = Bytes < Block ? static_cast<std::size_t>(Bytes) : Block;
        std::size_t Done = 0;
        while (Done < Want) {
            const ssize_t Put = write(1, Buffer + Done, Want - Done);
            if (Put < 0) {
                if (errno == EINTR) continue;
                std::fprintf(stderr, "benchfloor: cannot write: %s\n", std::strerror(errno));
                return false;
            }
            Done += static_cast<std::size_t>(Put);
        }
        Bytes -= Want;
    }
    return true;
}

} // namespace

int main(int Argc, char** Argv)
{
    std::uint64_t Bytes = 0;
    const std::string_view Arg = Argc >= 2 ? Argv[1] : "";
    const auto [Ptr, Ec] = std::from_chars(Arg.data(), Arg.data() + Arg.size(), Bytes);
    const bool Count = Argc == 3 && std::string_view(Argv[2]) == "--count";
    if (Arg.empty() || Ec != std::errc{} || Ptr != Arg.data() + Arg.size() || (Argc == 3 && !Count) ||
        Argc > 3) {
        std::fprintf(stderr, "usage: benchfloor BYTES [--count]\n");
        return 2;
    }
    auto Buffer = std::make_unique<char[]>(Block);
    Tally T;
    if (!ParseInput(Buffer.get(), T)) return 1;
    if (Count) std::fprintf(stderr, "%llu\n", static_cast<unsigned long long>(T.Count));
    return WriteOutput(Buffer.get(), Bytes, T) ? 0 : 1;
}
