// FeedInput: the bytes of a graph file as graphfeed's readers take them: unpacked when the file
// is gzip-compressed (GzipInput), without a UTF-8 byte-order mark, and its start held for a look
// at the content (ContentFormat) before the reader reads it from the first byte.
// Time: a copy of the first HeadSize bytes; the rest passes through.
// Memory: HeadSize bytes, and GzipInput's when the file is compressed.
//
// A file that graphfeed cannot take as text is named at the start: compressed in another way than
// gzip (bzip2, xz, zstd, zip), or UTF-16 text (its byte-order mark says so). A byte-order mark is
// left out in every format, as the tools that write one mean it: a mark of the encoding, not a
// part of the first line.
#pragma once

#include "console/ByteStreams.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace graphs::feed {

class FeedInput final : public ByteSource {
public:
    static constexpr std::size_t HeadSize = std::size_t{1} << 16;

    explicit FeedInput(ByteSource& Raw);
    ~FeedInput() override;
    FeedInput(const FeedInput&) = delete;
    FeedInput& operator=(const FeedInput&) = delete;

    enum class Started {
        Ready,
        NotText,      // Problem says why: compressed in another way, UTF-16, or compressed data that cannot be unpacked
        Unreadable,   // the file cannot be read: Error() is the system's reason
        WithoutZlib,  // gzip-compressed, and this graphfeed was built without zlib
    };

    // Reads the start of the file. Throws std::bad_alloc.
    Started Start(std::string& Problem);

    // The start of the file (after its byte-order mark, unpacked), and whether it is all of it;
    // valid until the first Read.
    std::string_view Head() const { return Skip_ <= Head_.size() ? std::string_view(Head_).substr(Skip_) : std::string_view(); }
    bool Whole() const { return Ended_; }
    bool Packed() const { return Packed_; }

    // The file from its first byte (after the mark); Error as the file's, or EILSEQ with
    // Problem() for compressed data that cannot be unpacked.
    std::size_t Read(char* Buffer, std::size_t Capacity) override;
    std::string Problem() const;

private:
    bool Fill(std::size_t Size);

    ByteSource& Raw_;
    std::unique_ptr<ByteSource> Gzip_;
    ByteSource* From_;
    std::string Head_;
    std::size_t Skip_ = 0; // the byte-order mark
    std::size_t At_ = 0;   // the next byte of Head_ to hand out
    bool Ended_ = false;
    bool Packed_ = false;
};

} // namespace graphs::feed
