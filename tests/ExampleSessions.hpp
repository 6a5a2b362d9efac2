// The example sessions of the documentation, found and read: console blocks in Markdown, .EX
// blocks in the manual pages.
// Time: linear in the length of a file. Memory: the file and its sessions.
//
// A session is a list of commands, each with exactly what it prints (standard output and error
// merged). In Markdown a session is a fenced block opened by "```console"; in a manual page it
// is an .EX ... .EE block whose first line is a command. A command is a line that starts with
// "$ "; every line after it, up to the next command or the end of the block, is its output,
// each line ending with a line feed.
//
// The words after "```console", or a comment line ".\" console WORD" just before .EX, mark a
// session: "typed" for one shown as typed at a terminal (see TypedAnswers), "norun" for one
// that is not run. In a manual page the roff escapes \- \e \(aq \(dq and \& are undone; any
// other escape, and a request inside a session, is a problem of the block, not a guess.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace graphs::test {

struct SessionCommand {
    int Line = 0;       // the line of "$ " in the file
    std::string Text;   // what follows "$ "
    std::string Output; // what it prints, as the block shows it
};

struct Session {
    std::string File; // the path under the source folder
    int Line = 0;     // the line that opens the block
    bool Typed = false;
    bool NoRun = false;
    std::vector<SessionCommand> Commands;
    std::string Problem; // why the block cannot be read as a session; empty when it can
};

// The sessions of a Markdown file, and a session with a Problem for every console block that
// cannot be read and every "$ " line outside one.
std::vector<Session> MarkdownSessions(const std::string& File, std::string_view Text);

// The sessions of a manual page (or a part of one); .EX blocks that do not start with "$ "
// are excerpts of a listing, not sessions.
std::vector<Session> ManPageSessions(const std::string& File, std::string_view Text);

// A line of a manual page as it prints, or Problem set when it uses an escape not supported.
std::string UndoRoffEscapes(std::string_view Line, std::string& Problem);

// What a typed session's command prints when its answers come from a pipe: at a terminal the
// answer typed after each of the dialogue's questions is echoed, up to the end of its line.
// Returns the answers, one a line, and takes them and their line feeds out of Output.
std::string TypedAnswers(std::string& Output);

// FILE:LINE of the block, as a failing test names it.
void PrintTo(const Session& S, std::ostream* Out);

// Every session of the documentation under SourceDir: README.md, docs/**/*.md, man/*.1.in and
// man/shared/*, in that order, each file's in the order of its lines.
std::vector<Session> DocumentationSessions(const std::string& SourceDir);

} // namespace graphs::test
