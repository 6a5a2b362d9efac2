#include "watch/Scene.hpp"

namespace graphs {

std::string JsonString(std::string_view Text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Out = "\"";
    for (char C : Text) {
        auto U = static_cast<unsigned char>(C);
        if (C == '"' || C == '\\') {
            Out += '\\';
            Out += C;
        } else if (U < 0x20 || C == '<') {
            Out += "\\u00";
            Out += Hex[U >> 4];
            Out += Hex[U & 15];
        } else {
            Out += C;
        }
    }
    return Out + "\"";
}

void Scene::Event(std::string_view Name)
{
    Fields_ += std::string(",\"event\":") + JsonString(Name);
}

void Scene::Line(int Number)
{
    Fields_ += std::string(",\"line\":") + std::to_string(Number);
}

void Scene::Says(std::string_view Sentence)
{
    Fields_ += std::string(",\"says\":") + JsonString(Sentence);
}

void Scene::Now(std::int32_t V)
{
    Fields_ += V < 0 ? std::string(",\"now\":null") : std::string(",\"now\":") + std::to_string(V);
}

void Scene::Edge(std::int64_t Number)
{
    Fields_ += Number <= 0 ? std::string(",\"edge\":null") : std::string(",\"edge\":") + std::to_string(Number);
}

void Scene::Pair(std::string& To, std::int64_t A, std::string_view B, bool Quoted)
{
    To += To.empty() ? "[[" : ",[";
    To += std::to_string(A);
    To += ',';
    To += Quoted ? JsonString(B) : std::string(B);
    To += ']';
}

void Scene::D(std::int32_t V, std::int64_t Value, std::string_view Shown)
{
    Pair(D_, V, std::to_string(Value) + "," + JsonString(Shown), false);
}

void Scene::F(std::int32_t V, std::int64_t Value, std::string_view Shown)
{
    Pair(F_, V, std::to_string(Value) + "," + JsonString(Shown), false);
}

void Scene::Color(std::int32_t V, char C)
{
    Pair(Color_, V, std::string_view(&C, 1), true);
}

void Scene::Out(std::int32_t V, bool Dashed)
{
    Pair(Out_, V, Dashed ? "true" : "false", false);
}

void Scene::Look(std::int64_t Edge, std::string_view How, bool TowardsFirst)
{
    Pair(Look_, Edge, JsonString(How) + (TowardsFirst ? ",true" : ",false"), false);
}

void Scene::Mark(std::int64_t Edge, std::string_view Word)
{
    Pair(Mark_, Edge, Word, true);
}

void Scene::ClearMarks()
{
    Fields_ += ",\"clear\":true";
}

void Scene::Number(std::string_view Key, std::int64_t Value)
{
    Fields_ += ",\"";
    Fields_ += Key;
    Fields_ += std::string("\":") + std::to_string(Value);
}

void Scene::List(std::string_view Key, std::span<const std::int32_t> Values)
{
    Fields_ += ",\"";
    Fields_ += Key;
    Fields_ += "\":[";
    for (std::size_t I = 0; I < Values.size(); ++I) {
        if (I > 0) Fields_ += ',';
        Fields_ += std::to_string(Values[I]);
    }
    Fields_ += ']';
}

void Scene::BeginArray()
{
    HasArray_ = true;
    Array_.clear();
}

void Scene::ArrayEntry(std::int32_t V)
{
    if (!Array_.empty()) Array_ += ',';
    Array_ += std::to_string(V);
}

void Scene::Ending(std::string_view What)
{
    Fields_ += std::string(",\"ending\":") + JsonString(What);
}

void Scene::Ask(const Question& Q)
{
    Fields_ += std::string(",\"ask\":{\"kind\":") + JsonString(Q.Kind);
    Fields_ += Q.Vertex < 0 ? std::string(",\"vertex\":null") : std::string(",\"vertex\":") + std::to_string(Q.Vertex);
    Fields_ += std::string(",\"prompt\":") + JsonString(Q.Prompt) + ",\"answer\":" + JsonString(Q.Answer) + ",\"accepted\":[";
    bool First = true;
    for (const std::string& A : Q.Accepted) {
        if (!First) Fields_ += ',';
        Fields_ += JsonString(A);
        First = false;
    }
    Fields_ += "]}";
}

std::string Scene::Json() const
{
    std::string Out = "{";
    Out += Fields_.empty() ? "" : Fields_.substr(1);
    auto Add = [&](std::string_view Key, const std::string& Pairs) {
        if (Pairs.empty()) return;
        Out += Out.size() > 1 ? ",\"" : "\"";
        Out += Key;
        Out += "\":";
        Out += Pairs;
        Out += ']';
    };
    Add("d", D_);
    Add("f", F_);
    Add("color", Color_);
    Add("out", Out_);
    Add("look", Look_);
    Add("mark", Mark_);
    if (HasArray_) {
        Out += Out.size() > 1 ? ",\"array\":[" : "\"array\":[";
        Out += Array_;
        Out += ']';
    }
    return Out + "}";
}

} // namespace graphs
