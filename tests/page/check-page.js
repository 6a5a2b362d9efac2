// Drives a run's page in Chromium (headless, through playwright-core) for tests/PageBrowserTest.cpp
// and reports, one line each, every way the page differs from what is expected of it.
//
//   node check-page.js steps PAGE EXPECTED   every step (#step=N): the step's number, its trace line
//                                            marked, the structure's <ol id="array"> and the table
//                                            of vertices, against EXPECTED (JSON: one entry a step)
//   node check-page.js quiz PAGE EXPECTED    PAGE#quiz answered from the keyboard: the first question
//                                            wrong, every other right, against EXPECTED's questions
//   node check-page.js layout PAGE           at every step, no two circles of the heap's tree overlap
//                                            and no value runs out of its vertex
//
// Chromium is CHROMIUM's path, or chromium on PATH. The exit status is 0 when all is well, 1 when
// something differs (each difference on a line of standard output), 2 when the page cannot be
// driven at all.
"use strict";

const fs = require("fs");
const path = require("path");
const { chromium } = require("playwright-core");

function FindChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const Folder of (process.env.PATH || "").split(":")) {
    for (const Name of ["chromium", "chromium-browser"]) {
      const Candidate = path.join(Folder, Name);
      try { fs.accessSync(Candidate, fs.constants.X_OK); return Candidate; } catch (E) { /* not here */ }
    }
  }
  return "";
}

const Faults = [];
function Fault(Text) {
  if (Faults.length < 40) Faults.push(Text);
}

// What the page shows now: the step, the current trace line, the structure's array, the table.
async function Shown(Page) {
  return Page.evaluate(() => {
    const Current = document.querySelector("#trace li.current");
    return {
      Step: Number(document.getElementById("step").textContent),
      Line: Current ? Current.textContent : "",
      Array: Array.from(document.querySelectorAll("#array > li")).map((Li) => ({
        vertex: Number(Li.dataset.vertex),
        key: Li.dataset.key === undefined ? null : Li.dataset.key,
        outOfOrder: Li.classList.contains("out-of-order"),
      })),
      Table: Array.from(document.querySelectorAll("#vertices tbody tr")).map((Row) =>
        Array.from(Row.querySelectorAll("td")).map((Cell) => Cell.textContent)),
      Scrolled: window.scrollY,
    };
  });
}

// A value as JSON with the keys of every object in order, so that two values compare by content.
function Canonical(Value) {
  if (Array.isArray(Value)) return "[" + Value.map(Canonical).join(",") + "]";
  if (Value && typeof Value === "object") return "{" + Object.keys(Value).sort().map((K) => JSON.stringify(K) + ":" + Canonical(Value[K])).join(",") + "}";
  return JSON.stringify(Value);
}

function Same(A, B) {
  return Canonical(A) === Canonical(B);
}

// The first place where two lists differ, for a short report.
function Differs(Got, Want) {
  for (let I = 0; I < Math.max(Got.length, Want.length); ++I)
    if (Canonical(Got[I]) !== Canonical(Want[I])) return "at [" + I + "] " + Canonical(Got[I]) + " where the definition gives " + Canonical(Want[I]);
  return "";
}

async function CheckSteps(Page, Url, Expected) {
  await Page.goto(Url + "#step=0");
  for (const Want of Expected.steps) {
    await Page.evaluate((N) => { location.hash = "#step=" + N; }, Want.step);
    await Page.waitForFunction((N) => document.getElementById("step").textContent === String(N), Want.step);
    const Got = await Shown(Page);
    const At = "step " + Want.step + ": ";
    if (Got.Line !== Want.line) Fault(At + "the trace line marked is " + JSON.stringify(Got.Line) + ", not " + JSON.stringify(Want.line));
    if (Want.array !== null && !Same(Got.Array, Want.array))
      Fault(At + "the array differs " + Differs(Got.Array, Want.array) + " (" + Got.Array.length + " entries, the definition " + Want.array.length + ")");
    if (!Same(Got.Table, Want.table)) Fault(At + "the table differs " + Differs(Got.Table, Want.table));
  }
  // Stepping with the controls moves the trace's pane alone, never the window.
  await Page.goto(Url + "#step=0");
  for (let I = 0; I < Math.min(25, Expected.steps.length - 1); ++I) await Page.click("#next");
  const After = await Shown(Page);
  if (After.Scrolled !== 0) Fault("after pressing Next the window has scrolled by " + After.Scrolled + " px");
}

// The keys a learner presses to answer Text and submit it.
async function Answer(Page, Text) {
  await Page.fill("#answer", "");
  await Page.type("#answer", Text);
  await Page.keyboard.press("Enter");
}

