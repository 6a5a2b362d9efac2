#include "HtmlPage.hpp"

#include "PageFiles.hpp"

namespace graphs {

void WriteHtmlPage(WriteBlock& Out, std::string_view Program, std::string_view Svg, std::string_view Data)
{
    std::size_t SvgStart = Svg.find("<svg");
    if (SvgStart != std::string_view::npos) Svg.remove_prefix(SvgStart);
    // The template's places, each "{{name}}", in the order they come.
    const std::pair<std::string_view, std::string_view> Places[] = {
        {"{{program}}", Program}, {"{{style}}", page::Style}, {"{{program}}", Program},
        {"{{picture}}", Svg}, {"{{data}}", Data}, {"{{script}}", page::Script}};
    std::string_view Rest = page::Template;
    for (const auto& [Mark, Text] : Places) {
        std::size_t At = Rest.find(Mark);
        if (At == std::string_view::npos) break;
        Out.Text(Rest.substr(0, At));
        Out.Text(Text);
        Rest.remove_prefix(At + Mark.size());
    }
    Out.Text(Rest);
    Out.Flush();
}

} // namespace graphs
