// LearnerTrace: a trace written by a learner (--check=FILE), compared line by line with the run's
// own text trace as the run writes it.
// Time: in proportion to the file and the trace.  Memory: the file's lines.
//
// The file is in the trace's text format (watch/*Watch.hpp give every program's lines). Blank
// lines and lines whose first character other than a blank is '#' are left out; in every other
// line, runs of blanks count as one and blanks at either end count for nothing, so indentation is
// free. The comparison stops at the first line that differs, and Report then names it:
//
//   FILE:LINE: expected 'round 2: take V2, D 1; V1 moves to the top', written 'round 2: take V1, D 4'
//     V2 leaves the heap: it is on top, its D = 1 the least of the vertices still in the heap; ...
//
// the second line being the run's reason for its own line. A file that ends early names the line
// after its last one ("written nothing: the file ends here"), and one that goes on past the
// trace's end its first line too many ("expected nothing: the run's trace ends here").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace graphs {

class LearnerTrace {
public:
    // Path: the file's name as given, for the report; Text: what it holds.
    LearnerTrace(std::string Path, std::string_view Text);

    // The run's next line and the sentence that says why.
    void Compare(std::string_view Line, const std::string& Why);

    // The run has come to its end (the listing or the negative-cycle report), so that the
    // comparison is complete; Finished tells whether it has.
    void Finish() { Finished_ = true; }
    bool Finished() const { return Finished_; }

    // After the run: true when every line agreed, and the report to write (lines ending in a line
    // feed) either way.
    bool Agrees() const;
    std::string Report() const;

private:
    struct Written {
        std::size_t Number; // its line number in the file, from 1
        std::string Text;   // as compared
    };

    std::string Path_;
    std::vector<Written> Lines_;
    std::size_t FileLines_ = 0;   // the file's line count
    std::size_t Next_ = 0;        // the learner's line the run's next line is compared with
    std::size_t RunLines_ = 0;
    std::string Problem_;         // the first difference, empty while there is none
    bool Finished_ = false;
};

// Line with runs of blanks made one and the blanks at either end left out.
std::string CompactLine(std::string_view Line);

} // namespace graphs
