#include "watch/StepLines.hpp"

namespace graphs {

StepLine::StepLine(StepWriter& W, std::string_view Event)
{
    ++W.Steps_;
    if (W.Trace_) Outs_[0] = Output{&W.Io_.TraceLine(), W.Format_ == TraceFormat::Json};
    if (W.PageSteps_ != nullptr) Outs_[1] = Output{W.PageSteps_, true};
    if (W.PageLines_ != nullptr) Outs_[2] = Output{W.PageLines_, false};
    for (Output& O : Outs_) {
        if (O.Block == nullptr || !O.Json) continue;
        O.Block->Text("{\"step\":");
        O.Block->Int64(W.Steps_);
        O.Block->Text(",\"event\":\"");
        O.Block->Text(Event);
        O.Block->Char('"');
    }
}

StepLine::~StepLine()
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr) continue;
        if (O.Json) O.Block->Char('}');
        O.Block->Char('\n');
    }
}

void StepLine::Key(WriteBlock& B, std::string_view Key)
{
    B.Text(",\"");
    B.Text(Key);
    B.Text("\":");
}

void StepLine::ListSeparator(WriteBlock& B)
{
    if (!ListFirst_) B.Char(',');
}

StepLine& StepLine::operator<<(std::string_view Text)
{
    for (Output& O : Outs_)
        if (O.Block != nullptr && !O.Json) O.Block->Text(Text);
    return *this;
}

StepLine& StepLine::operator<<(Num F)
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr) continue;
        if (O.Json) Key(*O.Block, F.Key);
        O.Block->Int64(F.Value);
    }
    return *this;
}

StepLine& StepLine::operator<<(Vx F)
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr) continue;
        if (O.Json) Key(*O.Block, F.Key);
        else O.Block->Char('V');
        O.Block->Int(F.V);
    }
    return *this;
}

StepLine& StepLine::operator<<(WordField F)
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr) continue;
        if (O.Json) Key(*O.Block, F.Key);
        if (O.Json) O.Block->Char('"');
        O.Block->Text(F.Value);
        if (O.Json) O.Block->Char('"');
    }
    return *this;
}

StepLine& StepLine::operator<<(Flag F)
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr || !O.Json) continue;
        Key(*O.Block, F.Key);
        O.Block->Text("true");
    }
    return *this;
}

StepLine& StepLine::operator<<(JsonNum F)
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr || !O.Json) continue;
        Key(*O.Block, F.Key);
        O.Block->Int64(F.Value);
    }
    return *this;
}

StepLine& StepLine::operator<<(NamedAgain F)
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr || O.Json) continue;
        O.Block->Char('V');
        O.Block->Int(F.V);
    }
    return *this;
}

StepLine& StepLine::BeginList(std::string_view K)
{
    ListFirst_ = true;
    for (Output& O : Outs_) {
        if (O.Block == nullptr || !O.Json) continue;
        Key(*O.Block, K);
        O.Block->Char('[');
    }
    return *this;
}

StepLine& StepLine::ListVertex(std::int32_t V)
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr) continue;
        if (O.Json) ListSeparator(*O.Block);
        else O.Block->Char('V');
        O.Block->Int(V);
    }
    ListFirst_ = false;
    return *this;
}

StepLine& StepLine::ListPair(std::int32_t V, std::int32_t Value)
{
    for (Output& O : Outs_) {
        if (O.Block == nullptr) continue;
        WriteBlock& B = *O.Block;
        if (O.Json) {
            ListSeparator(B);
            B.Char('[');
            B.Int(V);
            B.Char(',');
            B.Int(Value);
            B.Char(']');
        } else {
            B.Char('V');
            B.Int(V);
            B.Text(" (");
            B.Int(Value);
            B.Char(')');
        }
    }
    ListFirst_ = false;
    return *this;
}

StepLine& StepLine::EndList()
{
    for (Output& O : Outs_)
        if (O.Block != nullptr && O.Json) O.Block->Char(']');
    return *this;
}

} // namespace graphs
