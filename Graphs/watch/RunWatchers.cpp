#include "watch/RunWatchers.hpp"

#include "Dialogue.hpp"
#include "watch/PageWriter.hpp"
#include "watch/Picture.hpp"
#include "Programs.hpp"
#include "watch/Trace.hpp"

#include <new>

namespace graphs {

namespace {

constexpr std::string_view NoRoomForPicture = "\nOut of memory: no room for the picture.\n";

} // namespace

RunWatchers::RunWatchers(const ProgramRow& Row, Console& Io, const RunOptions& Options) : Row_(Row), Io_(Io), Options_(Options) {}

RunWatchers::~RunWatchers() = default;

bool RunWatchers::Prepare()
{
    if (Options_.Page.Sink == nullptr) return true;
    try {
        Page_ = std::make_unique<PageWriter>(Options_.Page);
    } catch (const std::bad_alloc&) {
        Io_.Message(NoRoomForPicture);
        return false;
    }
    return true;
}

std::unique_ptr<Graph> RunWatchers::ReadGraph()
{
    WriteBlock* PageSteps = Page_ ? Page_->Steps() : nullptr;
    WriteBlock* PageLines = Page_ ? Page_->Lines() : nullptr;
    if (Row_.Algorithm != nullptr || (Io_.Trace() == nullptr && PageSteps == nullptr)) return MakeGraph(Io_);
    StepWriter Lines(Io_, Io_.Trace() != nullptr, Options_.Format, PageSteps, PageLines);
    DialogueTrace Steps(Lines);
    return MakeGraph(Io_, Steps);
}

bool RunWatchers::Watch(ProgramRun& Run)
{
    try {
        if (Page_) Page_->Begin(Run.G, Run.Source, Row_.Drawn == PictureKind::Times);
        if (Options_.Dot != nullptr || Page_) Drawing_ = std::make_unique<Picture>(Run.G, Row_.Drawn, Row_.Name);
    } catch (const std::bad_alloc&) {
        Io_.Message(NoRoomForPicture);
        return false;
    }
    bool Paged = Page_ && Row_.Algorithm != nullptr;
    WriteBlock* PageSteps = Paged ? Page_->Steps() : nullptr;
    WriteBlock* PageLines = Paged ? Page_->Lines() : nullptr;
    if (Io_.Trace() != nullptr || PageSteps != nullptr) Lines_.emplace(Io_, Io_.Trace() != nullptr, Options_.Format, PageSteps, PageLines);
    Run.Steps = Lines_ ? &*Lines_ : nullptr;
    Run.Drawing = Drawing_.get();
    return true;
}

int RunWatchers::Finish(const Graph& G, int Status)
{
    if (!Drawing_) return Status;
    Io_.Flush(); // the listing first, then the picture
    try {
        if (Options_.Dot != nullptr) Drawing_->Write(*Options_.Dot);
        if (!Page_) return Status;
        std::string Why = Page_->Finish(Row_.Name, G, *Drawing_);
        if (Why.empty()) return Status;
        Io_.Message(Why);
    } catch (const std::bad_alloc&) {
        Io_.Message(NoRoomForPicture);
    }
    return 1;
}

} // namespace graphs
