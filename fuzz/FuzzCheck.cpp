#include "FuzzCheck.hpp"

#include "Certificates.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <unordered_set>
#include <vector>

namespace graphs::fuzz {

namespace {

constexpr std::int32_t Marker = InfinityMarker;

// ---- the input, cut as the console cuts it -----------------------------------------------------

struct InputToken {
    std::size_t Begin;
    std::size_t End;
    bool Number;
    std::int32_t Value;
};

constexpr bool IsSpace(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f';
}

// A token is a number when it is an optional sign and at least one digit, with a value that
// fits in 32 signed bits.
void ReadNumber(std::string_view Text, InputToken& T)
{
    T.Number = false;
    std::size_t I = 0;
    bool Negative = false;
    if (!Text.empty() && (Text[0] == '-' || Text[0] == '+')) {
        Negative = Text[0] == '-';
        I = 1;
    }
    if (I == Text.size()) return;
    std::uint64_t Magnitude = 0;
    for (; I < Text.size(); ++I) {
        if (Text[I] < '0' || Text[I] > '9') return;
        Magnitude = std::min<std::uint64_t>(Magnitude * 10 + static_cast<std::uint64_t>(Text[I] - '0'), 1ull << 32);
    }
    if (Magnitude > (Negative ? 2147483648ull : 2147483647ull)) return;
    T.Number = true;
    T.Value = static_cast<std::int32_t>(Negative ? -static_cast<std::int64_t>(Magnitude) : static_cast<std::int64_t>(Magnitude));
}

std::vector<InputToken> CutTokens(std::string_view Input)
{
    std::vector<InputToken> Tokens;
    std::size_t Pos = 0;
    for (;;) {
        while (Pos < Input.size() && IsSpace(Input[Pos])) ++Pos;
        if (Pos == Input.size()) return Tokens;
        InputToken T{Pos, Pos, false, 0};
        while (T.End < Input.size() && !IsSpace(Input[T.End])) ++T.End;
        ReadNumber(Input.substr(T.Begin, T.End - T.Begin), T);
        Tokens.push_back(T);
        Pos = T.End;
    }
}

// ---- the dialogue the input must produce --------------------------------------------------------

struct Link {
    std::int32_t V;
    std::int32_t W;
    bool operator==(const Link&) const = default;
};

struct EdgeRecord {
    std::int32_t S;
    std::int32_t Des;
    std::int32_t W;
};

struct Dialogue {
    std::string Out;              // every prompt, up to the source question if there is one
    std::string Err;              // every message
    bool Ended = false;           // the input ended before the last question was answered
    bool SourceInRange = true;
    std::int32_t Source = -1;
    std::int32_t NoOfV = 0;
    bool Directed = true;
    std::vector<std::vector<Link>> Adj;
    std::vector<EdgeRecord> Edges;
};

Dialogue ExpectDialogue(const ProgramForm& Form, const std::vector<InputToken>& Tokens)
{
    Dialogue D;
    std::size_t Next = 0;
    // One question: the prompt, then the next token; asked again while the token is no number.
    auto Answer = [&](std::string_view Prompt, std::int32_t& Value) {
        for (;;) {
            D.Out += Prompt;
            if (Next == Tokens.size()) {
                D.Err += "\nThe input ended before this question was answered.\n";
                D.Ended = true;
                return false;
            }
            const InputToken& T = Tokens[Next++];
            if (T.Number) {
                Value = T.Value;
                return true;
            }
            D.Err += "\nA whole number from -2147483648 to 2147483647 is expected, try again!";
        }
    };

    std::int32_t NoOfE = 0, Dir = 0, Wt = 0;
    if (!Answer("How many vertices: ", D.NoOfV)) return D;
    D.Out += "Automatic numbering - ";
    for (std::int32_t I = 0; I < D.NoOfV; ++I) D.Out += std::to_string(I) + " ";
    D.Adj.resize(static_cast<std::size_t>(std::max(D.NoOfV, 0)));
    if (!Answer("How many edges: ", NoOfE) || !Answer("Directed(1) or Undirected(0): ", Dir)
        || !Answer("Weighted(1) or Unweighted(0): ", Wt))
        return D;
    D.Directed = Dir != 0;

    // An adjacency list refuses a neighbour that it holds already.
    std::unordered_set<std::uint64_t> Links;
    auto Insert = [&](std::int32_t S, std::int32_t Des, std::int32_t W) {
        auto Key = (std::uint64_t{static_cast<std::uint32_t>(S)} << 32) | static_cast<std::uint32_t>(Des);
        if (!Links.insert(Key).second) return false;
        D.Adj[static_cast<std::size_t>(S)].push_back({Des, W});
        return true;
    };
    std::int32_t I = 0;
    while (I < NoOfE) {
        std::int32_t S = 0, Des = 0, W = 0;
        D.Out += "\nEdge " + std::to_string(I + 1) + (Dir != 0 ? " " : ": ");
        if (!Answer(Dir != 0 ? "\nEnter Source: " : "\nEnter first Vertex: ", S)) return D;
        if (!Answer(Dir != 0 ? "\nEnter destination: " : "\nEnter second Vertex: ", Des)) return D;
        if (S < 0 || S >= D.NoOfV || Des < 0 || Des >= D.NoOfV) {
            D.Err += "\nInvalid Source or Destination try again!";
            continue;
        }
        if (Wt != 0 && !Answer("\nEnter weight: ", W)) return D;
        bool Added = Insert(S, Des, W);
        if (Dir == 0) Added = Insert(Des, S, W) && Added;
        if (!Added) {
            D.Err += "\nError making adjacency list.";
            continue;
        }
        D.Edges.push_back({S, Des, W});
        ++I;
    }
    if (Form.AsksSource) {
        if (!Answer("Enter the source node index: ", D.Source)) return D;
        D.SourceInRange = D.Source >= 0 && D.Source < D.NoOfV;
    }
    return D;
}

// ---- reading the listing ------------------------------------------------------------------------

// Bytes shown in a message: printable ones as they are, the others escaped.
std::string Shown(std::string_view Bytes)
{
    std::string Text = "\"";
    for (char C : Bytes.substr(0, 80)) {
        auto U = static_cast<unsigned char>(C);
        if (C == '\n') Text += "\\n";
        else if (C == '"' || C == '\\') Text += std::string("\\") + C;
        else if (U < 0x20 || U >= 0x7f) {
            char Hex[8];
            std::snprintf(Hex, sizeof Hex, "\\x%02x", U);
            Text += Hex;
        } else Text += C;
    }
    return Text + (Bytes.size() > 80 ? "\"..." : "\"");
}

std::string Mismatch(std::string_view What, std::string_view Got, std::string_view Expected)
{
    std::size_t At = 0;
    while (At < Got.size() && At < Expected.size() && Got[At] == Expected[At]) ++At;
    std::size_t From = At > 40 ? At - 40 : 0;
    return std::string(What) + " differs at byte " + std::to_string(At) + ": got " + Shown(Got.substr(From))
        + ", expected " + Shown(Expected.substr(From));
}

class Reader {
public:
    explicit Reader(std::string_view Text) : Text_(Text) {}
    bool AtEnd() const { return Text_.empty(); }
    std::string_view Rest() const { return Text_; }

