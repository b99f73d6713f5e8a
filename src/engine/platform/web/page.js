// The page around the game: the canvas's place on the screen, the loading bar of
// the first download, the back gesture, and where the game's log lines go.
var Module = (function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var note = loading.querySelector('.note');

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

  return {
    canvas: canvas,
    tarvokLaterPackage: 'later.js',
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
    },
    onAbort: function (what) {
      note.textContent = 'The game stopped: ' + what;
      loading.style.display = 'flex';
    },
  };
})();
