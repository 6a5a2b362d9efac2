#include "console/RunFiles.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace graphs {

namespace {

// What a path or a descriptor names, to tell files apart.
struct FileId {
    bool Known = false; // false: nothing to compare (a closed stream, an in-memory one)
    bool New = false;   // a file yet to be created: Dev and Ino are its folder's, Name its name
    dev_t Dev = 0;
    ino_t Ino = 0;
    mode_t Mode = 0;
    std::string Name;
};

FileId IdOf(const struct stat& Info)
{
    return FileId{true, false, Info.st_dev, Info.st_ino, Info.st_mode, {}};
}

FileId IdOfFd(int Fd)
{
    struct stat Info {};
    if (Fd < 0 || ::fstat(Fd, &Info) != 0) return {};
    return IdOf(Info);
}

bool Same(const FileId& A, const FileId& B)
{
    return A.Known && B.Known && A.New == B.New && A.Dev == B.Dev && A.Ino == B.Ino && A.Name == B.Name;
}

// A file that two descriptors write over each other in: each keeps its own offset.
bool IsOverwritten(const FileId& F)
{
    return F.New || S_ISREG(F.Mode) || S_ISBLK(F.Mode);
}

// A file whose bytes go to a reader, and so to the run itself when it holds the reading end.
bool IsPipe(const FileId& F)
{
    return !F.New && (S_ISFIFO(F.Mode) || S_ISSOCK(F.Mode));
}

// The folder of Path and the name in it.
std::pair<std::string, std::string> Split(const std::string& Path)
{
    std::size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos) return {".", Path};
    return {Slash == 0 ? "/" : Path.substr(0, Slash), Path.substr(Slash + 1)};
}

// The file that creating Path creates: Path itself, or the target of the symbolic links that it
// names, which may not be there yet.
std::string CreatedPath(std::string Path)
{
    for (int Hops = 0; Hops < 40; ++Hops) {
        char Target[PATH_MAX];
        ssize_t Size = ::readlink(Path.c_str(), Target, sizeof Target);
        if (Size < 0) break;
        std::string To(Target, static_cast<std::size_t>(Size));
        Path = To.starts_with('/') ? To : Split(Path).first + "/" + To;
    }
    return Path;
}

// An output's file, and the reason it cannot be created or written (0 when it can).
struct Examined {
    FileId Id;
    int Error = 0;
};

