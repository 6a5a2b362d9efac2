// StepLines: one line of a trace, written as text, as a JSON object, or as both at once, with the
// sentence that says what the step did and why, and the step's scene for the page.
//
// Time: in proportion to the bytes of the line (and of its sentence and scene, when someone takes
// them).  Memory: none beyond the blocks written to and one line's sentence.
//
// A trace line is put together from pieces: texts, which only the text form shows, and fields,
// which both forms show: the text form writes the value alone ("V3", "7", "tree"), the JSON form
// writes it under its key ("u":3, "d":7, "class":"tree"). So the two forms of a line carry the
// same values by construction; the JSON form also carries what the text leaves to the reader
// (the vertex a lowering comes from, the number of its edge, the heap's array after an
// extraction), in fields of its own. Every JSON object starts with "step" (the line's number in
// the trace, from 1) and "event" (what kind of line it is); every field of an event is always
// there (false, or null, where the text says nothing); vertices are integers, the unreached
// marker is 2000000000, lists are arrays and are never cut, and every line ends with a line feed
// (JSON Lines). The text form shows the first MostEntriesShown entries of a list, then
// "and N more".
//
// A StepWriter is where the lines of one run go: the run's trace (Console::TraceLine, in the
// format asked for), the page's steps (their text lines and their scenes, Scene.hpp) and the
// comparison with a learner's trace (LearnerTrace.hpp), any of which may be absent. Keys and
// event names are plain ASCII words, so nothing in a line needs escaping.
#pragma once

#include "console/Console.hpp"
#include "watch/Scene.hpp"
#include "watch/WatchOptions.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace graphs {

class LearnerTrace;

// The most entries of a list that a text line shows.
inline constexpr std::int32_t MostEntriesShown = 32;

class StepWriter {
public:
    // Trace: whether the console's trace (Io.Trace()) takes the lines, in Format; PageLines and
    // PageScenes: the page's blocks for the text lines and their scenes, null for none; Check:
    // the learner's trace that every text line is compared with, null for none.
    StepWriter(Console& Io, bool Trace, TraceFormat Format, WriteBlock* PageLines, WriteBlock* PageScenes, LearnerTrace* Check)
        : Io_(Io), Trace_(Trace), Format_(Format), PageLines_(PageLines), PageScenes_(PageScenes), Check_(Check)
    {
    }

    // The number of lines written so far.
    std::int64_t Steps() const { return Steps_; }
    // Whether anyone reads the sentences (the page and the comparison do) or the scenes (the page).
    bool WantsSentences() const { return PageScenes_ != nullptr || Check_ != nullptr; }
    bool WantsScenes() const { return PageScenes_ != nullptr; }
    // The console's trace in JSON, which takes the run's first and last records (RunRecords.hpp).
    WriteBlock* JsonTrace() const { return Trace_ && Format_ == TraceFormat::Json ? &Io_.TraceLine() : nullptr; }

private:
    friend class StepLine;
    Console& Io_;
    bool Trace_;
    TraceFormat Format_;
    WriteBlock* PageLines_;
    WriteBlock* PageScenes_;
    LearnerTrace* Check_;
    std::int64_t Steps_ = 0;
};

// The pieces of a line besides plain text (which only the text form shows):
struct Num {              // a number: "%d"; "Key":%d
    std::string_view Key;
    std::int64_t Value;
};
struct Vx {               // a vertex: "V%d"; "Key":%d
    std::string_view Key;
    std::int32_t V;
};
struct WordField {        // a word: the word; "Key":"word"
    std::string_view Key;
    std::string_view Value;
};
struct Bool {             // JSON alone: "Key":true or false
    std::string_view Key;
    bool Value;
};
struct JsonNum {          // JSON alone: "Key":%d
    std::string_view Key;
    std::int64_t Value;
};
struct JsonVx {           // JSON alone: "Key":%d, or "Key":null for a negative V (no vertex)
    std::string_view Key;
    std::int32_t V;
};
struct JsonEdge {         // JSON alone: "Key":%d, an edge's number from 1, or "Key":null for 0 (none)
    std::string_view Key;
    std::int64_t Number;
};
struct NamedAgain {       // the text alone: "V%d", a vertex that JSON has under another key
    std::int32_t V;
};

class StepLine {
public:
    StepLine(StepWriter& W, std::string_view Event);
    ~StepLine();
    StepLine(const StepLine&) = delete;
    StepLine& operator=(const StepLine&) = delete;

    StepLine& operator<<(std::string_view Text); // the text form alone
    StepLine& operator<<(Num F);
    StepLine& operator<<(Vx F);
    StepLine& operator<<(WordField F);
    StepLine& operator<<(Bool F);
    StepLine& operator<<(JsonNum F);
    StepLine& operator<<(JsonVx F);
    StepLine& operator<<(JsonEdge F);
    StepLine& operator<<(NamedAgain F);

    // A list in JSON ("Key":[ ... ]), of entries that are numbers or [number, number] pairs; the
    // text form writes its own separators around them and shows at most MostEntriesShown, then
    // " and N more" at EndList. A JSON list (JsonOnly) is left out of the text form.
    StepLine& BeginList(std::string_view Key, bool JsonOnly = false);
    StepLine& ListVertex(std::int32_t V);                   // "V%d"; the number
    StepLine& ListPair(std::int32_t V, std::int32_t Value); // "V%d (%d)"; [V, Value]
    StepLine& ListSeparator(std::string_view Text);         // the text between two entries
    StepLine& EndList();

    // The sentence that says what the step did and why, for those who read it (the page and the
    // comparison with a learner's trace): Wanted tells whether to make it at all.
    bool SentenceWanted() const { return Sentence_.has_value(); }
    void Say(std::string Sentence);
    // The step's scene for the page, null when there is no page.
    Scene* Shown() { return Scene_ ? &*Scene_ : nullptr; }

private:
    struct Output {
        WriteBlock* Block = nullptr;
        std::string* Text = nullptr; // the line's text, for the comparison
        bool Json = false;
        bool Used() const { return Block != nullptr || Text != nullptr; }
        void Put(std::string_view Bytes);
        void Put(char C);
        void PutInt(std::int64_t Value);
    };
    void Key(Output& O, std::string_view Key);
    bool TextShowsEntry() const;

    StepWriter& W_;
    Output Outs_[3];
    std::string Line_;                     // the text form, for the comparison
    std::optional<std::string> Sentence_;
    std::optional<Scene> Scene_;
    bool ListFirst_ = true;
    bool ListJsonOnly_ = false;
    std::int32_t ListCount_ = 0;
};

} // namespace graphs
