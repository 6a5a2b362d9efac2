// GmlText: a GML file's text made ready for igraph: the character references in its strings
// decoded, as NetworkX writes every character beyond ASCII (Z&#252;rich), and a second graph
// found, which igraph would pass over.
// Time: one look at each byte of the file.
// Memory: a copy of the text, when a reference is decoded.
//
// igraph decodes &amp;, &quot;, &lt;, &gt; and &apos; itself and leaves any other reference as it
// stands. So in a string each other reference, &#N; &#xH; or one of HTML's names (&eacute;), is
// replaced by the character's UTF-8 bytes, and one that stands for a character that igraph
// decodes by the name igraph knows (&#34; becomes &quot;), so that igraph decodes each reference
// once, as NetworkX does. A reference to a control character, or to no character, is left as it
// stands (igraph then says so in a note). The scan follows strings in double quotes, # comments
// and brackets, to find the keys at the top level: a second "graph [" there is refused.
#pragma once

#include <cstdint>
#include <string>

namespace graphs::feed {

class GmlText {
public:
    // Decodes Text in place. False with Error and ErrorLine for a second graph. Throws
    // std::bad_alloc.
    bool Prepare(std::string& Text);

    std::string Error;
    std::uint64_t ErrorLine = 0;
};

} // namespace graphs::feed
