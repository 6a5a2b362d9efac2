#include "feed/ContentFormat.hpp"

#include "feed/FeedText.hpp"

#include <algorithm>
#include <cctype>

namespace graphs::feed {

namespace {

bool SameWord(std::string_view A, std::string_view Lower)
{
    return A.size() == Lower.size() && std::equal(A.begin(), A.end(), Lower.begin(), [](char X, char Y) {
               return std::tolower(static_cast<unsigned char>(X)) == Y;
           });
}

bool StartsWithWord(std::string_view Text, std::string_view Lower)
{
    return Text.size() >= Lower.size() && SameWord(Text.substr(0, Lower.size()), Lower);
}

// The lines of the start of a file, numbered from 1; the last is left out unless the start is
// the whole file, as it may be cut.
class HeadLines {
public:
    HeadLines(std::string_view Head, bool Whole) : Head_(Head), Whole_(Whole) {}
    bool Next(std::string_view& Line, std::uint64_t& Number)
    {
        if (At_ >= Head_.size()) return false;
        const std::size_t Feed = Head_.find('\n', At_);
        if (Feed == std::string_view::npos && !Whole_) return false;
        const std::size_t End = Feed == std::string_view::npos ? Head_.size() : Feed;
        Line = Head_.substr(At_, End - At_);
        At_ = End + 1;
        Number = ++Count_;
        return true;
    }

private:
    std::string_view Head_;
    bool Whole_;
    std::size_t At_ = 0;
    std::uint64_t Count_ = 0;
};

// The first line that Skip does not pass over: true with its fields (up to 5) and number.
template <typename SkipTest>
bool FirstLine(std::string_view Head, bool Whole, const SkipTest& Skip, std::string_view* F, std::size_t& Count, std::uint64_t& Number)
{
    HeadLines Lines(Head, Whole);
    for (std::string_view Line; Lines.Next(Line, Number);) {
        Count = SplitFields(Line, F, 5);
        if (Count > 0 && !Skip(F[0])) return true;
    }
    return false;
}

// A place in the start of a file, for the marks that need tokens: DOT's and GML's.
struct Cursor {
    std::string_view Text;
    std::size_t At = 0;
    std::uint64_t Line = 1;