    bool Take(std::string_view Bytes)
    {
        if (!Text_.starts_with(Bytes)) return false;
        Text_.remove_prefix(Bytes.size());
        return true;
    }

    bool TakeChar(char& C)
    {
        if (Text_.empty()) return false;
        C = Text_[0];
        Text_.remove_prefix(1);
        return true;
    }

    // "%d": a minus sign when negative, digits without leading zeros, within 32 signed bits.
    bool TakeInt(std::int32_t& Value)
    {
        std::size_t I = Text_.starts_with('-') ? 1 : 0;
        std::size_t First = I;
        std::int64_t Magnitude = 0;
        while (I < Text_.size() && Text_[I] >= '0' && Text_[I] <= '9' && I - First < 11) {
            Magnitude = Magnitude * 10 + (Text_[I] - '0');
            ++I;
        }
        std::size_t Digits = I - First;
        if (Digits == 0 || Digits > 10 || (Text_[First] == '0' && (Digits > 1 || First == 1))) return false;
        std::int64_t Signed = First == 1 ? -Magnitude : Magnitude;
        if (Signed < INT32_MIN || Signed > INT32_MAX) return false;
        Value = static_cast<std::int32_t>(Signed);
        Text_.remove_prefix(I);
        return true;
    }

    // "Lead%d" with the number Expected.
    bool TakeNumbered(std::string_view Lead, std::int32_t Expected)
    {
        std::int32_t Got = 0;
        return Take(Lead) && TakeInt(Got) && Got == Expected;
    }

private:
    std::string_view Text_;
};

using check::Cat;

std::string Problem(std::string What, const Reader& R)
{
    return What + " at " + Shown(R.Rest());
}

// Discovery and finish times: 1 .. 2N, each once, spans nested, and every neighbour of a vertex
// discovered before that vertex finishes.
std::string CheckTimes(const Dialogue& D, const std::vector<std::int32_t>& Found, const std::vector<std::int32_t>& Done)
{
    auto N = static_cast<std::int64_t>(Found.size());
    std::vector<std::int64_t> Stamp(static_cast<std::size_t>(2 * N + 1), -1); // vertex, or -2 - vertex for a finish
    for (std::int64_t V = 0; V < N; ++V) {
        std::int64_t Times[2] = {Found[static_cast<std::size_t>(V)], Done[static_cast<std::size_t>(V)]};
        if (Times[0] >= Times[1]) return Cat({"V", std::to_string(V), " finishes before it is discovered"});
        for (int K = 0; K < 2; ++K) {
            if (Times[K] < 1 || Times[K] > 2 * N) return Cat({"V", std::to_string(V), " has the time ", std::to_string(Times[K]), ", outside 1 .. 2 x NoOfV"});
            std::int64_t& Slot = Stamp[static_cast<std::size_t>(Times[K])];
            if (Slot != -1) return Cat({"the time ", std::to_string(Times[K]), " is used twice"});
            Slot = K == 0 ? V : -2 - V;
        }
    }
    std::vector<std::int64_t> Open;
    for (std::int64_t T = 1; T <= 2 * N; ++T) {
        std::int64_t Slot = Stamp[static_cast<std::size_t>(T)];
        if (Slot >= 0) {
            Open.push_back(Slot);
        } else {
            if (Open.empty() || Open.back() != -2 - Slot) return Cat({"the span of V", std::to_string(-2 - Slot), " is not nested in the others"});
            Open.pop_back();
        }
    }
    for (std::size_t U = 0; U < D.Adj.size(); ++U)
        for (const Link& L : D.Adj[U])
            if (Found[static_cast<std::size_t>(L.V)] > Done[U])
                return Cat({"V", std::to_string(U), " finishes before its neighbour V", std::to_string(L.V), " is discovered"});
    return {};
}

// The arcs that a search follows: every adjacency entry, from its list's vertex.
std::vector<check::Arc> AdjacencyArcs(const Dialogue& D)
{
    std::vector<check::Arc> Arcs;
    for (std::size_t U = 0; U < D.Adj.size(); ++U)
        for (const Link& L : D.Adj[U]) Arcs.push_back({static_cast<std::int32_t>(U), L.V, L.W});
    return Arcs;
}

// The edges as entered, the arcs that relaxpaths relaxes.
std::vector<check::Arc> EnteredArcs(const Dialogue& D)
{
    std::vector<check::Arc> Arcs;
    for (const EdgeRecord& E : D.Edges) Arcs.push_back({E.S, E.Des, E.W});
    return Arcs;
}

std::string CertifyResults(const ProgramForm& Form, const Dialogue& D, const std::vector<std::int32_t>& Dist,
    const std::vector<char>& Colours)
{
    switch (Form.Certified) {
    case Results::Unchecked:
        return {};
    case Results::Depths: {
        std::vector<bool> Reached;
        for (char C : Colours) Reached.push_back(C != 'W');
        return check::CertifyDepths(AdjacencyArcs(D), D.Source, Dist, Reached);
    }
    case Results::DistancesIfNonNegative: {
        std::vector<check::Arc> Arcs = AdjacencyArcs(D);
        for (const check::Arc& A : Arcs)
            if (A.W < 0) return {};
        return check::CertifyDistances(Arcs, D.Source, Dist);
    }
    case Results::DistancesOrCycle:
        if (check::HasNegativeCycle(D.NoOfV, EnteredArcs(D))) return "a listing, but the graph has a negative cycle";
        return check::CertifyDistances(EnteredArcs(D), D.Source, Dist);
    }
    return {};
}

std::string CheckListing(const ProgramForm& Form, const Dialogue& D, std::string_view Listing)
{
    Reader R(Listing);
    std::int32_t N = std::max(D.NoOfV, 0);
    std::vector<std::int32_t> Found(static_cast<std::size_t>(N)), Done(static_cast<std::size_t>(N));
    std::vector<char> Colours(static_cast<std::size_t>(N));
    for (std::int32_t I = 0; I < N; ++I) {
        std::string Block = "block of V" + std::to_string(I);
        std::int32_t Dist = 0, Finish = 0;
        if (!R.TakeNumbered("\nV", I)) return Problem("no " + Block, R);
        if (!R.TakeNumbered("\nD(V", I) || !R.Take(") = ") || !R.TakeInt(Dist)) return Problem("no D line in the " + Block, R);
        if (Form.Vertices == VertexForm::Timed && (!R.TakeNumbered("\nF(V", I) || !R.Take(") = ") || !R.TakeInt(Finish)))
            return Problem("no F line in the " + Block, R);
        char Colour = 0;
        if (Form.Vertices != VertexForm::Builder) {
            if (!R.Take("\nColor = '") || !R.TakeChar(Colour) || !R.Take("'")) return Problem("no colour line in the " + Block, R);
            if (Form.Colours.find(Colour) == std::string_view::npos) return Block + " shows the colour '" + Colour + "'";
        }
        if (!R.TakeNumbered("\nAdj(V", I) || !R.Take(") = ")) return Problem("no adjacency line in the " + Block, R);
        std::vector<Link> Neighbours;
        while (!R.Take("\n")) {
            Link L{0, 0};
            if (!R.Take(" V") || !R.TakeInt(L.V) || !R.Take(" ")) return Problem("a bad neighbour in the " + Block, R);
            if (L.V < 0 || L.V >= N) return Block + " lists V" + std::to_string(L.V) + ", not below NoOfV " + std::to_string(N);
            if (Form.Vertices == VertexForm::Weighted && (!R.Take("(W = ") || !R.TakeInt(L.W) || !R.Take(")")))
                return Problem("a neighbour without its weight in the " + Block, R);
            Neighbours.push_back(L);
        }
        std::vector<Link> Expected = D.Adj[static_cast<std::size_t>(I)];
        if (Form.Vertices != VertexForm::Weighted)
            for (Link& L : Expected) L.W = 0;
        if (Neighbours != Expected) return Block + " lists other neighbours than the dialogue entered";

        if (Form.Vertices == VertexForm::Builder && Dist != 0) return Block + " shows D " + std::to_string(Dist) + ", not 0";
        if (Form.ShowsDepths) {
            if ((Colour == 'W') != (Dist == Marker)) return Block + " shows depth " + std::to_string(Dist) + " with colour '" + Colour + "'";
            if (Colour != 'W' && (Dist < 0 || Dist >= N)) return Block + " shows depth " + std::to_string(Dist) + ", outside 0 .. NoOfV - 1";
            if (I == D.Source && Dist != 0) return Block + " is the source but shows depth " + std::to_string(Dist);
        }
        Found[static_cast<std::size_t>(I)] = Dist;
        Done[static_cast<std::size_t>(I)] = Finish;
        Colours[static_cast<std::size_t>(I)] = Colour;
    }
    if (Form.Vertices == VertexForm::Timed) {
        std::string Wrong = CheckTimes(D, Found, Done);
        if (!Wrong.empty()) return Wrong;
    }
    if (Form.ListsEdges) {
        for (std::size_t K = 0; K < D.Edges.size(); ++K) {
            const EdgeRecord& E = D.Edges[K];
            std::string Block = "block of edge " + std::to_string(K + 1);
            std::int32_t S = 0, Des = 0, W = 0;
            if (!R.Take("\nSource : V") || !R.TakeInt(S) || !R.Take("\nDestination : V") || !R.TakeInt(Des)
                || !R.Take("\nWeight : ") || !R.TakeInt(W) || !R.Take("\n"))
                return Problem("no " + Block, R);
            if (S < 0 || S >= N || Des < 0 || Des >= N) return Block + " names a vertex not below NoOfV";
            if (S != E.S || Des != E.Des || W != E.W) return Block + " is not the edge accepted";
        }
    }
    if (!R.AtEnd()) return Problem("bytes after the listing", R);
    return CertifyResults(Form, D, Found, Colours);
}

// ---- the watched run ----------------------------------------------------------------------------

// A number written as "%d" at the start of Text, in 64 bits; the digits taken are dropped.
bool TakeNumber(std::string_view& Text, std::int64_t& Value)
{
    std::size_t I = Text.starts_with('-') ? 1 : 0;
    std::size_t First = I;
    Value = 0;
    while (I < Text.size() && Text[I] >= '0' && Text[I] <= '9' && I - First < 19) Value = Value * 10 + (Text[I++] - '0');
    if (I == First) return false;
    if (First == 1) Value = -Value;
    Text.remove_prefix(I);
    return true;
}

// The trace as it is written: whole lines, every "V%d" a vertex of the graph, every "time %d"
// within 1 .. 2 x NoOfV, every depth reached below NoOfV; the negative-cycle line kept.
class TraceLines final : public ByteSink {
public:
    TraceLines(const ProgramForm& Form, std::int32_t Vertices) : Form_(Form), N_(std::max(Vertices, 0)) {}

