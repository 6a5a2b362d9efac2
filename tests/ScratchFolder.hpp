// ScratchFolder: a folder of files for one test, removed with it, and reading a file back.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace graphs::test {

// Gives a test a uniquely named folder under /tmp for as long as the object lives. Write stores
// the bytes unchanged and returns the full path, ready to pass on as an argument, and ReadFile
// turns a path back into bytes. Copying is deleted because the first copy destroyed would remove
// the folder under the other.
struct ScratchFolder {
    ScratchFolder()
    {
        char Pattern[] = "/tmp/graphs-page-XXXXXX";
        const char* Made = ::mkdtemp(Pattern);
        Path = Made != nullptr ? Made : "/tmp";
    }
    ~ScratchFolder() { std::system(("rm -rf '" + Path + "'").c_str()); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& Name) const { return Path + "/" + Name; }
    std::string Write(const std::string& Name, const std::string& Contents) const
    {
        std::ofstream(File(Name), std::ios::binary) << Contents;
        return File(Name);
    }
    std::string Path;
};

inline std::string ReadFile(const std::string& Path)
{
    std::stringstream Whole;
    // An empty file and one that cannot be opened both insert nothing, so either gives an empty
    // string.
    Whole << std::ifstream(Path, std::ios::binary).rdbuf();
    return Whole.str();
}

} // namespace graphs::test