    bool AtEnd() const { return At >= Text.size(); }
    char Peek(std::size_t Ahead = 0) const { return At + Ahead < Text.size() ? Text[At + Ahead] : '\0'; }
    void Step()
    {
        if (Text[At++] == '\n') ++Line;
    }
    void SkipLine()
    {
        while (!AtEnd() && Peek() != '\n') Step();
    }
    // Blanks and comments: none in XML, # to the end of the line in GML, and also // and /* */
    // in DOT.
    enum Comments { None, Shell, CStyle };
    void SkipSpace(Comments Kind)
    {
        while (!AtEnd()) {
            if (std::isspace(static_cast<unsigned char>(Peek()))) Step();
            else if ((Kind != None && Peek() == '#') || (Kind == CStyle && Peek() == '/' && Peek(1) == '/')) SkipLine();
            else if (Kind == CStyle && Peek() == '/' && Peek(1) == '*') {
                Step(), Step();
                while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) Step();
                if (!AtEnd()) Step(), Step();
            } else return;
        }
    }
    std::string_view Word()
    {
        const std::size_t Start = At;
        while (!AtEnd() && (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_' ||
                            static_cast<unsigned char>(Peek()) >= 0x80))
            Step();
        return Text.substr(Start, At - Start);
    }
    // A string in double quotes, backslash escapes passed over; false when it is not closed.
    bool Quoted(bool Escapes)
    {
        for (Step(); !AtEnd() && Peek() != '"'; Step())
            if (Escapes && Peek() == '\\' && At + 1 < Text.size()) Step();
        if (AtEnd()) return false;
        Step();
        return true;
    }
};

bool IsXml(std::string_view Head, Content& Seen)
{
    Cursor C{Head};
    C.SkipSpace(Cursor::None);
    const std::string_view Rest = Head.substr(C.At);
    if (!Rest.starts_with("<?xml") && !Rest.starts_with("<!--") && !StartsWithWord(Rest, "<!doctype") &&
        !(StartsWithWord(Rest, "<graphml") && (Rest.size() == 8 || std::isspace(static_cast<unsigned char>(Rest[8])) || Rest[8] == '>')))
        return false;
    Seen.What = Content::Kind::Known;
    Seen.Is = Format::Graphml;
    Seen.Mark = "<graphml>";
    // The root element: past the declaration, comments, processing instructions and a DOCTYPE.
    while (!C.AtEnd()) {
        C.SkipSpace(Cursor::None);
        const std::string_view Here = Head.substr(C.At);
        const std::string_view Close = Here.starts_with("<!--") ? "-->" : Here.starts_with("<?") ? "?>" : Here.starts_with("<!") ? ">" : "";
        if (Close.empty()) break;
        const std::size_t End = Here.find(Close);
        if (End == std::string_view::npos) return true;
        for (const std::size_t Stop = C.At + End + Close.size(); C.At < Stop;) C.Step();
    }
    if (C.Peek() != '<') return true;
    C.Step();
    const std::size_t Start = C.At;
    while (!C.AtEnd() && !std::isspace(static_cast<unsigned char>(C.Peek())) && C.Peek() != '>' && C.Peek() != '/') C.Step();
    std::string_view Root = Head.substr(Start, C.At - Start);
    if (const std::size_t Colon = Root.find(':'); Colon != std::string_view::npos) Root.remove_prefix(Colon + 1);
    Seen.Line = C.Line;
    if (Root != "graphml") {
        Seen.What = Content::Kind::OtherXml;
        std::string Mark(1, '<');
        Mark += Shown(Root);
        Mark += '>';
        Seen.Mark = std::move(Mark);
    }
    return true;
}

bool IsDot(std::string_view Head, Content& Seen)
{
    Cursor C{Head};
    C.SkipSpace(Cursor::CStyle);
    const std::uint64_t Line = C.Line;
    std::string_view Keyword = C.Word();
    if (SameWord(Keyword, "strict")) {
        C.SkipSpace(Cursor::CStyle);
        Keyword = C.Word();
    }
    if (!SameWord(Keyword, "graph") && !SameWord(Keyword, "digraph")) return false;
    C.SkipSpace(Cursor::CStyle);
    if (C.Peek() == '"') {
        if (!C.Quoted(true)) return false;
    } else if (C.Peek() == '<') {
        for (int Depth = 0; !C.AtEnd(); C.Step()) {
            Depth += C.Peek() == '<' ? 1 : C.Peek() == '>' ? -1 : 0;
            if (Depth == 0) break;
        }
        if (C.AtEnd()) return false;
        C.Step();
    } else {
        while (!C.AtEnd() && (std::isalnum(static_cast<unsigned char>(C.Peek())) || C.Peek() == '_' || C.Peek() == '.' ||
                              C.Peek() == '-' || static_cast<unsigned char>(C.Peek()) >= 0x80))
            C.Step();
    }
    C.SkipSpace(Cursor::CStyle);
    if (C.Peek() != '{') return false;
    Seen = {Content::Kind::Known, Format::Dot, Line, std::string(Keyword)};
    return true;
}

bool IsGml(std::string_view Head, Content& Seen)
{
    Cursor C{Head};
    for (int Pairs = 0; Pairs < 64; ++Pairs) {
        C.SkipSpace(Cursor::Shell);
        const std::uint64_t Line = C.Line;
        const std::string_view Key = C.Word();
        if (Key.empty() || !std::isalpha(static_cast<unsigned char>(Key[0]))) return false;
        C.SkipSpace(Cursor::Shell);
        if (C.Peek() == '[') {
            if (Key != "graph") return false;
            Seen = {Content::Kind::Known, Format::Gml, Line, "graph ["};
            return true;
        }
        if (C.Peek() == '"') {
            if (!C.Quoted(false)) return false;
        } else {
            const std::size_t Start = C.At;
            while (!C.AtEnd() && !std::isspace(static_cast<unsigned char>(C.Peek()))) C.Step();
            std::int32_t Unused = 0;
            if (C.At == Start || ReadWeight(Head.substr(Start, C.At - Start), WeightRule{1}, Unused) == WeightRead::NotNumber)
                return false;
        }
    }
    return false;
}

bool IsWhole(std::string_view Field)
{
    return !Field.empty() && std::all_of(Field.begin(), Field.end(), [](char C) { return C >= '0' && C <= '9'; });
}

bool IsLineFormat(std::string_view Head, bool Whole, Content& Seen)
{
    std::string_view F[5];
    std::size_t Count = 0;
    std::uint64_t Line = 0;
    if (FirstLine(Head, Whole, [](std::string_view First) { return First[0] == '%'; }, F, Count, Line) &&
        (SameWord(F[0], "*vertices") || SameWord(F[0], "*network"))) {
        Seen = {Content::Kind::Known, Format::Pajek, Line, std::string(F[0])};
        return true;
    }
    if (FirstLine(Head, Whole, [](std::string_view First) { return First == "c"; }, F, Count, Line) && F[0] == "p" && Count == 4) {
        Seen = {Content::Kind::Known, Format::Dimacs, Line, "p " + Shown(F[1])};
        return true;
    }
    HeadLines Lines(Head, Whole);
    int Counts = 0;
    for (std::string_view Text; Counts < 2 && Lines.Next(Text, Line);) {
        Count = SplitFields(Text, F, 2);
        if (Count == 0) continue;
        if (Count != 1 || !IsWhole(F[0])) return false;
        ++Counts;
    }
    if (Counts < 2) return false;
    Seen = {Content::Kind::Known, Format::Course, 1, "its first two lines are counts alone"};
    return true;
}

} // namespace

