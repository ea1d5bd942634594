Module.preRun = Module.preRun || [];
// One game per player's folder, as on the desktop: a second tab would write its own copy of the
// folder over the first's. The lock is held for the page's life; a tab that cannot have it
// says so and does not start.
Module.preRun.push(function () {
  if (!navigator.locks) return;
  addRunDependency("single-game");
  navigator.locks.request("quorvel-words-player", { ifAvailable: true }, function (lock) {
    if (!lock) {
      if (Module.onOtherTab) Module.onOtherTab();
      return;
    }
    removeRunDependency("single-game");
    return new Promise(function () {});
  });
});
// The player's folder lives in IndexedDB: loaded before the game starts, written back each time
// the game changed a file in it (platform/browser/PlayerFolderSync.h asks for that).
Module.preRun.push(function () {
  FS.mkdir("/player");
  FS.mount(IDBFS, {}, "/player");
  addRunDependency("player-folder");
  FS.syncfs(true, function (err) {
    // Without IndexedDB (some private windows) the game still runs; nothing outlives the page.
    if (err) console.warn("the player's folder could not be read from IndexedDB:", err);
    removeRunDependency("player-folder");
  });
});

// One write at a time; a change during a write gets a write of its own after it.
Module.playerSync = { busy: false, again: false, writes: 0, error: "" };
Module.syncPlayerFolder = function () {
  var state = Module.playerSync;
  if (state.busy) { state.again = true; return; }
  state.busy = true;
  FS.syncfs(false, function (err) {
    state.busy = false;
    state.error = err ? String(err) : "";
    if (err) console.error("the player's folder could not be written to IndexedDB:", err);
    else state.writes++;
    if (state.again) { state.again = false; Module.syncPlayerFolder(); }
  });
};

// What the page may read of the game (platform/browser/PageAutomation.h): its browser test asks
// where a tile or a button is, in page pixels, and reads the state dump.
Module.automation = {
  state: function () {
    return JSON.parse(UTF8ToString(Module._qw_automation_state()));
  },
  point: function (target) {
    var answer = JSON.parse(ccall("qw_automation_point", "string", ["string"], [target]));
    if (answer.error) throw new Error(answer.error);
    var canvas = Module.canvas.getBoundingClientRect();
    return [canvas.left + answer.point[0], canvas.top + answer.point[1]];
  },
};
