/*
 * Rebuilds the vertices' values by applying the steps' events, in order, to the initial values
 * stored in the data. The program's name selects one handler, which changes the shared Replay
 * state and ignores events it does not know. Missing JSON keys throw from at() and are left to the
 * caller. TableRow then turns one vertex of the resulting state into text cells.
 */
#include "PageReplay.hpp"

#include "Certificates.hpp"

#include <algorithm>

namespace graphs::oracle {

namespace {

using check::Cat;
using nlohmann::json;

// The vertex whose step is under way (heappaths, levelwalk): it turns 'B' when the step's heap or
// queue line comes.
struct Replay {
    PageState S;
    // The data's own marker, which the start events write into every D before the source gets its
    // distance.
    std::int64_t Marker = 0;
    // -1 while no vertex is under way.
    std::int64_t U = -1;
};

std::size_t At(const json& E, const char* Key)
{
    return E.at(Key).get<std::size_t>();
}

// The blackening lags behind the take: "take" with u = 2 only stores 2, and the next "heap" turns
// vertex 2 to 'B' and clears U. A "heap" before any "take" therefore colours nothing. The start
// leaves the colours as the data gave them.
void Heappaths(Replay& R, const std::string& Event, const json& E)
{
    if (Event == "start") {
        std::fill(R.S.D.begin(), R.S.D.end(), R.Marker);
        R.S.D.at(At(E, "source")) = E.at("d").get<std::int64_t>();
    } else if (Event == "heap") {
        if (R.U >= 0) R.S.Color.at(static_cast<std::size_t>(R.U)) = 'B';
        R.U = -1;
    } else if (Event == "take") {
        R.U = E.at("u").get<std::int64_t>();
    } else if (Event == "lower") {
        R.S.D.at(At(E, "v")) = E.at("new").get<std::int64_t>();
    }
}

// Unlike heappaths, the start also resets the colours: all 'W', then the source 'G'. A reached
// vertex turns 'G', and a taken one turns 'B' at the next "queue".
void Levelwalk(Replay& R, const std::string& Event, const json& E)
{
    if (Event == "start") {
        std::fill(R.S.D.begin(), R.S.D.end(), R.Marker);
        std::fill(R.S.Color.begin(), R.S.Color.end(), 'W');
        R.S.D.at(At(E, "source")) = E.at("d").get<std::int64_t>();
        R.S.Color.at(At(E, "source")) = 'G';
    } else if (Event == "queue") {
        if (R.U >= 0) R.S.Color.at(static_cast<std::size_t>(R.U)) = 'B';
        R.U = -1;
    } else if (Event == "take") {
        R.U = E.at("u").get<std::int64_t>();
    } else if (Event == "reach") {
        R.S.D.at(At(E, "v")) = E.at("d").get<std::int64_t>();
        R.S.Color.at(At(E, "v")) = 'G';
    }
}

// No event here changes a colour, so the initial ones last to the end. The lowered vertex is the
// edge's end, under "des" rather than "v".
void Relaxpaths(Replay& R, const std::string& Event, const json& E)
{
    if (Event == "start") {
        std::fill(R.S.D.begin(), R.S.D.end(), R.Marker);
        R.S.D.at(At(E, "source")) = E.at("d").get<std::int64_t>();
    } else if (Event == "lower") {
        R.S.D.at(At(E, "des")) = E.at("new").get<std::int64_t>();
    }
}

// There is no start event to handle: D and F keep their initial values until a vertex is
// discovered or finished, and each event carries its own time.
void Timewalk(Replay& R, const std::string& Event, const json& E)
{
    if (Event == "discover") {
        R.S.D.at(At(E, "u")) = E.at("time").get<std::int64_t>();
        R.S.Color.at(At(E, "u")) = 'G';
    } else if (Event == "finish") {
        R.S.F.at(At(E, "u")) = E.at("time").get<std::int64_t>();
        R.S.Color.at(At(E, "u")) = 'B';
    }
}

} // namespace

PageState ReplayPage(const json& Data, std::size_t Count)
{
    Replay R;
    R.Marker = Data.at("marker").get<std::int64_t>();
    for (const json& V : Data.at("vertices")) {
        R.S.D.push_back(V.at("d").get<std::int64_t>());
        // Data without "f" still get an entry, so F stays as long as D and one index serves both.
        R.S.F.push_back(V.contains("f") ? V.at("f").get<std::int64_t>() : 0);
        R.S.Color.push_back(V.at("color").get<std::string>().at(0));
    }
    const std::string Program = Data.at("program").get<std::string>();
    // A name outside these four, such as netdump, leaves Step null; the loop below then does
    // nothing and the initial values are returned.
    void (*Step)(Replay&, const std::string&, const json&) = Program == "heappaths" ? Heappaths
        : Program == "levelwalk"                                                   ? Levelwalk
        : Program == "relaxpaths"                                                  ? Relaxpaths
        : Program == "timewalk"                                                    ? Timewalk
                                                                                   : nullptr;
    const json& Steps = Data.at("steps");
    // Stops at the smaller of Count and the number of steps; a Count of 0 gives the initial state.
    for (std::size_t I = 0; I < Count && I < Steps.size() && Step != nullptr; ++I)
        Step(R, Steps[I].at("event").get<std::string>(), Steps[I]);
    return R.S;
}

std::vector<std::string> TableRow(const std::string& Program, const PageState& State, std::size_t I)
{
    std::vector<std::string> Cells{Cat({"V", std::to_string(I)}), std::to_string(State.D.at(I))};
    if (Program == "timewalk") Cells.push_back(std::to_string(State.F.at(I)));
    if (Program != "netdump") Cells.push_back(std::string(1, State.Color.at(I)));
    return Cells;
}

} // namespace graphs::oracle
