/*
 * Turns the documentation's example blocks into Session records. DocumentationSessions collects
 * the files and passes each text to MarkdownSessions or ManPageSessions, which find the blocks and
 * leave it to ReadCommands to split them into commands and expected output. Trouble in a page is
 * not thrown but kept in a session's Problem, next to its file and line, so that it surfaces as a
 * test result. TypedAnswers stands apart: it works on an output already read and separates what a
 * user typed from what the program printed.
 */
#include "ExampleSessions.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace graphs::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CommandStart = "$ ";

// The results are views into Text, which must outlive them. A final newline adds no empty line:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view Text)
{
    std::vector<std::string_view> Result;
    while (!Text.empty()) {
        std::size_t End = Text.find('\n');
        if (End == std::string_view::npos) End = Text.size();
        Result.push_back(Text.substr(0, End));
        Text.remove_prefix(std::min(End + 1, Text.size()));
    }
    return Result;
}

bool StartsWith(std::string_view Text, std::string_view Prefix) { return Text.substr(0, Prefix.size()) == Prefix; }

// A line of spaces alone, or an empty one, counts as indented by its whole length, so the result
// can always be passed to substr.
std::size_t Indent(std::string_view Line) { return std::min(Line.find_first_not_of(' '), Line.size()); }

Session Problem(const std::string& File, int Line, std::string Why)
{
    Session S;
    S.File = File;
    S.Line = Line;
    S.Problem = std::move(Why);
    return S;
}

// The marks after "console" (Markdown) or in ".\" console ..." (a manual page).
void Mark(Session& S, std::string_view Words)
{
    std::istringstream In{std::string(Words)};
    for (std::string Word; In >> Word;) {
        if (Word == "typed") {
            S.Typed = true;
        } else if (Word == "norun") {
            S.NoRun = true;
        } else {
            S.Problem = "unknown mark '" + Word + "' (known: typed, norun)";
        }
    }
}

// The commands of a block whose lines are Body, the first of them on line First.
void ReadCommands(Session& S, const std::vector<std::string>& Body, int First)
{
    // This check also guards the loop below: since the first line is a command, Commands has an
    // entry by the time an output line asks for back(). A problem found earlier is kept.
    if (Body.empty() || !StartsWith(Body.front(), CommandStart)) {
        if (S.Problem.empty()) S.Problem = "the block does not start with a \"$ \" line";
        return;
    }
    for (std::size_t I = 0; I < Body.size(); ++I) {
        if (StartsWith(Body[I], CommandStart)) {
            S.Commands.push_back({First + static_cast<int>(I), Body[I].substr(CommandStart.size()), ""});
        } else {
            S.Commands.back().Output += Body[I];
            S.Commands.back().Output += '\n';
        }
    }
}

// Read tells an empty file from one that cannot be opened, as both give an empty text.
std::string ReadFile(const fs::path& Path, bool& Read)
{
    std::ifstream In(Path, std::ios::binary);
    Read = In.is_open();
    std::stringstream Whole;
    if (Read) Whole << In.rdbuf();
    return Whole.str();
}

} // namespace

