// DotNames: the names of a DOT file's nodes as the file writes them, through cgraph's discipline
// of object ids.
// Time: cgraph's default work per name, and for a name that begins with % one search of a table.
// Memory: cgraph's strings, and for each name that begins with % its bytes and some 50 more.
//
// cgraph's default discipline keeps a name that begins with % ("%3") for ids of its own: such a
// node gets an anonymous id from a counter that runs on across every file the process reads, and
// its name is forgotten once the file is read, so that agnameof gives "%" and that id: another
// name, and one that depends on what was read before. This discipline is the default one with a
// counter of its own for each graph, and with the names that begin with % kept: cgraph registers
// each new object while it still knows such a name, and this discipline keeps it there, to give
// it back as the object's name when asked.
#pragma once

#include <cgraph.h>

namespace graphs::feed {

// The discipline, for Agdisc_t's id member.
extern Agiddisc_t KeptNames;

// Whether memory ran out inside the discipline since the last call, which cannot throw through
// cgraph's C code: a name may then be lost, and the read must be reported as out of memory.
bool KeptNamesFailed();

} // namespace graphs::feed
