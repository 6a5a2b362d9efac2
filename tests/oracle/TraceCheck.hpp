// TraceCheck: a program's trace checked as it is written, a line at a time: whole lines, every
// "V%d" a vertex of the graph, timewalk's times within 1 .. 2 x NoOfV, levelwalk's depths below
// NoOfV; and a negative cycle's line against the edges entered.
// Time: in proportion to the trace.  Memory: one line at a time.
#pragma once

#include "console/Console.hpp"
#include "DialogueModel.hpp"
#include "ProgramForms.hpp"

#include <cstdint>
#include <string>
#include <string_view>

#include "ListingReader.hpp"

namespace graphs::oracle {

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
        return Open_.empty() ? "" : "the trace ends in the middle of a line: " + Quoted(Open_);
    }

    std::string Problem;
    std::string CycleLine; // "negative cycle: ..." if there was one
    bool Empty = true;

private:
    void Fail(const std::string& What, std::string_view Line)
    {
        if (Problem.empty()) Problem = "the trace " + What + " in " + Quoted(Line);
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
// the weight given, which is negative. Empty when all is well.
std::string CheckCycleLine(const Dialogue& D, std::string_view Line);

} // namespace graphs::oracle
