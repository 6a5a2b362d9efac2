// The page's controls: first, previous, play and pause, next, last, the timeline, the speed, the
// keys (left and right arrows, Space, Home, End; +, - and 0 for the zoom) and the address, which
// follows the step (#step=N) or starts the test (#quiz). Step 0 is the state before the first
// line of the trace.
"use strict";

(function () {
  const Data = JSON.parse(document.getElementById("run-data").textContent);
  const Steps = Data.steps;
  const States = MakeStates(Data);
  const Drawing = MakeDrawing(Data);
  Drawing.Setup();
  const Zoom = MakeZoom();

  // ---- moving through the steps ----------------------------------------------------------------

  let State = States.At(0);
  let Timer = null;
  let Locked = false;

  function Show(Step) {
    State = States.At(Step);
    document.getElementById("step").textContent = String(State.At);
    document.getElementById("timeline").value = String(State.At);
    Drawing.Draw(State);
  }

  function Go(Step) {
    if (Locked) return;
    Show(Step);
    const Hash = "#step=" + State.At;
    if (location.hash !== Hash) history.replaceState(null, "", Hash);
  }

  function Pause() {
    if (Timer !== null) clearInterval(Timer);
    Timer = null;
    document.getElementById("play").textContent = "Play";
  }

  function Play() {
    if (State.At >= Steps.length) Go(0);
    document.getElementById("play").textContent = "Pause";
    Timer = setInterval(() => {
      if (State.At >= Steps.length) { Pause(); return; }
      Go(State.At + 1);
    }, Number(document.getElementById("speed").value));
  }

  function Toggle() {
    if (Timer === null) Play(); else Pause();
  }

  // While the test runs, the steps move only with its questions.
  function Lock(On) {
    Locked = On;
    Pause();
    for (const Id of ["first", "previous", "play", "next", "last", "timeline", "speed"]) document.getElementById(Id).disabled = On;
  }
  const Quiz = MakeQuiz(Data, Show, Lock);

  function FromAddress() {
    if (/^#quiz\b/.test(location.hash)) {
      if (!Quiz.Running()) Quiz.Begin();
      return;
    }
    if (Quiz.Running()) Quiz.End();
    const Found = /step=(\d+)/.exec(location.hash);
    Go(Found ? Number(Found[1]) : 0);
  }

  document.getElementById("steps").textContent = String(Steps.length);
  const Timeline = document.getElementById("timeline");
  Timeline.max = String(Steps.length);
  Timeline.addEventListener("input", () => { Pause(); Go(Number(Timeline.value)); });
  document.getElementById("first").addEventListener("click", () => { Pause(); Go(0); });
  document.getElementById("previous").addEventListener("click", () => { Pause(); Go(State.At - 1); });
  document.getElementById("next").addEventListener("click", () => { Pause(); Go(State.At + 1); });
  document.getElementById("last").addEventListener("click", () => { Pause(); Go(Steps.length); });
  document.getElementById("play").addEventListener("click", Toggle);
  document.getElementById("speed").addEventListener("change", () => { if (Timer !== null) { Pause(); Play(); } });
  document.getElementById("quiz-leave").addEventListener("click", (Event) => {
    Event.preventDefault();
    Quiz.End();
    Go(State.At);
  });
  document.addEventListener("keydown", (Event) => {
    const Target = Event.target;
    if (Target instanceof HTMLSelectElement || Target instanceof HTMLInputElement && Target.type === "text") return;
    if (Event.altKey || Event.ctrlKey || Event.metaKey) return;
    if (Zoom.Key(Event.key)) { Event.preventDefault(); return; }
    if (Locked) return;
    const Keys = {
      ArrowLeft: () => Go(State.At - 1),
      ArrowRight: () => Go(State.At + 1),
      Home: () => Go(0),
      End: () => Go(Steps.length),
    };
    if (Event.key === " ") { Event.preventDefault(); Toggle(); return; }
    if (Keys[Event.key]) { Event.preventDefault(); Pause(); Keys[Event.key](); }
  });
  window.addEventListener("hashchange", FromAddress);
  FromAddress();
})();
