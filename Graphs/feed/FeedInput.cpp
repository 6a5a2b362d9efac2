#include "feed/FeedInput.hpp"

#if GRAPHS_HAVE_ZLIB
#include "feed/GzipInput.hpp"
#endif

#include <algorithm>
#include <cstring>

namespace graphs::feed {

namespace {

// The kinds of compression that graphfeed names without reading them, by their first bytes.
struct PackedMark {
    std::string_view Bytes;
    std::string_view Kind;
    std::string_view Undo;
};
constexpr PackedMark OtherPacking[] = {
    {"BZh", "bzip2", "bunzip2 -k"},
    {"\xfd" "7zXZ", "xz", "unxz -k"},
    {"\x28\xb5\x2f\xfd", "zstd", "unzstd"},
    {"PK\x03\x04", "zip", "unzip"},
};

// The problem with a start that graphfeed cannot take as text, or empty.
std::string NotText(std::string_view Head, bool Packed)
{
    for (const PackedMark& M : OtherPacking) {
        // bzip2's "BZh" is followed by the block size and the mark of its first block.
        const bool Matches = M.Kind == "bzip2" ? Head.size() >= 10 && Head.starts_with("BZh") && Head[3] >= '1' && Head[3] <= '9' &&
                                                     Head.substr(4, 6) == "1AY&SY"
                                               : Head.starts_with(M.Bytes);
        if (Matches)
            return "the file is compressed with " + std::string(M.Kind) + ", which graphfeed does not unpack (it reads gzip): " +
                   std::string(M.Undo) + " FILE unpacks it";
    }
    if (Packed && Head.starts_with("\x1f\x8b"))
        return "the file inside the gzip compression is compressed with gzip again: gunzip it once first";
    if (Head.starts_with("\xff\xfe") || Head.starts_with("\xfe\xff"))
        return "the file is UTF-16 text (its byte-order mark says so), and graphfeed reads UTF-8: "
               "iconv -f UTF-16 -t UTF-8 FILE converts it";
    return {};
}

} // namespace

FeedInput::FeedInput(ByteSource& Raw) : Raw_(Raw), From_(&Raw) {}

FeedInput::~FeedInput() = default;

// Reads from the source until the head holds Size bytes or the file has ended.
bool FeedInput::Fill(std::size_t Size)
{
    while (!Ended_ && Head_.size() < Size) {
        const std::size_t Had = Head_.size();
        Head_.resize(Size);
        const std::size_t Got = From_->Read(Head_.data() + Had, Size - Had);
        Head_.resize(Had + Got);
        if (Got == 0) Ended_ = true;
    }
    Error_ = From_->Error();
    return Error_ == 0;
}

FeedInput::Started FeedInput::Start(std::string& Problem)
{
    if (!Fill(2)) return Started::Unreadable;
    if (Head_.starts_with("\x1f\x8b")) {
#if GRAPHS_HAVE_ZLIB
        Gzip_ = std::make_unique<GzipInput>(Raw_, std::move(Head_));
        From_ = Gzip_.get();
        Head_.clear();
        Ended_ = false;
        Packed_ = true;
#else
        return Started::WithoutZlib;
#endif
    }
    if (!Fill(HeadSize)) {
        Problem = this->Problem();
        return Problem.empty() ? Started::Unreadable : Started::NotText;
    }
    if (Problem = NotText(Head_, Packed_); !Problem.empty()) return Started::NotText;
    if (Head_.starts_with("\xef\xbb\xbf")) Skip_ = At_ = 3;
    return Started::Ready;
}

std::size_t FeedInput::Read(char* Buffer, std::size_t Capacity)
{
    if (At_ < Head_.size()) {
        const std::size_t Size = std::min(Capacity, Head_.size() - At_);
        std::memcpy(Buffer, Head_.data() + At_, Size);
        At_ += Size;
        if (At_ == Head_.size()) Head_ = std::string(); // its memory back
        return Size;
    }
    if (Ended_) return 0;
    const std::size_t Got = From_->Read(Buffer, Capacity);
    if (Got == 0) Ended_ = true;
    Error_ = From_->Error();
    return Got;
}

std::string FeedInput::Problem() const
{
#if GRAPHS_HAVE_ZLIB
    if (Packed_) return static_cast<const GzipInput&>(*Gzip_).Problem();
#endif
    return {};
}

} // namespace graphs::feed
