/*
 * Turns raw bytes into one judged input: the capped text is run whole and byte by byte, and the
 * oracle's checks follow only while no fault has been found.
 */
#include "FuzzRun.hpp"

#include "ListingCheck.hpp"
#include "ListingReader.hpp"
#include "Tokens.hpp"
#include "WatchedCheck.hpp"

#include <cstdio>
#include <cstdlib>

namespace graphs::oracle {

std::string CapVertexCount(std::string_view Input)
{
    for (const InputToken& T : CutTokens(Input)) {
        if (!T.Number) continue;
        // Only the first number decides; a negative or small one leaves the input untouched.
        if (T.Value <= VertexCap) break;
        std::string Capped(Input.substr(0, T.Begin));
        // Only the token's own characters are replaced: 5000 becomes 904, and the bytes around it
        // stay.
        Capped += std::to_string(T.Value % VertexCap);
        Capped += Input.substr(T.End);
        return Capped;
    }
    return std::string(Input);
}

int RunFuzzInput(const ProgramRow& Row, const std::uint8_t* Data, std::size_t Size)
{
    // Dereferenced untested, so every program passed in must have a form under its name.
    const ProgramForm& Form = *FindForm(Row.Name);
    std::string Input = CapVertexCount(std::string_view(reinterpret_cast<const char*>(Data), Size));
    Transcript Whole = RunOnText(Row, Input);
    Transcript Bytewise = RunOnText(Row, Input, 1);
    std::string Wrong;
    if (Whole.Status != Bytewise.Status) Wrong = "read a byte at a time, the run ends with another status";
    else if (Whole.Out != Bytewise.Out) Wrong = Mismatch("read a byte at a time, standard output", Bytewise.Out, Whole.Out);
    else if (Whole.Err != Bytewise.Err) Wrong = Mismatch("read a byte at a time, standard error", Bytewise.Err, Whole.Err);
    else Wrong = CheckRun(Form, Input, Whole);
    if (Wrong.empty()) Wrong = CheckWatched(Row, Input, Whole);
    if (!Wrong.empty()) {
        std::fprintf(stderr, "\n%.*s: %s\n", static_cast<int>(Form.Name.size()), Form.Name.data(), Wrong.c_str());
        std::abort();
    }
    return 0;
}

} // namespace graphs::oracle