    void Write(const char* Data, std::size_t Size) override
    {
        std::string_view Bytes(Data, Size);
        while (!Bytes.empty() && Problem.empty()) {
            std::size_t End = Bytes.find('\n');
            if (End == std::string_view::npos) {
                Open_.append(Bytes);
                return;
            }
            if (Open_.empty()) {
                Check(Bytes.substr(0, End));
            } else {
                Open_.append(Bytes.substr(0, End));
                Check(Open_);
                Open_.clear();
            }
            Bytes.remove_prefix(End + 1);
        }
    }

    // The first fault, or "" after the last line; a line left open counts as one.
    std::string Finished() const
    {
        if (!Problem.empty()) return Problem;
        return Open_.empty() ? "" : "the trace ends in the middle of a line: " + Shown(Open_);
    }

    std::string Problem;
    std::string CycleLine; // "negative cycle: ..." if there was one
    bool Empty = true;

private:
    void Fail(const std::string& What, std::string_view Line)
    {
        if (Problem.empty()) Problem = "the trace " + What + " in " + Shown(Line);
    }

    void Check(std::string_view Line)
    {
        Empty = false;
        if (Line.starts_with("negative cycle: ")) CycleLine = Line;
        for (std::size_t At = Line.find('V'); At != std::string_view::npos; At = Line.find('V', At + 1)) {
            std::string_view Rest = Line.substr(At + 1);
            std::int64_t V = 0;
            if (!TakeNumber(Rest, V)) continue;
            if (V < 0 || V >= N_) return Fail("names V" + std::to_string(V) + ", not a vertex", Line);
        }
        std::string_view Rest = Line;
        std::int64_t Value = 0;
        if (Form_.Vertices == VertexForm::Timed) {
            if (!Rest.starts_with("time ")) return;
            Rest.remove_prefix(5);
            if (!TakeNumber(Rest, Value) || Value < 1 || Value > 2 * std::int64_t{N_}) return Fail("gives a time outside 1 .. 2 x NoOfV", Line);
        }
        if (Form_.ShowsDepths && Rest.starts_with("  reach V")) {
            std::size_t D = Rest.find(": D ");
            if (D == std::string_view::npos) return Fail("has a reach line without a depth", Line);
            Rest.remove_prefix(D + 4);
            if (!TakeNumber(Rest, Value) || Value < 1 || Value >= N_) return Fail("gives a depth outside 1 .. NoOfV - 1", Line);
        }
    }

