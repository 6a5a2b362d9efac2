#include "feed/GraphmlScan.hpp"

#include "feed/FeedText.hpp"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace graphs::feed {

namespace {

constexpr std::string_view GraphmlSpace = "http://graphml.graphdrawing.org/xmlns";
constexpr std::size_t Piece = std::size_t{1} << 20; // the text handed to the parser at a time

std::string_view Text(const xmlChar* Chars)
{
    return Chars != nullptr ? std::string_view(reinterpret_cast<const char*>(Chars)) : std::string_view();
}

// The attribute Name among SAX2's attributes (five pointers each: name, prefix, URI, value,
// end of value), or empty.
std::string_view Attribute(const xmlChar** Attributes, int Count, std::string_view Name)
{
    for (int K = 0; K < Count; ++K, Attributes += 5)
        if (Text(Attributes[0]) == Name && Attributes[2] == nullptr)
            return std::string_view(reinterpret_cast<const char*>(Attributes[3]), static_cast<std::size_t>(Attributes[4] - Attributes[3]));
    return {};
}

std::string_view Trimmed(std::string_view Text)
{
    const std::size_t First = Text.find_first_not_of(" \t\r\n");
    if (First == std::string_view::npos) return {};
    return Text.substr(First, Text.find_last_not_of(" \t\r\n") - First + 1);
}

} // namespace

// The parser's state: where it stands in the file, and what it has seen of the keys and the
// edge it is in.
struct GraphmlScan::Pass {
    explicit Pass(GraphmlScan& Of) : Scan(Of) {}
    GraphmlScan& Scan;
    xmlParserCtxtPtr Parser = nullptr;
    int Depth = 0;                       // of the element being read, the root's 0
    std::vector<std::string> WeightKeys; // the ids of the keys of the weight's name
    bool InWeightKey = false;
    bool HasDefault = false;
    std::string Default;
    int Graphs = 0;
    bool InEdge = false;
    bool EdgeWeighed = false;
    int Collecting = 0; // the depth of the element whose text is gathered into Gathered, or 0
    std::string Gathered;
    std::string FirstError;
    int FirstErrorLine = 0;
    bool Failed = false;

    std::uint64_t Line() const { return static_cast<std::uint64_t>(std::max(xmlSAX2GetLineNumber(Parser), 0)); }
    void Fail(std::string Why)
    {
        Scan.Error = std::move(Why);
        Scan.ErrorLine = Line();
        Failed = true;
        xmlStopParser(Parser);
    }
    void Key(const xmlChar** Attributes, int Count);
    void Edge(const xmlChar** Attributes, int Count);
    void EndEdge();
    void Start(std::string_view Name, const xmlChar** Attributes, int Count);
    void End();
};

void GraphmlScan::Pass::Key(const xmlChar** Attributes, int Count)
{
    const std::string_view For = Attribute(Attributes, Count, "for");
    const std::string Name(Attribute(Attributes, Count, "attr.name"));
    InWeightKey = false;
    if (For != "edge" && For != "all" && !For.empty()) return;
    if (!Name.empty() && std::find(Scan.EdgeAttributes.begin(), Scan.EdgeAttributes.end(), Name) == Scan.EdgeAttributes.end())
        Scan.EdgeAttributes.push_back(Name);
    if (Name != Scan.Opt_.WeightAttribute) return;
    InWeightKey = true;
    Scan.WeightKey = true;
    Scan.WeightBoolean = Scan.WeightBoolean || Attribute(Attributes, Count, "attr.type") == "boolean";
    WeightKeys.emplace_back(Attribute(Attributes, Count, "id"));
}

void GraphmlScan::Pass::Edge(const xmlChar** Attributes, int Count)
{
    const std::string_view Directed = Attribute(Attributes, Count, "directed");
    if (!Directed.empty() && Scan.Opt_.Directed != Choice::No && (Directed == "true" || Directed == "1") != Scan.Directed_)
        return Fail("the edge from '" + Shown(Attribute(Attributes, Count, "source")) + "' to '" +
                    Shown(Attribute(Attributes, Count, "target")) + "' is directed=\"" + Shown(Directed) + "\" in a graph whose edges are " +
                    (Scan.Directed_ ? "directed" : "undirected") +
                    ": graphfeed reads graphs of one kind of edge (--undirected takes every edge as undirected)");
    InEdge = true;
    EdgeWeighed = false;
}

void GraphmlScan::Pass::EndEdge()
{
    InEdge = false;
    if (!EdgeWeighed && HasDefault) Scan.Texts_ += Default, EdgeWeighed = true;
    Scan.Weighed_.push_back(EdgeWeighed);
    Scan.Ends_.push_back(Scan.Texts_.size());
}

