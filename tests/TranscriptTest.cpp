// Transcript tests: every *.case file under the transcript folder is one whole run of a program,
// with the sections "=== stdin", "=== stdout" and "=== stderr" (the form is in CaseFiles.hpp).
#include "CaseFiles.hpp"
#include "Oracle.hpp"
#include "Programs.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

namespace graphs::test {
namespace {

namespace fs = std::filesystem;

class Transcript : public testing::TestWithParam<fs::path> {};

TEST_P(Transcript, MatchesByteForByte)
{
    Case C = ReadCase(GetParam());
    const ProgramRow* Run = FindProgram(C.Program);
    ASSERT_NE(Run, nullptr) << "unknown program " << C.Program;
    ASSERT_TRUE(C.Sections.count("stdin") && C.Sections.count("stdout") && C.Sections.count("stderr"));
    // Once as a pipe delivers it, once a byte at a time as a slow terminal would: the same bytes.
    for (std::size_t Chunk : {SIZE_MAX, std::size_t{1}}) {
        auto Got = RunOnText(*Run, C.Sections["stdin"], Chunk);
        EXPECT_EQ(Got.Out, C.Sections["stdout"]) << "chunk " << Chunk;
        EXPECT_EQ(Got.Err, C.Sections["stderr"]) << "chunk " << Chunk;
        EXPECT_EQ(Got.Status, C.Status) << "chunk " << Chunk;
    }
}

// In quiet mode the same run writes no prompts and no numbering: standard output is the header
// and the listing alone (nothing when the run ends before the header), the rest as it was.
TEST_P(Transcript, QuietModeLeavesTheListingAndTheMessages)
{
    Case C = ReadCase(GetParam());
    const ProgramRow* Run = FindProgram(C.Program);
    ASSERT_NE(Run, nullptr);
    auto Got = RunOnText(*Run, {"--quiet"}, C.Sections["stdin"]);
    const std::string& Out = C.Sections["stdout"];
    std::size_t Header = Out.rfind(Run->Header);
    EXPECT_EQ(Got.Out, Header == std::string::npos ? "" : Out.substr(Header));
    EXPECT_EQ(Got.Err, C.Sections["stderr"]);
    EXPECT_EQ(Got.Status, C.Status);
}

// Given as a FILE argument, the same answers make the same run: both streams and the status.
TEST_P(Transcript, FromAFileAsFromStandardInput)
{
    Case C = ReadCase(GetParam());
    const ProgramRow* Run = FindProgram(C.Program);
    ASSERT_NE(Run, nullptr);
    std::string Folder = (fs::temp_directory_path() / "graphs-transcript-XXXXXX").string();
    ASSERT_NE(::mkdtemp(Folder.data()), nullptr);
    std::string Path = Folder + "/answers.txt";
    std::ofstream(Path, std::ios::binary) << C.Sections["stdin"];
    auto Got = RunOnText(*Run, {Path}, "not read");
    fs::remove_all(Folder);
    EXPECT_EQ(Got.Out, C.Sections["stdout"]);
    EXPECT_EQ(Got.Err, C.Sections["stderr"]);
    EXPECT_EQ(Got.Status, C.Status);
}

// What the fuzz targets check holds for every recorded run as well.
TEST_P(Transcript, PassesTheFuzzCheck)
{
    Case C = ReadCase(GetParam());
    const oracle::ProgramForm* Form = oracle::FindForm(C.Program);
    ASSERT_NE(Form, nullptr) << "no listing form for " << C.Program;
    EXPECT_EQ(oracle::CheckRun(*Form, C.Sections["stdin"], {C.Sections["stdout"], C.Sections["stderr"], C.Status}), "");
}

// Watched, with the trace and the picture on, the same run writes the same bytes on both streams,
// and its trace and picture pass the fuzz targets' check.
TEST_P(Transcript, WatchedWritesTheSameStreams)
{
    Case C = ReadCase(GetParam());
    const ProgramRow* Run = FindProgram(C.Program);
    ASSERT_NE(Run, nullptr);
    EXPECT_EQ(oracle::CheckWatched(*Run, C.Sections["stdin"], {C.Sections["stdout"], C.Sections["stderr"], C.Status}), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Transcript, testing::ValuesIn(CaseFiles(TRANSCRIPT_DIR)),
    [](const testing::TestParamInfo<fs::path>& Info) { return CaseName(Info.param, TRANSCRIPT_DIR); });

} // namespace
} // namespace graphs::test
