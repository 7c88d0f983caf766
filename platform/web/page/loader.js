// Loads the game into the page: the file list, then the program, the art
// package, the fonts and the emoji sheet with one progress bar, then starts
// the program. Also the page's side of the platform: canvas size, one
// pointer stream, lifecycle, network events, and window.kestrin for tests.
(function () {
  'use strict';
  var canvas = document.getElementById('stage');
  var bar = document.getElementById('progress');
  var statusLine = document.getElementById('status');
  var params = new URLSearchParams(location.search);
  var started = false;
  var readyResolve;
  var kestrin = window.kestrin = {
    ready: new Promise(function (resolve) { readyResolve = resolve; }),
    loadedAt: 0,
    firstFrameAt: 0,
  };

  var FONTS = [
    ['DejaVu Sans', 'DejaVuSans.ttf', 'normal'], ['DejaVu Sans', 'DejaVuSans-Bold.ttf', 'bold'],
    ['DejaVu Serif', 'DejaVuSerif.ttf', 'normal'], ['DejaVu Serif', 'DejaVuSerif-Bold.ttf', 'bold'],
    ['DejaVu Sans Mono', 'DejaVuSansMono.ttf', 'normal'], ['DejaVu Sans Mono', 'DejaVuSansMono-Bold.ttf', 'bold'],
    // The CJK characters of the languages' names, for the language chooser (bold).
    ['Kestrin CJK names', 'NotoSansCJK-names-Bold.otf', 'bold'],
  ];
  // Languages written in CJK: their face, fetched when the language first comes into use
  // (kw_page_language), so that a visit in another language never downloads it.
  var LANGUAGE_FONTS = { ja: 'Noto Sans CJK JP', 'zh-Hans': 'Noto Sans CJK SC' };
  var languageFontsAsked = {};
  function loadLanguageFonts(code) {
    var family = LANGUAGE_FONTS[code];
    if (!family || languageFontsAsked[code]) return;
    languageFontsAsked[code] = true;
    Promise.all([['', 'normal'], ['-Bold', 'bold']].map(function (w) {
      var name = 'fonts/cjk/NotoSansCJK-' + code + w[0] + '.otf';
      return fetch(name).then(function (answer) {
        if (!answer.ok) throw new Error(name + ': ' + answer.status);
        return answer.arrayBuffer();
      }).then(function (buffer) {
        var face = new FontFace(family, buffer, { weight: w[1] });
        document.fonts.add(face);
        return face.load();
      });
    })).then(function () {
      Module._kestrin_fonts_arrived();
    }, function (e) {
      languageFontsAsked[code] = false;  // asked again at the next change of language
      console.log('fonts for ' + code + ' did not load: ' + e.message);
    });
  }

  // The page's own texts in each of the game's languages (page.* of the game's catalog,
  // written in by the site's build); English, as the page is written, until the program
  // says which language the game speaks.
  var PAGE_TEXTS = (function () {
    try { return JSON.parse(document.getElementById('page-texts').textContent); } catch (e) { return {}; }
  })();
  var pageLanguage = 'en';
  function say(key, reason) {
    var english = PAGE_TEXTS.en || {}, texts = PAGE_TEXTS[pageLanguage] || english;
    var why = reason === undefined ? '' : String(reason);
    return (texts[key] || english[key] || key).replace('{reason}', function () { return why; });
  }
  function speak(code) {
    if (!PAGE_TEXTS[code]) return;
    pageLanguage = code;
    document.documentElement.lang = code;
    document.querySelectorAll('[data-text]').forEach(function (e) { e.textContent = say(e.dataset.text, e.dataset.reason); });
    canvas.setAttribute('aria-label', say("page.canvas"));
  }
  // Until the program starts: the player's kept choice, else the first of the browser's
  // languages the page has by its main part (any Portuguese is pt-BR, any Chinese zh-Hans).
  // The program then says which one the game took, by the finer rules of its own.
  function firstLanguage() {
    try {
      var kept = JSON.parse(localStorage.getItem('kestrin.kestrin-settings'));
      var chosen = kept && kept.values && kept.values.language && kept.values.language.text;
      if (typeof chosen === 'string' && PAGE_TEXTS[chosen]) return chosen;
    } catch (e) { /* no storage, or a damaged value: the browser's languages decide */ }
    var asked = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    for (var i = 0; i < asked.length; ++i) {
      var main = String(asked[i]).toLowerCase().split(/[-_]/)[0];
      for (var code in PAGE_TEXTS) if (code.toLowerCase().split('-')[0] === main) return code;
    }
    return 'en';
  }
  speak(firstLanguage());

  // The line under the progress bar: a page text, in the page's language whenever it changes.
  function status(key, reason) {
    statusLine.dataset.text = key;
    statusLine.dataset.reason = reason === undefined ? '' : String(reason);
    statusLine.textContent = say(key, statusLine.dataset.reason);
  }

  // Fetches every file with one progress bar over their sizes.
  function fetchAll(names, sizes) {
    var total = 0, got = {};
    names.forEach(function (n) { total += sizes[n] || 0; got[n] = 0; });
    function show() {
      var sum = 0;
      for (var n in got) sum += got[n];
      bar.style.width = (total ? Math.min(100, 100 * sum / total) : 0) + '%';
    }
    return Promise.all(names.map(function (name) {
      return fetch(name).then(function (r) {
        if (!r.ok) throw new Error(name + ': HTTP ' + r.status);
        if (!r.body || !r.body.getReader) return r.arrayBuffer();
        var reader = r.body.getReader(), parts = [], length = 0;
        function pump() {
          return reader.read().then(function (step) {
            if (step.done) {
              var all = new Uint8Array(length), at = 0;
              parts.forEach(function (p) { all.set(p, at); at += p.length; });
              return all.buffer;
            }
            parts.push(step.value);
            length += step.value.length;
            got[name] = length;
            show();
            return pump();
          });
        }
        return pump();
      }).then(function (buffer) {
        got[name] = sizes[name] || buffer.byteLength;
        show();
        return buffer;
      });
    }));
  }

  // The stage keeps its shape: once the game runs, the canvas is the stage scaled alike both ways
  // to fit the page, centred in whole device pixels (as the desktop's window does), and the page
  // around it shows the art's band colour. Pointers are mapped over the canvas, so through the
  // same fit.
  function placeStage(dpr) {
    var page = document.body.getBoundingClientRect();
    var pw = Math.max(1, Math.round(page.width * dpr)), ph = Math.max(1, Math.round(page.height * dpr));
    var sw = Module._kestrin_stage_width(), sh = Module._kestrin_stage_height();
    var scale = Math.min(pw / sw, ph / sh);
    var w = Math.min(pw, Math.max(1, Math.round(sw * scale))), h = Math.min(ph, Math.max(1, Math.round(sh * scale)));
    var s = canvas.style;
    s.right = s.bottom = 'auto';
    s.left = Math.floor((pw - w) / 2) / dpr + 'px';
    s.top = Math.floor((ph - h) / 2) / dpr + 'px';
    s.width = w / dpr + 'px';
    s.height = h / dpr + 'px';
    document.body.style.background = '#' + ('00000' + Module._kestrin_stage_bands().toString(16)).slice(-6);
  }

  function fitCanvas() {
    var dpr = window.devicePixelRatio || 1;
    if (started) placeStage(dpr);
    var rect = canvas.getBoundingClientRect();
    var w = Math.max(1, Math.round(rect.width * dpr)), h = Math.max(1, Math.round(rect.height * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    if (started) Module._kestrin_resized(w, h);
  }

  // One pointer: the first one down owns the stream until it is let go;
  // a mouse moving with no button down still moves (for the hand cursor).
  function watchPointer() {
    var active = null;
    function send(kind, e) {
      var rect = canvas.getBoundingClientRect();
      Module._kestrin_pointer(kind, (e.clientX - rect.left) / rect.width, (e.clientY - rect.top) / rect.height,
                              e.pointerType === 'mouse' ? 1 : 0);
    }
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      active = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      send(0, e);
    });
    canvas.addEventListener('pointermove', function (e) {
      e.preventDefault();
      if (active === e.pointerId || (active === null && e.pointerType === 'mouse')) send(1, e);
    });
    function end(e) {
      e.preventDefault();
      if (active !== e.pointerId) return;
      active = null;
      send(2, e);
    }
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
  }

  // Nothing of the page's own gestures while playing.
  function holdPage() {
    var stop = function (e) { e.preventDefault(); };
    ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'gesturechange', 'dblclick', 'contextmenu', 'selectstart']
      .forEach(function (name) { document.addEventListener(name, stop, { passive: false }); });
    document.addEventListener('wheel', function (e) { if (e.ctrlKey) e.preventDefault(); }, { passive: false });
  }

  function watchPage() {
    document.addEventListener('visibilitychange', function () { Module._kestrin_visible(document.hidden ? 0 : 1); });
    window.addEventListener('pagehide', function () { Module._kestrin_leaving(); });
    window.addEventListener('pageshow', function (e) { if (e.persisted) Module._kestrin_visible(1); });
    window.addEventListener('online', function () { Module._kestrin_network_changed(); });
    window.addEventListener('offline', function () { Module._kestrin_network_changed(); });
    window.addEventListener('keydown', function (e) { if (e.key === 'Escape') Module._kestrin_back_key(); });
    // Keyboard play: the codes are rt::Key's order.
    var focusKeys = { Tab: 0, Enter: 2, ' ': 3, ArrowUp: 4, ArrowDown: 5, ArrowLeft: 6, ArrowRight: 7 };
    window.addEventListener('keydown', function (e) {
      if (e.repeat || !(e.key in focusKeys)) return;
      e.preventDefault();
      Module._kestrin_key(e.key === 'Tab' && e.shiftKey ? 1 : focusKeys[e.key]);
    });
    window.addEventListener('resize', fitCanvas);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', fitCanvas);
    // Landscape where the browser lets a page ask for it (full screen, installed).
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
  }

  function start(buffers, files) {
    var wasm = buffers[0], data = buffers[1], sheetJson = JSON.parse(new TextDecoder().decode(buffers[2]));
    var sheetImage = buffers[3], fontBuffers = buffers.slice(4);
    FONTS.forEach(function (f, i) {
      document.fonts.add(new FontFace(f[0], fontBuffers[i], { weight: f[2] }));
    });
    var image = new Image();
    var imageReady = new Promise(function (resolve, reject) {
      image.onload = resolve;
      image.onerror = function () { reject(new Error('emoji.webp does not decode')); };
    });
    image.src = URL.createObjectURL(new Blob([sheetImage], { type: 'image/webp' }));
    var fontsReady = Promise.all(FONTS.map(function (f) {
      return document.fonts.load((f[2] === 'bold' ? 'bold ' : '') + '16px "' + f[0] + '"');
    }));
    return Promise.all([imageReady, fontsReady]).then(function () {
      status("page.starting");
      fitCanvas();
      window.Module = {
        arguments: (params.has('noads') ? ['--no-ads'] : []).concat(params.has('fixedpictures') ? ['--fixed-pictures'] : []),
        wasmBinary: wasm,
        getPreloadedPackage: function () { return data; },
        emojiSheet: { image: image, em: sheetJson.em, glyphs: sheetJson.glyphs },
        fontMetrics: sheetJson.fonts,
        pageLanguage: function (code) { speak(code); loadLanguageFonts(code); },
        print: function (t) { console.log(t); },
        printErr: function (t) { console.log(t); },
        onGameStart: function () {
          started = true;
          watchPointer();
          watchPage();
          fitCanvas();
          if (params.has('manualclock')) Module._kestrin_manual_clock(1);
          kestrin.loadedAt = performance.now();
        },
        // The loading screen stays until the game has drawn its first frame.
        onFirstFrame: function () {
          canvas.classList.add('placed');
          document.getElementById('loading').classList.add('gone');
          kestrin.firstFrameAt = performance.now();
          readyResolve();
          keepForOffline();
        },
        onGameError: function (message) { status("page.cannot_start", message); },
        onGameExit: function () { status("page.closed"); },
      };
      kestrin.framesDrawn = function () { return Module._kestrin_frames_drawn(); };
      // The held clock may wait for a picture on its way (?fixedpictures): these go on once it is in.
      var goOn = function (first, again) {
        return new Promise(function (resolve) {
          var done = first();
          (function check() {
            if (done) return resolve();
            setTimeout(function () { done = again(); check(); }, 4);
          })();
        });
      };

      // The driver's command language: {output, status, passed} once the script has run. One
      // script at a time: a call made while another runs or waits goes after it, whole.
      var WAITING = 3;
      var turn = Promise.resolve();
      var inTurn = function (work) {
        var done = turn.then(work);
        turn = done.catch(function () {});
        return done;
      };
      kestrin.run = function (script) {
        return inTurn(function () {
          var output = '', status = WAITING;
          var take = function (ptr) {
            var result = JSON.parse(Module.UTF8ToString(ptr));
            Module._free(ptr);
            output += result.output;
            status = result.status;
            return status !== WAITING;
          };
          // Through the heap with its length: a long script would overrun the stack.
          var first = function () {
            var bytes = new TextEncoder().encode(String(script));
            var limit = Module._kestrin_run_limit();
            if (bytes.length > limit) {
              output = 'error: line 1: the script is ' + bytes.length + ' bytes, more than the ' + limit + ' a page takes\n';
              status = 2;
              return true;
            }
            var ptr = Module._malloc(bytes.length + 1);
            Module.HEAPU8.set(bytes, ptr);
            try {
              return take(Module._kestrin_run(ptr, bytes.length));
            } finally {
              Module._free(ptr);
            }
          };
          return goOn(first, function () { return take(Module._kestrin_run_resume()); })
            .then(function () { return { output: output, status: status, passed: status === 0 }; });
        });
      };
      // The clock moves in the same turns as the scripts.
      kestrin.advanceFrames = function (n) {
        return inTurn(function () {
          return goOn(function () { return Module._kestrin_advance_frames(n); }, function () { return Module._kestrin_clock_resume(); });
        });
      };
      kestrin.file = function (name) { return (Module.kestrinFiles || {})[name]; };
      kestrin.probe = function (path) {
        var ptr = Module.ccall('kestrin_probe', 'number', ['string'], [path]);
        var text = Module.UTF8ToString(ptr);
        Module._free(ptr);
        return JSON.parse(text);
      };
      kestrin.store = function (name) { return localStorage.getItem('kestrin.' + (name || 'kestrin')); };
      var script = document.createElement('script');
      script.src = 'kestrin.js?v=' + files.version;
      document.body.appendChild(script);
    });
  }

  // The offline cache, once the game is in: its worker keeps the files this visit was sent.
  function keepForOffline() {
    if ('serviceWorker' in navigator && window.isSecureContext && !params.has('nosw'))
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.log('offline play unavailable: ' + e); });
  }

  holdPage();

  fetch('files.json').then(function (r) { return r.json(); }).then(function (files) {
    var names = ['kestrin.wasm', 'kestrin.data', 'emoji.json', 'emoji.webp']
      .concat(FONTS.map(function (f) { return 'fonts/' + f[1]; }));
    return fetchAll(names, files.sizes).then(function (buffers) { return start(buffers, files); });
  }).catch(function (e) {
    status("page.cannot_load", e && e.message ? e.message : e);
  });
})();
