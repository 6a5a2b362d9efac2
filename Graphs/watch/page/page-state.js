// The page's state: what the page shows after any number of steps. Each step's scene (the page's
// data, written by the program as it ran) says what that step changed; the state after step N is
// the state before the first step with the scenes of steps 1 .. N applied in turn. Nothing here
// knows an algorithm: every value comes from the run.
"use strict";

// The states of Data, the page's data: At(N) is the state after the first N steps. States are
// kept every Every steps on the way, so that a step back costs at most Every scenes.
function MakeStates(Data) {
  const Steps = Data.steps;
  const Every = 256;
  const Kept = [];

  function Start() {
    return {
      At: 0,
      D: Data.vertices.map((V) => V.d),
      Shown: Data.vertices.map((V) => V.shown),
      F: Data.vertices.map((V) => V.f),
      FShown: Data.vertices.map((V) => V.fshown),
      Color: Data.vertices.map((V) => V.color),
      Out: Data.vertices.map((V) => V.out),
      Look: Data.edges.map((E) => E.look),
      Towards: Data.edges.map(() => false),
      Mark: Data.edges.map(() => ""),
      Now: null,
      Edge: null,
      Line: 0,
      Says: "",
      Event: "",
      Array: [],
      Live: -1,
      Front: -1,
      Rear: -1,
      Slots: Data.slots,
      Held: [],
      Pass: 0,
      Check: 0,
      Round: 0,
      Clock: 0,
      Open: [],
      Ending: "",
    };
  }

  function Copy(S) {
    const C = Object.assign({}, S);
    for (const Key of ["D", "Shown", "F", "FShown", "Color", "Out", "Look", "Towards", "Mark", "Array", "Open", "Held"]) C[Key] = S[Key].slice();
    return C;
  }

  // What one scene changes: lists of pairs set one entry each, numbers and texts replace.
  function Apply(S, Scene) {
    for (const [V, Value, Shown] of Scene.d || []) { S.D[V] = Value; S.Shown[V] = Shown; }
    for (const [V, Value, Shown] of Scene.f || []) { S.F[V] = Value; S.FShown[V] = Shown; }
    for (const [V, C] of Scene.color || []) S.Color[V] = C;
    for (const [V, Dashed] of Scene.out || []) S.Out[V] = Dashed;
    for (const [E, How, Towards] of Scene.look || []) { S.Look[E - 1] = How; S.Towards[E - 1] = Towards; }
    if (Scene.clear) S.Mark.fill("");
    for (const [E, Word] of Scene.mark || []) S.Mark[E - 1] = Word;
    if (Scene.array) S.Array = Scene.array.slice();
    if (Scene.open) S.Open = Scene.open.slice();
    if (Scene.held) S.Held = Scene.held.slice();
    const Numbers = { line: "Line", live: "Live", front: "Front", rear: "Rear", slots: "Slots", pass: "Pass", check: "Check",
      round: "Round", clock: "Clock", says: "Says", event: "Event", ending: "Ending", now: "Now", edge: "Edge" };
    for (const [Key, Field] of Object.entries(Numbers)) if (Key in Scene) S[Field] = Scene[Key];
  }

  function At(Count) {
    const Target = Math.max(0, Math.min(Steps.length, Count | 0));
    const From = Math.min(Math.floor(Target / Every), Kept.length); // Kept[K - 1]: the state at K x Every
    const S = From > 0 ? Copy(Kept[From - 1]) : Start();
    while (S.At < Target) {
      Apply(S, Steps[S.At]);
      S.At += 1;
      if (S.At % Every === 0 && Kept.length === S.At / Every - 1) Kept.push(Copy(S));
    }
    return S;
  }

  return { At, Start };
}
