// The picture's zoom and pan: the buttons (and the keys +, - and 0) scale the picture, a drag
// moves it within its pane, and the wheel with Ctrl zooms where the pointer is. The picture
// starts at its own size, or fitted to the pane's width when it is wider, but never so small that
// its labels cannot be read (three quarters of its size): a larger graph is then moved about.
"use strict";

function MakeZoom() {
  const Pane = document.getElementById("picture");
  const Picture = Pane.querySelector("svg");
  if (!Picture) return { Key: () => false };
  const Width = Picture.viewBox.baseVal && Picture.viewBox.baseVal.width ? Picture.viewBox.baseVal.width : Picture.getBBox().width;
  const Height = Picture.viewBox.baseVal && Picture.viewBox.baseVal.height ? Picture.viewBox.baseVal.height : Picture.getBBox().height;
  let Scale = 1;

  function Set(To, AtX, AtY) {
    const Before = Scale;
    Scale = Math.max(0.1, Math.min(8, To));
    Picture.setAttribute("width", String(Width * Scale));
    Picture.setAttribute("height", String(Height * Scale));
    // The point under (AtX, AtY) of the pane stays where it is.
    const X = AtX === undefined ? Pane.clientWidth / 2 : AtX, Y = AtY === undefined ? Pane.clientHeight / 2 : AtY;
    Pane.scrollLeft = (Pane.scrollLeft + X) * Scale / Before - X;
    Pane.scrollTop = (Pane.scrollTop + Y) * Scale / Before - Y;
  }

  function Fit() {
    Set(Math.min(1, (Pane.clientWidth - 4) / Width));
  }

  document.getElementById("zoom-in").addEventListener("click", () => Set(Scale * 1.25));
  document.getElementById("zoom-out").addEventListener("click", () => Set(Scale / 1.25));
  document.getElementById("zoom-fit").addEventListener("click", Fit);
  Pane.addEventListener("wheel", (Event) => {
    if (!Event.ctrlKey) return;
    Event.preventDefault();
    const Box = Pane.getBoundingClientRect();
    Set(Scale * (Event.deltaY < 0 ? 1.1 : 1 / 1.1), Event.clientX - Box.left, Event.clientY - Box.top);
  }, { passive: false });
  let Drag = null;
  Pane.addEventListener("pointerdown", (Event) => {
    Drag = { X: Event.clientX, Y: Event.clientY, Left: Pane.scrollLeft, Top: Pane.scrollTop };
    Pane.setPointerCapture(Event.pointerId);
    Pane.classList.add("dragging");
  });
  Pane.addEventListener("pointermove", (Event) => {
    if (!Drag) return;
    Pane.scrollLeft = Drag.Left - (Event.clientX - Drag.X);
    Pane.scrollTop = Drag.Top - (Event.clientY - Drag.Y);
  });
  const End = () => { Drag = null; Pane.classList.remove("dragging"); };
  Pane.addEventListener("pointerup", End);
  Pane.addEventListener("pointercancel", End);

  Picture.removeAttribute("style");
  Set(Math.max(0.75, Math.min(1, (Pane.clientWidth - 4) / Width)), 0, 0);

  // The zoom's keys; true when Key was one.
  function Key(Name) {
    if (Name === "+" || Name === "=") Set(Scale * 1.25);
    else if (Name === "-") Set(Scale / 1.25);
    else if (Name === "0") Fit();
    else return false;
    return true;
  }

  return { Key };
}
