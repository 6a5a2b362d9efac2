// The page's test (PAGE#quiz): before every step that decides something, the page stops and asks
// the learner what the step will do (the question and its answers come with the step's data:
// which vertex leaves the heap or the queue, a new distance, a time, an edge's class, whether a
// pass changed anything). A right answer moves on; a wrong one shows the right answer and the
// step's reason; the score stands at the end. Enter (or the button) checks, and Enter again moves
// on.
"use strict";

// The test over Data's steps; Show(N) shows the state after N steps, Lock(true) holds the step
// controls while the test runs.
function MakeQuiz(Data, Show, Lock) {
  const Asked = [];
  Data.steps.forEach((Step, I) => { if (Step.ask) Asked.push(I + 1); });
  const Pane = document.getElementById("quiz");
  const Question = document.getElementById("question");
  const Answer = document.getElementById("answer");
  const Check = document.getElementById("check");
  const Verdict = document.getElementById("verdict");
  const Score = document.getElementById("score");
  let At = 0, Right = 0, Count = 0, Judged = false, Running = false;

  // An answer as the accepted answers are written: lower case, no blanks, "V3" or "3" for a
  // vertex, the marker as its number.
  function Normal(Text) {
    const Plain = Text.trim().toLowerCase().replace(/\s+/g, "");
    if (Plain === "\u221e" || Plain === "inf" || Plain === "infinity") return String(Data.marker);
    return Plain.replace(/\u2212/g, "-");
  }

  function ShowScore() {
    Score.textContent = Right + " of " + Count;
  }

  function Ask() {
    Judged = false;
    Verdict.className = "";
    Verdict.textContent = "";
    if (At >= Asked.length) {
      Question.textContent = Asked.length === 0 ? "This run has no step to predict." : "That was the last question: " + Right + " of " + Count + " right.";
      Question.removeAttribute("data-kind");
      Question.removeAttribute("data-step");
      Question.removeAttribute("data-vertex");
      Answer.disabled = true;
      Check.disabled = true;
      Show(Data.steps.length);
      return;
    }
    const Step = Asked[At];
    const Q = Data.steps[Step - 1].ask;
    Show(Step - 1);
    Question.textContent = "Step " + Step + ": " + Q.prompt;
    Question.dataset.kind = Q.kind;
    Question.dataset.step = String(Step);
    if (Q.vertex === null) Question.removeAttribute("data-vertex");
    else Question.dataset.vertex = String(Q.vertex);
    Answer.disabled = false;
    Check.disabled = false;
    Check.textContent = "Check";
    Answer.value = "";
    Answer.focus();
  }

  function Judge() {
    if (!Running) return;
    if (Judged) {
      ++At;
      Ask();
      return;
    }
    const Given = Normal(Answer.value);
    if (Given === "") return;
    const Step = Asked[At];
    const Q = Data.steps[Step - 1].ask;
    const Ok = Q.accepted.includes(Given);
    ++Count;
    if (Ok) ++Right;
    ShowScore();
    Show(Step);
    Verdict.className = Ok ? "right" : "wrong";
    Verdict.textContent = (Ok ? "Right. " : "Not quite: the answer is " + Q.answer + ". ") + Data.steps[Step - 1].says;
    Judged = true;
    Check.textContent = At + 1 < Asked.length ? "Next question" : "The score";
    Answer.focus();
  }

  document.getElementById("quiz-form").addEventListener("submit", (Event) => { Event.preventDefault(); Judge(); });
  // A page opened at #quiz gives the answer's box the keyboard once it has loaded (the browser
  // takes the focus back while it loads).
  window.addEventListener("load", () => { if (Running && !Answer.disabled) Answer.focus(); });

  function Begin() {
    Running = true;
    Pane.hidden = false;
    document.body.classList.add("quizzing");
    Lock(true);
    At = 0;
    Right = 0;
    Count = 0;
    ShowScore();
    Ask();
  }

  function End() {
    Running = false;
    Pane.hidden = true;
    document.body.classList.remove("quizzing");
    Lock(false);
  }

  return { Begin, End, Running: () => Running };
}
