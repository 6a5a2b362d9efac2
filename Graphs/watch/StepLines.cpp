#include "watch/StepLines.hpp"

#include "watch/LearnerTrace.hpp"

namespace graphs {

void StepLine::Output::Put(std::string_view Bytes)
{
    if (Block != nullptr) Block->Text(Bytes);
    else Text->append(Bytes);
}

void StepLine::Output::Put(char C)
{
    if (Block != nullptr) Block->Char(C);
    else Text->push_back(C);
}

void StepLine::Output::PutInt(std::int64_t Value)
{
    if (Block != nullptr) Block->Int64(Value);
    else Text->append(std::to_string(Value));
}

StepLine::StepLine(StepWriter& W, std::string_view Event) : W_(W)
{
    ++W.Steps_;
    if (W.Trace_) Outs_[0] = Output{&W.Io_.TraceLine(), nullptr, W.Format_ == TraceFormat::Json};
    if (W.PageLines_ != nullptr) Outs_[1] = Output{W.PageLines_, nullptr, false};
    if (W.Check_ != nullptr) Outs_[2] = Output{nullptr, &Line_, false};
    if (W.WantsSentences()) Sentence_.emplace();
    if (W.WantsScenes()) {
        Scene_.emplace();
        Scene_->Event(Event);
    }
    for (Output& O : Outs_) {
        if (!O.Used() || !O.Json) continue;
        O.Put("{\"step\":");
        O.PutInt(W.Steps_);
        O.Put(",\"event\":\"");
        O.Put(Event);
        O.Put('"');
    }
}

StepLine::~StepLine()
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr) continue;
        if (O.Json) O.Block->Char('}');
        O.Block->Char('\n');
    }
    if (Scene_) {
        if (Sentence_) Scene_->Says(*Sentence_);
        W_.PageScenes_->Text(Scene_->Json());
        W_.PageScenes_->Char('\n');
    }
    if (W_.Check_ != nullptr) W_.Check_->Compare(Line_, Sentence_ ? *Sentence_ : std::string());
}

void StepLine::Say(std::string Sentence)
{
    if (Sentence_) *Sentence_ = std::move(Sentence);
}

void StepLine::Key(Output& O, std::string_view Key)
{
    O.Put(",\"");
    O.Put(Key);
    O.Put("\":");
}

StepLine& StepLine::operator<<(std::string_view Text)
{
    for (Output& O : Outs_)
        if (O.Used() && !O.Json) O.Put(Text);
    return *this;
}

StepLine& StepLine::operator<<(Num F)
{
    for (Output& O : Outs_) {
        if (!O.Used()) continue;
        if (O.Json) Key(O, F.Key);
        O.PutInt(F.Value);
    }
    return *this;
}

StepLine& StepLine::operator<<(Vx F)
{
    for (Output& O : Outs_) {
        if (!O.Used()) continue;
        if (O.Json) Key(O, F.Key);
        else O.Put('V');
        O.PutInt(F.V);
    }
    return *this;
}

StepLine& StepLine::operator<<(WordField F)
{
    for (Output& O : Outs_) {
        if (!O.Used()) continue;
        if (O.Json) Key(O, F.Key);
        if (O.Json) O.Put('"');
        O.Put(F.Value);
        if (O.Json) O.Put('"');
    }
    return *this;
}

StepLine& StepLine::operator<<(Bool F)
{
    for (Output& O : Outs_) {
        if (!O.Used() || !O.Json) continue;
        Key(O, F.Key);
        O.Put(F.Value ? "true" : "false");
    }
    return *this;
}

StepLine& StepLine::operator<<(JsonNum F)
{
    for (Output& O : Outs_) {
        if (!O.Used() || !O.Json) continue;
        Key(O, F.Key);
        O.PutInt(F.Value);
    }
    return *this;
}

StepLine& StepLine::operator<<(JsonVx F)
{
    for (Output& O : Outs_) {
        if (!O.Used() || !O.Json) continue;
        Key(O, F.Key);
        if (F.V < 0) O.Put("null");
        else O.PutInt(F.V);
    }
    return *this;
}

StepLine& StepLine::operator<<(JsonEdge F)
{
    return *this << JsonVx{F.Key, F.Number > 0 ? static_cast<std::int32_t>(F.Number) : -1};
}

StepLine& StepLine::operator<<(NamedAgain F)
{
    for (Output& O : Outs_) {
        if (!O.Used() || O.Json) continue;
        O.Put('V');
        O.PutInt(F.V);
    }
    return *this;
}

StepLine& StepLine::BeginList(std::string_view K, bool JsonOnly)
{
    ListFirst_ = true;
    ListJsonOnly_ = JsonOnly;
    ListCount_ = 0;
    for (Output& O : Outs_) {
        if (!O.Used() || !O.Json) continue;
        Key(O, K);
        O.Put('[');
    }
    return *this;
}

bool StepLine::TextShowsEntry() const
{
    return !ListJsonOnly_ && ListCount_ < MostEntriesShown;
}

StepLine& StepLine::ListSeparator(std::string_view Text)
{
    if (!TextShowsEntry()) return *this;
    for (Output& O : Outs_)
        if (O.Used() && !O.Json) O.Put(Text);
    return *this;
}

StepLine& StepLine::ListVertex(std::int32_t V)
{
    bool Shown = TextShowsEntry();
    for (Output& O : Outs_) {
        if (!O.Used()) continue;
        if (O.Json) {
            if (!ListFirst_) O.Put(',');
        } else if (Shown) {
            O.Put('V');
        } else {
            continue;
        }
        O.PutInt(V);
    }
    ListFirst_ = false;
    ++ListCount_;
    return *this;
}

StepLine& StepLine::ListPair(std::int32_t V, std::int32_t Value)
{
    bool Shown = TextShowsEntry();
    for (Output& O : Outs_) {
        if (!O.Used()) continue;
        if (O.Json) {
            if (!ListFirst_) O.Put(',');
            O.Put('[');
            O.PutInt(V);
            O.Put(',');
            O.PutInt(Value);
            O.Put(']');
        } else if (Shown) {
            O.Put('V');
            O.PutInt(V);
            O.Put(" (");
            O.PutInt(Value);
            O.Put(')');
        }
    }
    ListFirst_ = false;
    ++ListCount_;
    return *this;
}

StepLine& StepLine::EndList()
{
    for (Output& O : Outs_) {
        if (!O.Used()) continue;
        if (O.Json) {
            O.Put(']');
        } else if (!ListJsonOnly_ && ListCount_ > MostEntriesShown) {
            O.Put(" and ");
            O.PutInt(ListCount_ - MostEntriesShown);
            O.Put(" more");
        }
    }
    ListJsonOnly_ = false;
    return *this;
}

} // namespace graphs
