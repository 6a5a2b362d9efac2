#include "watch/HtmlPage.hpp"

#include "PageFiles.hpp"

#include <cstdint>
#include <utility>

namespace graphs {

namespace {

// Text with the characters that HTML gives a meaning escaped.
void Escaped(WriteBlock& Out, std::string_view Text)
{
    for (char C : Text) {
        switch (C) {
        case '<':
            Out.Text("&lt;");
            break;
        case '>':
            Out.Text("&gt;");
            break;
        case '&':
            Out.Text("&amp;");
            break;
        default:
            Out.Char(C);
        }
    }
}

// Each line of the trace as an item of the list, a link to its step.
void TraceItems(WriteBlock& Out, std::string_view Trace)
{
    std::int64_t Step = 0;
    while (!Trace.empty()) {
        std::size_t End = Trace.find('\n');
        std::string_view Line = Trace.substr(0, End);
        Out.Text("<li><a href=\"#step=");
        Out.Int64(++Step);
        Out.Text("\">");
        Escaped(Out, Line);
        Out.Text("</a></li>\n");
        Trace.remove_prefix(End == std::string_view::npos ? Trace.size() : End + 1);
    }
}

} // namespace

void WriteHtmlPage(WriteBlock& Out, std::string_view Program, std::string_view Svg, std::string_view Trace, std::string_view Data)
{
    std::size_t SvgStart = Svg.find("<svg");
    if (SvgStart != std::string_view::npos) Svg.remove_prefix(SvgStart);
    // The template's places, each "{{name}}", in the order they come; the trace is written as a
    // list, the scripts one after the other, everything else as it is.
    const std::pair<std::string_view, std::string_view> Places[] = {{"{{program}}", Program}, {"{{style}}", page::Style},
        {"{{program}}", Program}, {"{{picture}}", Svg}, {"{{trace}}", {}}, {"{{data}}", Data}, {"{{script}}", {}}};
    std::string_view Rest = page::Template;
    for (const auto& [Mark, Text] : Places) {
        std::size_t At = Rest.find(Mark);
        if (At == std::string_view::npos) break;
        Out.Text(Rest.substr(0, At));
        if (Mark == "{{trace}}") {
            TraceItems(Out, Trace);
        } else if (Mark == "{{script}}") {
            for (std::string_view Script : page::Scripts) Out.Text(Script);
        } else {
            Out.Text(Text);
        }
        Rest.remove_prefix(At + Mark.size());
    }
    Out.Text(Rest);
    Out.Flush();
}

} // namespace graphs
