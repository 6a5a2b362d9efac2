// Runs netdump on a real pseudo-terminal, typing each answer only once its question is on the
// screen: a question that is not shown before the program waits makes the test time out, and a
// message must appear after the question it answers.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

class Terminal {
public:
    // netdump with Args, on a terminal that echoes what is typed or, by default, does not.
    explicit Terminal(std::vector<const char*> Args = {}, bool Echo = false)
    {
        Master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (Master_ < 0 || ::grantpt(Master_) != 0 || ::unlockpt(Master_) != 0) return;
        const char* SlaveName = ::ptsname(Master_);
        if (SlaveName == nullptr) return;
        Child_ = ::fork();
        if (Child_ == 0) {
            ::setsid();
            int Slave = ::open(SlaveName, O_RDWR);
            if (Slave < 0) ::_exit(127);
            termios Mode{};
            ::tcgetattr(Slave, &Mode);
            if (!Echo) Mode.c_lflag &= ~static_cast<tcflag_t>(ECHO); // the screen shows only what the program writes
            ::tcsetattr(Slave, TCSANOW, &Mode);
            ::dup2(Slave, STDIN_FILENO);
            ::dup2(Slave, STDOUT_FILENO);
            ::dup2(Slave, STDERR_FILENO);
            std::vector<char*> Argv{const_cast<char*>(NETDUMP_PATH)};
            for (const char* Arg : Args) Argv.push_back(const_cast<char*>(Arg));
            Argv.push_back(nullptr);
            ::execv(NETDUMP_PATH, Argv.data());
            ::_exit(127);
        }
    }
    ~Terminal()
    {
        if (Child_ > 0) {
            ::kill(Child_, SIGKILL);
            ::waitpid(Child_, nullptr, 0);
        }
        if (Master_ >= 0) ::close(Master_);
    }
    bool Started() const { return Child_ > 0; }

    // Reads the screen until it ends with Text; false when that does not happen within a while.
    bool WaitFor(const std::string& Text)
    {
        auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Screen.size() < Text.size() || Screen.compare(Screen.size() - Text.size(), Text.size(), Text) != 0) {
            auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
            if (Left.count() <= 0) return false;
            pollfd P{Master_, POLLIN, 0};
            if (::poll(&P, 1, static_cast<int>(Left.count())) <= 0) return false;
            char Buffer[4096];
            ssize_t Got = ::read(Master_, Buffer, sizeof Buffer);
            if (Got <= 0) return false;
            Screen.append(Buffer, static_cast<std::size_t>(Got));
        }
        return true;
    }

    void Type(const std::string& Line) { ASSERT_EQ(::write(Master_, Line.data(), Line.size()), static_cast<ssize_t>(Line.size())); }

    int Status()
    {
        int WaitStatus = 0;
        ::waitpid(Child_, &WaitStatus, 0);
        Child_ = -1;
        return WIFEXITED(WaitStatus) ? WEXITSTATUS(WaitStatus) : -1;
    }

    std::string Screen;

private:
    int Master_ = -1;
    pid_t Child_ = -1;
};

// The terminal turns each line feed the program writes into CR LF.
std::string OnScreen(std::string Text)
{
    std::string Shown;
    for (char C : Text) {
        if (C == '\n') Shown += '\r';
        Shown += C;
    }
    return Shown;
}

TEST(Terminal, EachQuestionIsShownBeforeTheProgramWaitsAndEachMessageAfterItsQuestion)
{
    Terminal T;
    ASSERT_TRUE(T.Started());
    const std::pair<const char*, const char*> Dialogue[] = {
        {"How many vertices: ", "2\n"},
        {"Automatic numbering - 0 1 How many edges: ", "1\n"},
        {"Directed(1) or Undirected(0): ", "1\n"},
        {"Weighted(1) or Unweighted(0): ", "0\n"},
        {"\nEdge 1 \nEnter Source: ", "0\n"},
        {"\nEnter destination: ", "5\n"},
        {"\nInvalid Source or Destination try again!\nEdge 1 \nEnter Source: ", "zero\n"},
        {"\nA whole number from -2147483648 to 2147483647 is expected, try again!\nEnter Source: ", "0\n"},
        {"\nEnter destination: ", "1\n"},
    };
    for (const auto& [Question, Answer] : Dialogue) {
        ASSERT_TRUE(T.WaitFor(OnScreen(Question))) << "not shown: " << Question << "\nscreen: " << T.Screen;
        T.Type(Answer);
    }
    std::string Listing = "All data are as follows: \n\nV0\nD(V0) = 0\nAdj(V0) =  V1 \n\nV1\nD(V1) = 0\nAdj(V1) = \n"
                          "\nSource : V0\nDestination : V1\nWeight : 0\n";
    ASSERT_TRUE(T.WaitFor(OnScreen(Listing))) << T.Screen;
    EXPECT_EQ(T.Status(), 0);
}

TEST(Terminal, EachStepOfTheTraceStandsOnALineOfItsOwnBeforeTheQuestionThatFollowsIt)
{
    // What the program writes before each answer: the steps of the answers before it, then the
    // question.
    struct Turn {
        const char* Steps;
        const char* Question;
        const char* Answer;
    };
    const Turn Dialogue[] = {
        {"", "How many vertices: ", "3\n"},
        {"", "Automatic numbering - 0 1 2 How many edges: ", "2\n"},
        {"", "Directed(1) or Undirected(0): ", "1\n"},
        {"", "Weighted(1) or Unweighted(0): ", "1\n"},
        {"", "\nEdge 1 \nEnter Source: ", "0\n"},
        {"", "\nEnter destination: ", "1\n"},
        {"", "\nEnter weight: ", "5\n"},
        {"edge 1 accepted: V0 -> V1 (W = 5)\n", "\nEdge 2 \nEnter Source: ", "0\n"},
        {"", "\nEnter destination: ", "7\n"},
        {"edge 2 refused: 0 -> 7, vertex 7 is out of range 0 to 2\n",
         "\nInvalid Source or Destination try again!\nEdge 2 \nEnter Source: ", "1\n"},
        {"", "\nEnter destination: ", "2\n"},
        {"", "\nEnter weight: ", "3\n"},
        {"edge 2 accepted: V1 -> V2 (W = 3)\n",
         "All data are as follows: \n\nV0\nD(V0) = 0\nAdj(V0) =  V1 \n\nV1\nD(V1) = 0\nAdj(V1) =  V2 \n\nV2\nD(V2) = 0\n"
         "Adj(V2) = \n\nSource : V0\nDestination : V1\nWeight : 5\n\nSource : V1\nDestination : V2\nWeight : 3\n",
         ""},
    };
    for (bool Echo : {false, true}) {
        Terminal T({"--trace"}, Echo);
        ASSERT_TRUE(T.Started());
        std::string Typed; // what the terminal echoed since the last question
        for (const Turn& Now : Dialogue) {
            // Without the echo the last question's line is still open: a step starts on a new one.
            std::string Steps = *Now.Steps == '\0' ? "" : std::string(Echo ? "" : "\n") + Now.Steps;
            std::string Shown = OnScreen(Typed + Steps + Now.Question);
            ASSERT_TRUE(T.WaitFor(Shown)) << (Echo ? "echo: " : "") << "not shown: " << Shown << "\nscreen: " << T.Screen;
            T.Type(Now.Answer);
            Typed = Echo ? Now.Answer : "";
        }
        EXPECT_EQ(T.Status(), 0);
    }
}

} // namespace
