// Case files: whole runs of a program written down, one a file, read by the transcript and the
// trace tests.
//
// A case file holds a header line "program NAME", a line "status N", and sections, each begun by
// a line "=== NAME" and followed by its bytes exactly as they are. A section ends with the line
// feed before the next marker or the end of the file, which belongs to the file and not to the
// section: a section whose bytes end with a line feed therefore ends with an empty line. Lines
// starting with '#' before the first section are comments.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace graphs::test {

struct Case {
    std::string Program;
    int Status = -1;
    std::map<std::string, std::string> Sections;
};

Case ReadCase(const std::filesystem::path& Path);

// Every *.case file under Folder, sorted.
std::vector<std::filesystem::path> CaseFiles(const std::filesystem::path& Folder);

// A test name for the case at Path: its path under Folder without the ending, every character
// other than a letter or a digit as '_'.
std::string CaseName(const std::filesystem::path& Path, const std::filesystem::path& Folder);

} // namespace graphs::test
