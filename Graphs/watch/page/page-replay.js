// The page's replay: what each event of the run's steps (the JSON trace's objects) does to the
// state that the page shows, and the state after any number of steps. The checks replay the
// steps the same way (tests/oracle/PageReplay) and hold the last step to the listing.
"use strict";

// The replay of Data, the page's data: Start() is the state before the first step, Apply(S, N)
// takes S on to the state after the first N steps, EdgeOf(U, V) the number of an edge.
function MakeReplay(Data) {
  const Marker = Data.marker;
  const Steps = Data.steps;
  const Program = Data.program;

  // ---- the edges, by the vertices they join ----------------------------------------------------

  const EdgeByEnds = new Map();
  for (const E of Data.edges) {
    EdgeByEnds.set(E.s + ">" + E.des, E.edge);
    if (!Data.directed) EdgeByEnds.set(E.des + ">" + E.s, E.edge);
  }
  // The number of the edge from U to V (either way in an undirected graph), 0 for none.
  function EdgeOf(U, V) {
    return EdgeByEnds.get(U + ">" + V) || 0;
  }

  // ---- the state after a number of steps -------------------------------------------------------

  function Start() {
    return {
      At: 0,
      D: Data.vertices.map((V) => V.d),
      F: Data.vertices.map((V) => (V.f === undefined ? 0 : V.f)),
      Color: Data.vertices.map((V) => V.color),
      FromSource: Data.vertices.map(() => false),
      Tree: new Map(), // vertex -> the edge that gave it its D (or its P)
      Classes: new Map(), // edge -> its class (timewalk)
      Accepted: new Set(), // netdump
      Cycle: new Set(),
      U: -1, // the vertex whose step is under way
      Now: -1, // the vertex outlined
      Edge: 0, // the edge highlighted
      Round: 0,
      Heap: null,
      Queue: null,
      Pass: 0,
      Lowered: new Set(), // relaxpaths: the edges that lowered a distance in this pass
      Clock: 0,
      Open: [],
      Line: 0, // the pseudocode line
    };
  }

  // The start of a search of distances: every vertex at the marker but the source.
  const FromTheSource = (S, E) => {
    S.D.fill(Marker);
    S.D[E.source] = E.d;
    S.FromSource[E.source] = true;
    S.Line = 1;
  };

  // What each event does to the state, by program and event.
  const Events = {
    netdump: {
      accepted: (S, E) => { S.Accepted.add(E.edge); S.Edge = E.edge; S.Line = 5; },
      "out-of-range": (S) => { S.Edge = 0; S.Line = 3; },
      repeated: (S) => { S.Edge = 0; S.Line = 4; },
    },
    heappaths: {
      start: FromTheSource,
      heap: (S, E) => {
        S.Heap = E;
        if (S.U >= 0) { S.Color[S.U] = "B"; S.Line = 8; } else { S.Line = 2; }
        S.U = -1;
        S.Edge = 0;
      },
      take: (S, E) => { S.U = E.u; S.Now = E.u; S.Round = E.round; S.Edge = 0; S.Line = 4; },
      lower: (S, E) => {
        S.D[E.v] = E.new;
        S.Edge = EdgeOf(S.U, E.v);
        S.Tree.set(E.v, S.Edge);
        S.FromSource[E.v] = S.FromSource[S.U];
        S.Line = 7;
      },
      taken: (S, E) => { S.Edge = EdgeOf(S.U, E.v); S.Line = 6; },
      kept: (S, E) => { S.Edge = EdgeOf(S.U, E.v); S.Line = 6; },
    },
    levelwalk: {
      start: (S, E) => {
        S.Color.fill("W");
        S.D.fill(Marker);
        S.Color[E.source] = "G";
        S.D[E.source] = E.d;
        S.Line = 2;
      },
      queue: (S, E) => {
        S.Queue = E;
        if (S.U >= 0) { S.Color[S.U] = "B"; S.Line = 8; }
        S.U = -1;
        S.Edge = 0;
      },
      take: (S, E) => { S.U = E.u; S.Now = E.u; S.Round = E.round; S.Edge = 0; S.Line = 4; },
      reach: (S, E) => {
        S.Color[E.v] = "G";
        S.D[E.v] = E.d;
        S.Edge = EdgeOf(E.p, E.v);
        S.Tree.set(E.v, S.Edge);
        S.Line = 7;
      },
    },
    relaxpaths: {
      start: FromTheSource,
      pass: (S, E) => { S.Pass = E.pass; S.Lowered = new Set(); S.Edge = 0; S.Now = -1; S.Line = 2; },
      lower: (S, E) => {
        S.D[E.des] = E.new;
        S.Tree.set(E.des, E.edge);
        S.FromSource[E.des] = S.FromSource[E.s];
        S.Lowered.add(E.edge);
        S.Edge = E.edge;
        S.Now = E.des;
        S.Line = 4;
      },
      passed: (S) => { S.Edge = 0; S.Now = -1; S.Line = 2; },
      "check-none": (S) => { S.Pass = 0; S.Edge = 0; S.Now = -1; S.Line = 7; },
      "check-found": (S, E) => { S.Pass = 0; S.Edge = E.edge; S.Now = E.des; S.Line = 6; },
      exact: (S) => { S.Edge = 0; S.Line = 5; },
      cycle: (S, E) => {
        const Around = E.cycle || [];
        for (let I = 0; I + 1 < Around.length; ++I) S.Cycle.add(EdgeOf(Around[I], Around[I + 1]));
        S.Line = 6;
      },
    },
    timewalk: {
      discover: (S, E) => {
        S.D[E.u] = E.time;
        S.Color[E.u] = "G";
        S.Clock = E.time;
        S.Open.push(E.u);
        if (E.from !== undefined) S.Tree.set(E.u, EdgeOf(E.from, E.u));
        S.Now = E.u;
        S.Edge = 0;
        S.Line = 3;
      },
      edge: (S, E) => {
        S.Edge = EdgeOf(E.u, E.v);
        if (!S.Classes.has(S.Edge)) S.Classes.set(S.Edge, E.class);
        S.Now = E.u;
        S.Line = E.class === "tree" ? 5 : 4;
      },
      finish: (S, E) => {
        S.F[E.u] = E.time;
        S.Color[E.u] = "B";
        S.Clock = E.time;
        S.Open.pop();
        S.Now = E.u;
        S.Edge = 0;
        S.Line = 6;
      },
    },
  };

  function Apply(S, Count) {
    const Table = Events[Program];
    for (; S.At < Count; ++S.At) {
      const E = Steps[S.At];
      const Do = Table[E.event];
      if (Do) Do(S, E);
    }
    return S;
  }

  return { Start, Apply, EdgeOf };
}
