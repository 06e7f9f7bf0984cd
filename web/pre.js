// pre.js: runs inside the module before main(): saved progress from IndexedDB, and the page's
// window.tapserve functions over the exported C ones.
"use strict";

// The save folder lives on IndexedDB; main() must see the stored values, so it waits for them.
Module.preRun = [].concat(Module.preRun || [], function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("tapserve-saves");
  FS.syncfs(true, function (err) {
    if (err) console.warn("Tapserve: saved progress cannot be read in this browser (" + err + "); playing without it");
    removeRunDependency("tapserve-saves");
  });
});

// Copies the save folder to IndexedDB; a request during a copy runs once that copy ends.
Module.tapserveSaves = { synced: 0, busy: false, again: false, failed: false };
Module.tapserveSyncSaves = function () {
  var s = Module.tapserveSaves;
  if (s.busy) { s.again = true; return; }
  s.busy = true;
  FS.syncfs(false, function (err) {
    s.busy = false;
    if (err) {
      if (!s.failed) console.warn("Tapserve: progress cannot be saved in this browser (" + err + ")");
      s.failed = true;
    } else {
      s.failed = false;
      s.synced++;
    }
    if (s.again) { s.again = false; Module.tapserveSyncSaves(); }
  });
};

function tapserveHidden() {
  if (Module.calledRun) Module._tapserve_page_hidden();
}
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden") tapserveHidden();
});
window.addEventListener("pagehide", tapserveHidden);

function tapserveJson(ptr) { return JSON.parse(UTF8ToString(ptr)); }

// What tests and tools read from the running game.
window.tapserve = {
  ready: function () { return !!Module.calledRun; },
  // The same JSON object as `tapserve --dump-state`.
  state: function () { return tapserveJson(Module._tapserve_state()); },
  // Where on the page (client coordinates, CSS pixels) the unit at board row, column is seen;
  // null when no unit stands there.
  unitPoint: function (row, column) {
    var p = tapserveJson(Module._tapserve_unit_point(row, column));
    if (!p) return null;
    var canvas = Module.canvas, rect = canvas.getBoundingClientRect();
    return {
      x: rect.left + p[0] * rect.width / canvas.width,
      y: rect.top + (canvas.height - p[1]) * rect.height / canvas.height,
    };
  },
  // The solver's winning taps for the level on the board: {taps: [[row, column], ...]}.
  solution: function () { return tapserveJson(Module._tapserve_solution()); },
  settled: function () { return Module._tapserve_settled() === 1; },
  pointerEvents: function () { return Module._tapserve_pointer_events(); },
  workMs: function () { return Module._tapserve_work_ms(); },
  saves: function () { return Object.assign({}, Module.tapserveSaves); },
  firstFrameMs: function () { return Module.firstFrameMs || null; },
};
