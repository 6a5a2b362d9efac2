#include "feed/DotNames.hpp"

#include <new>
#include <string>
#include <unordered_map>

extern "C" {
// In libcgraph, not in its header: the name that cgraph's own table holds for an id.
char* aginternalmapprint(Agraph_t* g, int objtype, IDTYPE id);
}

namespace graphs::feed {

namespace {

// A graph's ids: named objects have their name's address (even, as cgraph's default), the
// others the odd numbers of Next.
struct NameState {
    explicit NameState(Agraph_t* G) : Root(G) {}
    Agraph_t* Root;
    IDTYPE Next = 1;
    std::unordered_map<IDTYPE, std::string> Kept; // the names that begin with %, by their ids
};

bool Failed = false;
NameState NoMemory(nullptr); // the state of a graph whose own could not be had

extern "C" {

static void* OpenIds(Agraph_t* G, Agdisc_t*)
{
    auto* State = new (std::nothrow) NameState(G);
    if (State != nullptr) return State;
    Failed = true;
    NoMemory.Root = G;
    return &NoMemory;
}

static long MapId(void* State, int, char* Name, IDTYPE* Id, int Create)
{
    auto* S = static_cast<NameState*>(State);
    if (Name != nullptr) {
        char* const Held = Create ? agstrdup(S->Root, Name) : agstrbind(S->Root, Name);
        *Id = reinterpret_cast<IDTYPE>(Held);
    } else {
        *Id = S->Next;
        S->Next += 2;
    }
    return 1;
}

static long AllocId(void*, int, IDTYPE)
{
    return 0; // no id asked for by number
}

static void FreeId(void* State, int, IDTYPE Id)
{
    auto* S = static_cast<NameState*>(State);
    if (Id % 2 == 0) agstrfree(S->Root, reinterpret_cast<char*>(Id));
    else S->Kept.erase(Id);
}

static char* PrintId(void* State, int, IDTYPE Id)
{
    auto* S = static_cast<NameState*>(State);
    if (Id % 2 == 0) return reinterpret_cast<char*>(Id);
    const auto Found = S->Kept.find(Id);
    return Found == S->Kept.end() ? nullptr : Found->second.data();
}

static void CloseIds(void* State)
{
    if (State != &NoMemory) delete static_cast<NameState*>(State);
}

// A new object: an odd id with a name in cgraph's own table is a name that begins with %, which
// the table forgets at the end of the read.
static void RegisterId(void* State, int Type, void* Object)
{
    auto* S = static_cast<NameState*>(State);
    const IDTYPE Id = AGID(Object);
    if (Id % 2 == 0) return;
    if (const char* Name = aginternalmapprint(S->Root, Type, Id); Name != nullptr) {
        try {
            S->Kept.emplace(Id, Name);
        } catch (const std::bad_alloc&) {
            Failed = true;
        }
    }
}

} // extern "C"

} // namespace

Agiddisc_t KeptNames = {OpenIds, MapId, AllocId, FreeId, PrintId, CloseIds, RegisterId};

bool KeptNamesFailed()
{
    const bool Was = Failed;
    Failed = false;
    return Was;
}

} // namespace graphs::feed
