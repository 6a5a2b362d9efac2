// StepLines: one line of a trace, written as text, as a JSON object, or as both at once.
//
// Time: in proportion to the bytes of the line.  Memory: none beyond the blocks written to.
//
// A trace line is put together from pieces: texts, which only the text form shows, and fields,
// which both forms show: the text form writes the value alone ("V3", "7", "tree"), the JSON form
// writes it under its key ("u":3, "d":7, "class":"tree"). So the two forms of a line carry the
// same values by construction. Every JSON object starts with "step" (the line's number in the
// trace, from 1) and "event" (what kind of line it is); vertices are integers, the unreached
// marker is 2000000000, lists are arrays, and every line ends with a line feed (JSON Lines).
//
// A StepWriter is where the lines of one run go: the run's trace (Console::TraceLine, in the
// format asked for) and the page's two copies of the steps (one JSON, one text), any of which may
// be absent. Keys and event names are plain ASCII words, so nothing in a line needs escaping.
#pragma once

#include "console/Console.hpp"
#include "watch/WatchOptions.hpp"

#include <cstdint>
#include <string_view>

namespace graphs {

class StepWriter {
public:
    // Trace: whether the console's trace (Io.Trace()) takes the lines, in Format; PageSteps and
    // PageLines: the page's blocks for the JSON and the text form, null for none.
    StepWriter(Console& Io, bool Trace, TraceFormat Format, WriteBlock* PageSteps, WriteBlock* PageLines)
        : Io_(Io), Trace_(Trace), Format_(Format), PageSteps_(PageSteps), PageLines_(PageLines)
    {
    }

private:
    friend class StepLine;
    Console& Io_;
    bool Trace_;
    TraceFormat Format_;
    WriteBlock* PageSteps_;
    WriteBlock* PageLines_;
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
struct Flag {             // JSON alone: "Key":true
    std::string_view Key;
};
struct JsonNum {          // JSON alone: "Key":%d
    std::string_view Key;
    std::int64_t Value;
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
    StepLine& operator<<(Flag F);
    StepLine& operator<<(JsonNum F);
    StepLine& operator<<(NamedAgain F);

    // A list in JSON ("Key":[ ... ]), of entries that are numbers or [number, number] pairs; the
    // text form writes its own separators around them.
    StepLine& BeginList(std::string_view Key);
    StepLine& ListVertex(std::int32_t V);                         // "V%d"; the number
    StepLine& ListPair(std::int32_t V, std::int32_t Value);       // "V%d (%d)"; [V, Value]
    StepLine& EndList();

private:
    struct Output {
        WriteBlock* Block = nullptr;
        bool Json = false;
    };
    void Key(WriteBlock& B, std::string_view Key);
    void ListSeparator(WriteBlock& B);

    Output Outs_[3];
    bool ListFirst_ = true;
};

} // namespace graphs
