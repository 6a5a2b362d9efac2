// The table of programs (Programs.hpp) is the one list of programs: the build's list is the same,
// and every program of it has what a program must have beside its row: the oracle's form, a fuzz
// target and its seeds, a manual page, a bundled example, transcript cases, and a place in the
// benchmark. A program added to the table without one of them fails here, naming what is missing.
#include "Oracle.hpp"
#include "Programs.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace graphs::test {

namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& Path)
{
    std::ifstream In(Path);
    std::stringstream All;
    All << In.rdbuf();
    return All.str();
}

TEST(ProgramTable, IsTheBuildsListOfPrograms)
{
    std::vector<std::string> Built;
    std::istringstream Listed(GRAPHS_PROGRAM_NAMES);
    for (std::string Name; Listed >> Name;) Built.push_back(Name);
    std::vector<std::string> Table;
    for (const ProgramRow* Row : AllPrograms()) Table.emplace_back(Row->Name);
    EXPECT_EQ(Table, Built);
}

TEST(ProgramTable, EveryProgramHasEverythingAProgramMustHave)
{
    const fs::path Source = SOURCE_DIR;
    const std::string Bench = Text(Source / "bench" / "run");
    for (const ProgramRow* Row : AllPrograms()) {
        const std::string Name(Row->Name);
        SCOPED_TRACE(Name);
        EXPECT_NE(oracle::FindForm(Name), nullptr) << "no form in tests/oracle/ProgramForms.hpp";
        EXPECT_TRUE(fs::exists(Source / "fuzz" / (Name + "_fuzz.cpp"))) << "no fuzz target";
        EXPECT_TRUE(fs::is_directory(Source / "fuzz" / "corpus" / Name)) << "no fuzz seeds (fuzz/extract-seeds makes them)";
        EXPECT_TRUE(fs::exists(Source / "man" / (Name + ".1.in"))) << "no manual page";
        EXPECT_TRUE(fs::exists(Source / "examples" / (Name + ".txt"))) << "no bundled example";
        EXPECT_TRUE(fs::is_directory(Source / "tests" / "transcripts" / Name) && !fs::is_empty(Source / "tests" / "transcripts" / Name))
            << "no transcript cases";
        EXPECT_NE(Bench.find("\"" + Name + "\""), std::string::npos) << "not in bench/run";
        EXPECT_EQ(Row->Algorithm == nullptr, Row->MakeWatch == nullptr) << "an algorithm needs its watch, and only an algorithm has one";
        EXPECT_FALSE(Row->Summary.empty()) << "no summary for --help";
        EXPECT_FALSE(Row->Header.empty()) << "no header";
        EXPECT_NE(Row->Print, nullptr) << "no printer";
    }
}

} // namespace
} // namespace graphs::test
