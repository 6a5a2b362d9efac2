#include "watch/LearnerTrace.hpp"

namespace graphs {

namespace {

bool Blank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v';
}

} // namespace

std::string CompactLine(std::string_view Line)
{
    std::string Out;
    bool Gap = false;
    for (char C : Line) {
        if (Blank(C)) {
            Gap = !Out.empty();
            continue;
        }
        if (Gap) Out += ' ';
        Gap = false;
        Out += C;
    }
    return Out;
}

LearnerTrace::LearnerTrace(std::string Path, std::string_view Text) : Path_(std::move(Path))
{
    std::size_t Number = 0;
    while (!Text.empty()) {
        std::size_t End = Text.find('\n');
        std::string_view Line = Text.substr(0, End);
        ++Number;
        std::string Compact = CompactLine(Line);
        if (!Compact.empty() && Compact.front() != '#') Lines_.push_back(Written{Number, std::move(Compact)});
        Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
    }
    FileLines_ = Number;
}

void LearnerTrace::Compare(std::string_view Line, const std::string& Why)
{
    ++RunLines_;
    if (!Problem_.empty()) return;
    std::string Expected = CompactLine(Line);
    std::string Reason = Why.empty() ? "" : std::string("  ") + Why + "\n";
    if (Next_ >= Lines_.size()) {
        Problem_ = Path_ + ":" + std::to_string(FileLines_ + 1) + ": expected '" + Expected + "', written nothing: the file ends here\n" + Reason;
        return;
    }
    const Written& Mine = Lines_[Next_++];
    if (Mine.Text != Expected)
        Problem_ = Path_ + ":" + std::to_string(Mine.Number) + ": expected '" + Expected + "', written '" + Mine.Text + "'\n" + Reason;
}

bool LearnerTrace::Agrees() const
{
    return Problem_.empty() && Next_ == Lines_.size();
}

std::string LearnerTrace::Report() const
{
    if (!Problem_.empty()) return Problem_;
    if (Next_ < Lines_.size()) {
        const Written& Extra = Lines_[Next_];
        return Path_ + ":" + std::to_string(Extra.Number) + ": expected nothing: the run's trace ends here, written '" + Extra.Text + "'\n";
    }
    return Path_ + ": every line agrees with the run's trace (" + std::to_string(RunLines_) + (RunLines_ == 1 ? " line)\n" : " lines)\n");
}

} // namespace graphs