async function CheckQuiz(Page, Url, Expected) {
  await Page.goto(Url + "#quiz");
  const Questions = Expected.questions;
  for (let I = 0; I < Questions.length; ++I) {
    const Want = Questions[I];
    const Asked = await Page.evaluate(() => {
      const Q = document.getElementById("question");
      const Lines = Array.from(document.querySelectorAll("#trace li")).filter((Li) => getComputedStyle(Li).display !== "none").length;
      return { Kind: Q.dataset.kind, Step: Number(Q.dataset.step), Vertex: Q.dataset.vertex === undefined ? null : Number(Q.dataset.vertex),
        Shown: Number(document.getElementById("step").textContent), Focused: document.activeElement && document.activeElement.id, Lines };
    });
    const At = "question " + (I + 1) + ": ";
    if (Asked.Kind !== Want.kind || Asked.Step !== Want.step || Asked.Vertex !== Want.vertex)
      Fault(At + "asks " + JSON.stringify(Asked) + ", not " + JSON.stringify(Want));
    if (Asked.Shown !== Want.step - 1) Fault(At + "the page shows step " + Asked.Shown + ", not the step before the one asked");
    if (Asked.Focused !== "answer") Fault(At + "the answer's box does not have the keyboard");
    if (Asked.Lines !== Want.step - 1) Fault(At + "the trace shows " + Asked.Lines + " lines, which tells what is asked");
    await Answer(Page, I === 0 ? Want.wrong : Want.answer);
    const Verdict = await Page.evaluate(() => ({ Class: document.getElementById("verdict").className, Text: document.getElementById("verdict").textContent,
      Score: document.getElementById("score").textContent }));
    const Right = I === 0 ? "wrong" : "right";
    if (Verdict.Class !== Right) Fault(At + "the verdict is " + JSON.stringify(Verdict.Class) + ", not " + Right);
    if (I === 0 && !Verdict.Text.includes(Want.shown)) Fault(At + "a wrong answer does not show the right one: " + JSON.stringify(Verdict.Text));
    const Score = (I === 0 ? 0 : I) + " of " + (I + 1);
    if (Verdict.Score !== Score) Fault(At + "the score reads " + JSON.stringify(Verdict.Score) + ", not " + JSON.stringify(Score));
    await Page.keyboard.press("Enter"); // on to the next question
  }
  if (!Expected.complete) return;
  const End = await Page.evaluate(() => ({ Score: document.getElementById("score").textContent, Asked: document.getElementById("question").dataset.kind }));
  const Score = (Questions.length > 0 ? Questions.length - 1 : 0) + " of " + Questions.length;
  if (End.Score !== Score) Fault("at the end the score reads " + JSON.stringify(End.Score) + ", not " + JSON.stringify(Score));
  if (End.Asked !== undefined) Fault("a question is still asked after the last one");
}

async function CheckLayout(Page, Url) {
  await Page.goto(Url + "#step=0");
  const Steps = await Page.evaluate(() => Number(document.getElementById("steps").textContent));
  for (let N = 0; N <= Steps; N += Math.max(1, Math.floor(Steps / 40))) {
    await Page.evaluate((K) => { location.hash = "#step=" + K; }, N);
    await Page.waitForFunction((K) => document.getElementById("step").textContent === String(K), N);
    const Found = await Page.evaluate(() => {
      const Out = [];
      const Circles = Array.from(document.querySelectorAll("svg.heap-tree circle")).map((C) => C.getBoundingClientRect());
      for (let I = 1; I < Circles.length; ++I) {
        const A = Circles[I - 1], B = Circles[I];
        if (Math.abs(A.y - B.y) < 1 && B.left < A.right - 0.5) Out.push("two circles of the heap's tree overlap");
      }
      const Entries = document.querySelectorAll("#array > li").length;
      const Live = document.querySelectorAll("svg.heap-tree circle").length;
      if (document.querySelector("svg.heap-tree") && Entries !== Live) Out.push("the tree shows " + Live + " entries, the array " + Entries);
      for (const G of document.querySelectorAll("#picture g.node")) {
        const Ring = G.querySelector("ellipse").getBoundingClientRect();
        for (const T of Array.from(G.querySelectorAll("text")).slice(1)) {
          const Box = T.getBoundingClientRect();
          if (Box.width > Ring.width + 1) Out.push(G.id + "'s " + JSON.stringify(T.textContent) + " runs out of its vertex");
        }
      }
      return Out;
    });
    for (const F of Found) Fault("step " + N + ": " + F);
  }
}

async function Main() {
  const [Mode, PagePath, ExpectedPath] = process.argv.slice(2);
  const Expected = ExpectedPath ? JSON.parse(fs.readFileSync(ExpectedPath, "utf8")) : null;
  const Executable = FindChromium();
  if (!Executable) { console.log("no chromium on PATH, nor named by CHROMIUM"); process.exit(2); }
  // (playwright-core starts Chromium without its sandbox itself.)
  const Browser = await chromium.launch({ executablePath: Executable,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update",
      "--disable-sync"] });
  try {
    const Page = await Browser.newPage({ viewport: { width: 1280, height: 900 } });
    Page.on("pageerror", (E) => Fault("the page's script fails: " + E.message));
    const Url = "file://" + path.resolve(PagePath);
    if (Mode === "steps") await CheckSteps(Page, Url, Expected);
    else if (Mode === "quiz") await CheckQuiz(Page, Url, Expected);
    else if (Mode === "layout") await CheckLayout(Page, Url);
    else { console.log("unknown mode " + Mode); process.exit(2); }
  } finally {
    await Browser.close();
  }
  for (const F of Faults) console.log(F);
  process.exit(Faults.length ? 1 : 0);
}

Main().catch((E) => { console.log("cannot drive the page: " + E.message); process.exit(2); });
