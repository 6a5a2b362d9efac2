#include "feed/GraphmlScan.hpp"

#include "feed/FeedText.hpp"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace graphs::feed {

namespace {

constexpr std::string_view GraphmlSpace = "http://graphml.graphdrawing.org/xmlns";

// The text of the file for libxml2's reader, a piece at a time.
struct Feed {
    const std::string& Text;
    std::size_t At = 0;
};

extern "C" {

static int ReadPiece(void* Context, char* Buffer, int Size)
{
    auto* F = static_cast<Feed*>(Context);
    const std::size_t Count = std::min(F->Text.size() - F->At, static_cast<std::size_t>(Size));
    std::memcpy(Buffer, F->Text.data() + F->At, Count);
    F->At += Count;
    return static_cast<int>(Count);
}

static int CloseNothing(void*)
{
    return 0;
}

} // extern "C"

// An attribute of the reader's element, or empty.
std::string Attribute(xmlTextReaderPtr R, const char* Name)
{
    xmlChar* Value = xmlTextReaderGetAttribute(R, reinterpret_cast<const xmlChar*>(Name));
    if (Value == nullptr) return {};
    std::string Text(reinterpret_cast<const char*>(Value));
    xmlFree(Value);
    return Text;
}

// The text inside the reader's element, without the blanks around it.
std::string Inside(xmlTextReaderPtr R)
{
    xmlChar* Value = xmlTextReaderReadString(R);
    std::string Text = Value != nullptr ? reinterpret_cast<const char*>(Value) : "";
    xmlFree(Value);
    const std::size_t First = Text.find_first_not_of(" \t\r\n");
    if (First == std::string::npos) return {};
    return Text.substr(First, Text.find_last_not_of(" \t\r\n") - First + 1);
}

} // namespace

struct GraphmlScan::Pass {
    explicit Pass(GraphmlScan& Of) : Scan(Of) {}
    GraphmlScan& Scan;
    xmlTextReaderPtr R = nullptr;
    std::vector<std::string> WeightKeys; // the ids of the keys of the weight's name
    bool InWeightKey = false;
    bool HasDefault = false;
    std::string Default;
    int Graphs = 0;
    bool InEdge = false;
    bool EdgeWeighed = false;
    std::string EdgeWeight;
    std::string FirstError;
    int FirstErrorLine = 0;

    bool Fail(std::string Why, std::uint64_t Line)
    {
        Scan.Error = std::move(Why);
        Scan.ErrorLine = Line;
        return false;
    }
    void Key();
    bool Edge(std::uint64_t Line);
    void EndEdge();
    bool Element(std::string_view Name, int Depth, std::uint64_t Line);
};

extern "C" {

static void CatchXmlError(void* Context, xmlErrorPtr Error)
{
    auto* P = static_cast<GraphmlScan::Pass*>(Context);
    if (Error == nullptr || Error->level < XML_ERR_ERROR || !P->FirstError.empty()) return;
    P->FirstError = Error->message != nullptr ? Error->message : "the XML cannot be read";
    P->FirstErrorLine = Error->line;
}

} // extern "C"

void GraphmlScan::Pass::Key()
{
    const std::string For = Attribute(R, "for");
    const std::string Name = Attribute(R, "attr.name");
    InWeightKey = false;
    if (For != "edge" && For != "all" && !For.empty()) return;
    if (!Name.empty() && std::find(Scan.EdgeAttributes.begin(), Scan.EdgeAttributes.end(), Name) == Scan.EdgeAttributes.end())
        Scan.EdgeAttributes.push_back(Name);
    if (Name != Scan.Opt_.WeightAttribute) return;
    InWeightKey = true;
    Scan.WeightKey = true;
    Scan.WeightBoolean = Scan.WeightBoolean || Attribute(R, "attr.type") == "boolean";
    WeightKeys.push_back(Attribute(R, "id"));
}

