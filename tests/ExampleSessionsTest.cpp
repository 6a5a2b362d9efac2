// The example sessions' reader, shell and check: blocks read as the documentation writes them,
// commands run in a scratch folder that keeps nothing, and a change of one byte found.
#include "ExampleSessions.hpp"
#include "SessionCheck.hpp"
#include "SessionShell.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace graphs::test {
namespace {

TEST(MarkdownSessions, ReadCommandsAndTheirOutput)
{
    // The doubled backslashes put the two characters \n into the command's text, where printf
    // would read them; the single ones end lines of the document.
    const std::string Text = "Some text.\n\n```console\n$ echo a; echo b\na\nb\n$ true\n$ printf 'x\\n\\n'\nx\n\n```\n"
                             "\n```sh\ncmake --preset default\n```\n";
    const std::vector<Session> Found = MarkdownSessions("doc.md", Text);
    ASSERT_EQ(Found.size(), 1u);
    const Session& S = Found[0];
    EXPECT_EQ(S.Problem, "");
    EXPECT_EQ(S.Line, 3);
    EXPECT_FALSE(S.Typed);
    ASSERT_EQ(S.Commands.size(), 3u);
    EXPECT_EQ(S.Commands[0].Line, 4);
    EXPECT_EQ(S.Commands[0].Text, "echo a; echo b");
    EXPECT_EQ(S.Commands[0].Output, "a\nb\n");
    EXPECT_EQ(S.Commands[1].Output, "");
    EXPECT_EQ(S.Commands[2].Line, 8);
    EXPECT_EQ(S.Commands[2].Output, "x\n\n");
}

TEST(MarkdownSessions, ABlockInAListLosesItsIndentAndMarksAreRead)
{
    // The fence stands three blanks in, and that much is taken off the lines of the block: "
    // b" with five blanks keeps two, which are part of the output.
    const std::vector<Session> Found = MarkdownSessions("doc.md", "- item\n\n   ```console typed\n   $ a\n     b\n   ```\n");
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_EQ(Found[0].Problem, "");
    EXPECT_TRUE(Found[0].Typed);
    ASSERT_EQ(Found[0].Commands.size(), 1u);
    EXPECT_EQ(Found[0].Commands[0].Text, "a");
    EXPECT_EQ(Found[0].Commands[0].Output, "  b\n");
    const std::vector<Session> NotRun = MarkdownSessions("doc.md", "```console norun\n$ a\n```\n");
    ASSERT_EQ(NotRun.size(), 1u);
    EXPECT_TRUE(NotRun[0].NoRun);
    EXPECT_EQ(NotRun[0].Problem, "");
}

TEST(MarkdownSessions, WhatIsNoSessionIsAProblemOfItsLine)
{
    struct Row {
        const char* Text;
        int Line;
        const char* Problem;
    };
    for (const Row& R : {
             Row{"text\n\n    $ levelwalk x\n    out\n", 3, "a \"$ \" line outside a ```console block"},
             Row{"```\n$ levelwalk x\n```\n", 2, "a \"$ \" line outside a ```console block"},
             Row{"```console\noutput first\n$ a\n```\n", 1, "the block does not start with a \"$ \" line"},
             Row{"```console\n```\n", 1, "the block does not start with a \"$ \" line"},
             Row{"```console\n$ a\n", 1, "the block is not closed"},
             Row{"```console quick\n$ a\n```\n", 1, "unknown mark 'quick' (known: typed, norun)"},
         }) {
        const std::vector<Session> Found = MarkdownSessions("doc.md", R.Text);
        ASSERT_EQ(Found.size(), 1u) << R.Text;
        EXPECT_EQ(Found[0].Line, R.Line) << R.Text;
        EXPECT_EQ(Found[0].Problem, R.Problem) << R.Text;
    }
}

TEST(ManPageSessions, UndoTheEscapesThePagesUse)
{
    std::string Problem;
    EXPECT_EQ(UndoRoffEscapes("printf \\(aq0 1\\en\\(aq \\-q \\(dqx\\(dq", Problem), "printf '0 1\\n' -q \"x\"");
    EXPECT_EQ(UndoRoffEscapes("All data are as follows: \\&", Problem), "All data are as follows: ");
    // In roff a line that starts with a dot is a request; the \& in front makes it text, and
    // undoing it leaves the bare dot.
    EXPECT_EQ(UndoRoffEscapes("\\&.", Problem), ".");
    EXPECT_EQ(Problem, "");
    for (const char* Unknown : {"a \\fBbold\\fR", "\\(em", "back\\\\slash", "end\\"}) {
        // Cleared each time, so that a message left by one escape cannot pass for the refusal of
        // the next. The last row is a lone backslash at the end of the line, with nothing after it
        // to escape.
        Problem.clear();
        UndoRoffEscapes(Unknown, Problem);
        EXPECT_NE(Problem, "") << Unknown;
    }
}

TEST(ManPageSessions, ReadSessionsAndLeaveExcerptsOut)
{
    const std::string Page = ".SH DESCRIPTION\n.EX\nV0\nD(V0) = 0\n.EE\n.SH EXAMPLES\n.PP\n.\\\" console typed\n.EX\n"
                             "$ netdump \\-q\nAdj(V0) =  V1 \\&\n\n.EE\n.EX\n$ echo \\(aqa\\(aq\n.B a\n.EE\n";
    const std::vector<Session> Found = ManPageSessions("man/x.1.in", Page);
    ASSERT_EQ(Found.size(), 2u);
    EXPECT_EQ(Found[0].Line, 9);
    EXPECT_EQ(Found[0].Problem, "");
    EXPECT_TRUE(Found[0].Typed);
    ASSERT_EQ(Found[0].Commands.size(), 1u);
    EXPECT_EQ(Found[0].Commands[0].Line, 10);
    EXPECT_EQ(Found[0].Commands[0].Text, "netdump -q");
    // The \& goes but the blank before it stays, and the empty line before .EE counts as output.
    EXPECT_EQ(Found[0].Commands[0].Output, "Adj(V0) =  V1 \n\n");
    EXPECT_EQ(Found[1].Problem, "line 16 is a request inside an example session");
}

TEST(TypedAnswers, AreTheTextAfterEachQuestion)
{
    // The answers 3, 1, x and 0 go out together with their line feeds, so "How many vertices:
    // 3\nAutomatic" closes up to "How many vertices: Automatic". Where a second line feed follows
    // an answer, the program printed it and it stays. "Enter destination: " has nothing typed
    // after it: no answer is returned and its line feed is kept. "Source : V0" is no question.
    std::string Output = "How many vertices: 3\nAutomatic numbering - 0 1 2 How many edges: 1\n\nEdge 1 \nEnter Source: x\n"
                         "A whole number is expected\nEnter Source: 0\n\nEnter destination: \nThe input ended.\nSource : V0\n";
    EXPECT_EQ(TypedAnswers(Output), "3\n1\nx\n0\n");
    EXPECT_EQ(Output, "How many vertices: Automatic numbering - 0 1 2 How many edges: \nEdge 1 \nEnter Source: "
                      "A whole number is expected\nEnter Source: \nEnter destination: \nThe input ended.\nSource : V0\n");
}

Session OneSession(std::vector<SessionCommand> Commands, bool Typed = false)
{
    Session S;
    S.File = "doc.md";
    S.Line = 10;
    S.Typed = Typed;
    S.Commands = std::move(Commands);
    return S;
}

TEST(SessionShell, RunsInAScratchFolderThatHoldsOnlyTheExamples)
{
    const SessionSetup Setup = BuiltPrograms();
    // The third list gives each command its standard input by position: only cat, the third, gets
    // a text. The commands share one shell and folder, so the fourth sees the status 1 that false
    // left and the file written before it. sed strips the folder from the program's path, which
    // depends on where it was built.
    const SessionOutput Run = RunCommands(Setup,
        {"ls -A; test \"$HOME\" = \"$PWD\" && echo home", "echo \"$LC_ALL $TERM\"; command -v levelwalk | sed 's|.*/||'",
            "cat; echo kept > kept.txt; false", "echo $?; cat kept.txt"},
        {"", "", "typed\n"});
    EXPECT_EQ(Run.Problem, "");
    EXPECT_EQ(Run.Printed, (std::vector<std::string>{"examples\nhome\n", "C dumb\nlevelwalk\n", "typed\n", "1\nkept\n"}));
    // Another session starts afresh.
    EXPECT_EQ(RunCommands(Setup, {"ls"}, {}).Printed, std::vector<std::string>{"examples\n"});
}

TEST(SessionShell, ASessionThatHangsIsStopped)
{
    SessionSetup Setup = BuiltPrograms();
    // Far below the 30 seconds of the sleep, so only the time limit can end the session; what was
    // printed before that must still be returned.
    Setup.Seconds = 1;
    const SessionOutput Run = RunCommands(Setup, {"echo started; sleep 30"}, {});
    EXPECT_EQ(Run.Problem, "the session did not end within 1 s");
    EXPECT_EQ(Run.Printed, std::vector<std::string>{"started\n"});
}

TEST(SessionCheck, PassesWhatTheProgramsPrintAndFindsAChangeOfOneByte)
{
    const SessionSetup Setup = BuiltPrograms();
    Session S = OneSession({{11, "printf '1 0 1 0\\n' | netdump -q; echo $?", "All data are as follows: \n\nV0\nD(V0) = 0\nAdj(V0) = \n0\n"}});
    EXPECT_EQ(CheckSession(S, Setup), "");
    // Index 22 counts from 0, so the report names column 23.
    S.Commands[0].Output[22] = 'W'; // "All data are as followW: "
    const std::string Report = CheckSession(S, Setup);
    EXPECT_NE(Report.find("doc.md:11: `printf '1 0 1 0\\n' | netdump -q; echo $?` printed otherwise than the block of line 10 shows"),
        std::string::npos) << Report;
    EXPECT_NE(Report.find("first difference in line 1 of the output, column 23"), std::string::npos) << Report;
    // The minus line is what the block shows, the plus line what the command printed.
    EXPECT_NE(Report.find("-All data are as followW: \n+All data are as follows: \n"), std::string::npos) << Report;
    // A blank at a line's end counts as much.
    S.Commands[0].Output = "All data are as follows:\n\nV0\nD(V0) = 0\nAdj(V0) = \n0\n";
    EXPECT_NE(CheckSession(S, Setup).find("the block has \"All data are as follows:\\n\", the command printed \"All data are as follows: \\n\""),
        std::string::npos);
}

TEST(SessionCheck, ATypedSessionGetsTheAnswersAsItsInput)
{
    // The answers 1, 0, 1 and 0 are taken out of this text and become netdump's input; what
    // remains is compared with what it prints.
    Session S = OneSession({{11, "netdump", "How many vertices: 1\nAutomatic numbering - 0 How many edges: 0\n"
                                            "Directed(1) or Undirected(0): 1\nWeighted(1) or Unweighted(0): 0\n"
                                            "All data are as follows: \n\nV0\nD(V0) = 0\nAdj(V0) = \n"}},
        true);
    EXPECT_EQ(CheckSession(S, BuiltPrograms()), "");
    // This alters an answer, not the text compared: the input now promises one edge, but no
    // answers for its ends follow.
    S.Commands[0].Output.replace(S.Commands[0].Output.find("edges: 0"), 8, "edges: 1");
    EXPECT_NE(CheckSession(S, BuiltPrograms()), "");
}

TEST(SessionCheck, OutputWithoutAFinalLineFeedDiffers)
{
    // A block shows whole lines only, so its output ends in a line feed that printf x does not
    // print.
    const std::string Report = CheckSession(OneSession({{11, "printf x", "x\n"}}), BuiltPrograms());
    EXPECT_NE(Report.find("the block has \"x\\n\", the command printed \"x\""), std::string::npos) << Report;
}

} // namespace
} // namespace graphs::test
