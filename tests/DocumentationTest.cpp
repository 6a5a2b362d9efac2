// Every example session of the README, docs/ and the manual pages, run in a scratch folder of
// its own with the built programs: each command must print exactly what its block shows.
#include "ExampleSessions.hpp"
#include "SessionCheck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

namespace graphs::test {

namespace {

const std::vector<Session>& Sessions()
{
    static const std::vector<Session> All = DocumentationSessions(SOURCE_DIR);
    return All;
}

class Documentation : public testing::TestWithParam<Session> {};

TEST_P(Documentation, SessionPrintsWhatItsBlockShows)
{
    const Session& S = GetParam();
    if (S.NoRun && S.Problem.empty()) GTEST_SKIP() << S.File << ":" << S.Line << " is marked norun";
    const SessionSetup Setup = BuiltPrograms();
    ASSERT_FALSE(Setup.Programs.empty()) << "no programs listed in " << PROGRAM_LIST;
    const std::string Report = CheckSession(S, Setup);
    if (!Report.empty()) ADD_FAILURE() << Report;
}

std::string SessionName(const testing::TestParamInfo<Session>& Info)
{
    std::string Name = Info.param.File + "_" + std::to_string(Info.param.Line);
    std::replace_if(Name.begin(), Name.end(), [](unsigned char C) { return std::isalnum(C) == 0; }, '_');
    return Name;
}

INSTANTIATE_TEST_SUITE_P(Examples, Documentation, testing::ValuesIn(Sessions()), SessionName);

// A finder that missed the blocks would pass every file; the README and every page have
// sessions.
TEST(Documentation, TheReadmeAndEveryManualPageHaveSessions)
{
    std::ifstream List(PROGRAM_LIST);
    std::vector<std::string> Files = {"README.md"};
    for (std::string Name; std::getline(List, Name);)
        if (!Name.empty()) Files.push_back("man/" + Name + ".1.in");
    for (const std::string& File : Files)
        EXPECT_TRUE(std::any_of(Sessions().begin(), Sessions().end(), [&](const Session& S) { return S.File == File && S.Problem.empty(); }))
            << "no example session found in " << File;
}

} // namespace

} // namespace graphs::test