bool GraphmlScan::Pass::Edge(std::uint64_t Line)
{
    if (const std::string Directed = Attribute(R, "directed"); !Directed.empty() && Scan.Opt_.Directed != Choice::No &&
                                                                (Directed == "true" || Directed == "1") != Scan.Directed_)
        return Fail("the edge from '" + Shown(Attribute(R, "source")) + "' to '" + Shown(Attribute(R, "target")) + "' is directed=\"" +
                        Shown(Directed) + "\" in a graph whose edges are " + (Scan.Directed_ ? "directed" : "undirected") +
                        ": graphfeed reads graphs of one kind of edge (--undirected takes every edge as undirected)",
                    Line);
    InEdge = true;
    EdgeWeighed = false;
    if (xmlTextReaderIsEmptyElement(R) == 1) EndEdge();
    return true;
}

void GraphmlScan::Pass::EndEdge()
{
    InEdge = false;
    if (!EdgeWeighed && HasDefault) EdgeWeight = Default, EdgeWeighed = true;
    Scan.Weighed_.push_back(EdgeWeighed);
    if (EdgeWeighed) Scan.Texts_ += EdgeWeight;
    Scan.Ends_.push_back(Scan.Texts_.size());
}

bool GraphmlScan::Pass::Element(std::string_view Name, int Depth, std::uint64_t Line)
{
    if (Name == "key" && Depth == 1) {
        Key();
    } else if (Name == "default" && Depth == 2 && InWeightKey && !HasDefault) {
        Default = Inside(R);
        HasDefault = !Default.empty();
    } else if (Name == "graph") {
        if (Depth > 1) return Fail("a graph inside a node or an edge: graphfeed reads a graph without nested graphs", Line);
        if (++Graphs > 1) return Fail("a second graph: graphfeed reads a file of one", Line);
    } else if (Name == "hyperedge") {
        return Fail("a hyperedge (<hyperedge>): graphfeed reads edges of two ends", Line);
    } else if (Name == "edge" && Depth == 2 && Graphs == 1) {
        return Edge(Line);
    } else if (Name == "data" && Depth == 3 && InEdge && !EdgeWeighed && Scan.Opt_.Weighted != Choice::No &&
               std::find(WeightKeys.begin(), WeightKeys.end(), Attribute(R, "key")) != WeightKeys.end()) {
        EdgeWeight = Inside(R);
        EdgeWeighed = !EdgeWeight.empty();
    }
    return true;
}

bool GraphmlScan::Read(const std::string& Text)
{
    Feed Input{Text};
    Pass P(*this);
    P.R = xmlReaderForIO(ReadPiece, CloseNothing, &Input, nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (P.R == nullptr) throw std::bad_alloc();
    struct Closer {
        xmlTextReaderPtr R;
        ~Closer() { xmlFreeTextReader(R); }
    } Close{P.R};
    xmlTextReaderSetStructuredErrorHandler(P.R, CatchXmlError, &P);
    int Status = 0;
    while ((Status = xmlTextReaderRead(P.R)) == 1) {
        const int Type = xmlTextReaderNodeType(P.R);
        const int Depth = xmlTextReaderDepth(P.R);
        if (Type == XML_READER_TYPE_END_ELEMENT && P.InEdge && Depth == 2) P.EndEdge();
        if (Type != XML_READER_TYPE_ELEMENT) continue;
        const auto* Space = reinterpret_cast<const char*>(xmlTextReaderConstNamespaceUri(P.R));
        if (Space != nullptr && Space != GraphmlSpace) continue; // yEd's drawing, say
        const auto* Name = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(P.R));
        const auto Line = static_cast<std::uint64_t>(std::max(0L, xmlGetLineNo(xmlTextReaderCurrentNode(P.R))));
        if (Name != nullptr && !P.Element(Name, Depth, Line)) return false;
    }
    if (Status != 0)
        return P.Fail(P.FirstError.empty() ? std::string("the XML cannot be read") : P.FirstError,
                      static_cast<std::uint64_t>(std::max(P.FirstErrorLine, 0)));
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
