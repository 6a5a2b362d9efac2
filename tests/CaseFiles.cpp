/*
 * Reads case files into memory and finds and names them for parameterised tests: one function
 * lists the paths in a stable order, one makes a test name from a path, and one splits a file's
 * text into header values and sections.
 */
#include "CaseFiles.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace graphs::test {

namespace fs = std::filesystem;

Case ReadCase(const fs::path& Path)
{
    std::ifstream File(Path, std::ios::binary);
    std::stringstream Whole;
    Whole << File.rdbuf();
    std::string Text = Whole.str();

    Case Result;
    std::string* Section = nullptr;
    std::size_t Pos = 0;
    while (Pos < Text.size()) {
        std::size_t End = Text.find('\n', Pos);
        if (End == std::string::npos) End = Text.size();
        std::string Line = Text.substr(Pos, End - Pos);
        Pos = End + 1;
        if (Line.rfind("=== ", 0) == 0) {
            // A map keeps its elements in place, so this pointer stays good while later sections
            // are added. A marker that comes twice continues the section begun first.
            Section = &Result.Sections[Line.substr(4)];
            continue;
        }
        if (Section != nullptr) {
            // The last line gets a line feed even if the file ends without one, so dropping one
            // byte per section below fits both endings.
            Section->append(Line);
            Section->push_back('\n');
        } else if (Line.rfind("program ", 0) == 0) {
            Result.Program = Line.substr(8);
        } else if (Line.rfind("status ", 0) == 0) {
            Result.Status = std::stoi(Line.substr(7));
        }
    }
    // Drop the line feed that ends each section in the file.
    for (auto& [Name, Bytes] : Result.Sections)
        if (!Bytes.empty()) Bytes.pop_back();
    return Result;
}

std::vector<fs::path> CaseFiles(const fs::path& Folder)
{
    std::vector<fs::path> Files;
    for (const auto& Entry : fs::recursive_directory_iterator(Folder))
        if (Entry.is_regular_file() && Entry.path().extension() == ".case") Files.push_back(Entry.path());
    // Directory iteration has no specified order; sorting keeps the test order the same between
    // runs.
    std::sort(Files.begin(), Files.end());
    return Files;
}

std::string CaseName(const fs::path& Path, const fs::path& Folder)
{
    std::string Name = fs::relative(Path, Folder).replace_extension().string();
    for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
    return Name;
}

} // namespace graphs::test
