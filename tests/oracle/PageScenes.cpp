#include "PageScenes.hpp"

#include "Certificates.hpp"

namespace graphs::oracle {

namespace {

using check::Cat;
using nlohmann::json;

// The [vertex, value, ...] pairs of Scene[Key] into Values.
void Pairs(const json& Scene, const char* Key, std::vector<std::int64_t>& Values)
{
    if (!Scene.contains(Key)) return;
    for (const json& P : Scene.at(Key)) Values.at(P.at(0).get<std::size_t>()) = P.at(1).get<std::int64_t>();
}

} // namespace

void ApplyScene(PageState& S, const json& Scene)
{
    Pairs(Scene, "d", S.D);
    Pairs(Scene, "f", S.F);
    if (Scene.contains("color"))
        for (const json& P : Scene.at("color")) S.Color.at(P.at(0).get<std::size_t>()) = P.at(1).get<std::string>().at(0);
    if (Scene.contains("array")) S.Array = Scene.at("array").get<std::vector<std::int64_t>>();
    if (Scene.contains("live")) S.Live = Scene.at("live").get<std::int64_t>();
    if (Scene.contains("front")) S.Front = Scene.at("front").get<std::int64_t>();
    if (Scene.contains("rear")) S.Rear = Scene.at("rear").get<std::int64_t>();
    if (Scene.contains("ending")) S.Ending = Scene.at("ending").get<std::string>();
}

PageState StartState(const json& Data)
{
    PageState S;
    for (const json& V : Data.at("vertices")) {
        S.D.push_back(V.at("d").get<std::int64_t>());
        S.F.push_back(V.at("f").get<std::int64_t>());
        S.Color.push_back(V.at("color").get<std::string>().at(0));
    }
    return S;
}

PageState ApplyScenes(const json& Data, std::size_t Count)
{
    PageState S = StartState(Data);
    const json& Steps = Data.at("steps");
    for (std::size_t I = 0; I < Count && I < Steps.size(); ++I) ApplyScene(S, Steps[I]);
    return S;
}

std::vector<std::string> TableRow(const std::string& Program, const PageState& State, std::size_t I)
{
    std::vector<std::string> Cells{Cat({"V", std::to_string(I)}), std::to_string(State.D.at(I))};
    if (Program == "timewalk") Cells.push_back(std::to_string(State.F.at(I)));
    if (Program != "netdump") Cells.push_back(std::string(1, State.Color.at(I)));
    return Cells;
}

} // namespace graphs::oracle
