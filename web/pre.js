// pre.js: runs inside the module before main(): saved progress from IndexedDB, and the page's
// window.tapserve functions over the exported C ones.
"use strict";

// The save folder lives on IndexedDB; main() must see the stored values, so it waits for them.
// Where the browser has no IndexedDB or refuses it (a private window, storage blocked or given
// no quota), the folder stays in memory: play starts from the defaults and keeps its progress
// for the session, and the page says that it will not be kept.
Module.tapserveSaves = { synced: 0, busy: false, again: false, failed: false, memoryOnly: false, problem: "" };

function tapserveSaveProblem(text) {
  Module.tapserveSaves.problem = text;
  if (Module.tapserveNotice) Module.tapserveNotice(text);
}

function tapserveMemoryOnly(why) {
  var s = Module.tapserveSaves;
  console.warn("Tapserve: saved progress is not available in this browser (" + why + "); playing without it");
  s.memoryOnly = true;
  tapserveSaveProblem("Progress will not be kept after this page closes.");
}

// Whether IndexedDB opens at all: a blocked one throws or fails its open request, which
// emscripten's own layer would take for a fatal error.
function tapserveProbeStorage(done) {
  var idb = null, req = null, finished = false;
  function finish(why) {
    if (finished) return;
    finished = true;
    done(why);
  }
  try {
    idb = typeof indexedDB !== "undefined" ? indexedDB : null;
    if (!idb) return finish("no IndexedDB");
    req = idb.open("tapserve-storage-check", 1);
  } catch (e) {
    return finish(String(e && e.name || e));
  }
  req.onsuccess = function () {
    try { req.result.close(); } catch (e) {}
    finish("");
  };
  req.onerror = function (e) {
    if (e && e.preventDefault) e.preventDefault();
    finish(String(req.error && req.error.name || "IndexedDB refused"));
  };
  req.onblocked = function () { finish(""); };
  // A store that never answers must not keep the game from starting.
  setTimeout(function () { finish("IndexedDB did not answer"); }, 3000);
}

Module.preRun = [].concat(Module.preRun || [], function () {
  // The save folder is the player's own (0700), as on the desktop; a folder others could write
  // would be reported as one they can lock.
  FS.mkdir("/save", 448);
  addRunDependency("tapserve-saves");
  tapserveProbeStorage(function (why) {
    if (why) {
      tapserveMemoryOnly(why);
      removeRunDependency("tapserve-saves");
      return;
    }
    FS.mount(IDBFS, {}, "/save");
    FS.chmod("/save", 448);  // a mounted store's root starts open to everyone
    FS.syncfs(true, function (err) {
      if (err) {
        // Start clean rather than from whatever part of the store was read.
        FS.unmount("/save");
        tapserveMemoryOnly(String(err && err.name || err));
      }
      removeRunDependency("tapserve-saves");
    });
  });
});

// The glyph atlas a visit baked: index.html starts reading it from the page's cache storage
// with the downloads, and main() finds it at /glyphs/glyphs.atlas. The game checks that it was
// baked from this font and glyph set; otherwise it bakes, and hands the new atlas back
// (tapserveKeepAtlas) for the next visit.
Module.preRun.push(function () {
  FS.mkdir("/glyphs");
  var kept = Module.tapserveKeptAtlas;
  if (!kept) return;
  addRunDependency("tapserve-atlas");
  kept.then(function (bytes) {
    try {
      if (bytes) FS.writeFile("/glyphs/glyphs.atlas", new Uint8Array(bytes));
    } finally {
      removeRunDependency("tapserve-atlas");
    }
  });
});

Module.tapserveKeepAtlas = function (bytes) {
  if (typeof caches === "undefined") return;
  // Full or blocked storage: the next visit bakes again.
  caches.open("glyph-atlas").then(function (cache) {
    return cache.put("glyphs.atlas", new Response(bytes));
  }).catch(function () {});
};