Content ContentOf(std::string_view Head, bool Whole)
{
    Content Seen;
    if (Whole && Head.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos) {
        Seen.What = Content::Kind::Empty;
        return Seen;
    }
    if (StartsWithWord(Head, "%%matrixmarket")) {
        Seen = {Content::Kind::Known, Format::Mtx, 1, "%%MatrixMarket"};
        return Seen;
    }
    if (IsXml(Head, Seen) || IsLineFormat(Head, Whole, Seen) || IsDot(Head, Seen) || IsGml(Head, Seen)) return Seen;
    return Content{};
}

std::string_view FormatTitle(Format F)
{
    switch (F) {
    case Format::Edges: return "an edge list";
    case Format::Course: return "a course file";
    case Format::Dimacs: return "DIMACS";
    case Format::Mtx: return "Matrix Market";
    case Format::Dot: return "DOT";
    case Format::Graphml: return "GraphML";
    case Format::Gml: return "GML";
    case Format::Pajek: return "Pajek";
    }
    return "an edge list";
}

bool ChooseFormat(const Options& Opt, const Content& Seen, Format& Kind, std::string& Problem)
{
    const std::string Line = std::to_string(Seen.Line) + ": ";
    if (Seen.What == Content::Kind::OtherXml) {
        Problem = Line + "an XML file whose root element is " + Seen.Mark + ", not <graphml>: graphfeed reads GraphML";
        return false;
    }
    Kind = Opt.Hinted() ? Opt.Kind : Format::Edges;
    if (Seen.What != Content::Kind::Known) return true;
    if (Opt.Hinted() && Opt.Kind != Seen.Is) {
        const std::string Hint = Opt.KindGiven ? "--format says " + std::string(FormatName(Opt.Kind))
                                               : "its name ends in " + Shown(Opt.Ending) + ", which says " +
                                                     std::string(FormatTitle(Opt.Kind));
        Problem = Line + "the file is " + std::string(FormatTitle(Seen.Is)) + " (" + Seen.Mark + "), but " + Hint +
                  " (--format " + std::string(FormatName(Seen.Is)) + " reads it)";
        return false;
    }
    Kind = Seen.Is;
    return true;
}

} // namespace graphs::feed
