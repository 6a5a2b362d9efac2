// The page's controls: first, previous, play and pause, next, last, the timeline, the speed, the
// keys (left and right arrows, Space, Home, End) and the address, which follows the step
// (#step=N). Step 0 is the state before the first line of the trace.
"use strict";

(function () {
  const Data = JSON.parse(document.getElementById("run-data").textContent);
  const Steps = Data.steps;
  const Replay = MakeReplay(Data);
  const Drawing = MakeDrawing(Data);

  // ---- moving through the steps ----------------------------------------------------------------

  let State = Replay.Start();
  let Timer = null;

  function Show(Step, Scroll) {
    const Target = Math.max(0, Math.min(Steps.length, Step | 0));
    if (Target < State.At) State = Replay.Start();
    Replay.Apply(State, Target);
    document.getElementById("step").textContent = String(State.At);
    document.getElementById("timeline").value = String(State.At);
    Drawing.Draw(State, Scroll);
    const Hash = "#step=" + State.At;
    if (location.hash !== Hash) history.replaceState(null, "", Hash);
  }

  function StepFromAddress() {
    const Found = /step=(\d+)/.exec(location.hash);
    return Found ? Number(Found[1]) : 0;
  }

  function Pause() {
    if (Timer !== null) clearInterval(Timer);
    Timer = null;
    document.getElementById("play").textContent = "Play";
  }

  function Play() {
    if (State.At >= Steps.length) Show(0, true);
    document.getElementById("play").textContent = "Pause";
    Timer = setInterval(() => {
      if (State.At >= Steps.length) { Pause(); return; }
      Show(State.At + 1, true);
    }, Number(document.getElementById("speed").value));
  }

  function Toggle() {
    if (Timer === null) Play(); else Pause();
  }

  function Setup() {
    Drawing.Setup();
    document.getElementById("steps").textContent = String(Steps.length);
    const Timeline = document.getElementById("timeline");
    Timeline.max = String(Steps.length);
    Timeline.addEventListener("input", () => { Pause(); Show(Number(Timeline.value), true); });
    document.getElementById("first").addEventListener("click", () => { Pause(); Show(0, true); });
    document.getElementById("previous").addEventListener("click", () => { Pause(); Show(State.At - 1, true); });
    document.getElementById("next").addEventListener("click", () => { Pause(); Show(State.At + 1, true); });
    document.getElementById("last").addEventListener("click", () => { Pause(); Show(Steps.length, true); });
    document.getElementById("play").addEventListener("click", Toggle);
    document.getElementById("speed").addEventListener("change", () => { if (Timer !== null) { Pause(); Play(); } });
    document.addEventListener("keydown", (Event) => {
      if (Event.target instanceof HTMLSelectElement || Event.altKey || Event.ctrlKey || Event.metaKey) return;
      const Keys = {
        ArrowLeft: () => Show(State.At - 1, true),
        ArrowRight: () => Show(State.At + 1, true),
        Home: () => Show(0, true),
        End: () => Show(Steps.length, true),
      };
      if (Event.key === " ") { Event.preventDefault(); Toggle(); return; }
      if (Keys[Event.key]) { Event.preventDefault(); Pause(); Keys[Event.key](); }
    });
    window.addEventListener("hashchange", () => Show(StepFromAddress(), true));
    Show(StepFromAddress(), false);
  }

  Setup();
})();