std::vector<Session> MarkdownSessions(const std::string& File, std::string_view Text)
{
    std::vector<Session> Result;
    const std::vector<std::string_view> All = Lines(Text);
    for (std::size_t I = 0; I < All.size(); ++I) {
        const int LineNo = static_cast<int>(I) + 1;
        const std::size_t Depth = Indent(All[I]);
        std::string_view Line = All[I].substr(Depth);
        // Only lines outside fenced blocks get here, because the loop jumps over each block once
        // it is handled.
        if (StartsWith(Line, CommandStart)) {
            Result.push_back(Problem(File, LineNo, "a \"$ \" line outside a ```console block"));
            continue;
        }
        if (!StartsWith(Line, "```") && !StartsWith(Line, "~~~")) continue;
        // Length of the run of fence characters: "```console typed" gives 3 and leaves "console
        // typed" as Info.
        const std::size_t Fence = std::min(Line.find_first_not_of(Line[0]), Line.size());
        const std::string_view Info = Line.substr(Fence);
        std::size_t Close = I + 1;
        std::vector<std::string> Body;
        for (; Close < All.size(); ++Close) {
            std::string_view Inner = All[Close].substr(Indent(All[Close]));
            // A closing fence is at least as long as the opening one, of the same character, with
            // nothing after it. A block opened with four backticks can therefore show a line of
            // three.
            if (StartsWith(Inner, Line.substr(0, Fence)) && Inner.find_first_not_of(Line[0]) == std::string_view::npos) break;
            // Removes at most the fence's own indent: in a block indented by 2, a line indented by
            // 4 keeps 2 spaces, and one indented by 1 loses just that one.
            Body.emplace_back(All[Close].substr(std::min(Depth, Indent(All[Close]))));
        }
        const bool Console = Info.substr(0, Info.find(' ')) == "console";
        if (Console) {
            Session S;
            S.File = File;
            S.Line = LineNo;
            Mark(S, Info.substr(std::min(Info.size(), std::string_view("console").size())));
            if (Close == All.size()) S.Problem = "the block is not closed";
            ReadCommands(S, Body, LineNo + 1);
            Result.push_back(std::move(S));
        } else {
            // Blocks in other languages are searched too, so that a session whose fence lacks the
            // word "console" is reported instead of going unchecked.
            for (std::size_t B = 0; B < Body.size(); ++B)
                if (StartsWith(std::string_view(Body[B]).substr(Indent(Body[B])), CommandStart))
                    Result.push_back(Problem(File, LineNo + 1 + static_cast<int>(B), "a \"$ \" line outside a ```console block"));
        }
        I = Close;
    }
    return Result;
}

// Gives the text a reader of the page sees: "a\-b" becomes "a-b", and "\&" vanishes. At an unknown
// escape it sets Problem and returns what it has so far; otherwise Problem is left alone.
std::string UndoRoffEscapes(std::string_view Line, std::string& Problem)
{
    std::string Out;
    for (std::size_t I = 0; I < Line.size(); ++I) {
        if (Line[I] != '\\') {
            Out += Line[I];
            continue;
        }
        std::string_view Escape = Line.substr(I, 2);
        if (Escape == "\\-") {
            Out += '-';
        } else if (Escape == "\\e") {
            Out += '\\';
        } else if (Escape == "\\&") {
        } else if (Line.substr(I, 4) == "\\(aq") {
            Out += '\'';
            // These escapes are four characters long: 2 are skipped here, one after the chain and
            // one by the loop.
            I += 2;
        } else if (Line.substr(I, 4) == "\\(dq") {
            Out += '"';
            I += 2;
        } else {
            Problem = "the escape '" + std::string(Line.substr(I, 4)) + "' (a session may use \\- \\e \\(aq \\(dq \\&)";
            return Out;
        }
        ++I;
    }
    return Out;
}

std::vector<Session> ManPageSessions(const std::string& File, std::string_view Text)
{
    std::vector<Session> Result;
    const std::vector<std::string_view> All = Lines(Text);
    for (std::size_t I = 0; I < All.size(); ++I) {
        const int LineNo = static_cast<int>(I) + 1;
        if (StartsWith(All[I], CommandStart)) {
            Result.push_back(Problem(File, LineNo, "a \"$ \" line outside an .EX block"));
            continue;
        }
        if (All[I] != ".EX") continue;
        Session S;
        S.File = File;
        S.Line = LineNo;
        constexpr std::string_view MarkLine = ".\\\" console";
        // The mark counts only on the line directly above .EX. A marked block is kept even without
        // a command, so ReadCommands can report it.
        const bool Marked = I > 0 && StartsWith(All[I - 1], MarkLine);
        if (Marked) Mark(S, All[I - 1].substr(MarkLine.size()));
        std::vector<std::string> Body;
        std::size_t End = I + 1;
        for (; End < All.size() && All[End] != ".EE"; ++End) {
            std::string_view Line = All[End];
            // Tests the raw line, before escapes are undone, so output that begins with a dot can
            // be written as "\&." and pass. The first problem in a block is the one kept.
            if (S.Problem.empty() && (StartsWith(Line, ".") || StartsWith(Line, "'")))
                S.Problem = "line " + std::to_string(End + 1) + " is a request inside an example session";
            std::string Why;
            // Every page line adds exactly one Body line, even after a problem, which keeps the
            // line numbers from ReadCommands right.
            Body.push_back(UndoRoffEscapes(Line, Why));
            if (S.Problem.empty() && !Why.empty()) S.Problem = "line " + std::to_string(End + 1) + ": " + Why;
        }
        if (End == All.size() && S.Problem.empty()) S.Problem = "the block has no .EE";
        I = End;
        const bool AnyCommand = std::any_of(Body.begin(), Body.end(), [](const std::string& L) { return StartsWith(L, CommandStart); });
        if (!AnyCommand && !Marked) continue; // an excerpt, not a session
        ReadCommands(S, Body, LineNo + 1);
        Result.push_back(std::move(S));
    }
    return Result;
}