    const ProgramForm& Form_;
    std::int64_t N_;
    std::string Open_;
};

// The cycle of the line "negative cycle: V1 -> V2 -> V1, weight -2": entered edges, closed, of
// the weight given, which is negative.
std::string CheckCycleLine(const Dialogue& D, std::string_view Line)
{
    if (Line.empty()) return "a negative cycle reported, but the trace names none";
    std::string_view Rest = Line.substr(std::string_view("negative cycle: ").size());
    std::vector<std::int64_t> Around;
    for (;;) {
        std::int64_t V = 0;
        if (!Rest.starts_with('V')) return "the cycle line does not list vertices: " + Shown(Line);
        Rest.remove_prefix(1);
        if (!TakeNumber(Rest, V)) return "the cycle line does not list vertices: " + Shown(Line);
        Around.push_back(V);
        if (Rest.starts_with(" -> ")) {
            Rest.remove_prefix(4);
            continue;
        }
        break;
    }
    std::int64_t Weight = 0;
    if (!Rest.starts_with(", weight ")) return "the cycle line has no weight: " + Shown(Line);
    Rest.remove_prefix(9);
    if (!TakeNumber(Rest, Weight) || !Rest.empty()) return "the cycle line has no weight: " + Shown(Line);
    if (Around.size() < 2 || Around.front() != Around.back()) return "the cycle line does not close: " + Shown(Line);
    std::int64_t Sum = 0;
    for (std::size_t I = 0; I + 1 < Around.size(); ++I) {
        const EdgeRecord* Found = nullptr;
        for (const EdgeRecord& E : D.Edges)
            if (E.S == Around[I] && E.Des == Around[I + 1]) Found = &E;
        if (Found == nullptr) return "the cycle line goes along an edge not entered: " + Shown(Line);
        Sum += Found->W;
    }
    if (Sum != Weight) return "the cycle line gives the weight " + std::to_string(Weight) + ", its edges weigh " + std::to_string(Sum);
    if (Weight >= 0) return "the cycle line gives a weight that is not negative: " + Shown(Line);
    return {};
}

// The value after Lead in the listing's block of V: "\nD(V%d) = " or "\nF(V%d) = ", looked for
// from From on (the blocks come in order, so a caller going through them in order goes through the
// listing once), which is moved past it.
bool ListedValue(std::string_view Listing, std::size_t& From, std::string_view Lead, std::int32_t V, std::int32_t& Value)
{
    std::string Key = std::string(Lead) + std::to_string(V) + ") = ";
    std::size_t At = Listing.find(Key, From);
    if (At == std::string_view::npos) return false;
    From = At + Key.size();
    Reader R(Listing.substr(From));
    return R.TakeInt(Value);
}

// The picture: a node line for each vertex in order, labelled with the listing's results (none
// when there is no listing), then an edge line for each edge accepted, in order; red exactly on
// the cycle's edges.
std::string CheckPicture(const ProgramForm& Form, const Dialogue& D, bool Directed, std::string_view Listing,
    std::string_view Cycle, std::string_view Picture)
{
    std::vector<std::string_view> Lines;
    for (std::size_t Start = 0; Start < Picture.size();) {
        std::size_t End = Picture.find('\n', Start);
        if (End == std::string_view::npos) return "the picture ends in the middle of a line";
        Lines.push_back(Picture.substr(Start, End - Start));
        Start = End + 1;
    }
    std::string Head = std::string(Directed ? "digraph \"" : "graph \"") + std::string(Form.Name) + "\" {";
    if (Lines.empty() || Lines.front() != Head) return "the picture does not begin with " + Head;
    if (Lines.back() != "}") return "the picture does not end with }";
    std::size_t I = 1;
    while (I + 1 < Lines.size() && !Lines[I].starts_with("  V")) ++I;
    std::int32_t N = std::max(D.NoOfV, 0);
    std::size_t Read = 0; // where the listing is read
    for (std::int32_t V = 0; V < N; ++V, ++I) {
        std::string Name = "V" + std::to_string(V);
        if (I >= Lines.size() || !Lines[I].starts_with("  " + Name + " [label=\"" + Name)) return "no node line for " + Name + " in the picture";
        if (Form.Vertices == VertexForm::Builder || Listing.empty()) continue;
        std::string Label = Name;
        for (auto [Lead, Shown] : {std::pair{"\nD(V", "\\nD = "}, std::pair{"\nF(V", "\\nF = "}}) {
            if (Shown[2] == 'F' && Form.Vertices != VertexForm::Timed) continue;
            std::int32_t Value = 0;
            if (!ListedValue(Listing, Read, Lead, V, Value)) return "no listed value for " + Name;
            Label += std::string(Shown) + (Value == Marker ? std::string("\u221e") : std::to_string(Value));
        }
        if (!Lines[I].starts_with("  " + Name + " [label=\"" + Label + "\"")) return "the picture labels " + Name + " otherwise than the listing: " + Shown(Lines[I]);
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> Red;
    for (const EdgeRecord& E : D.Edges) {
        std::string Line = "  V" + std::to_string(E.S) + (Directed ? " -> V" : " -- V") + std::to_string(E.Des);
        if (I >= Lines.size() || !Lines[I].starts_with(Line)) return "no edge line for" + Line + " in the picture";
        // color=red itself, not fontcolor=red.
        if (Lines[I].find(" color=red") != std::string_view::npos || Lines[I].find("[color=red") != std::string_view::npos)
            Red.push_back({E.S, E.Des});
        ++I;
    }
    if (I + 1 != Lines.size()) return "lines after the edges in the picture: " + Shown(Lines[I]);
    // The red edges are those of the cycle line, each once.
    std::vector<std::pair<std::int64_t, std::int64_t>> Expected;
    std::string_view Rest = Cycle.empty() ? Cycle : Cycle.substr(std::string_view("negative cycle: V").size());
    std::int64_t From = 0, To = 0;
    if (!Rest.empty() && TakeNumber(Rest, From)) {
        while (Rest.starts_with(" -> V")) {
            Rest.remove_prefix(5);
            if (!TakeNumber(Rest, To)) break;
            Expected.push_back({From, To});
            From = To;
        }
    }
    std::sort(Red.begin(), Red.end());
    std::sort(Expected.begin(), Expected.end());
    if (Red != Expected) return "the picture's red edges are not the cycle's";
    return {};
}

} // namespace

Transcript RunWatched(const ProgramRow& Row, std::string_view Input, ByteSink& Trace, ByteSink& Picture)
{
    StringSource In(Input);
    StringSink Out;
    StringSink Err;
    Transcript Result;
    {
        auto Steps = std::make_unique<WriteBlock>(Trace);
        auto Io = std::make_unique<Console>(In, Out, Err);
        Io->SetTrace(Steps.get());
        RunOptions Options;
        Options.Dot = &Picture;
        Result.Status = RunProgram(Row, *Io, Options);
        Io->Flush();
    }
    Result.Out = std::move(Out.Text);
    Result.Err = std::move(Err.Text);
    return Result;
}

namespace {

// The watched run (its streams and status in Watched, its trace already through Trace) against
// Plain.
std::string CheckWatchedParts(const ProgramForm& Form, const Dialogue& D, const Transcript& Plain, const Transcript& Watched,
    const TraceLines& Trace, std::string_view Picture)
{
    if (Watched.Status != Plain.Status) return "watched, the run ends with another status";
    if (Watched.Out != Plain.Out) return Mismatch("watched, standard output", Watched.Out, Plain.Out);
    if (Watched.Err != Plain.Err) return Mismatch("watched, standard error", Watched.Err, Plain.Err);
    if (std::string Wrong = Trace.Finished(); !Wrong.empty()) return Wrong;

    // How far the run went: the picture comes after a listing or a negative-cycle report.
    bool Cycle = Form.MayFindNegativeCycle && Plain.Err.ends_with("\nNegative cycle in the graph!") && Plain.Status == 0;
    std::size_t Header = Plain.Out.rfind(Form.Header);
    bool Listed = Plain.Status == 0 && Header != std::string::npos;
    if (!Cycle && !Listed) return Picture.empty() ? "" : "a picture without a listing";
    if (Cycle) {
        if (std::string Wrong = CheckCycleLine(D, Trace.CycleLine); !Wrong.empty()) return Wrong;
    } else if (!Trace.CycleLine.empty()) {
        return "a negative cycle in the trace, but none reported";
    }
    // Every search writes its start, timewalk a line for each vertex; netdump writes only what
    // the dialogue was given.
    if (Trace.Empty && (Form.AsksSource || (Form.Vertices == VertexForm::Timed && D.NoOfV > 0))) return "no trace of a run that went through";
    std::string_view Listing = Listed ? std::string_view(Plain.Out).substr(Header + Form.Header.size()) : std::string_view();
    return CheckPicture(Form, D, D.Directed, Listing, Cycle ? Trace.CycleLine : std::string(), Picture);
}

} // namespace

std::string CheckWatched(const ProgramRow& Row, std::string_view Input, const Transcript& Plain)
{
    const ProgramForm& Form = *FindForm(Row.Name);
    Dialogue D = ExpectDialogue(Form, CutTokens(Input));
    TraceLines Trace(Form, D.NoOfV);
    StringSink Picture;
    Transcript Watched = RunWatched(Row, Input, Trace, Picture);
    return CheckWatchedParts(Form, D, Plain, Watched, Trace, Picture.Text);
}

std::string CheckWatchedRun(const ProgramForm& Form, std::string_view Input, const Transcript& Plain, const Transcript& Watched,
    std::string_view Trace, std::string_view Picture)
{
    Dialogue D = ExpectDialogue(Form, CutTokens(Input));
    TraceLines Lines(Form, D.NoOfV);
    Lines.Write(Trace.data(), Trace.size());
    return CheckWatchedParts(Form, D, Plain, Watched, Lines, Picture);
}

const ProgramForm* FindForm(std::string_view Name)
{
    static constexpr const ProgramForm* Forms[] = {&NetdumpForm, &HeappathsForm, &LevelwalkForm, &RelaxpathsForm, &TimewalkForm};
    for (const ProgramForm* Form : Forms)
        if (Form->Name == Name) return Form;
    return nullptr;
}

std::string CapVertexCount(std::string_view Input)
{
    for (const InputToken& T : CutTokens(Input)) {
        if (!T.Number) continue;
        if (T.Value <= VertexCap) break;
        std::string Capped(Input.substr(0, T.Begin));
        Capped += std::to_string(T.Value % VertexCap);
        Capped += Input.substr(T.End);
        return Capped;
    }
    return std::string(Input);
}

std::string CheckRun(const ProgramForm& Form, std::string_view Input, const Transcript& Run)
{
    if (Run.Status != 0 && Run.Status != 1) return "exit status " + std::to_string(Run.Status);
    Dialogue D = ExpectDialogue(Form, CutTokens(Input));
    std::string_view Out = Run.Out;
    std::string_view Err = Run.Err;
    if (D.Ended || !D.SourceInRange) {
        // Nothing follows the last question: no header, no message of the program's own.
        if (Run.Status != 1) return D.Ended ? "status 0 after an incomplete dialogue" : "status 0 after a source index out of range";
        if (Out != D.Out) return Mismatch("standard output", Out, D.Out);
        if (Err != D.Err) return Mismatch("standard error", Err, D.Err);
        return {};
    }
    if (!Out.starts_with(D.Out)) return Mismatch("the dialogue", Out, D.Out);
    if (!Err.starts_with(D.Err)) return Mismatch("the dialogue's messages", Err, D.Err);
    Out.remove_prefix(D.Out.size());
    Err.remove_prefix(D.Err.size());
    if (Form.MayFindNegativeCycle && Err == "\nNegative cycle in the graph!") {
        if (Run.Status != 0) return "status 1 after a negative-cycle report";
        if (!Out.empty()) return "a listing after a negative-cycle report";
        if (!check::HasNegativeCycle(D.NoOfV, EnteredArcs(D))) return "a negative cycle reported, but the graph has none";
        return {};
    }
    if (!Err.empty()) return "a message after the dialogue: " + Shown(Err);
    if (Run.Status != 0) return "status 1 after a complete dialogue";
    if (!Out.starts_with(Form.Header)) return "no header after the complete dialogue, but " + Shown(Out);
    Out.remove_prefix(Form.Header.size());
    return CheckListing(Form, D, Out);
}

int RunFuzzInput(const ProgramRow& Row, const std::uint8_t* Data, std::size_t Size)
{
    const ProgramForm& Form = *FindForm(Row.Name);
    std::string Input = CapVertexCount(std::string_view(reinterpret_cast<const char*>(Data), Size));
    Transcript Whole = RunOnText(Row, Input);
    Transcript Bytewise = RunOnText(Row, Input, 1);
    std::string Wrong;
    if (Whole.Status != Bytewise.Status) Wrong = "read a byte at a time, the run ends with another status";
    else if (Whole.Out != Bytewise.Out) Wrong = Mismatch("read a byte at a time, standard output", Bytewise.Out, Whole.Out);
    else if (Whole.Err != Bytewise.Err) Wrong = Mismatch("read a byte at a time, standard error", Bytewise.Err, Whole.Err);
    else Wrong = CheckRun(Form, Input, Whole);
    if (Wrong.empty()) Wrong = CheckWatched(Row, Input, Whole);
    if (!Wrong.empty()) {
        std::fprintf(stderr, "\n%.*s: %s\n", static_cast<int>(Form.Name.size()), Form.Name.data(), Wrong.c_str());
        std::abort();
    }
    return 0;
}

} // namespace graphs::fuzz
