#include "feed/GzipInput.hpp"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>

namespace graphs::feed {

struct GzipInput::Stream {
    z_stream Z{};
};

GzipInput::GzipInput(ByteSource& Packed, std::string Start)
    : Packed_(Packed), Start_(std::move(Start)), Block_(std::make_unique_for_overwrite<char[]>(PackedBlock)),
      Z_(std::make_unique<Stream>())
{
    // 16 + MAX_WBITS: a gzip header and trailer around the deflated data, and its check.
    if (inflateInit2(&Z_->Z, 16 + MAX_WBITS) != Z_OK) throw std::bad_alloc();
}

GzipInput::~GzipInput()
{
    inflateEnd(&Z_->Z);
}

// More packed bytes for zlib: what was read before the unpacking began, then the file's. False at
// the end of the file, or when it cannot be read (Error).
bool GzipInput::Refill()
{
    z_stream& Z = Z_->Z;
    if (!Start_.empty()) {
        const std::size_t Size = std::min(Start_.size(), PackedBlock);
        std::memcpy(Block_.get(), Start_.data(), Size);
        Start_.erase(0, Size);
        Z.next_in = reinterpret_cast<Bytef*>(Block_.get());
        Z.avail_in = static_cast<uInt>(Size);
        return true;
    }
    const std::size_t Got = Packed_.Read(Block_.get(), PackedBlock);
    if (Got == 0) {
        Error_ = Packed_.Error();
        return false;
    }
    Z.next_in = reinterpret_cast<Bytef*>(Block_.get());
    Z.avail_in = static_cast<uInt>(Got);
    return true;
}

std::size_t GzipInput::Fail(std::string Why)
{
    Problem_ = std::move(Why);
    Error_ = EILSEQ;
    Done_ = true;
    return 0;
}

std::size_t GzipInput::Read(char* Buffer, std::size_t Capacity)
{
    z_stream& Z = Z_->Z;
    Z.next_out = reinterpret_cast<Bytef*>(Buffer);
    const auto Room = static_cast<uInt>(std::min<std::size_t>(Capacity, UINT_MAX));
    Z.avail_out = Room;
    while (!Done_ && Z.avail_out > 0) {
        if (Z.avail_in == 0 && !Refill()) {
            Done_ = true;
            if (Error_ == 0 && InMember_) return Fail("the compressed data ends before its end: the file was cut short");
            break;
        }
        if (!InMember_) {
            // After a member, another one may follow; anything else is not the file's.
            if (Z.avail_in >= 1 && Z.next_in[0] != 0x1f) return Fail("bytes after the end of the compressed data");
            if (inflateReset(&Z) != Z_OK) return Fail("the compressed data cannot be unpacked");
            InMember_ = true;
        }
        const int Status = inflate(&Z, Z_NO_FLUSH);
        if (Status == Z_STREAM_END) InMember_ = false;
        else if (Status == Z_MEM_ERROR) throw std::bad_alloc();
        else if (Status == Z_NEED_DICT || Status == Z_DATA_ERROR)
            return Fail(std::string("the compressed data is corrupt (zlib: ") + (Z.msg != nullptr ? Z.msg : "data error") + ")");
        else if (Status != Z_OK && Status != Z_BUF_ERROR) return Fail("the compressed data cannot be unpacked");
        if (Z.avail_out < Room) break; // hand out what is there; the rest on the next read
    }
    return Room - Z.avail_out;
}

} // namespace graphs::feed