// Copies the save folder to IndexedDB; a request during a copy runs once that copy ends. Each
// copy is one IndexedDB transaction, so a copy cut short by a reload or a closed tab leaves the
// store as it was before it.
Module.tapserveSyncSaves = function () {
  var s = Module.tapserveSaves;
  if (s.memoryOnly) return;
  if (s.busy) { s.again = true; return; }
  s.busy = true;
  FS.syncfs(false, function (err) {
    s.busy = false;
    if (err) {
      var name = String(err && err.name || err);
      if (!s.failed) console.warn("Tapserve: progress cannot be saved in this browser (" + name + ")");
      s.failed = true;
      tapserveSaveProblem(name === "QuotaExceededError"
        ? "Storage is full: progress is not being saved."
        : "Progress cannot be saved in this browser right now.");
    } else {
      if (s.failed) tapserveSaveProblem("");
      s.failed = false;
      s.synced++;
    }
    if (s.again) { s.again = false; Module.tapserveSyncSaves(); }
  });
};

// Sound through Web Audio. Browsers let a page start its audio only inside a user gesture, so
// the context is made on the first touch, click or key; effects asked for before that, and
// while the page is hidden, are dropped. A browser without Web Audio, or one that will not
// start it, leaves the game silent, said once in the console.
Module.tapserveAudio = (function () {
  var context = null, buffers = [], played = 0, told = false;
  function silent(why) {
    if (!told) console.warn("Tapserve: playing without sound (" + why + ")");
    told = true;
  }
  function resume() {
    context.resume().catch(function (e) { silent("the browser does not start audio: " + e); });
  }
  function start() {
    if (context) {
      if (context.state === "suspended" && document.visibilityState !== "hidden") resume();
      return;
    }
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) { silent("no Web Audio in this browser"); return; }
    try {
      context = new Context();
    } catch (e) {
      silent("no audio output: " + e.message);
      return;
    }
    resume();
  }
  ["pointerdown", "touchstart", "mousedown", "keydown"].forEach(function (name) {
    window.addEventListener(name, start, { capture: true, passive: true });
  });
  document.addEventListener("visibilitychange", function () {
    if (!context) return;
    if (document.visibilityState === "hidden") context.suspend(); else resume();
  });
  return {
    // From the game (WebSpeaker::Play): clip number, its samples (a view of the heap, copied
    // into a buffer on the clip's first play) and their rate.
    play: function (id, samples, rate) {
      if (!context || context.state === "closed" || document.visibilityState === "hidden") return;
      var buffer = buffers[id];
      if (!buffer) {
        buffer = buffers[id] = context.createBuffer(1, samples.length, rate);
        buffer.copyToChannel(samples, 0);
      }
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.start();
      played++;
    },
    // "none" until the first touch, then the context's state ("running", "suspended"...).
    state: function () { return context ? context.state : "none"; },
    played: function () { return played; },
  };
})();

function tapserveHidden() {
  if (Module.calledRun) Module._tapserve_page_hidden();
}
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden") tapserveHidden();
});
window.addEventListener("pagehide", tapserveHidden);

