#include "FeedRun.hpp"

#include "feed/GraphFeed.hpp"

#include <fstream>
#include <sstream>

namespace graphs::test {

FeedRun Feed(std::vector<std::string_view> Args, std::string_view Stdin, std::size_t Chunk)
{
    StringSource In(Stdin, Chunk);
    StringSink Out;
    StringSink Err;
    FeedRun Run;
    Run.Status = GraphfeedMain(Args, In, Out, Err);
    Run.Out = Out.Text;
    Run.Err = Err.Text;
    return Run;
}

std::string Example(std::string_view Name)
{
    return std::string(EXAMPLES_DIR) + "/" + std::string(Name);
}

std::string Fixture(std::string_view Name)
{
    return std::string(FEED_FIXTURES_DIR) + "/" + std::string(Name);
}

std::string RenumberNote(std::uint64_t Last, std::string_view Why)
{
    return "graphfeed: note: the vertices are numbered 0 to " + std::to_string(Last) + " in the order they first appear, since " +
           std::string(Why) + "; --map=FILE lists each one's id\n";
}

std::string ReadFile(const std::string& Path)
{
    // A path that cannot be opened gives an empty string, not a failure.
    std::ifstream In(Path, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

} // namespace graphs::test
