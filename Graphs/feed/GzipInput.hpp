// GzipInput: a gzip-compressed file unpacked with zlib as it is read, so that graphfeed reads a
// .gz file (Graphviz ships its samples so, NetworkX writes one for any name ending in .gz) as it
// reads the file inside, from a file or from standard input alike.
// Time: zlib's inflation, linear in the unpacked bytes.
// Memory: a block of PackedBlock bytes of the packed file and zlib's state (its 32 KiB window
// and some 10 KiB more).
//
// Several gzip members one after another (as `cat a.gz b.gz` makes) are one file, as gzip -d
// takes them. Data that is not gzip's, a member cut short or a check that fails ends the input:
// Read then returns 0 with Error set (EILSEQ), and Problem says what was wrong.
#pragma once

#include "console/ByteStreams.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace graphs::feed {

class GzipInput final : public ByteSource {
public:
    static constexpr std::size_t PackedBlock = std::size_t{1} << 16;

    // Packed is the file; Start holds the bytes of it already read, which come first. Throws
    // std::bad_alloc when zlib gets no memory.
    GzipInput(ByteSource& Packed, std::string Start);
    ~GzipInput() override;
    GzipInput(const GzipInput&) = delete;
    GzipInput& operator=(const GzipInput&) = delete;

    std::size_t Read(char* Buffer, std::size_t Capacity) override;

    // What was wrong with the packed data, or empty (a failed read of Packed itself is Error
    // alone, with Packed's error number).
    const std::string& Problem() const { return Problem_; }

private:
    struct Stream;
    bool Refill();
    std::size_t Fail(std::string Why);

    ByteSource& Packed_;
    std::string Start_;
    std::unique_ptr<char[]> Block_;
    std::unique_ptr<Stream> Z_;
    bool InMember_ = true; // inside a member: its end is still to come
    bool Done_ = false;
    std::string Problem_;
};

} // namespace graphs::feed
