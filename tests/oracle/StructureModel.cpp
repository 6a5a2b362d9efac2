#include "StructureModel.hpp"

#include "PageScenes.hpp"

#include <algorithm>
#include <utility>

namespace graphs::oracle {

namespace {

using nlohmann::json;

class HeapModel {
public:
    void Keys(const json& Scene)
    {
        if (!Scene.contains("d")) return;
        for (const json& P : Scene.at("d")) Key_.at(P.at(0).get<std::size_t>()) = P.at(1).get<std::int64_t>();
    }
    void Build()
    {
        for (std::int64_t I = (Size_ - 1) / 2; I >= 0; --I) Sift(I);
    }
    void Fill(std::size_t N)
    {
        Key_.resize(N, 0);
        Q_.clear();
        for (std::size_t I = 0; I < N; ++I) Q_.push_back(static_cast<std::int64_t>(I));
        Size_ = static_cast<std::int64_t>(N);
        Build();
    }
    void Extract()
    {
        if (Size_ <= 0) return;
        std::swap(Q_[0], Q_[static_cast<std::size_t>(Size_ - 1)]);
        --Size_;
    }
    ModelStructure Now() const { return ModelStructure{true, Q_, Size_, -1, -1, Key_}; }
    std::vector<std::int64_t> Key_;

private:
    std::int64_t KeyAt(std::int64_t I) const { return Key_[static_cast<std::size_t>(Q_[static_cast<std::size_t>(I)])]; }
    void Sift(std::int64_t Root)
    {
        for (;;) {
            std::int64_t Smallest = Root, Left = 2 * Root + 1, Right = 2 * Root + 2;
            if (Left < Size_ && KeyAt(Left) < KeyAt(Smallest)) Smallest = Left;
            if (Right < Size_ && KeyAt(Right) < KeyAt(Smallest)) Smallest = Right;
            if (Smallest == Root) return;
            std::swap(Q_[static_cast<std::size_t>(Root)], Q_[static_cast<std::size_t>(Smallest)]);
            Root = Smallest;
        }
    }
    std::vector<std::int64_t> Q_;
    std::int64_t Size_ = 0;
};

class QueueModel {
public:
    explicit QueueModel(std::int64_t Slots) : Slots_(Slots), Q_(static_cast<std::size_t>(std::max<std::int64_t>(Slots, 0)), -1) {}
    void Enqueue(std::int64_t V)
    {
        if (Slots_ <= 0) return;
        if (Front_ == -1) Front_ = 0;
        else if ((Rear_ + 1) % Slots_ == Front_) return;
        Rear_ = (Rear_ + 1) % Slots_;
        Q_[static_cast<std::size_t>(Rear_)] = V;
    }
    void Dequeue()
    {
        if (Front_ == -1) return;
        if (Front_ == Rear_) Front_ = Rear_ = -1;
        else Front_ = (Front_ + 1) % Slots_;
    }
    ModelStructure Now() const
    {
        ModelStructure M{true, {}, -1, Front_, Rear_, {}};
        for (std::int64_t I = Front_; Front_ != -1; I = (I + 1) % Slots_) {
            M.Array.push_back(Q_[static_cast<std::size_t>(I)]);
            if (I == Rear_) break;
        }
        return M;
    }

private:
    std::int64_t Slots_;
    std::vector<std::int64_t> Q_;
    std::int64_t Front_ = -1;
    std::int64_t Rear_ = -1;
};

std::vector<ModelStructure> HeapSteps(const json& Data)
{
    std::vector<ModelStructure> All;
    HeapModel Heap;
    Heap.Key_.assign(Data.at("vertices").size(), 0);
    bool Made = false;
    for (const json& Step : Data.at("steps")) {
        const std::string Event = Step.at("event").get<std::string>();
        Heap.Keys(Step);
        if (Event == "heap" && !Made) {
            Heap.Fill(Data.at("vertices").size());
            Made = true;
        } else if (Event == "heap") {
            Heap.Build();
        } else if (Event == "take") {
            Heap.Extract();
        }
        All.push_back(Made ? Heap.Now() : ModelStructure{});
    }
    return All;
}

std::vector<ModelStructure> QueueSteps(const json& Data)
{
    std::vector<ModelStructure> All;
    QueueModel Queue(Data.at("slots").get<std::int64_t>());
    bool Made = false;
    for (const json& Step : Data.at("steps")) {
        const std::string Event = Step.at("event").get<std::string>();
        if (Event == "start") {
            Queue.Enqueue(Data.at("source").get<std::int64_t>());
            Made = true;
        } else if (Event == "take") {
            Queue.Dequeue();
        } else if (Event == "reach") {
            Queue.Enqueue(Step.at("now").get<std::int64_t>());
        }
        All.push_back(Made ? Queue.Now() : ModelStructure{});
    }
    return All;
}

std::vector<ModelStructure> OpenVisitSteps(const json& Data)
{
    std::vector<ModelStructure> All;
    std::vector<std::int64_t> Open;
    for (const json& Step : Data.at("steps")) {
        const std::string Event = Step.at("event").get<std::string>();
        if (Event == "discover") Open.push_back(Step.at("now").get<std::int64_t>());
        if (Event == "finish" && !Open.empty()) Open.pop_back();
        All.push_back(ModelStructure{true, Open, -1, -1, -1, {}});
    }
    return All;
}

std::string Listed(const std::vector<std::int64_t>& Values)
{
    std::string Text = "[";
    for (std::int64_t V : Values) Text += (Text.size() > 1 ? "," : "") + std::to_string(V);
    return Text + "]";
}

} // namespace

std::vector<ModelStructure> ModelStructures(const json& Data)
{
    std::string Structure = Data.at("structure").get<std::string>();
    if (Structure == "heap") return HeapSteps(Data);
    if (Structure == "queue") return QueueSteps(Data);
    if (Structure == "clock") return OpenVisitSteps(Data);
    return std::vector<ModelStructure>(Data.at("steps").size());
}

std::string CheckStructures(const json& Data)
{
    std::vector<ModelStructure> Model = ModelStructures(Data);
    PageState State = StartState(Data);
    const json& Steps = Data.at("steps");
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        ApplyScene(State, Steps[I]);
        const ModelStructure& M = Model[I];
        if (!M.Known) continue;
        std::string At = "at step " + std::to_string(I + 1) + " (" + Steps[I].at("event").get<std::string>() + ")";
        if (Data.at("structure") == "clock") continue; // the open visits: the browser's check holds them to the model
        if (State.Array != M.Array) return At + " the page shows the array " + Listed(State.Array) + ", the definition gives " + Listed(M.Array);
        if (State.Live != M.Live) return At + " the page shows " + std::to_string(State.Live) + " live entries, the definition " + std::to_string(M.Live);
        if (State.Front != M.Front || State.Rear != M.Rear)
            return At + " the page shows Front " + std::to_string(State.Front) + " and Rear " + std::to_string(State.Rear) + ", the definition " +
                std::to_string(M.Front) + " and " + std::to_string(M.Rear);
    }
    return {};
}

} // namespace graphs::oracle