Examined Examine(const std::string& Path)
{
    Examined E;
    struct stat Info {};
    if (::stat(Path.c_str(), &Info) == 0) {
        E.Id = IdOf(Info);
        if (S_ISDIR(Info.st_mode)) E.Error = EISDIR;
        else if (::faccessat(AT_FDCWD, Path.c_str(), W_OK, AT_EACCESS) != 0) E.Error = errno;
        return E;
    }
    if (errno != ENOENT) {
        E.Error = errno;
        return E;
    }
    auto [Folder, Name] = Split(CreatedPath(Path));
    if (::stat(Folder.c_str(), &Info) != 0) E.Error = errno;
    else if (!S_ISDIR(Info.st_mode)) E.Error = ENOTDIR;
    else if (::faccessat(AT_FDCWD, Folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) E.Error = errno;
    else E.Id = FileId{true, true, Info.st_dev, Info.st_ino, 0, Name};
    return E;
}

// Opens Path, at a number above standard error's: with a standard stream closed, open would give
// the file that stream's number, and the stream's bytes would go into the file.
int OpenAbove(const std::string& Path, int Flags)
{
    int Fd = ::open(Path.c_str(), Flags | O_CLOEXEC, 0666);
    if (Fd < 0 || Fd > STDERR_FILENO) return Fd;
    int Above = ::fcntl(Fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    int Error = errno;
    ::close(Fd);
    errno = Error;
    return Above;
}

bool IsFifo(const std::string& Path)
{
    struct stat Info {};
    return ::stat(Path.c_str(), &Info) == 0 && S_ISFIFO(Info.st_mode);
}

// A FIFO opened to write without waiting for a reader, then set to wait on a full pipe as any
// output does; -1 with errno ENXIO when no process reads it.
int OpenFifo(const std::string& Path)
{
    int Fd = OpenAbove(Path, O_WRONLY | O_NONBLOCK);
    if (Fd >= 0) ::fcntl(Fd, F_SETFL, ::fcntl(Fd, F_GETFL) & ~O_NONBLOCK);
    return Fd;
}

// Whether Path is written beside its place: a regular file or none yet, and not a name of the
// process's own descriptors or devices.
bool WrittenBeside(const std::string& Path)
{
    std::string Place = CreatedPath(Path);
    for (std::string_view Special : {"/dev/", "/proc/"})
        if (Path.starts_with(Special) || Place.starts_with(Special)) return false;
    struct stat Info {};
    if (::stat(Place.c_str(), &Info) != 0) return errno == ENOENT;
    return S_ISREG(Info.st_mode);
}

// A new file beside Place, with the permissions the file there has, or those a new one gets.
int OpenBeside(const std::string& Place, std::string& Beside)
{
    auto [Folder, Name] = Split(Place);
    Beside = Folder + "/." + Name + ".XXXXXX";
    int Fd = ::mkstemp(Beside.data());
    if (Fd < 0) return -1;
    ::fcntl(Fd, F_SETFD, FD_CLOEXEC);
    if (Fd <= STDERR_FILENO) {
        int Above = ::fcntl(Fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ::close(Fd);
        Fd = Above;
        if (Fd < 0) {
            int Error = errno;
            ::unlink(Beside.c_str());
            errno = Error;
            return -1;
        }
    }
    struct stat Info {};
    mode_t Mode = 0;
    if (::stat(Place.c_str(), &Info) == 0) {
        Mode = Info.st_mode & 07777;
    } else {
        mode_t Mask = ::umask(0);
        ::umask(Mask);
        Mode = 0666 & ~Mask;
    }
    ::fchmod(Fd, Mode);
    return Fd;
}

} // namespace

RunFiles::~RunFiles()
{
    if (InputFd_ >= 0) ::close(InputFd_);
    for (int Fd : ReadFds_)
        if (Fd >= 0) ::close(Fd);
    for (std::size_t I = 0; I < Outputs_.size(); ++I) CloseOutput(I, false);
}

std::string RunFiles::Open(const std::string& InputPath, const std::vector<OutputFile>& Outputs, const std::vector<ReadFile>& Reads)
{
    std::string Problem = Refusal(InputPath, Outputs);
    for (std::size_t I = 0; I < Reads.size() && Problem.empty(); ++I) {
        const std::string& Path = Reads[I].Path;
        struct stat Info {};
        if (::stat(Path.c_str(), &Info) != 0) Problem = std::string(Program_) + ": " + Path + ": " + std::strerror(errno) + "\n";
        else if (S_ISDIR(Info.st_mode)) Problem = std::string(Program_) + ": " + Path + ": " + std::strerror(EISDIR) + "\n";
        for (const OutputFile& O : Outputs) {
            Examined E = Examine(O.Path);
            if (Problem.empty() && Same(E.Id, IdOf(Info)))
                Problem = std::string(Program_) + ": " + std::string(O.Role) + " '" + O.Path + "' is also " + std::string(Reads[I].Role) + "\n";
        }
    }
    if (!Problem.empty()) return Problem;
    for (const ReadFile& R : Reads) {
        ReadFds_.push_back(OpenAbove(R.Path, O_RDONLY));
        if (ReadFds_.back() < 0) return std::string(Program_) + ": " + R.Path + ": " + std::strerror(errno) + "\n";
    }
    return OpenAll(InputPath, Outputs);
}

std::string RunFiles::Refusal(const std::string& InputPath, const std::vector<OutputFile>& Outputs) const
{
    auto Say = [this](const std::string& What) { return std::string(Program_) + ": " + What + "\n"; };
    FileId StdIn = IdOfFd(Fds_.In);
    FileId StdOut = IdOfFd(Fds_.Out);
    FileId StdErr = IdOfFd(Fds_.Err);
    FileId Input = StdIn;
    if (!InputPath.empty()) {
        struct stat Info {};
        if (::stat(InputPath.c_str(), &Info) != 0) return Say(InputPath + ": " + std::strerror(errno));
        if (S_ISDIR(Info.st_mode)) return Say(InputPath + ": " + std::strerror(EISDIR));
        Input = IdOf(Info);
    }
    std::vector<FileId> Taken;
    for (const OutputFile& O : Outputs) {
        Examined E = Examine(O.Path);
        std::string Other;
        if (Same(E.Id, Input) && !S_ISCHR(Input.Mode)) Other = "the input";
        else if (!InputPath.empty() && Same(E.Id, StdIn) && IsPipe(StdIn)) Other = "standard input";
        else if (Same(E.Id, StdOut) && IsOverwritten(StdOut)) Other = "standard output";
        else if (Same(E.Id, StdErr) && IsOverwritten(StdErr)) Other = "standard error";
        for (std::size_t J = 0; J < Taken.size() && Other.empty(); ++J)
            if (Same(E.Id, Taken[J]) && IsOverwritten(Taken[J])) Other = Outputs[J].Role;
        if (!Other.empty()) return Say(std::string(O.Role) + " '" + O.Path + "' is also " + Other);
        if (E.Error != 0) return Say("cannot create '" + O.Path + "': " + std::strerror(E.Error));
        Taken.push_back(E.Id);
    }
    return {};
}

std::string RunFiles::OpenAll(const std::string& InputPath, const std::vector<OutputFile>& Outputs)
{
    auto Say = [this](const std::string& What) { return std::string(Program_) + ": " + What + "\n"; };
    if (!InputPath.empty()) {
        InputFd_ = OpenAbove(InputPath, O_RDONLY);
        if (InputFd_ < 0) return Say(InputPath + ": " + std::strerror(errno));
    }
    // The FIFOs first: opening one empties nothing, so that a FIFO without a reader is found
    // before any file is emptied.
    Outputs_.assign(Outputs.size(), Opened{});
    for (bool Fifos : {true, false}) {
        for (std::size_t I = 0; I < Outputs.size(); ++I) {
            const std::string& Path = Outputs[I].Path;
            if (IsFifo(Path) != Fifos) continue;
            Opened& Out = Outputs_[I];
            if (Fifos) {
                Out.Fd = OpenFifo(Path);
            } else if (WrittenBeside(Path)) {
                Out.Place = CreatedPath(Path);
                Out.Fd = OpenBeside(Out.Place, Out.Beside);
            } else {
                Out.Fd = OpenAbove(Path, O_WRONLY | O_CREAT | O_TRUNC);
            }
            if (Out.Fd >= 0) continue;
            if (!Fifos) return Say("cannot create '" + Path + "': " + std::strerror(errno));
            if (errno == ENXIO) return Say("cannot write to '" + Path + "': no reader");
            return Say("cannot open '" + Path + "': " + std::strerror(errno));
        }
    }
    return {};
}

int RunFiles::CloseOutput(std::size_t I, bool Keep)
{
    Opened& Out = Outputs_[I];
    int Fd = Out.Fd;
    Out.Fd = -1;
    int Error = Fd >= 0 && ::close(Fd) != 0 ? errno : 0;
    if (Out.Beside.empty()) return Error;
    if (Keep && Error == 0 && ::rename(Out.Beside.c_str(), Out.Place.c_str()) != 0) Error = errno;
    if (!Keep || Error != 0) ::unlink(Out.Beside.c_str());
    Out.Beside.clear();
    return Error;
}

std::string WriteErrorLine(std::string_view Program, std::string_view Path, int Error)
{
    std::string Line = std::string(Program) + ": write error";
    if (!Path.empty()) Line += " on '" + std::string(Path) + "'";
    return Line + ": " + std::strerror(Error) + "\n";
}

} // namespace graphs
