// DotLines: the lines of a DOT file as cgraph counts them, turned back into the file's own, so
// that a message of cgraph names the line of the file that it is about.
// Time: one look at each byte of the file.
// Memory: none while cgraph's count and the file's agree; from the first place where they part,
// 8 bytes a line.
//
// cgraph's scanner parts from the file's lines in two ways: it does not count a line feed inside
// a string in double quotes (but does one escaped by a backslash), and it takes a line that
// begins with # outside any string or comment as the C preprocessor's mark of a line number
// ("#6", "# 12 "file.dot"", "#line 3"), from which it counts on. The scan follows the file as the
// scanner does (strings in quotes with their escapes, HTML strings with their nesting, /* */ and
// // and # comments) and puts a blank before each # that begins a line outside them, which the
// scanner then takes as the comment that the line is to it anyway; and it keeps, for each line
// as cgraph counts them, the file's last line that cgraph counts so (a line feed that it does
// not count joins two lines of the file into one of its own: the first of them is where the
// string opened, the last where the tokens after it stand).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace graphs::feed {

class DotLines {
public:
    // Scans Text, which gets a blank before each # that begins a line outside strings and
    // comments. Throws std::bad_alloc.
    explicit DotLines(std::string& Text);

    // The file's line of the line that cgraph numbers Line (from 1): the last of the file's lines
    // that cgraph numbers so, or with First the first (where a string that runs on opened).
    std::uint64_t FileLine(std::uint64_t Line, bool First = false) const;

private:
    void Feed(bool Counted);

    std::uint64_t Cgraph_ = 1; // the line, as cgraph counts, at the scan
    std::uint64_t File_ = 1;   // the line of the file at the scan
    std::uint64_t From_ = 0;   // cgraph's first line where the counts part, or 0 when they never do
    std::vector<std::uint64_t> Last_; // by cgraph's line from From_: the file's last line so numbered
};

} // namespace graphs::feed
