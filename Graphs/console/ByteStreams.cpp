#include "console/ByteStreams.hpp"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace graphs {

std::size_t FdSource::Read(char* Buffer, std::size_t Capacity)
{
    for (;;) {
        ssize_t Got = ::read(Fd_, Buffer, Capacity);
        if (Got >= 0) return static_cast<std::size_t>(Got);
        if (errno != EINTR) {
            Error_ = errno;
            return 0;
        }
    }
}

void FdSink::Write(const char* Data, std::size_t Size)
{
    while (Size > 0 && Error_ == 0) {
        ssize_t Put = ::write(Fd_, Data, Size);
        if (Put < 0) {
            if (errno != EINTR) Error_ = errno;
            continue;
        }
        Data += Put;
        Size -= static_cast<std::size_t>(Put);
    }
}

std::size_t StringSource::Read(char* Buffer, std::size_t Capacity)
{
    ++Reads_;
    std::size_t Size = std::min({Capacity, Chunk_, Text_.size()});
    Text_.copy(Buffer, Size);
    Text_.remove_prefix(Size);
    return Size;
}

} // namespace graphs
