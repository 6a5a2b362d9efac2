// The page's drawing: the state of a step (page-replay.js) shown as the picture, the data
// structure, the pseudocode line, the table of vertices and the trace line.
"use strict";

// The drawing of Data's steps; Draw(S, Scroll) shows the state S, scrolling the trace to its line
// when Scroll is set.
function MakeDrawing(Data) {
  const Marker = Data.marker;
  const Program = Data.program;
  const Timed = Program === "timewalk";

  // ---- what the page shows --------------------------------------------------------------------

  const Pseudocode = {
    netdump: [
      "read NoOfV, NoOfE, directed, weighted",
      "for each edge: read its two vertices (and W)",
      "  a vertex out of range: refused, asked again",
      "  the second already in the first's list: refused, asked again",
      "  add it to the lists (both, undirected); keep the edge",
    ],
    heappaths: [
      "for each vertex v: v.D \u2190 \u221e (2000000000); S.D \u2190 0",
      "Q \u2190 a min-heap of every vertex by D (its array: not sorted)",
      "while Q is not empty:",
      "  u \u2190 ExtractMin(Q)",
      "  for each neighbour v of u, by an edge of weight W:",
      "    if v is still in Q (white) and u.D + W < v.D:",
      "      v.D \u2190 u.D + W",
      "  rebuild Q; u.Color \u2190 'B'",
    ],
    levelwalk: [
      "for each vertex v: v.Color \u2190 'W', v.D \u2190 \u221e, v.P \u2190 none",
      "S.Color \u2190 'G', S.D \u2190 0; Enqueue(Q, S)",
      "while Q is not empty:",
      "  u \u2190 Dequeue(Q)",
      "  for each neighbour v of u:",
      "    if v.Color = 'W':",
      "      v.Color \u2190 'G', v.D \u2190 u.D + 1, v.P \u2190 u; Enqueue(Q, v)",
      "  u.Color \u2190 'B'",
    ],
    relaxpaths: [
      "for each vertex v: v.D \u2190 \u221e (2000000000); S.D \u2190 0",
      "repeat NoOfV \u2212 1 passes (stop after one that lowers nothing):",
      "  for each edge (s, des, W) in the order entered:",
      "    if s.D + W < des.D: des.D \u2190 s.D + W",
      "check pass: for each edge (s, des, W):",
      "  if s.D + W < des.D: a negative cycle",
      "no edge can lower a distance: D is final",
    ],
    timewalk: [
      "for each vertex u: u.Color \u2190 'W', u.P \u2190 none; Time \u2190 0",
      "for each vertex u in index order: if u.Color = 'W': Visit(u)",
      "Visit(u): Time \u2190 Time + 1; u.D \u2190 Time; u.Color \u2190 'G'",
      "  for each neighbour v of u: (tree, back, forward or cross)",
      "    if v.Color = 'W': v.P \u2190 u; Visit(v)",
      "  u.Color \u2190 'B'; Time \u2190 Time + 1; u.F \u2190 Time",
    ],
  };

  const Summaries = {
    netdump: "The dialogue builds the graph: each edge given, accepted or refused.",
    heappaths: "Dijkstra's algorithm over a binary min-heap of the vertices, from the source " +
      "(double outline). Bold: the edge that gave each D; grey: a D that comes from the marker.",
    levelwalk: "Breadth-first search over a circular queue from the source (double outline). " +
      "Bold: the tree of P; light fill: in the queue; dark: finished.",
    relaxpaths: "Bellman-Ford over the edges in the order entered, from the source (double " +
      "outline). Bold: the edge that last lowered each D; grey: from the marker; red: a negative cycle.",
    timewalk: "Depth-first search over the whole graph with the clock Time. Bold: tree; " +
      "dashed: back; dotted: forward; grey: cross; light fill: open; dark: finished.",
  };

  function Element(Tag, Text, Class) {
    const E = document.createElement(Tag);
    if (Text !== undefined) E.textContent = Text;
    if (Class) E.className = Class;
    return E;
  }

  function ValueShown(D) {
    return D === Marker ? "\u221e" : String(D);
  }

  function Unreached(S, V) {
    if (Program === "heappaths" || Program === "relaxpaths") return !S.FromSource[V];
    if (Program === "levelwalk") return S.Color[V] === "W";
    return false;
  }

  function DrawPicture(S) {
    const Colors = { W: "", G: "grey", B: "black" };
    Data.vertices.forEach((V, I) => {
      const G = document.getElementById("v" + I);
      if (!G) return;
      G.setAttribute("class", ["node", Colors[S.Color[I]], Unreached(S, I) ? "unreached" : "",
        S.Now === I ? "now" : ""].join(" ").trim());
      const Texts = G.querySelectorAll("text");
      if (Program !== "netdump" && Texts.length > 1) Texts[1].textContent = "D = " + ValueShown(S.D[I]);
      if (Timed && Texts.length > 2) Texts[2].textContent = "F = " + ValueShown(S.F[I]);
    });
    for (const E of Data.edges) {
      const G = document.getElementById("e" + E.edge);
      if (!G) continue;
      const Classes = ["edge"];
      const Tree = S.Tree.get(E.des) === E.edge || (!Data.directed && S.Tree.get(E.s) === E.edge);
      if (Tree) Classes.push((Program === "heappaths" || Program === "relaxpaths") &&
        Unreached(S, S.Tree.get(E.des) === E.edge ? E.des : E.s) ? "marker" : "tree");
      const Class = S.Classes.get(E.edge);
      if (Class && !Class.startsWith("tree")) Classes.push(Class.split(",")[0]);
      if (S.Cycle.has(E.edge)) Classes.push("cycle");
      if (S.Edge === E.edge) Classes.push("now");
      if (Program === "netdump" && !S.Accepted.has(E.edge)) Classes.push("later");
      G.setAttribute("class", Classes.join(" "));
    }
  }

  function Cells(Parent, Entries, Mark) {
    const Row = Element("div", undefined, "cells");
    Entries.forEach((Entry, I) => {
      const Cell = Element("span", Entry[0], Mark && Mark(I) ? "mark" : "");
      if (Entry[1] !== undefined) Cell.appendChild(Element("small", Entry[1]));
      Row.appendChild(Cell);
    });
    Parent.appendChild(Row);
  }

  // heappaths: the heap as a binary tree and as its array, which is not sorted order.
  function DrawHeap(Pane, S) {
    Pane.appendChild(Element("h2", "The heap"));
    const Heap = S.Heap ? S.Heap.heap : [];
    const More = S.Heap && S.Heap.more ? S.Heap.more : 0;
    if (Heap.length === 0) { Pane.appendChild(Element("p", "empty", "note")); return; }
    const Levels = Math.floor(Math.log2(Heap.length)) + 1;
    const Width = 480, Rise = 44, Ns = "http://www.w3.org/2000/svg";
    const Tree = document.createElementNS(Ns, "svg");
    Tree.setAttribute("class", "heap-tree");
    Tree.setAttribute("viewBox", "0 0 " + Width + " " + (Levels * Rise + 8));
    const Place = (I) => {
      const Level = Math.floor(Math.log2(I + 1));
      const Slot = I + 1 - (1 << Level);
      return [(Slot + 0.5) * Width / (1 << Level), Level * Rise + 22];
    };
    Heap.forEach((Entry, I) => {
      const [X, Y] = Place(I);
      if (I > 0) {
        const [PX, PY] = Place(Math.floor((I - 1) / 2));
        const Line = document.createElementNS(Ns, "line");
        Line.setAttribute("x1", PX); Line.setAttribute("y1", PY);
        Line.setAttribute("x2", X); Line.setAttribute("y2", Y);
        Tree.appendChild(Line);
      }
    });
    Heap.forEach((Entry, I) => {
      const [X, Y] = Place(I);
      const Circle = document.createElementNS(Ns, "circle");
      Circle.setAttribute("cx", X); Circle.setAttribute("cy", Y); Circle.setAttribute("r", 15);
      Tree.appendChild(Circle);
      for (const [Text, Dy] of [["V" + Entry[0], -2], [ValueShown(Entry[1]), 10]]) {
        const Label = document.createElementNS(Ns, "text");
        Label.setAttribute("x", X); Label.setAttribute("y", Y + Dy);
        Label.textContent = Text;
        Tree.appendChild(Label);
      }
    });
    Pane.appendChild(Tree);
    Pane.appendChild(Element("p", "Its array, index 0 first (the top): heap order, not sorted order" +
      (More ? "; " + More + " more entries not shown." : "."), "note"));
    Cells(Pane, Heap.map((Entry, I) => ["V" + Entry[0] + " (" + ValueShown(Entry[1]) + ")", "[" + I + "]"]));
  }

  // levelwalk: the queue, front first, with Front and Rear, and its slots.
  function DrawQueue(Pane, S) {
    Pane.appendChild(Element("h2", "The queue"));
    const Q = S.Queue;
    if (!Q) return;
    const Count = Q.queue.length + (Q.more || 0);
    Pane.appendChild(Element("p", "Front " + Q.front + ", Rear " + Q.rear + (Count === 0 ? ": empty" : ""), "note"));
    Cells(Pane, Q.queue.map((V, I) => ["V" + V, I === 0 ? "front" : I === Count - 1 ? "rear" : undefined]));
    const Slots = Data.vertices.length;
    if (Slots > 0 && Slots <= 48 && Count > 0) {
      const InSlot = new Array(Slots).fill("");
      Q.queue.forEach((V, I) => { InSlot[(Q.front + I) % Slots] = "V" + V; });
      Pane.appendChild(Element("p", "Its " + Slots + " slots (a circular array):", "note"));
      Cells(Pane, InSlot.map((V, I) => [V || "\u00a0", String(I)]), (I) => I === Q.front || I === Q.rear);
    }
  }

  // relaxpaths: the pass and the edges in the order entered, the one tested marked.
  function DrawPass(Pane, S) {
    Pane.appendChild(Element("h2", S.Pass > 0 ? "Pass " + S.Pass : "The edges"));
    const Table = Element("table", undefined, "edges");
    const Head = Element("tr");
    for (const Name of ["edge", "tail", "head", "W", "this pass"]) Head.appendChild(Element("th", Name));
    Table.appendChild(Head);
    for (const E of Data.edges) {
      const Row = Element("tr", undefined, S.Edge === E.edge ? "now" : "");
      for (const Text of [E.edge, "V" + E.s, "V" + E.des, E.w, S.Lowered.has(E.edge) ? "lowered" : ""])
        Row.appendChild(Element("td", String(Text)));
      Table.appendChild(Row);
    }
    Pane.appendChild(Table);
  }

  // timewalk: the clock and the visits still open.
  function DrawClock(Pane, S) {
    Pane.appendChild(Element("h2", "Time = " + S.Clock));
    Pane.appendChild(Element("p", S.Open.length ? "Open visits, the first one at the left:" : "No visit open.", "note"));
    Cells(Pane, S.Open.map((V) => ["V" + V, "d " + S.D[V]]));
  }

  function DrawStructure(S) {
    const Pane = document.getElementById("structure");
    Pane.replaceChildren();
    if (Program === "heappaths") DrawHeap(Pane, S);
    if (Program === "levelwalk") DrawQueue(Pane, S);
    if (Program === "relaxpaths") DrawPass(Pane, S);
    if (Program === "timewalk") DrawClock(Pane, S);
    if (Program === "netdump") Pane.appendChild(Element("p", S.Accepted.size + " of " + Data.edges.length + " edges accepted.", "note"));
  }

  function DrawTable(S) {
    const Columns = Program === "netdump" ? ["D"] : Timed ? ["D", "F", "Color"] : ["D", "Color"];
    const Head = document.querySelector("#vertices thead");
    if (!Head.firstChild) {
      const Row = Element("tr");
      for (const Name of ["Vertex"].concat(Columns)) Row.appendChild(Element("th", Name));
      Head.appendChild(Row);
    }
    const Body = document.querySelector("#vertices tbody");
    Body.replaceChildren();
    Data.vertices.forEach((V, I) => {
      const Row = Element("tr", undefined, S.Now === I ? "now" : "");
      const Values = { D: S.D[I], F: S.F[I], Color: S.Color[I] };
      Row.appendChild(Element("td", "V" + I));
      for (const Name of Columns) Row.appendChild(Element("td", String(Values[Name])));
      Body.appendChild(Row);
    });
  }

  function DrawPseudocode(S) {
    document.querySelectorAll("#pseudocode li").forEach((Li, I) => {
      Li.className = I + 1 === S.Line ? "at" : "";
    });
  }

  const TraceLines = document.querySelectorAll("#trace li");
  function DrawTrace(S, Scroll) {
    TraceLines.forEach((Li, I) => { Li.className = I + 1 === S.At ? "current" : ""; });
    const Now = S.At > 0 ? TraceLines[S.At - 1] : null;
    document.getElementById("line-now").textContent = Now ? Now.textContent : "Before the first step.";
    if (Now && Scroll) Now.scrollIntoView({ block: "nearest" });
  }

  function Draw(S, Scroll) {
    DrawPicture(S);
    DrawStructure(S);
    DrawTable(S);
    DrawPseudocode(S);
    DrawTrace(S, Scroll);
  }

  // The summary above the controls and the lines of the pseudocode.
  function Setup() {
    document.getElementById("summary").textContent = Summaries[Program] || "";
    const Code = document.getElementById("pseudocode");
    for (const Line of Pseudocode[Program] || []) Code.appendChild(Element("li", Line));
  }

  return { Draw, Setup };
}
