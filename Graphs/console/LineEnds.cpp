#include "console/LineEnds.hpp"

#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace graphs {

namespace {

// True when descriptors A and B write to one file: the same file, or the same terminal by two
// of its names.
bool SameFile(int A, int B)
{
    struct stat First {};
    struct stat Second {};
    if (A < 0 || B < 0 || ::fstat(A, &First) != 0 || ::fstat(B, &Second) != 0) return false;
    if (First.st_dev == Second.st_dev && First.st_ino == Second.st_ino) return true;
    return S_ISCHR(First.st_mode) && S_ISCHR(Second.st_mode) && First.st_rdev == Second.st_rdev;
}

// True when input from In is typed at a terminal that echoes it, and Out writes to a terminal:
// the user's Enter ends the line there.
bool Echoes(int In, int Out)
{
    termios Mode {};
    return In >= 0 && Out >= 0 && ::isatty(In) == 1 && ::isatty(Out) == 1 && ::tcgetattr(In, &Mode) == 0 &&
           (Mode.c_lflag & ECHO) != 0;
}

} // namespace

void LineSink::Write(const char* Data, std::size_t Size)
{
    if (Size == 0) return;
    if (Other_ != nullptr && End_.Open && End_.Writer == Other_ && Data[0] != '\n') Other_->Write("\n", 1);
    To_.Write(Data, Size);
    Error_ = To_.Error();
    if (Error_ != 0) return;
    End_.Open = Data[Size - 1] != '\n';
    End_.Writer = this;
}

void LineSink::WriteOnALine(std::string_view Text)
{
    std::string Line = End_.Open ? "\n" : "";
    Line += Text;
    Write(Line.data(), Line.size());
}

std::size_t TypedSource::Read(char* Buffer, std::size_t Capacity)
{
    std::size_t Got = From_.Read(Buffer, Capacity);
    Error_ = From_.Error();
    if (Got > 0 && Buffer[Got - 1] == '\n') {
        for (LineEnd* End : Ends_) {
            if (End == nullptr) continue;
            End->Open = false;
            End->Writer = nullptr;
        }
    }
    return Got;
}

StandardStreams::StandardStreams(ByteSource& In, ByteSink& Out, ByteSink& Err, StandardFds Fds)
    : ErrEnd_(SameFile(Fds.Out, Fds.Err) ? &OutEnd_ : &OwnErrEnd_), Out_(Out, OutEnd_), Err_(Err, *ErrEnd_),
      Typed_(In, Echoes(Fds.In, Fds.Out) ? &OutEnd_ : nullptr, Echoes(Fds.In, Fds.Err) ? ErrEnd_ : nullptr)
{
}

} // namespace graphs
