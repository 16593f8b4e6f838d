// platform_library.js: the browser's side of the platform services (platform/web/). The page
// (app/web/site/) holds the window: a box `#window` with the canvas and the inputs, placed on
// the page in the window's own pixels and scaled down as a whole when the page is smaller
// than the window, so that it is always seen whole.

mergeInto(LibraryManager.library, {
  $VZPage: {
    left: 0,
    top: 0,
    bell: null,     // { context, buffer, playing, since }
    started: false,
    // The window's size in its own pixels, as the game told the page (mirror_library.js).
    size: function() {
      return Module.vzWindowSize;
    },
    // How much the window is scaled down to fit the page: to the page's size before the browser's
    // zoom, so that the zoom makes the window larger (see zoomed).
    scale: function() {
      var z = VZPage.zoomed(), size = VZPage.size();
      return Math.min(1, window.innerWidth * z / size[0], window.innerHeight * z / size[1]);
    },
    // The browser's zoom since the page opened, as far as the page can tell: a new density with
    // the page's size in the screen's pixels unchanged is the player's zoom (Ctrl and +); with
    // that size changed too, the page moved to another screen or was resized. A pinch leaves
    // the page's size and density as they are, and the fit with them.
    zoom: 1,
    seen: null,
    zoomed: function() {
      var r = window.devicePixelRatio || 1, w = window.innerWidth * r, h = window.innerHeight * r;
      var was = VZPage.seen, slack = 2 * Math.max(r, was ? was.r : r);
      if (was && r !== was.r && Math.abs(w - was.w) <= slack && Math.abs(h - was.h) <= slack)
        VZPage.zoom *= r / was.r;
      VZPage.seen = {r: r, w: w, h: h};
      return VZPage.zoom;
    },
    // Keeps the window whole on the page and shows it where it stands.
    place: function() {
      var s = VZPage.scale(), w = window.innerWidth / s, h = window.innerHeight / s, size = VZPage.size();
      VZPage.left = Math.max(0, Math.min(VZPage.left, w - size[0]));
      VZPage.top = Math.max(0, Math.min(VZPage.top, h - size[1]));
      var box = document.getElementById('window');
      box.style.transform = s < 1 ? 'scale(' + s + ')' : '';
      box.style.left = (VZPage.left * s) + 'px';
      box.style.top = (VZPage.top * s) + 'px';
    },
    // A sound context that runs costs the processor even in silence: it rests a second after
    // the last bell, and wakes for the next.
    restBell: function() {
      var b = VZPage.bell;
      if (!b) return;
      clearTimeout(b.rest);
      b.rest = setTimeout(function() {
        if (!b.playing && b.context.state === 'running') b.context.suspend();
      }, 1000);
    },
    bellSound: null, // the game's own bell, ready to play
    // Nothing before the player's first gesture. A context still waking from the gesture that
    // refused plays the bell the moment it runs; a bell asked for before its sound is made ready
    // rings when it is.
    ring: function() {
      var b = VZPage.bell;
      if (!b || b.context.state === 'closed') return;
      if (!b.buffer) {
        b.owed = performance.now();
        return;
      }
      b.context.resume();
      // One bell at a time; a bell that never says it ended holds back the next for 2 s at most.
      var now = performance.now();
      if (b.playing && now - b.since < 2000) return;
      var source = b.context.createBufferSource();
      source.buffer = b.buffer;
      source.connect(b.context.destination);
      source.onended = function() {
        b.playing = false;
        VZPage.restBell();
      };
      clearTimeout(b.rest);
      b.playing = true;
      b.since = now;
      source.start();
    },
    // Whether the page has had a gesture of the player's that lets it sound, by the browser's own
    // account where it gives one, else by the event's kind.
    gestureCounted: function(ev) {
      if (navigator.userActivation) return navigator.userActivation.hasBeenActive;
      return ev.type !== 'pointerdown' || ev.pointerType === 'mouse';
    },
    start: function() {
      if (VZPage.started) return;
      VZPage.started = true;
      // The bell is decoded as the game starts, without sound, so that the first refusal rings
      // at once: a sound made before the player's first gesture serves any context made after.
      var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
      if (Offline && Module.vzBellData)
        new Offline(1, 1, 44100).decodeAudioData(Module.vzBellData.slice(0)).then(function(buffer) {
          VZPage.bellSound = buffer;
          var b = VZPage.bell;
          if (!b) return;
          b.buffer = buffer;
          // A refusal that came while the sound was still being made rings now, if it was lately.
          if (b.owed && performance.now() - b.owed < 2000) VZPage.ring();
          b.owed = 0;
        }, function() {});
      window.addEventListener('resize', VZPage.place);
      // Browsers play a page's sound only after a gesture they count as the player's: a mouse's
      // press, a finger or a pen lifted, a key. A touch's press does not count yet, and a sound
      // context made or woken then is refused with a warning. So the bell's context is made at
      // the first gesture that counts and woken at every press, lifting and key after it.
      var wake = function(ev) {
        if (!VZPage.gestureCounted(ev)) return;
        var b = VZPage.bell;
        if (!b) {
          var Context = window.AudioContext || window.webkitAudioContext;
          if (!Context || !Module.vzBellData) return;
          b = VZPage.bell = {context: new Context(), buffer: VZPage.bellSound, playing: false, since: 0, rest: 0};
        }
        // Even a context that reads as running may be on its way to rest: resume it anyway.
        b.context.resume();
        VZPage.restBell();
      };
      document.addEventListener('pointerdown', wake, true);
      document.addEventListener('pointerup', wake, true);
      document.addEventListener('keydown', wake, true);
      document.getElementById('restore').addEventListener('click', function() {
        document.getElementById('restore').hidden = true;
        document.getElementById('window').hidden = false;
      });
    },
  },

  vzp_sleep__deps: ['$VZPage'],
  vzp_sleep: function(ms) {
    Asyncify.handleSleep(function(wakeUp) {
      var done = false, timer = 0;
      var wake = function() {
        if (done) return;
        done = true;
        clearTimeout(timer);
        Module.vzWake = null;
        Module.vzRunning = true;
        try {
          wakeUp();
        } catch (e) {
          if (!(e instanceof ExitStatus) && e !== 'unwind') throw e;
        } finally {
          Module.vzRunning = false;
        }
      };
      timer = setTimeout(wake, ms);
      Module.vzWake = wake;
    });
  },
  vzp_storage_read: function(keyPtr) {
    var v = null;
    try {
      v = window.localStorage.getItem(UTF8ToString(keyPtr));
    } catch (e) {
      v = null; // a page that may keep nothing: as if nothing was stored
    }
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1, p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  },
  vzp_storage_write: function(keyPtr, valuePtr) {
    try {
      window.localStorage.setItem(UTF8ToString(keyPtr), UTF8ToString(valuePtr));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  vzp_language_name: function() {
    var name = '';
    try {
      var tag = (navigator.language || '').split('-')[0];
      if (tag) name = new Intl.DisplayNames(['en'], {type: 'language'}).of(tag) || '';
    } catch (e) {
      name = '';
    }
    var n = lengthBytesUTF8(name) + 1, p = _malloc(n);
    stringToUTF8(name, p, n);
    return p;
  },
  vzp_open: function(urlPtr) {
    var w = window.open(UTF8ToString(urlPtr), '_blank');
    if (!w) return 0;
    try { w.opener = null; } catch (e) {}
    return 1;
  },
  vzp_bell__deps: ['$VZPage'],
  vzp_bell: function() {
    VZPage.ring();
  },
  vzp_page_width__deps: ['$VZPage'],
  vzp_page_width: function() {
    VZPage.start();
    return window.innerWidth / VZPage.scale();
  },
  vzp_page_height__deps: ['$VZPage'],
  vzp_page_height: function() {
    VZPage.start();
    return window.innerHeight / VZPage.scale();
  },
  vzp_window_left__deps: ['$VZPage'],
  vzp_window_left: function() {
    return VZPage.left;
  },
  vzp_window_top__deps: ['$VZPage'],
  vzp_window_top: function() {
    return VZPage.top;
  },
  vzp_window_move__deps: ['$VZPage'],
  vzp_window_move: function(left, top) {
    VZPage.left = left;
    VZPage.top = top;
    VZPage.place();
  },
  vzp_pointer_x: function() {
    return Module.vzPointer ? Module.vzPointer[0] : 0;
  },
  vzp_pointer_y: function() {
    return Module.vzPointer ? Module.vzPointer[1] : 0;
  },
  vzp_window_show__deps: ['$VZPage'],
  vzp_window_show: function() {
    VZPage.start();
    VZPage.place();
    document.getElementById('window').hidden = false;
  },
  vzp_window_minimise: function() {
    document.getElementById('window').hidden = true;
    document.getElementById('restore').hidden = false;
  },
  vzp_window_activate: function() {
    var c = document.getElementById('vendaria');
    if (document.activeElement !== c) c.focus({preventScroll: true});
  },
  vzp_set_title: function(titlePtr) {
    var t = UTF8ToString(titlePtr);
    document.title = t;
    document.getElementById('restore-title').textContent = t;
  },
  // Leaving the page in the middle of a game (a reload, a closed tab, another address) raises
  // the browser's own question; at the setup panel, after the game's end and once the close
  // button has ended it, the page goes without a word. The question is only listened for during
  // a game: a page that may ask is one the browser does not keep for its back button.
  vzp_game_under_way__deps: ['$VZPage'],
  vzp_game_under_way: function(underWay) {
    if (!VZPage.ask)
      VZPage.ask = function(ev) {
        if (Module.vzEnded) return;
        ev.preventDefault();
        ev.returnValue = '';
      };
    if (underWay) window.addEventListener('beforeunload', VZPage.ask);
    else window.removeEventListener('beforeunload', VZPage.ask);
  },
  vzp_end: function(messagePtr, againPtr) {
    Module.vzEnded = true;
    ABORT = true; // nothing of the game runs any more
    document.getElementById('window').hidden = true;
    document.getElementById('restore').hidden = true;
    document.getElementById('ended-text').textContent = UTF8ToString(messagePtr);
    var again = document.getElementById('again');
    again.textContent = UTF8ToString(againPtr);
    document.getElementById('ended').hidden = false;
    again.focus();
    throw 'unwind';
  },
});