void GraphmlScan::Pass::Start(std::string_view Name, const xmlChar** Attributes, int Count)
{
    if (Name == "key" && Depth == 1) {
        Key(Attributes, Count);
    } else if (Name == "default" && Depth == 2 && InWeightKey && !HasDefault) {
        Collecting = Depth;
        Gathered.clear();
    } else if (Name == "graph") {
        if (Depth > 1) return Fail("a graph inside a node or an edge: graphfeed reads a graph without nested graphs");
        if (++Graphs > 1) return Fail("a second graph: graphfeed reads a file of one");
    } else if (Name == "hyperedge") {
        return Fail("a hyperedge (<hyperedge>): graphfeed reads edges of two ends");
    } else if (Name == "edge" && Depth == 2 && Graphs == 1) {
        Edge(Attributes, Count);
    } else if (Name == "data" && Depth == 3 && InEdge && !EdgeWeighed && Scan.Opt_.Weighted != Choice::No) {
        const std::string_view Key = Attribute(Attributes, Count, "key");
        if (std::find(WeightKeys.begin(), WeightKeys.end(), Key) != WeightKeys.end()) {
            Collecting = Depth;
            Gathered.clear();
        }
    }
}

void GraphmlScan::Pass::End()
{
    if (Collecting == Depth && Collecting != 0) {
        Collecting = 0;
        const std::string_view Value = Trimmed(Gathered);
        if (Depth == 2) {
            Default = Value;
            HasDefault = !Default.empty();
        } else if (!Value.empty()) {
            Scan.Texts_ += Value;
            EdgeWeighed = true;
        }
    }
    if (InEdge && Depth == 2) EndEdge();
}

namespace {

GraphmlScan::Pass& PassOf(void* Context)
{
    return *static_cast<GraphmlScan::Pass*>(static_cast<xmlParserCtxtPtr>(Context)->_private);
}

extern "C" {

static void StartElement(void* Context, const xmlChar* Name, const xmlChar*, const xmlChar* Space, int, const xmlChar**, int Count,
                         int, const xmlChar** Attributes)
{
    GraphmlScan::Pass& P = PassOf(Context);
    if (!P.Failed && (Space == nullptr || Text(Space) == GraphmlSpace)) { // not yEd's drawing, say
        try {
            P.Start(Text(Name), Attributes, Count);
        } catch (const std::bad_alloc&) {
            P.Fail("not enough memory");
        }
    }
    ++P.Depth;
}

static void EndElement(void* Context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    GraphmlScan::Pass& P = PassOf(Context);
    --P.Depth;
    if (P.Failed) return;
    try {
        P.End();
    } catch (const std::bad_alloc&) {
        P.Fail("not enough memory");
    }
}

static void Characters(void* Context, const xmlChar* Chars, int Size)
{
    GraphmlScan::Pass& P = PassOf(Context);
    if (P.Collecting == 0 || P.Failed) return;
    try {
        P.Gathered.append(reinterpret_cast<const char*>(Chars), static_cast<std::size_t>(Size));
    } catch (const std::bad_alloc&) {
        P.Fail("not enough memory");
    }
}

static void CatchXmlError(void* Context, xmlErrorPtr Error)
{
    GraphmlScan::Pass& P = PassOf(Context);
    if (Error == nullptr || Error->level < XML_ERR_ERROR || !P.FirstError.empty()) return;
    P.FirstError = Error->message != nullptr ? Error->message : "the XML cannot be read";
    P.FirstErrorLine = Error->line;
}

} // extern "C"

} // namespace

bool GraphmlScan::Read(const std::string& Text)
{
    xmlSAXHandler Handler{};
    Handler.initialized = XML_SAX2_MAGIC;
    Handler.startElementNs = StartElement;
    Handler.endElementNs = EndElement;
    Handler.characters = Characters;
    Handler.cdataBlock = Characters;
    Handler.serror = CatchXmlError;
    Pass P(*this);
    P.Parser = xmlCreatePushParserCtxt(&Handler, nullptr, nullptr, 0, nullptr);
    if (P.Parser == nullptr) throw std::bad_alloc();
    struct Closer {
        xmlParserCtxtPtr Parser;
        ~Closer() { xmlFreeParserCtxt(Parser); }
    } Close{P.Parser};
    P.Parser->_private = &P;
    xmlCtxtUseOptions(P.Parser, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    int Status = 0;
    for (std::size_t At = 0; Status == 0 && !P.Failed;) {
        const std::size_t Size = std::min(Piece, Text.size() - At);
        Status = xmlParseChunk(P.Parser, Text.data() + At, static_cast<int>(Size), Size == Text.size() - At ? 1 : 0);
        At += Size;
        if (At == Text.size()) break;
    }
    if (P.Failed) return false;
    if (Status != 0) {
        Error = P.FirstError.empty() ? std::string("the XML cannot be read") : P.FirstError;
        ErrorLine = static_cast<std::uint64_t>(std::max(P.FirstErrorLine, 0));
        return false;
    }
    return true;
}

bool GraphmlScan::Weight(std::size_t K, std::string_view& Text) const
{
    if (!Weighed_[K]) return false;
    const std::uint64_t Start = K == 0 ? 0 : Ends_[K - 1];
    Text = std::string_view(Texts_).substr(Start, Ends_[K] - Start);
    return true;
}

} // namespace graphs::feed