// Phones open their on-screen keyboard only for a focused text element of the page, and only when
// it is focused inside a touch handler. While a field of the game has the keyboard, this hidden
// input holds the page's focus and mirrors the field's text; each change the player makes in it
// goes to the game as typing (backspaces back to where the texts differ, then the new characters).
Module.tapserveKeyboard = (function () {
  var input = null;
  var mirrored = "";  // the field's text as the input last showed it
  var composing = false;

  function type(text) {
    if (text && Module.calledRun) Module.ccall("tapserve_type", null, ["string"], [text]);
  }
  function sendChange() {
    var now = Array.from(input.value), before = Array.from(mirrored), same = 0;
    while (same < now.length && same < before.length && now[same] === before[same]) same++;
    mirrored = input.value;
    type("\b".repeat(before.length - same) + now.slice(same).join(""));
  }
  function element() {
    if (input) return input;
    input = document.createElement("input");
    input.type = "text";
    input.id = "tapserve-keyboard";
    input.autocomplete = "off";
    input.spellcheck = false;
    input.setAttribute("autocapitalize", "off");
    input.setAttribute("autocorrect", "off");
    input.setAttribute("aria-hidden", "true");
    // 16px keeps phones from zooming the page when it takes the focus.
    input.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;" +
      "border:0;padding:0;margin:0;font-size:16px;pointer-events:none";
    input.addEventListener("compositionstart", function () { composing = true; });
    input.addEventListener("compositionend", function () { composing = false; sendChange(); });
    input.addEventListener("input", function (e) { if (!composing && !e.isComposing) sendChange(); });
    input.addEventListener("keydown", function (e) {
      if (e.key === "Enter") { e.preventDefault(); type("\n"); }
    });
    document.body.appendChild(input);
    return input;
  }
  // text: what the field holds as it takes the keyboard; the input starts from it with the
  // caret at its end, so typing and backspaces go on from there, as on the desktop.
  function open(entry, text) {
    var el = element();
    el.inputMode = entry === 2 ? "numeric" : "text";
    if (typeof text === "string" && !composing && document.activeElement !== el) {
      el.value = mirrored = text;
    }
    if (document.activeElement !== el) el.focus({ preventScroll: true });
    if (!composing) el.setSelectionRange(el.value.length, el.value.length);
  }
  function pressed(e) {
    var p = e.changedTouches ? e.changedTouches[0] : e;
    if (!p || !Module.calledRun) return;
    var rect = Module.canvas.getBoundingClientRect();
    var x = p.clientX - rect.left, y = p.clientY - rect.top;
    var entry = Module._tapserve_entry_at(x, y);
    if (entry) open(entry, UTF8ToString(Module._tapserve_entry_text_at(x, y)));
  }
  Module.canvas.addEventListener("touchend", pressed);
  Module.canvas.addEventListener("mouseup", pressed);

  return {
    // From the game (WebBackend::TextFocus): entry 0 = no field has the keyboard, 1 = text,
    // 2 = a number; text = what the field now holds.
    focus: function (entry, text) {
      var el = element();
      if (entry === 0) {
        if (document.activeElement === el) el.blur();
        el.value = mirrored = "";
        return;
      }
      if (!composing && el.value !== text) el.value = text;
      if (!composing) mirrored = text;
      open(entry);
    },
  };
})();

function tapserveJson(ptr) { return JSON.parse(UTF8ToString(ptr)); }

// A [x, y] of drawable pixels from the bottom-left of the canvas, as client coordinates.
function tapservePagePoint(ptr) {
  var p = tapserveJson(ptr);
  if (!p) return null;
  var canvas = Module.canvas, rect = canvas.getBoundingClientRect();
  return {
    x: rect.left + p[0] * rect.width / canvas.width,
    y: rect.top + (canvas.height - p[1]) * rect.height / canvas.height,
  };
}

// What tests and tools read from the running game.
window.tapserve = {
  ready: function () { return !!Module.calledRun; },
  // The same JSON object as `tapserve --dump-state`.
  state: function () { return tapserveJson(Module._tapserve_state()); },
  // Where on the page (client coordinates, CSS pixels) the unit at board row, column is seen;
  // null when no unit stands there.
  unitPoint: function (row, column) {
    return tapservePagePoint(Module._tapserve_unit_point(row, column));
  },
  // Where on the page the centre of the button of that UIButtonType ("Settings", "Pause", ...),
  // or of the index-th input field that a press would reach, is seen; null when none shows.
  buttonPoint: function (type) {
    return tapservePagePoint(Module.ccall("tapserve_button_point", "number", ["string"], [type]));
  },
  fieldPoint: function (index) { return tapservePagePoint(Module._tapserve_field_point(index)); },
  // The solver's winning taps for the level on the board: {taps: [[row, column], ...]}.
  solution: function () { return tapserveJson(Module._tapserve_solution()); },
  settled: function () { return Module._tapserve_settled() === 1; },
  pointerEvents: function () { return Module._tapserve_pointer_events(); },
  workMs: function () { return Module._tapserve_work_ms(); },
  saves: function () { return Object.assign({}, Module.tapserveSaves); },
  firstFrameMs: function () { return Module.firstFrameMs || null; },
  // The page's sound: {state: the audio context's state or "none", played: effects started}.
  audio: function () {
    return { state: Module.tapserveAudio.state(), played: Module.tapserveAudio.played() };
  },
};
