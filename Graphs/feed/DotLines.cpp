#include "feed/DotLines.hpp"

#include <cstddef>

namespace graphs::feed {

namespace {

enum class State { Normal, Quoted, Html, Block, Line };

} // namespace

// A line feed of the file, which cgraph counts or not.
void DotLines::Feed(bool Counted)
{
    ++File_;
    if (Counted) {
        ++Cgraph_;
        if (From_ != 0) Last_.push_back(File_);
        return;
    }
    if (From_ == 0) {
        From_ = Cgraph_;
        Last_.push_back(File_);
    } else {
        Last_.back() = File_;
    }
}

DotLines::DotLines(std::string& Text)
{
    std::string Out; // the text with its blanks added, once one is needed
    std::size_t Copied = 0;
    State In = State::Normal;
    int Depth = 0;
    bool LineStart = true;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        const char Next = I + 1 < Text.size() ? Text[I + 1] : '\0';
        const bool Start = LineStart;
        LineStart = false;
        if (C == '\n') {
            Feed(In != State::Quoted);
            LineStart = true;
            if (In == State::Line) In = State::Normal;
            continue;
        }
        switch (In) {
        case State::Normal:
            if (C == '"') In = State::Quoted;
            else if (C == '<') In = State::Html, Depth = 1;
            else if (C == '/' && Next == '*') In = State::Block, ++I;
            else if (C == '/' && Next == '/') In = State::Line;
            else if (C == '#') {
                In = State::Line;
                if (Start) {
                    Out.append(Text, Copied, I - Copied).push_back(' ');
                    Copied = I;
                }
            }
            break;
        case State::Quoted:
            if (C == '"') In = State::Normal;
            else if (C == '\\' && Next == '\n') Feed(true), ++I, LineStart = true;
            else if (C == '\\' && (Next == '"' || Next == '\\')) ++I;
            break;
        case State::Html:
            if (C == '<') ++Depth;
            else if (C == '>' && --Depth == 0) In = State::Normal;
            break;
        case State::Block:
            if (C == '*' && Next == '/') In = State::Normal, ++I;
            break;
        case State::Line: break;
        }
    }
    if (Copied == 0 && Out.empty()) return;
    Out.append(Text, Copied, std::string::npos);
    Text.swap(Out);
}

std::uint64_t DotLines::FileLine(std::uint64_t Line, bool First) const
{
    if (From_ == 0 || Line < From_) return Line;
    if (First) return Line == From_ ? From_ : FileLine(Line - 1) + 1;
    const std::uint64_t K = Line - From_;
    if (K < Last_.size()) return Last_[K];
    return Last_.back() + (K - (Last_.size() - 1));
}

} // namespace graphs::feed
