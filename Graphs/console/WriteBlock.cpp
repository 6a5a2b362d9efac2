#include "console/WriteBlock.hpp"

#include <charconv>

namespace graphs {

void WriteBlock::Int64(std::int64_t Value)
{
    if (Size - Used_ < 20) Flush();
    auto Result = std::to_chars(Buf_ + Used_, Buf_ + Size, Value);
    Used_ = static_cast<std::size_t>(Result.ptr - Buf_);
}

void WriteBlock::Flush()
{
    if (Used_ == 0) return;
    Sink_.Write(Buf_, Used_);
    Used_ = 0;
}

void WriteBlock::WriteLong(std::string_view Bytes)
{
    Flush();
    if (Bytes.size() >= Size) {
        Sink_.Write(Bytes.data(), Bytes.size());
        return;
    }
    Bytes.copy(Buf_, Bytes.size());
    Used_ = Bytes.size();
}

} // namespace graphs
