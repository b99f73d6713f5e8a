// Runs inside the game's module before main(): the data folder on the browser's
// storage, the content that arrives after the first download, and sound that
// follows the page's visibility.
(function () {
  var kData = '/data';
  var kSettleMs = 150;
  var kTries = 4;
  var timer = null;
  var syncing = false;
  var again = false;
  var failures = 0;

  // Copies the data folder to the browser's storage a moment after the last change,
  // so that a save's temporary file has been renamed by then. One copy at a time; a
  // change made meanwhile is copied once the current copy is done. A file that moved
  // while it was being copied makes that copy fail, and it is tried again.
  function persist() {
    if (syncing) { again = true; return; }
    if (timer) clearTimeout(timer);
    timer = setTimeout(copy, kSettleMs);
  }
  function copy() {
    timer = null;
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error && ++failures < kTries) { again = true; }
      else {
        if (error) console.warn('[warning] storage: the saved game could not be kept in this browser: ' + error);
        else ++Module.tarvokCopies;
        failures = 0;
      }
      if (again) { again = false; persist(); }
    });
  }
  Module.tarvokPersist = persist;
  // For whoever drives the page from outside: how many copies reached the storage,
  // and whether one is waiting or under way.
  Module.tarvokCopies = 0;
  Module.tarvokCopying = function () { return !!timer || syncing || again; };

  function inData(path) { return typeof path == 'string' && path.indexOf(kData + '/') == 0; }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // The game finds its content beside its executable, and its data folder where
    // the XDG variables say.
    FS.symlink('/tarvok', '/proc/self/exe');
    ENV.XDG_DATA_HOME = kData;
    FS.mkdir(kData);
    FS.mount(IDBFS, {}, kData);
    addRunDependency('tarvok-storage');
    FS.syncfs(true, function (error) {
      if (error) console.warn('[warning] storage: the saved game could not be read from this browser: ' + error);
      removeRunDependency('tarvok-storage');
    });

    // Every save ends by closing or renaming a file in the data folder.
    var close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function (stream) {
      var written = stream && inData(stream.path) && (stream.flags & 3) != 0;
      var result = close.apply(FS, arguments);
      if (written) persist();
      return result;
    };
    FS.rename = function (from, to) {
      var result = rename.apply(FS, arguments);
      if (inData(from) || inData(to)) persist();
      return result;
    };
    FS.unlink = function (path) {
      var result = unlink.apply(FS, arguments);
      if (inData(path)) persist();
      return result;
    };
  });

  function hidden() {
    if (timer) { clearTimeout(timer); timer = null; }
    if (!syncing) copy(); else again = true;
    if (typeof AL != 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx) AL.currentCtx.audioCtx.suspend();
  }
  function shown() {
    if (typeof AL != 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx) AL.currentCtx.audioCtx.resume();
  }
  document.addEventListener('visibilitychange', function () { if (document.hidden) hidden(); else shown(); });
  window.addEventListener('pagehide', hidden);

  // The content after the first download comes in packages fetched one after
  // another: the home's music as soon as the game runs, the rest once the first scene
  // is up or as soon as the game asks for a file that only it holds. A package's files
  // are in place when its script has run; the game lists them again then. Their
  // bytes are counted, for the game's loading window.
  var queue = [];
  var fetching = false;
  // Packages that have come or could not be fetched: one that fails leaves the rest
  // to come.
  var settled = 0;
  var asked = { soon: false, later: false };
  var arrivals = 0;
  var loaded = {};
  function next() {
    if (fetching || !queue.length) return;
    fetching = true;
    var name = queue.shift();
    loaded[name] = 0;
    Module.tarvokLoadPackage(name, function (url, come) { loaded[name] = come; }).then(function () {
      ++arrivals;
    }, function (error) {
      console.warn('[warning] content: ' + error.message);
    }).then(function () {
      fetching = false;
      ++settled;
      next();
    });
  }
  function ask(which, names) {
    if (asked[which] || !names) return;
    asked[which] = true;
    queue.push.apply(queue, names);
    next();
  }
  Module.tarvokFetchSoon = function () { ask('soon', Module.tarvokSoonPackages); };
  Module.tarvokFetchLater = function () {
    Module.tarvokFetchSoon();
    ask('later', Module.tarvokLaterPackages);
  };
  function expected() {
    return (Module.tarvokSoonPackages || []).length + (Module.tarvokLaterPackages || []).length;
  }
  // True while a package may still come.
  Module.tarvokLaterArriving = function () { return settled < expected(); };
  // How many packages are in place, and whether all are.
  Module.tarvokLaterArrivals = function () { return arrivals; };
  Module.tarvokLaterArrived = function () { return expected() > 0 && arrivals == expected(); };
  // [bytes come, bytes in all] of the packages asked for, by the sizes the content was
  // packed with.
  Module.tarvokLaterProgress = function () {
    var come = 0, all = 0;
    var names = (asked.soon ? Module.tarvokSoonPackages || [] : [])
      .concat(asked.later ? Module.tarvokLaterPackages || [] : []);
    names.forEach(function (name) {
      var size = Module.tarvokPackageSize(name);
      come += Math.min(loaded[name] || 0, size || Infinity);
      all += Math.max(size, loaded[name] || 0);
    });
    return [come, all];
  };
})();

// Bytes of the game's memory, for a reader of what the game answered with an address.
Module.tarvokBytes = function (at, count) { return HEAPU8.subarray(at, at + count); };