// Splits a session shown as on a terminal. "Enter Source: 0" adds "0\n" to the answers and leaves
// "Enter Source: " in Output without a newline, because that newline came from the user's Enter
// key and not from the program.
std::string TypedAnswers(std::string& Output)
{
    static constexpr std::array<std::string_view, 10> Questions = {"How many vertices: ", "How many edges: ",
        "Directed(1) or Undirected(0): ", "Weighted(1) or Unweighted(0): ", "Enter Source: ", "Enter destination: ",
        "Enter first Vertex: ", "Enter second Vertex: ", "Enter weight: ", "Enter the source node index: "};
    std::string Answers;
    std::string Shown;
    for (std::string_view Line : Lines(Output)) {
        std::size_t AnswerAt = 0;
        for (std::string_view Question : Questions) {
            std::size_t At = Line.rfind(Question);
            // The question ending furthest right wins, so in "How many vertices: How many edges:
            // 3" the answer is "3".
            if (At != std::string_view::npos) AnswerAt = std::max(AnswerAt, At + Question.size());
        }
        // A line without a question, or with nothing after its last one, stays whole and keeps its
        // newline.
        if (AnswerAt > 0 && AnswerAt < Line.size()) {
            Answers.append(Line.substr(AnswerAt)).push_back('\n');
            Shown.append(Line.substr(0, AnswerAt));
        } else {
            Shown.append(Line).push_back('\n');
        }
    }
    // Assigned only after the loop, whose lines are views into Output.
    Output = Shown;
    return Answers;
}

void PrintTo(const Session& S, std::ostream* Out)
{
    *Out << S.File << ":" << S.Line;
}

// The order is fixed: the README, the sorted Markdown files of docs, then the sorted pages of man
// and of man/shared. Directory iteration promises no order, hence the sorting.
std::vector<Session> DocumentationSessions(const std::string& SourceDir)
{
    const fs::path Root(SourceDir);
    std::vector<fs::path> Markdown{Root / "README.md"};
    std::vector<fs::path> Pages;
    // With an error code, a folder that cannot be opened gives no entries instead of an exception.
    std::error_code Error;
    for (auto It = fs::recursive_directory_iterator(Root / "docs", Error); !Error && It != fs::recursive_directory_iterator(); It.increment(Error))
        if (It->is_regular_file() && It->path().extension() == ".md") Markdown.push_back(It->path());
    for (const char* Folder : {"man", "man/shared"}) {
        std::vector<fs::path> Found;
        for (const auto& Entry : fs::directory_iterator(Root / Folder, Error))
            if (Entry.is_regular_file() && (std::string_view(Folder) == "man/shared" || Entry.path().string().ends_with(".1.in")))
                Found.push_back(Entry.path());
        std::sort(Found.begin(), Found.end());
        Pages.insert(Pages.end(), Found.begin(), Found.end());
    }
    // Starts at the second element so that README.md stays first.
    std::sort(Markdown.begin() + 1, Markdown.end());

    std::vector<Session> Result;
    auto Add = [&](const fs::path& Path, bool Page) {
        // Relative, with forward slashes, so that names compare equal to ones such as
        // "man/x.1.in".
        const std::string Name = fs::relative(Path, Root).generic_string();
        bool Read = false;
        const std::string Text = ReadFile(Path, Read);
        if (!Read) {
            Result.push_back(Problem(Name, 0, "the file cannot be read"));
            return;
        }
        std::vector<Session> Found = Page ? ManPageSessions(Name, Text) : MarkdownSessions(Name, Text);
        Result.insert(Result.end(), Found.begin(), Found.end());
    };
    for (const fs::path& Path : Markdown) Add(Path, false);
    for (const fs::path& Path : Pages) Add(Path, true);
    return Result;
}

} // namespace graphs::test
