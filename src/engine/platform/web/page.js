// The page around the game: the canvas's place on the screen, the downloads and the
// loading bar of the first of them, the back gesture, and where the game's log lines go.
// packages.js, written with the content, gives each package's size as it lies on the host.
var Module = (function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var note = loading.querySelector('.note');
  var module;

  function stop(what) {
    console.error('[error] ' + what);
    note.textContent = 'The game stopped: ' + what;
    loading.style.display = 'flex';
  }

  // The game's WebAssembly and its content packages lie gzip-compressed on the host,
  // so that a host which compresses nothing sends them small too; the page unpacks
  // them with the browser's own decompression. A host that sends a file
  // gzip-encoded has had the browser unpack it on the way already.
  var first = { loaded: {}, total: {} };
  var told = {};
  function counted(url, loaded, total) {
    first.loaded[url] = loaded;
    first.total[url] = Math.max(total, loaded);
    var sum = function (of) { return Object.keys(of).reduce(function (n, k) { return n + of[k]; }, 0); };
    module.setStatus('Downloading data... (' + sum(first.loaded) + '/' + sum(first.total) + ')');
  }
  // onBytes(url, loaded, total) hears of every part as it comes.
  function unpack(url, onBytes) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ' could not be fetched: ' + response.status + ' ' + response.statusText);
      var total = +response.headers.get('Content-Length') || 0;
      if (total) told[url] = total;
      var reader = response.body.getReader(), parts = [], loaded = 0;
      function read() {
        return reader.read().then(function (step) {
          if (step.done) return new Blob(parts);
          parts.push(step.value);
          loaded += step.value.length;
          if (onBytes) onBytes(url, loaded, total);
          return read();
        });
      }
      return read();
    }).then(function (blob) {
      return blob.slice(0, 2).arrayBuffer().then(function (head) {
        var magic = new Uint8Array(head);
        if (magic[0] != 0x1f || magic[1] != 0x8b) return blob.arrayBuffer();
        return new Response(blob.stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
      });
    });
  }

  // A content package is its data, unpacked here, and the file packager's script,
  // which takes the data from getPreloadedPackage.
  var unpacked = {};
  function loadPackage(name, onBytes) {
    return unpack(name + '.data.gz', onBytes).then(function (data) {
      unpacked[name + '.data'] = data;
      return new Promise(function (done, fail) {
        var script = document.createElement('script');
        script.src = name + '.js';
        script.onload = done;
        script.onerror = function () { fail(new Error(script.src + ' could not be fetched')); };
        document.body.appendChild(script);
      });
    });
  }
  function packageSize(name) {
    var packed = window.TARVOK_PACKAGES || {};
    return packed[name] || told[name + '.data.gz'] || 0;
  }
  // Of the pictures baked in two sizes the page fetches only those this screen draws
  // (a page that changes size later keeps drawing them): the game draws the half-size
  // ones on a canvas at most half the height of its layout in pixels (its 2532 points
  // at 0.5 a pixel), the canvas as high as the page at up to two pixels a CSS pixel.
  // The home's music follows the first download as soon as the game runs.
  var ratio = Math.min(Math.max(window.devicePixelRatio || 1, 1), 2);
  var pictures = window.innerHeight * ratio <= 1266 ? 'half' : 'full';
  var wasm = unpack('tarvok.wasm.gz', counted);
  var content = Promise.all([loadPackage('content', counted), loadPackage(pictures, counted)]);

  // The canvas fills the page; the game letterboxes its portrait frame inside it
  // when the screen has another shape.
  function layout() {
    canvas.style.width = window.innerWidth + 'px';
    canvas.style.height = window.innerHeight + 'px';
    canvas.style.left = '0px';
    canvas.style.top = '0px';
  }
  layout();
  window.addEventListener('resize', layout);

  // Android's back gesture walks the history: one entry of our own turns it into
  // the game's back key, and the page stays.
  history.pushState({ tarvok: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ tarvok: true }, '');
    var init = { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true };
    window.dispatchEvent(new KeyboardEvent('keydown', init));
    window.dispatchEvent(new KeyboardEvent('keyup', init));
  });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  function line(text) {
    if (/^\[(error|exception)\]/.test(text)) console.error(text);
    else if (/^\[warning\]/.test(text)) console.warn(text);
    else console.log(text);
  }

  module = {
    canvas: canvas,
    tarvokSoonPackages: ['music'],
    tarvokLaterPackages: ['later'],
    tarvokLoadPackage: loadPackage,
    tarvokPackageSize: packageSize,
    getPreloadedPackage: function (name) {
      var data = unpacked[name] || null;
      delete unpacked[name];
      return data;
    },
    instantiateWasm: function (imports, done) {
      wasm.then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (made) { done(made.instance, made.module); }, function (e) { stop(String(e)); });
      return {};
    },
    // The game's main waits for the first content package; its script, run after the
    // game's start-up had begun, left its step here.
    preRun: [function () {
      module.addRunDependency('tarvok-content');
      content.then(function () {
        while (module.preRun.length) module.preRun.shift()();
        module.removeRunDependency('tarvok-content');
      }, function (e) { stop(String(e)); });
    }],
    print: line,
    printErr: line,
    setStatus: function (text) {
      var m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m && +m[2] > 0) {
        fill.style.width = Math.min(100, (100 * m[1]) / m[2]).toFixed(1) + '%';
        note.textContent = (m[1] / 1048576).toFixed(1) + ' / ' + (m[2] / 1048576).toFixed(1) + ' MB';
      }
    },
    onRuntimeInitialized: function () {
      fill.style.width = '100%';
      loading.style.display = 'none';
      module.tarvokFetchSoon();
    },
    onAbort: function (what) {
      note.textContent = 'The game stopped: ' + what;
      loading.style.display = 'flex';
    },
  };
  return module;
})();
