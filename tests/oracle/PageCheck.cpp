#include "PageCheck.hpp"

#include "Certificates.hpp"
#include "ListingReader.hpp"
#include "PageScenes.hpp"
#include "StructureModel.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

namespace graphs::oracle {

namespace {

using check::Cat;
using nlohmann::json;

std::vector<std::string_view> Lines(std::string_view Text)
{
    std::vector<std::string_view> All;
    while (!Text.empty()) {
        // A last line without a line feed makes find return npos, which the minimum turns into the
        // rest of the text. "a\nb" and "a\nb\n" both give two lines; a final line feed adds no
        // empty third one.
        std::size_t End = std::min(Text.find('\n'), Text.size());
        All.push_back(Text.substr(0, End));
        Text.remove_prefix(std::min(End + 1, Text.size()));
    }
    return All;
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// The whole numbers written in a text line, "V3" giving 3; a minus sign belongs to a number only
// right before its digits and not after a letter or digit (so "V0 -> V1" holds 0 and 1). The count
// of a list's entries left out ("and 3 more") is the text's own.
std::set<std::int64_t> TextNumbers(std::string_view Line)
{
    std::set<std::int64_t> Numbers;
    if (std::size_t More = Line.rfind(" and "); More != std::string_view::npos && Line.ends_with(" more")) Line = Line.substr(0, More);
    for (std::size_t I = 0; I < Line.size();) {
        bool Sign = Line[I] == '-' && I + 1 < Line.size() && IsDigit(Line[I + 1]) && (I == 0 || !std::isalnum(static_cast<unsigned char>(Line[I - 1])));
        if (!Sign && !IsDigit(Line[I])) {
            ++I;
            continue;
        }
        std::string_view Rest = Line.substr(I + (Sign ? 1 : 0));
        std::int64_t Value = 0;
        std::size_t Before = Rest.size();
        while (!Rest.empty() && IsDigit(Rest[0])) {
            Value = Value * 10 + (Rest[0] - '0');
            Rest.remove_prefix(1);
        }
        Numbers.insert(Sign ? -Value : Value);
        I += (Sign ? 1 : 0) + (Before - Rest.size());
    }
    return Numbers;
}

// The integers of a JSON value, but the line's own step number; a pass's count of lowerings is
// in the text as "nothing" when it is 0.
void JsonNumbers(const json& Value, const std::string& Key, std::set<std::int64_t>& Numbers)
{
    if (Value.is_object()) {
        // Object keys are filtered at each depth, so a nested "step" is left out as well. Strings,
        // booleans and fractions add nothing: a vertex counts only when it is written as an
        // integer.
        for (const auto& [K, V] : Value.items())
            if (K != "step" && !(K == "lowered" && V == 0)) JsonNumbers(V, K, Numbers);
    } else if (Value.is_array()) {
        for (const json& V : Value) JsonNumbers(V, Key, Numbers);
    } else if (Value.is_number_integer()) {
        Numbers.insert(Value.get<std::int64_t>());
    }
}

std::string Listed(const std::set<std::int64_t>& Numbers)
{
    std::string Text = "{";
    for (std::int64_t N : Numbers) {
        if (Text.size() > 1) Text += ' ';
        Text += std::to_string(N);
    }
    return Text + '}';
}

// One object against its text line: every number of the text is in the object (which carries
// more: what the text leaves to the reader).
std::string CheckObject(const json& Object, std::size_t Step, std::string_view Line)
{
    if (!Object.is_object() || !Object.contains("event") || !Object["event"].is_string()) return "step " + std::to_string(Step) + " has no event";
    if (Object.value("step", std::int64_t{0}) != static_cast<std::int64_t>(Step)) return "step " + std::to_string(Step) + " is numbered otherwise";
    std::set<std::int64_t> FromJson;
    JsonNumbers(Object, "", FromJson);
    std::set<std::int64_t> FromText = TextNumbers(Line);
    if (!std::includes(FromJson.begin(), FromJson.end(), FromText.begin(), FromText.end()))
        return "step " + std::to_string(Step) + " carries " + Listed(FromJson) + ", its text line " + Listed(FromText) + ": " + Quoted(Line);
    return {};
}

// The keys of an object, in order.
std::vector<std::string> KeysOf(const json& Object)
{
    std::vector<std::string> Keys;
    for (const auto& [K, V] : Object.items()) Keys.push_back(K);
    return Keys;
}

// The listing's values of vertex I (D, F for timewalk, the colour), read from From on.
bool ListedRow(const ProgramForm& Form, std::string_view Listing, std::size_t& From, std::size_t I, std::vector<std::string>& Row)
{
    std::string Name = std::to_string(I);
    Row = {Cat({"V", Name})};
    // Each lead starts with a line feed, so Lead[1] is the letter that tells the fields apart.
    // With "\nD(V2) = 7\nColor = 'B'" the row becomes V2, 7, B, the same cells in the same order
    // as TableRow gives.
    for (std::string Lead : {Cat({"\nD(V", Name, ") = "}), Cat({"\nF(V", Name, ") = "}), std::string("\nColor = '")}) {
        if (Lead[1] == 'F' && Form.Vertices != VertexForm::Timed) continue;
        if (Lead[1] == 'C' && Form.Vertices == VertexForm::Builder) continue;
        // The search goes on from the last value taken. The colour lead names no vertex, so it
        // finds the right line only because this vertex's D was found just before.
        std::size_t At = Listing.find(Lead, From);
        if (At == std::string_view::npos) return false;
        From = At + Lead.size();
        // A colour is the single character after the opening quote; the numbers run to the end of
        // their line.
        std::size_t End = Lead[1] == 'C' ? From + 1 : Listing.find('\n', From);
        Row.emplace_back(Listing.substr(From, End - From));
    }
    return true;
}

} // namespace

std::string CheckJsonTrace(std::string_view Json, std::string_view Text)
{
    std::vector<std::string_view> Objects = Lines(Json);
    std::vector<std::string_view> Texts = Lines(Text);
    std::vector<json> Parsed;
    for (std::size_t I = 0; I < Objects.size(); ++I) {
        Parsed.push_back(json::parse(Objects[I], nullptr, false));
        if (Parsed.back().is_discarded()) return "JSON line " + std::to_string(I + 1) + " does not parse: " + Quoted(Objects[I]);
    }
    // The run's record first, the result's last once the run has come to its end.
    std::size_t First = !Parsed.empty() && Parsed.front().value("event", "") == "run" ? 1 : 0;
    std::size_t Last = Parsed.size() > First && Parsed.back().value("event", "") == "result" ? Parsed.size() - 1 : Parsed.size();
    if (!Parsed.empty() && First == 0) return "the JSON trace does not begin with the run's record";
    if (Last - First != Texts.size())
        return std::to_string(Last - First) + " JSON steps for " + std::to_string(Texts.size()) + " text lines";
    std::map<std::string, std::vector<std::string>> Fields;
    for (std::size_t I = First; I < Last; ++I) {
        if (std::string Wrong = CheckObject(Parsed[I], I - First + 1, Texts[I - First]); !Wrong.empty()) return Wrong;
        // Every field of an event is always there.
        auto [At, New] = Fields.try_emplace(Parsed[I]["event"].get<std::string>(), KeysOf(Parsed[I]));
        if (!New && At->second != KeysOf(Parsed[I]))
            return "step " + std::to_string(I - First + 1) + " (" + At->first + ") has other fields than the step of its event before it";
    }
    return {};
}

std::string CheckPageData(const ProgramForm& Form, std::string_view Data, std::string_view Text, std::string_view Listing)
{
    json Page = json::parse(Data, nullptr, false);
    if (Page.is_discarded() || !Page.is_object()) return "the page's data do not parse: " + Quoted(Data);
    try {
        if (Page.at("program") != std::string(Form.Name)) return "the page's data are of another program";
        const json& Steps = Page.at("steps");
        std::vector<std::string_view> Texts = Lines(Text);
        if (Steps.size() != Texts.size())
            return "the page has " + std::to_string(Steps.size()) + " steps for " + std::to_string(Texts.size()) + " trace lines";
        for (std::size_t I = 0; I < Steps.size(); ++I)
            if (!Steps[I].contains("event") || !Steps[I].contains("line") || !Steps[I].contains("says"))
                return "the page's step " + std::to_string(I + 1) + " lacks its event, its line or its sentence";
        if (std::string Wrong = CheckStructures(Page); !Wrong.empty()) return "in the page, " + Wrong;
        if (Listing.empty()) return {};
        PageState Last = ApplyScenes(Page, Steps.size());
        std::size_t From = 0;
        for (std::size_t I = 0; I < Page.at("vertices").size(); ++I) {
            std::vector<std::string> Row;
            if (!ListedRow(Form, Listing, From, I, Row)) return "no listed values for V" + std::to_string(I);
            if (TableRow(std::string(Form.Name), Last, I) != Row) return "the page's last step shows V" + std::to_string(I) + " otherwise than the listing";
        }
    } catch (const json::exception& E) {
        return std::string("the page's data lack what a step needs: ") + E.what();
    }
    return {};
}

} // namespace graphs::oracle
