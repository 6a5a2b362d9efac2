#include "watch/RunWatchers.hpp"

#include "Dialogue.hpp"
#include "Programs.hpp"
#include "watch/DialogueWatch.hpp"
#include "watch/LearnerTrace.hpp"
#include "watch/PageWriter.hpp"
#include "watch/Picture.hpp"
#include "watch/RunRecords.hpp"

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

StepWriter* RunWatchers::Lines()
{
    WriteBlock* PageLines = Page_ ? Page_->Lines() : nullptr;
    WriteBlock* PageScenes = Page_ ? Page_->Scenes() : nullptr;
    bool Trace = Io_.Trace() != nullptr;
    if (!Trace && PageLines == nullptr && Options_.Check == nullptr) return nullptr;
    if (!Lines_) Lines_.emplace(Io_, Trace, Options_.Format, PageLines, PageScenes, Options_.Check);
    return &*Lines_;
}

std::unique_ptr<Graph> RunWatchers::ReadGraph()
{
    if (Row_.Algorithm != nullptr || !Options_.Watched(Io_)) return MakeGraph(Io_);
    auto Watch = std::make_unique<DialogueWatch>(Lines());
    Watch->BeforeFirst = [this](const Graph& G) {
        if (Lines_ && Lines_->JsonTrace() != nullptr) WriteRunRecord(*Lines_->JsonTrace(), Row_.Name, G, nullptr, true);
    };
    std::unique_ptr<Graph> G = MakeGraph(Io_, *Watch);
    if (G) {
        if (!Watch->Started() && Watch->BeforeFirst) Watch->BeforeFirst(*G);
        Watch->Bind(*G);
    }
    Watch_ = std::move(Watch);
    return G;
}

bool RunWatchers::Watch(ProgramRun& Run)
{
    if (!Options_.Watched(Io_)) return true;
    try {
        if (Row_.MakeWatch != nullptr) {
            StepWriter* Steps = Lines();
            Watch_ = Row_.MakeWatch(Steps, Run.G);
            if (Steps != nullptr && Steps->JsonTrace() != nullptr) WriteRunRecord(*Steps->JsonTrace(), Row_.Name, Run.G, Run.Source, false);
        }
        if (!Watch_) return true;
        if (Page_) Page_->Begin(Run.G, *Watch_, Watch_->Labels() == LabelValues::DAndF);
        if (Options_.Dot != nullptr || Page_) Drawing_ = std::make_unique<Picture>(Run.G, *Watch_, Row_.Name);
    } catch (const std::bad_alloc&) {
        Io_.Message(NoRoomForPicture);
        return false;
    }
    Run.Watch = Row_.MakeWatch != nullptr ? Watch_.get() : nullptr;
    return true;
}

int RunWatchers::Finish(const Graph& G, int Status, bool Cycle)
{
    if (!Watch_) return Status;
    if (Lines_ && Lines_->JsonTrace() != nullptr) WriteResultRecord(*Lines_->JsonTrace(), Row_.Name, G, *Watch_, Cycle ? "cycle" : "listing");
    if (Options_.Check != nullptr) Options_.Check->Finish();
    if (!Drawing_) return Status;
    Io_.Flush(); // the listing first, then the picture
    try {
        if (Options_.Dot != nullptr) Drawing_->Write(*Options_.Dot);
        if (!Page_) return Status;
        std::string Why = Page_->Finish(Row_.Name, G, *Watch_, *Drawing_);
        if (Why.empty()) return Status;
        Io_.Message(Why);
    } catch (const std::bad_alloc&) {
        Io_.Message(NoRoomForPicture);
    }
    return 1;
}

} // namespace graphs
