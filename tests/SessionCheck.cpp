/*
 * Runs an example session once and turns every mismatch into text that a failing test can show.
 * CheckSession splits the session into parallel lists of commands, inputs and expected outputs,
 * hands the first two to RunCommands and compares what comes back by index. FirstDifference then
 * names the exact byte, with control bytes made visible, and Diff adds the context by running the
 * system's diff. An empty report means success.
 */
#include "SessionCheck.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace graphs::test {
namespace {

namespace fs = std::filesystem;

// A byte string as C writes it, so that blanks at a line's end and a missing line feed show.
std::string Visible(std::string_view Text)
{
    std::string Out;
    // The bytes are taken as unsigned: where char is signed, 0xe9 would be negative and print as
    // \xffffffe9 instead of \xe9.
    for (unsigned char C : Text) {
        if (C == '\n') {
            Out += "\\n";
        } else if (C == '\t') {
            Out += "\\t";
        } else if (C == '\\' || C == '"') {
            Out += '\\';
            Out += static_cast<char>(C);
        } else if (C < 0x20 || C >= 0x7f) {
            char Hex[8];
            std::snprintf(Hex, sizeof Hex, "\\x%02x", C);
            Out += Hex;
        } else {
            Out += static_cast<char>(C);
        }
    }
    return Out;
}

// The line of Text that holds byte At, from its start, with its line feed.
std::string_view LineAround(std::string_view Text, std::size_t Start)
{
    std::size_t End = Text.find('\n', Start);
    return Text.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start + 1);
}

std::string FirstDifference(std::string_view Want, std::string_view Got)
{
    const std::size_t At = static_cast<std::size_t>(std::mismatch(Want.begin(), Want.end(), Got.begin(), Got.end()).first - Want.begin());
    // The search starts before At, so a differing line feed counts as part of the line it ends.
    // Without an earlier line feed, npos + 1 wraps to 0. LineStart never exceeds At, so it is a
    // valid start in Got too.
    const std::size_t LineStart = At == 0 ? 0 : Want.rfind('\n', At - 1) + 1;
    const std::size_t Line = 1 + static_cast<std::size_t>(std::count(Want.begin(), Want.begin() + static_cast<std::ptrdiff_t>(At), '\n'));
    return "first difference in line " + std::to_string(Line) + " of the output, column " + std::to_string(At - LineStart + 1) +
           ": the block has \"" + Visible(LineAround(Want, LineStart)) + "\", the command printed \"" +
           Visible(LineAround(Got, LineStart)) + "\"";
}

// `diff -u` of the block's output against what the command printed.
std::string Diff(const std::string& Want, const std::string& Got)
{
    std::string Folder = (fs::temp_directory_path() / "graphs-diff-XXXXXX").string();
    if (::mkdtemp(Folder.data()) == nullptr) return "(no folder for a diff)\n";
    const fs::path A = fs::path(Folder) / "block";
    const fs::path B = fs::path(Folder) / "printed";
    std::ofstream(A, std::ios::binary) << Want;
    std::ofstream(B, std::ios::binary) << Got;
    std::string Command = "diff -u --label 'the block' --label 'what it printed' '" + A.string() + "' '" + B.string() + "'";
    std::string Out;
    // diff exits with 1 when the files differ, the normal case here, so its status is not looked
    // at.
    if (FILE* Pipe = ::popen(Command.c_str(), "r")) {
        char Block[4096];
        for (std::size_t N; (N = std::fread(Block, 1, sizeof Block, Pipe)) > 0;) Out.append(Block, N);
        ::pclose(Pipe);
    }
    std::error_code Ignored;
    fs::remove_all(Folder, Ignored);
    return Out;
}

std::string At(const std::string& File, int Line) { return File + ":" + std::to_string(Line) + ": "; }

} // namespace

SessionSetup BuiltPrograms()
{
    SessionSetup Setup;
    Setup.Examples = EXAMPLES_DIR;
    std::ifstream List(PROGRAM_LIST);
    for (std::string Name; std::getline(List, Name);)
        if (!Name.empty()) Setup.Programs.push_back(std::string(PROGRAM_DIR) + "/" + Name);
    return Setup;
}

std::string CheckSession(const Session& S, const SessionSetup& Setup)
{
    if (!S.Problem.empty()) return At(S.File, S.Line) + S.Problem + "\n";
    std::vector<std::string> Commands;
    std::vector<std::string> Inputs;
    std::vector<std::string> Expected;
    for (const SessionCommand& C : S.Commands) {
        Commands.push_back(C.Text);
        Expected.push_back(C.Output);
        // TypedAnswers is given the copy just pushed, so this must follow the push_back; the
        // comparison below uses that copy, not C.Output.
        Inputs.push_back(S.Typed ? TypedAnswers(Expected.back()) : "");
    }
    const SessionOutput Run = RunCommands(Setup, Commands, Inputs);
    std::string Report;
    for (std::size_t I = 0; I < S.Commands.size(); ++I) {
        const SessionCommand& C = S.Commands[I];
        // A session cut short yields one partial entry for the command it stopped in. With four
        // commands stopped in the third, Printed has three entries: the third is compared as it
        // stands and the fourth is reported here.
        if (I >= Run.Printed.size()) {
            Report += At(S.File, C.Line) + "`" + C.Text + "` did not run\n";
            continue;
        }
        if (Run.Printed[I] == Expected[I]) continue;
        Report += At(S.File, C.Line) + "`" + C.Text + "` printed otherwise than the block of line " + std::to_string(S.Line) + " shows";
        if (S.Typed) Report += " (typed at a terminal: the answers after the questions are left out of both)";
        Report += ":\n" + FirstDifference(Expected[I], Run.Printed[I]) + "\n" + Diff(Expected[I], Run.Printed[I]);
    }
    // Added even when every output matched, for example when something was printed after the last
    // command.
    if (!Run.Problem.empty()) Report += At(S.File, S.Line) + Run.Problem + "\n";
    return Report;
}

} // namespace graphs::test
