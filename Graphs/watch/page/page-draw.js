// The page's drawing: a state (page-state.js) shown as the picture, the data structure, the
// pseudocode line, the table of vertices, the step's trace line and its sentence. What each
// program shows comes with the page's data (its pseudocode, its structure, its table's columns);
// nothing here is written for one program.
"use strict";

// The drawing of Data's states; Draw(S) shows the state S.
function MakeDrawing(Data) {
  const Ns = "http://www.w3.org/2000/svg";

  function Element(Tag, Text, Class) {
    const E = document.createElement(Tag);
    if (Text !== undefined) E.textContent = Text;
    if (Class) E.className = Class;
    return E;
  }

  function Svg(Tag, Attributes) {
    const E = document.createElementNS(Ns, Tag);
    for (const [Key, Value] of Object.entries(Attributes || {})) E.setAttribute(Key, Value);
    return E;
  }

  // ---- the picture ------------------------------------------------------------------------------

  // The arrowheads of an undirected graph's tree edges, drawn by the page (the layout has none, so
  // that the picture shows no tree before the steps make one).
  function AddArrows(Picture) {
    const Defs = Svg("defs");
    for (const Kind of ["tree", "marker", "now"]) {
      const Marker = Svg("marker", { id: "arrow-" + Kind, class: "arrow " + Kind, viewBox: "0 0 10 10", refX: "9", refY: "5",
        markerWidth: "7", markerHeight: "7", markerUnits: "userSpaceOnUse", orient: "auto-start-reverse" });
      Marker.setAttribute("markerWidth", "10");
      Marker.setAttribute("markerHeight", "10");
      Marker.appendChild(Svg("path", { d: "M 0 0 L 10 5 L 0 10 z" }));
      Defs.appendChild(Marker);
    }
    Picture.insertBefore(Defs, Picture.firstChild);
  }

  function SetupPicture() {
    const Picture = document.querySelector("#picture svg");
    if (!Picture) return;
    if (!Data.directed) AddArrows(Picture);
    // The source's double outline: the outer ring keeps no fill.
    for (const G of Picture.querySelectorAll("g.node")) {
      const Rings = G.querySelectorAll("ellipse");
      if (Rings.length > 1) Rings[Rings.length - 1].classList.add("ring");
    }
  }

  // Text squeezed into Room user units when it is wider, so that no value spills out of its node.
  function Fit(Text, Room) {
    Text.removeAttribute("textLength");
    Text.removeAttribute("lengthAdjust");
    const Wide = Text.getComputedTextLength ? Text.getComputedTextLength() : 0;
    if (Wide > Room && Room > 0) {
      Text.setAttribute("textLength", String(Room));
      Text.setAttribute("lengthAdjust", "spacingAndGlyphs");
    }
  }

  function DrawVertex(S, I) {
    const G = document.getElementById("v" + I);
    if (!G) return;
    const Colors = { W: "", G: "grey", B: "black" };
    G.setAttribute("class", ["node", Colors[S.Color[I]], S.Out[I] ? "unreached" : "", S.Now === I ? "now" : ""].join(" ").trim());
    const Texts = G.querySelectorAll("text");
    const Ring = G.querySelector("ellipse");
    const Room = Ring ? 2 * Number(Ring.getAttribute("rx")) - 6 : 0;
    const Lines = [];
    if (Data.columns.includes("Color") || Data.columns.includes("F")) {
      Lines.push(["D = " + S.Shown[I], "D(V" + I + ") = " + S.D[I]]);
      if (Data.columns.includes("F")) Lines.push(["F = " + S.FShown[I], "F(V" + I + ") = " + S.F[I]]);
    }
    Lines.forEach(([Text], K) => {
      if (Texts[K + 1]) { Texts[K + 1].textContent = Text; Fit(Texts[K + 1], Room); }
    });
    const Title = G.querySelector("title");
    if (Title) Title.textContent = ["V" + I].concat(Lines.map((L) => L[1])).join("\n");
  }

  function DrawEdge(S, E) {
    const G = document.getElementById("e" + E.edge);
    if (!G) return;
    const Look = S.Look[E.edge - 1];
    const Now = S.Edge === E.edge;
    G.setAttribute("class", ["edge", Look, Now ? "now" : ""].join(" ").trim());
    if (Data.directed) return;
    const Path = G.querySelector("path");
    if (!Path) return;
    Path.removeAttribute("marker-start");
    Path.removeAttribute("marker-end");
    if (Look === "tree" || Look === "marker") {
      const Arrow = "url(#arrow-" + (Now ? "now" : Look) + ")";
      Path.setAttribute(S.Towards[E.edge - 1] ? "marker-start" : "marker-end", Arrow);
    }
  }

  function DrawPicture(S) {
    Data.vertices.forEach((V, I) => DrawVertex(S, I));
    for (const E of Data.edges) DrawEdge(S, E);
  }

  // ---- the data structure ---------------------------------------------------------------------

  function Cells(Parent, Entries, Id) {
    const List = Element("ol", undefined, "cells");
    if (Id) List.id = Id;
    for (const Entry of Entries) {
      const Item = Element("li", Entry.Text, Entry.Class || "");
      if (Entry.Small !== undefined) Item.appendChild(Element("small", Entry.Small));
      for (const [Key, Value] of Object.entries(Entry.Data || {})) Item.dataset[Key] = String(Value);
      if (Entry.Title) Item.title = Entry.Title;
      List.appendChild(Item);
    }
    Parent.appendChild(List);
    return List;
  }

  // The heap as a binary tree, each level as wide as its slots need: no two circles overlap,
  // whatever the heap's size (the pane scrolls).
  function HeapTree(S, OutOfOrder) {
    const Live = S.Live;
    const Levels = Math.floor(Math.log2(Live)) + 1;
    const Step = 40, Rise = 54;
    const Width = Math.max(480, (1 << (Levels - 1)) * Step);
    const Tree = Svg("svg", { class: "heap-tree", width: String(Width), height: String(Levels * Rise + 10),
      viewBox: "0 0 " + Width + " " + (Levels * Rise + 10) });
    const Place = (I) => {
      const Level = Math.floor(Math.log2(I + 1));
      const Slot = I + 1 - (1 << Level);
      return [(Slot + 0.5) * Width / (1 << Level), Level * Rise + 22];
    };
    for (let I = 1; I < Live; ++I) {
      const [X, Y] = Place(I), [PX, PY] = Place(Math.floor((I - 1) / 2));
      Tree.appendChild(Svg("line", { x1: PX, y1: PY, x2: X, y2: Y }));
    }
    for (let I = 0; I < Live; ++I) {
      const [X, Y] = Place(I);
      const V = S.Array[I];
      const G = Svg("g", { class: OutOfOrder[I] ? "out-of-order" : "" });
      G.appendChild(Svg("circle", { cx: X, cy: Y, r: 16 }));
      const Name = Svg("text", { x: X, y: Y - 2 });
      Name.textContent = "V" + V;
      const Key = Svg("text", { x: X, y: Y + 10, class: "key" });
      Key.textContent = S.Shown[V];
      const Hover = Svg("title");
      Hover.textContent = "[" + I + "] V" + V + ": D = " + S.D[V];
      G.append(Hover, Name, Key);
      Tree.appendChild(G);
    }
    return Tree;
  }

  function DrawHeap(Pane, S) {
    Pane.appendChild(Element("h2", "The heap" + (S.Round > 0 ? ", round " + S.Round : "")));
    if (S.Live < 0) { Pane.appendChild(Element("p", "Not built yet.", "note")); return; }
    // Heap order holds where no key is below its parent's; after an extraction and a lowering it
    // may not, until the rebuild.
    const OutOfOrder = S.Array.slice(0, S.Live).map((V, I) => I > 0 && S.D[V] < S.D[S.Array[Math.floor((I - 1) / 2)]]);
    const Broken = OutOfOrder.filter(Boolean).length;
    Pane.appendChild(Element("p", "HeapSize = " + S.Live + ". Its array, position 0 (the top) first: heap order, not sorted order" +
      (Broken ? "; " + Broken + (Broken === 1 ? " entry is" : " entries are") + " below the parent (marked) until the rebuild." : "."), "note"));
    if (S.Live > 0) {
      const Box = Element("div", undefined, "scroll");
      Box.appendChild(HeapTree(S, OutOfOrder));
      Pane.appendChild(Box);
    }
    Cells(Pane, S.Array.slice(0, S.Live).map((V, I) => ({ Text: "V" + V, Small: "[" + I + "] " + S.Shown[V],
      Class: OutOfOrder[I] ? "out-of-order" : "", Data: { vertex: V, key: S.D[V] }, Title: "D = " + S.D[V] })), "array");
    if (S.Live < S.Array.length) {
      Pane.appendChild(Element("p", "Taken, past the live part (the last taken first):", "note"));
      Cells(Pane, S.Array.slice(S.Live).map((V, I) => ({ Text: "V" + V, Small: "[" + (S.Live + I) + "]", Class: "taken" })));
    }
  }

  function DrawQueue(Pane, S) {
    Pane.appendChild(Element("h2", "The queue" + (S.Round > 0 ? ", round " + S.Round : "")));
    const Count = S.Array.length;
    Pane.appendChild(Element("p", "Front " + S.Front + ", Rear " + S.Rear + (Count === 0 ? ": empty." : ": " + Count +
      (Count === 1 ? " vertex" : " vertices") + ", front first."), "note"));
    Cells(Pane, S.Array.map((V, I) => ({ Text: "V" + V, Small: I === 0 ? "front" : I === Count - 1 ? "rear" : undefined,
      Data: { vertex: V } })), "array");
    if (S.Slots > 0) {
      // Every slot as the array holds it: those from Front to Rear are the queue; the others keep
      // what was read from them until an Enqueue writes over it (grey), or were never written.
      const InQueue = new Array(S.Slots).fill(false);
      S.Array.forEach((V, I) => { InQueue[(S.Front + I) % S.Slots] = true; });
      Pane.appendChild(Element("p", "Its " + S.Slots + " slots, a circular array (grey: read, held until written over):", "note"));
      Cells(Pane, InQueue.map((Live, I) => {
        const V = S.Held[I] === undefined ? -1 : S.Held[I];
        return { Text: V >= 0 ? "V" + V : "\u00a0", Small: String(I),
          Class: [I === S.Front || I === S.Rear ? "mark" : "", !Live && V >= 0 ? "taken" : ""].join(" ").trim() };
      }));
    }
  }

  function DrawPass(Pane, S) {
    Pane.appendChild(Element("h2", S.Check ? "The check pass" : S.Pass > 0 ? "Pass " + S.Pass : "The edges"));
    const Table = Element("table", undefined, "edges");
    const Head = Element("tr");
    for (const Name of ["edge", "tail", "head", "W", S.Check ? "the check" : "this pass"]) Head.appendChild(Element("th", Name));
    Table.appendChild(Head);
    for (const E of Data.edges) {
      const Row = Element("tr", undefined, S.Edge === E.edge ? "now" : "");
      for (const Text of [E.edge, "V" + E.s, "V" + E.des, E.w, S.Mark[E.edge - 1]]) Row.appendChild(Element("td", String(Text)));
      Table.appendChild(Row);
    }
    const Box = Element("div", undefined, "scroll tall");
    Box.appendChild(Table);
    Pane.appendChild(Box);
  }

  function DrawClock(Pane, S) {
    Pane.appendChild(Element("h2", "Time = " + S.Clock));
    Pane.appendChild(Element("p", S.Open.length ? "Open visits, the first one first:" : "No visit open.", "note"));
    Cells(Pane, S.Open.map((V) => ({ Text: "V" + V, Small: "D = " + S.D[V], Data: { vertex: V } })), "array");
  }

  function DrawDialogue(Pane, S) {
    const Accepted = S.Look.filter((L) => L === "accepted").length;
    Pane.appendChild(Element("p", Accepted + " of " + Data.edges.length + " edges accepted.", "note"));
  }

  const Structures = { heap: DrawHeap, queue: DrawQueue, pass: DrawPass, clock: DrawClock, dialogue: DrawDialogue };

  function DrawStructure(S) {
    const Pane = document.getElementById("structure");
    const Scroll = Array.from(Pane.querySelectorAll(".scroll")).map((B) => [B.scrollLeft, B.scrollTop]);
    Pane.replaceChildren();
    (Structures[Data.structure] || (() => {}))(Pane, S);
    Pane.querySelectorAll(".scroll").forEach((B, I) => { if (Scroll[I]) [B.scrollLeft, B.scrollTop] = Scroll[I]; });
  }

  // ---- the table, the pseudocode, the line and the trace ---------------------------------------

  function DrawTable(S) {
    document.getElementById("table-heading").textContent = S.Ending === "cycle"
      ? "No listing: the run reports the negative cycle instead. The vertices as the passes left them"
      : "The vertices, as the listing would show them now";
    const Body = document.querySelector("#vertices tbody");
    Body.replaceChildren();
    Data.vertices.forEach((V, I) => {
      const Row = Element("tr", undefined, S.Now === I ? "now" : "");
      const Values = { D: [S.D[I], S.Shown[I]], F: [S.F[I], S.FShown[I]], Color: [S.Color[I], S.Color[I]] };
      Row.appendChild(Element("td", "V" + I));
      for (const Name of Data.columns) {
        const Cell = Element("td", String(Values[Name][0]));
        if (String(Values[Name][1]) !== String(Values[Name][0])) Cell.title = String(Values[Name][1]);
        Row.appendChild(Cell);
      }
      Body.appendChild(Row);
    });
  }

  function DrawPseudocode(S) {
    document.querySelectorAll("#pseudocode li").forEach((Li, I) => { Li.className = I + 1 === S.Line ? "at" : ""; });
  }

  const TraceList = document.getElementById("trace");
  const TraceLines = TraceList.querySelectorAll("li");
  function DrawLine(S) {
    // The lines of the steps to come are marked: the test hides them, which would tell its answers.
    TraceLines.forEach((Li, I) => { Li.className = I + 1 === S.At ? "current" : I + 1 > S.At ? "future" : ""; });
    const Now = S.At > 0 ? TraceLines[S.At - 1] : null;
    document.getElementById("line-text").textContent = Now ? Now.textContent : "Before the first step.";
    document.getElementById("says").textContent = S.At > 0 ? S.Says : "";
    // Only the trace's own pane scrolls, so that the page stays where it is.
    if (!Now) return;
    const Top = Now.offsetTop;
    if (Top < TraceList.scrollTop || Top + Now.offsetHeight > TraceList.scrollTop + TraceList.clientHeight)
      TraceList.scrollTop = Math.max(0, Top - TraceList.clientHeight / 2);
  }

  function Draw(S) {
    DrawPicture(S);
    DrawStructure(S);
    DrawTable(S);
    DrawPseudocode(S);
    DrawLine(S);
  }

  // What stays as it is from step to step: the summary, the legend, the pseudocode, the notes and
  // the table's head.
  function Setup() {
    document.getElementById("summary").textContent = Data.summary;
    const Legend = document.getElementById("legend");
    for (const Line of Data.legend) Legend.appendChild(Element("li", Line));
    const Code = document.getElementById("pseudocode");
    for (const Line of Data.pseudocode) Code.appendChild(Element("li", Line));
    const Notes = document.getElementById("notes");
    for (const Line of Data.notes) Notes.appendChild(Element("li", Line));
    const Head = Element("tr");
    for (const Name of ["Vertex"].concat(Data.columns)) Head.appendChild(Element("th", Name));
    document.querySelector("#vertices thead").appendChild(Head);
    SetupPicture();
  }

  return { Draw, Setup };
}
