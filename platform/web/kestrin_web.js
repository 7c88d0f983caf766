// The browser side of the web platform: canvases, text, Web Audio, local
// storage, the network watch, links, fetch and the page's lifecycle. The C++
// side (platform/web/*.cpp) calls these through web_js.h; the page calls back
// through the exported kestrin_* functions.
//
// Colours arrive as straight r, g, b, a in 0..1. Pixels cross as premultiplied
// ARGB words (BitmapData's layout); canvases hold straight RGBA.

var kestrinWeb = {
  $KW__postset: 'KW.init();',
  $KW: {
    canvases: [null],
    free: [],
    fonts: {},
    measure: null,
    emoji: null,
    audio: null,       // the context sound goes out through, once a tap made it
    audioClass: null,  // the browser's AudioContext, if it has one
    decoder: null,     // an offline context that decodes before there is an audio context
    buffers: {},
    channels: [null],
    // The audio context, made now if it is not yet; what waited for it starts.
    audioNow: function () {
      if (KW.audio) return KW.audio;
      KW.audio = new KW.audioClass();
      document.addEventListener('visibilitychange', function () {
        if (document.hidden) KW.audio.suspend();
        else KW.audio.resume();
      });
      for (var id = 1; id < KW.channels.length; ++id)
        if (KW.channels[id] && !KW.channels[id].src) KW.start(id);
      return KW.audio;
    },
    // Channel `id`'s source, started at its offset.
    start: function (id) {
      var ac = KW.audio, ch = KW.channels[id], buf = ch.buf;
      var src = ac.createBufferSource();
      src.buffer = buf;
      src.connect(ac.destination);
      ch.src = src;
      src.onended = function () {
        ch.ended = true;
        if (KW.channels[id] === ch) KW.channels[id] = null;
      };
      if (ch.forever || ch.loops > 0) {
        src.loop = true;
        src.start(0, ch.offset % buf.duration);
        if (!ch.forever) src.stop(ac.currentTime + buf.duration * (ch.loops + 1) - ch.offset);
      } else {
        src.start(0, ch.offset);
      }
    },
    init: function () {
      var c = KW.makeCanvas(1, 1);
      KW.measure = c.getContext('2d');
    },
    makeCanvas: function (w, h) {
      if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(w, h);
      var c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      return c;
    },
    add: function (canvas) {
      var entry = { canvas: canvas, ctx: canvas.getContext('2d'), font: '' };
      var id = KW.free.length ? KW.free.pop() : KW.canvases.length;
      KW.canvases[id] = entry;
      return id;
    },
    css: function (r, g, b, a) {
      var k = function (v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); };
      return 'rgba(' + k(r) + ',' + k(g) + ',' + k(b) + ',' + Math.min(1, Math.max(0, a)) + ')';
    },
    // "DejaVu Sans|12|1|0" as the page's CSS font shorthand. A CJK face falls back on the
    // languages' names (the chooser's) until its language's own subset has come.
    font: function (key) {
      var f = KW.fonts[key];
      if (f) return f;
      var p = key.split('|');
      var family = '"' + p[0] + '"' + (p[0].indexOf('Noto Sans CJK') === 0 ? ', "Kestrin CJK names"' : '');
      f = (p[3] === '1' ? 'italic ' : '') + (p[2] === '1' ? 'bold ' : '') + p[1] + 'px ' + family;
      KW.fonts[key] = f;
      return f;
    },
    storageFailure: function (e) {
      return e && (e.name === 'QuotaExceededError' || e.code === 22 || e.code === 1014) ? 1 : 2;
    },
    setFont: function (e, key) {
      if (e.font === key) return;
      e.ctx.font = KW.font(key);
      e.font = key;
    },
  },

  kw_canvas_new: function (w, h) { return KW.add(KW.makeCanvas(Math.max(1, w), Math.max(1, h))); },
  kw_canvas_screen: function () {
    var c = document.getElementById('stage');
    return c ? KW.add(c) : 0;
  },
  kw_canvas_free: function (id) {
    var e = KW.canvases[id];
    if (!e) return;
    e.canvas.width = e.canvas.height = 0;  // lets the browser drop the pixels now
    KW.canvases[id] = null;
    KW.free.push(id);
  },
  // Opaque and clear pixels, most of any picture, move as whole words: the canvas's RGBA bytes
  // are the word 0xAABBGGRR, ARGB's with red and blue swapped.
  kw_canvas_put: function (id, ptr, w, h) {
    var e = KW.canvases[id];
    var img = e.ctx.createImageData(w, h);
    var d = img.data;
    var words = new Uint32Array(d.buffer, d.byteOffset, w * h);
    var src = HEAPU32.subarray(ptr >> 2, (ptr >> 2) + w * h);
    for (var i = 0, o = 0; i < src.length; ++i, o += 4) {
      var p = src[i], a = p >>> 24;
      if (a === 0) continue;
      if (a === 255) {
        words[i] = (p & 0xff00ff00) | ((p & 255) << 16) | ((p >>> 16) & 255);
        continue;
      }
      var k = 255 / a;
      d[o] = ((p >>> 16) & 255) * k + 0.5;
      d[o + 1] = ((p >>> 8) & 255) * k + 0.5;
      d[o + 2] = (p & 255) * k + 0.5;
      d[o + 3] = a;
    }
    e.ctx.save();
    e.ctx.setTransform(1, 0, 0, 1, 0, 0);
    e.ctx.putImageData(img, 0, 0);
    e.ctx.restore();
  },
  kw_canvas_get: function (id, ptr, w, h) {
    var e = KW.canvases[id];
    var d = e.ctx.getImageData(0, 0, w, h).data;
    var words = new Uint32Array(d.buffer, d.byteOffset, w * h);
    var out = HEAPU32.subarray(ptr >> 2, (ptr >> 2) + w * h);
    for (var i = 0, o = 0; i < out.length; ++i, o += 4) {
      var q = words[i], a = q >>> 24;
      if (a === 0) {
        out[i] = 0;
      } else if (a === 255) {
        out[i] = (q & 0xff00ff00) | ((q & 255) << 16) | ((q >>> 16) & 255);
      } else {
        var k = a / 255;
        out[i] = ((a << 24) | (((d[o] * k + 0.5) | 0) << 16) | (((d[o + 1] * k + 0.5) | 0) << 8) | ((d[o + 2] * k + 0.5) | 0)) >>> 0;
      }
    }
  },

  kw_save: function (id) { KW.canvases[id].ctx.save(); },
  kw_restore: function (id) {
    var e = KW.canvases[id];
    e.ctx.restore();
    e.font = '';  // restore may have brought back another font
  },
  kw_transform: function (id, a, b, c, d, e, f) { KW.canvases[id].ctx.transform(a, b, c, d, e, f); },
  kw_set_transform: function (id, a, b, c, d, e, f) { KW.canvases[id].ctx.setTransform(a, b, c, d, e, f); },
  kw_alpha: function (id, alpha) { KW.canvases[id].ctx.globalAlpha = alpha; },
  kw_begin_path: function (id) { KW.canvases[id].ctx.beginPath(); },
  kw_move_to: function (id, x, y) { KW.canvases[id].ctx.moveTo(x, y); },
  kw_line_to: function (id, x, y) { KW.canvases[id].ctx.lineTo(x, y); },
  kw_quad_to: function (id, cx, cy, x, y) { KW.canvases[id].ctx.quadraticCurveTo(cx, cy, x, y); },
  kw_cubic_to: function (id, a, b, c, d, x, y) { KW.canvases[id].ctx.bezierCurveTo(a, b, c, d, x, y); },
  kw_close_path: function (id) { KW.canvases[id].ctx.closePath(); },
  kw_fill: function (id, r, g, b, a, evenOdd) {
    var ctx = KW.canvases[id].ctx;
    ctx.fillStyle = KW.css(r, g, b, a);
    ctx.fill(evenOdd ? 'evenodd' : 'nonzero');
  },
  kw_stroke: function (id, r, g, b, a, width) {
    var ctx = KW.canvases[id].ctx;
    ctx.strokeStyle = KW.css(r, g, b, a);
    ctx.lineWidth = width;
    ctx.stroke();
  },
  kw_clip: function (id) { KW.canvases[id].ctx.clip('nonzero'); },
  kw_fill_text: function (id, text, font, r, g, b, a, x, y) {
    var e = KW.canvases[id];
    KW.setFont(e, UTF8ToString(font));
    e.ctx.fillStyle = KW.css(r, g, b, a);
    e.ctx.fillText(UTF8ToString(text), x, y);
  },
  kw_measure_text: function (text, font) {
    var ctx = KW.measure;
    ctx.font = KW.font(UTF8ToString(font));
    return ctx.measureText(UTF8ToString(text)).width;
  },
  kw_draw_image: function (id, src, sw, sh, x, y, w, h, smooth) {
    var ctx = KW.canvases[id].ctx;
    ctx.imageSmoothingEnabled = !!smooth;
    ctx.drawImage(KW.canvases[src].canvas, 0, 0, sw, sh, x, y, w, h);
  },
  kw_draw_image_parts: function (id, parts, count) {
    var ctx = KW.canvases[id].ctx, f = HEAPF64, i = parts >> 3;
    for (var k = 0; k < count; ++k, i += 7)
      ctx.drawImage(KW.canvases[f[i]].canvas, f[i + 1], f[i + 2], f[i + 3], f[i + 4], f[i + 5], f[i + 6], f[i + 3], f[i + 4]);
  },
  kw_clear: function (id, r, g, b, a) {
    var e = KW.canvases[id];
    var ctx = e.ctx;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.clearRect(0, 0, e.canvas.width, e.canvas.height);
    if (a > 0) {
      ctx.fillStyle = KW.css(r, g, b, a);
      ctx.fillRect(0, 0, e.canvas.width, e.canvas.height);
    }
    ctx.restore();
  },

  // Colour emoji drawn from the sheet the build made from the desktop's
  // emoji font: each glyph at `em` pixels per em, its origin at the pen.
  kw_emoji_sheet: function () {
    var sheet = Module['emojiSheet'];
    if (!sheet || !sheet.image) return 0;
    KW.emoji = sheet;
    var id = KW.add(KW.makeCanvas(sheet.image.width, sheet.image.height));
    KW.canvases[id].ctx.drawImage(sheet.image, 0, 0);
    KW.emoji.canvas = id;
    return id;
  },
  kw_emoji_advance: function (text) {
    var g = KW.emoji && KW.emoji.glyphs[UTF8ToString(text)];
    return g ? g.advance : -1;
  },
  kw_emoji_draw: function (id, text, size, x, y) {
    var sheet = KW.emoji;
    var g = sheet && sheet.glyphs[UTF8ToString(text)];
    if (!g) return 0;
    var k = size / sheet.em;
    var ctx = KW.canvases[id].ctx;
    ctx.imageSmoothingEnabled = true;
    ctx.drawImage(KW.canvases[sheet.canvas].canvas, g.x, g.y, g.w, g.h, x + g.left * k, y - g.top * k, g.w * k, g.h * k);
    return 1;
  },
  // Ascent and descent per em of a family as the desktop measures them.
  kw_font_extents: function (family, out) {
    var m = Module['fontMetrics'] && Module['fontMetrics'][UTF8ToString(family)];
    if (!m) return 0;
    HEAPF64[out >> 3] = m.ascent;
    HEAPF64[(out >> 3) + 1] = m.descent;
    return 1;
  },

  kw_page_language: function (code) {
    if (Module['pageLanguage']) Module['pageLanguage'](UTF8ToString(code));
  },

  // ---- sound: Web Audio, started by the first tap on the page
  // The audio context itself is made at that tap: making one opens the sound output, the
  // longest single step of a start on a phone (tens of milliseconds), and a page may not
  // let sound out before a tap anyway. Until then sounds are decoded on a context that
  // renders offline, and what is played waits for the tap, as it would in a context held
  // suspended.
  kw_audio_context: function () {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    if (KW.audioClass) return 1;
    KW.audioClass = Ctx;
    KW.decoder = typeof OfflineAudioContext !== 'undefined' ? new OfflineAudioContext(1, 1, 44100) : null;
    var unlock = function () {
      var ac = KW.audioNow();
      if (ac.state !== 'running') ac.resume();
      // Some phones only let sound out after a source started inside the tap.
      var src = ac.createBufferSource();
      src.buffer = ac.createBuffer(1, 1, 22050);
      src.connect(ac.destination);
      src.start(0);
      if (ac.state === 'running') {
        window.removeEventListener('pointerdown', unlock, true);
        window.removeEventListener('touchend', unlock, true);
      }
    };
    window.addEventListener('pointerdown', unlock, true);
    window.addEventListener('touchend', unlock, true);
    return 1;
  },
  kw_sound_pcm: function (name, samples, frames, channels, rate) {
    var buf = KW.decoder ? KW.decoder.createBuffer(channels, frames, rate) : KW.audioNow().createBuffer(channels, frames, rate);
    var all = HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels);
    for (var c = 0; c < channels; ++c) {
      var out = buf.getChannelData(c);
      for (var i = 0; i < frames; ++i) out[i] = all[i * channels + c];
    }
    KW.buffers[UTF8ToString(name)] = buf;
  },
  kw_sound_encoded: function (name, bytes, len) {
    var key = UTF8ToString(name);
    var copy = HEAPU8.slice(bytes, bytes + len).buffer;
    KW.buffers[key] = null;  // known, still decoding
    (KW.decoder || KW.audioNow()).decodeAudioData(copy, function (buf) { KW.buffers[key] = buf; }, function () {
      console.log('sound "' + key + '": the browser cannot decode it');
    });
  },
  kw_sound_play: function (name, startMs, loops, forever) {
    var buf = KW.audioClass && KW.buffers[UTF8ToString(name)];
    if (!buf) return 0;
    var ch = { src: null, ended: false, buf: buf, offset: startMs / 1000, loops: loops, forever: forever };
    if (!forever && loops <= 0 && ch.offset >= buf.duration) return 0;
    var id = KW.channels.length;
    KW.channels.push(ch);
    if (KW.audio) KW.start(id);
    return id;
  },
  kw_sound_stop: function (id) {
    var ch = KW.channels[id];
    if (!ch) return;
    if (!ch.ended && ch.src) {
      try { ch.src.stop(); } catch (e) {}
    }
    ch.ended = true;
    KW.channels[id] = null;
  },
  kw_sound_playing: function (id) {
    var ch = KW.channels[id];
    return ch && !ch.ended ? 1 : 0;
  },

  // ---- local storage: 0 done, 1 full, 2 switched off, 3 no such value
  kw_storage_get: function (key, out) {
    var v;
    try {
      v = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      return 0;
    }
    if (v === null) return 0;
    // With its length, so a NUL inside reaches the reader; TextEncoder writes a lone surrogate
    // as U+FFFD, and the flag says the text is not what was stored.
    var bytes = new TextEncoder().encode(v);
    var ptr = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, ptr);
    HEAPU8[ptr + bytes.length] = 0;
    HEAP32[out >> 2] = bytes.length;
    HEAP32[(out >> 2) + 1] = /[\ud800-\udbff](?![\udc00-\udfff])|(^|[^\ud800-\udbff])[\udc00-\udfff]/.test(v) ? 1 : 0;
    return ptr;
  },
  kw_storage_has: function (key) {
    try {
      return window.localStorage.getItem(UTF8ToString(key)) === null ? 0 : 1;
    } catch (e) {
      return 0;
    }
  },
  kw_storage_set: function (key, value, length) {
    try {
      window.localStorage.setItem(UTF8ToString(key), new TextDecoder().decode(HEAPU8.subarray(value, value + length)));
      return 0;
    } catch (e) {
      return KW.storageFailure(e);
    }
  },
  kw_storage_move: function (from, to) {
    var f = UTF8ToString(from), t = UTF8ToString(to), v;
    try {
      v = window.localStorage.getItem(f);
    } catch (e) {
      return 2;
    }
    if (v === null) return 3;
    // Out first, so the copy needs no room of its own; back where it was when it does not fit.
    try {
      window.localStorage.removeItem(f);
      window.localStorage.setItem(t, v);
      return 0;
    } catch (e) {
      try {
        window.localStorage.setItem(f, v);
      } catch (ignored) {}
      return KW.storageFailure(e);
    }
  },
  kw_storage_remove: function (key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {}
  },

  // ---- services
  kw_online: function () { return navigator.onLine ? 1 : 0; },
  kw_prefers_reduced_motion: function () {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  },
  // The languages the browser asks pages for, most wanted first, one a line (malloc'd UTF-8).
  kw_device_languages: function () {
    var list = navigator.languages && navigator.languages.length ? navigator.languages
             : navigator.language ? [navigator.language] : [];
    return allocateUTF8(Array.prototype.join.call(list, '\n'));
  },
  kw_open_url: function (url) {
    var w = window.open(UTF8ToString(url), '_blank', 'noopener');
    // With noopener some browsers return null even though the page opened.
    return w === null && !navigator.userAgent.match(/Chrome|Firefox|Safari/) ? 0 : 1;
  },
  // ---- the player's files: a download, and a file chosen in the browser's picker
  kw_download: function (name, bytes, length, mime) {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], { type: UTF8ToString(mime) });
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 60000);
  },
  kw_choose_file: function () {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      if (!file) return;
      file.arrayBuffer().then(function (buffer) {
        var bytes = new Uint8Array(buffer), ptr = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, ptr);
        _kestrin_file_chosen(ptr, bytes.length);
      });
    });
    input.click();
  },
  kw_fetch: function (id, url, limit, timeoutMs) {
    var done = function (bytes, error) {
      var ptr = 0, len = 0, err = 0;
      if (bytes) {
        len = bytes.length;
        ptr = _malloc(Math.max(1, len));
        HEAPU8.set(bytes, ptr);
      } else {
        err = allocateUTF8(error);
      }
      _kestrin_fetch_done(id, ptr, len, err);
    };
    var address = UTF8ToString(url);
    // A server that never answers fails the load after the bound, as a download on the desktop.
    var abort = new AbortController();
    var timer = setTimeout(function () { abort.abort(); }, timeoutMs);
    fetch(address, { signal: abort.signal }).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      var size = Number(r.headers.get('Content-Length') || 0);
      if (size > limit) throw new Error('larger than ' + limit + ' bytes');
      return r.arrayBuffer();
    }).then(function (b) {
      clearTimeout(timer);
      if (b.byteLength > limit) throw new Error('larger than ' + limit + ' bytes');
      done(new Uint8Array(b), null);
    }).catch(function (e) {
      clearTimeout(timer);
      var why = abort.signal.aborted ? 'no answer within ' + timeoutMs / 1000 + ' s' : e && e.message ? e.message : 'cannot fetch';
      done(null, address + ': ' + why);
    });
  },
  kw_fetch_language: function (code) {
    var tag = UTF8ToString(code);
    var done = function (bytes) {
      var ptr = 0, len = -1;
      if (bytes) {
        len = bytes.length;
        ptr = _malloc(Math.max(1, len));
        HEAPU8.set(bytes, ptr);
      }
      _kestrin_language_fetched(allocateUTF8(tag), ptr, len);
    };
    fetch('lang/' + encodeURIComponent(tag) + '.mo').then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.arrayBuffer();
    }).then(function (b) { done(new Uint8Array(b)); }, function () { done(null); });
  },
  kw_keep_awake: function (on) {
    var lock = function () {
      if (!KW.wakeWanted || document.hidden || KW.wake || !navigator.wakeLock) return;
      navigator.wakeLock.request('screen').then(function (l) {
        KW.wake = l;
        l.addEventListener('release', function () { KW.wake = null; });
      }, function () {});
    };
    if (!KW.wakeWatch) {
      KW.wakeWatch = true;
      document.addEventListener('visibilitychange', lock);
    }
    KW.wakeWanted = !!on;
    if (on) lock();
    else if (KW.wake) {
      KW.wake.release();
      KW.wake = null;
    }
  },
  kw_cursor: function (hand) {
    var c = document.getElementById('stage');
    if (c) c.style.cursor = hand ? 'pointer' : 'default';
  },
};

// Every call needs the shared state.
Object.keys(kestrinWeb).forEach(function (name) {
  if (name[0] !== '$' && name.indexOf('__') < 0) kestrinWeb[name + '__deps'] = ['$KW'];
});
mergeInto(LibraryManager.library, kestrinWeb);
