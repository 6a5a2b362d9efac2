// Transcript tests: every *.case file under the transcript folder is one whole run of a program.
//
// A case file holds a header line "program NAME", a line "status N", and the sections
// "=== stdin", "=== stdout" and "=== stderr", each on a line of its own and followed by its bytes
// exactly as they are. A section ends with the line feed before the next marker or the end of
// the file, which belongs to the file and not to the section: a section whose bytes end with a
// line feed therefore ends with an empty line. Lines starting with '#' before the first section
// are comments.
#include "FuzzCheck.hpp"
#include "Programs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace graphs::test {
namespace {

namespace fs = std::filesystem;

struct Case {
    std::string Program;
    int Status = -1;
    std::map<std::string, std::string> Sections;
};

Case ReadCase(const fs::path& Path)
{
    std::ifstream File(Path, std::ios::binary);
    std::stringstream Whole;
    Whole << File.rdbuf();
    std::string Text = Whole.str();

    Case Result;
    std::string* Section = nullptr;
    std::size_t Pos = 0;
    while (Pos < Text.size()) {
        std::size_t End = Text.find('\n', Pos);
        if (End == std::string::npos) End = Text.size();
        std::string Line = Text.substr(Pos, End - Pos);
        Pos = End + 1;
        if (Line.rfind("=== ", 0) == 0) {
            Section = &Result.Sections[Line.substr(4)];
            continue;
        }
        if (Section != nullptr) {
            Section->append(Line);
            Section->push_back('\n');
        } else if (Line.rfind("program ", 0) == 0) {
            Result.Program = Line.substr(8);
        } else if (Line.rfind("status ", 0) == 0) {
            Result.Status = std::stoi(Line.substr(7));
        }
    }
    // Drop the line feed that ends each section in the file.
    for (auto& [Name, Bytes] : Result.Sections)
        if (!Bytes.empty()) Bytes.pop_back();
    return Result;
}

std::vector<fs::path> CaseFiles()
{
    std::vector<fs::path> Files;
    for (const auto& Entry : fs::recursive_directory_iterator(TRANSCRIPT_DIR))
        if (Entry.is_regular_file() && Entry.path().extension() == ".case") Files.push_back(Entry.path());
    std::sort(Files.begin(), Files.end());
    return Files;
}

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

// What the fuzz targets check holds for every recorded run as well.
TEST_P(Transcript, PassesTheFuzzCheck)
{
    Case C = ReadCase(GetParam());
    const fuzz::ProgramForm* Form = fuzz::FindForm(C.Program);
    ASSERT_NE(Form, nullptr) << "no listing form for " << C.Program;
    EXPECT_EQ(fuzz::CheckRun(*Form, C.Sections["stdin"], {C.Sections["stdout"], C.Sections["stderr"], C.Status}), "");
}

std::string CaseName(const testing::TestParamInfo<fs::path>& Info)
{
    std::string Name = fs::relative(Info.param, TRANSCRIPT_DIR).replace_extension().string();
    for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
    return Name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Transcript, testing::ValuesIn(CaseFiles()), CaseName);

} // namespace
} // namespace graphs::test
