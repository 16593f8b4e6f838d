// mirror_library.js: the page's side of the web mirror (ui/web/mirror.h). The pointer on the
// canvas, the text inputs and the list laid over the window, and the timers all put their
// events into one queue, which the game takes them from, one at a time, as a desktop's event
// loop hands them over. While a walk waits between its steps the game is asleep: an event
// then only wakes it, and the walk's wait takes it (platform_library.js). Players' names only
// ever reach the page as the values of its text inputs, never as markup. The numbers it uses
// (the window's size, the kinds of event, the mouse's buttons) come from the game at start
// (ui/web/page_numbers.h).

mergeInto(LibraryManager.library, {
  $VZMirror: {
    queue: [],
    text: null,
    inputs: {},     // control number to its input or list
    timers: {},
    tipTimer: 0,
    paintAsked: false,
    buttons: 0,
    started: false,
    n: null,        // the numbers the game shares with the page
    // The bit of MouseEvent.buttons that a MouseEvent.button holds.
    bitOf: function(button) {
      var found = VZMirror.n.buttons.filter(function(b) { return b.button === button; })[0];
      return found ? found.bit : VZMirror.n.buttons[0].bit;
    },
    isPointer: function(type) {
      var ev = VZMirror.n.events;
      return type === ev.pointerDown || type === ev.pointerMove || type === ev.pointerUp || type === ev.pointerCancel;
    },
    // Takes the game the events in the queue: at once when it is idle, by waking it when a
    // walk waits, and not at all while it runs (it takes them itself when it is done).
    kick: function() {
      if (Module.vzRunning || ABORT) return;
      if (Asyncify.currData) {
        if (Module.vzWake) Module.vzWake();
        return;
      }
      VZMirror.run(function() { Module['_vz_dispatch'](); });
    },
    run: function(f) {
      Module.vzRunning = true;
      try {
        f();
      } catch (e) {
        if (!(e instanceof ExitStatus) && e !== 'unwind') throw e;
      } finally {
        Module.vzRunning = false;
      }
    },
    push: function(e) {
      VZMirror.queue.push(e);
      VZMirror.kick();
    },
    // Fingers on the canvas: one plays, as a mouse does; a second one makes it the browser's
    // pinch and pan. The finger already down then lets go of what it pressed, without a click,
    // and no finger plays again until all are lifted. True for an event that is the browser's.
    touches: 0,
    gesture: false,
    fingers: function(ev) {
      if (ev.pointerType !== 'touch') return false;
      if (ev.type === 'pointerdown') {
        if (++VZMirror.touches > 1 && !VZMirror.gesture) {
          VZMirror.gesture = true;
          VZMirror.cancel(ev);
        }
      } else if (ev.type === 'pointerup' || ev.type === 'pointercancel') {
        VZMirror.touches = Math.max(0, VZMirror.touches - 1);
        if (!VZMirror.gesture) return false;
        if (!VZMirror.touches) VZMirror.gesture = false;
        return true;
      }
      return VZMirror.gesture;
    },
    // The press ends without a click: the browser took the pointer (a pinch), or the page lost it.
    cancel: function(ev) {
      if (!VZMirror.buttons) return;
      var at = VZMirror.where(ev);
      VZMirror.buttons = 0;
      VZMirror.push([VZMirror.n.events.pointerCancel, at[0], at[1], VZMirror.n.buttons[0].button]);
    },
    // Pointer events wait in the queue with the pointer's place in the page (client pixels);
    // the game takes them measured from where the window stands when it takes them, in the
    // window's own pixels whatever the page's scale, so that a drag that moved the window since
    // does not leave them stale. Module.vzPointer is the pointer's place on the page, likewise
    // in the window's pixels, of the event being handled (the window service's pointer).
    // An input placed where its control stands on the window, from the element it lies in (the
    // window, or its container's element of the screen reader's layer, layer_library.js).
    place: function(el) {
      var at = el.vzPlace, origin = (el.parentNode && el.parentNode.vzOrigin) || [0, 0];
      if (!at) return;
      el.style.left = (at[0] - origin[0]) + 'px';
      el.style.top = (at[1] - origin[1]) + 'px';
      el.style.width = at[2] + 'px';
      el.style.height = at[3] + 'px';
    },
    where: function(ev) {
      return [ev.clientX, ev.clientY];
    },
    measured: function(clientX, clientY) {
      var c = document.getElementById('vendaria');
      var r = c.getBoundingClientRect();
      var scale = r.width / (c.offsetWidth || VZMirror.n.window.width);
      Module.vzPointer = [clientX / scale, clientY / scale];
      return [(clientX - r.left) / scale, (clientY - r.top) / scale];
    },
    start: function(numbers) {
      if (VZMirror.started) return;
      VZMirror.started = true;
      VZMirror.n = numbers;
      var code = numbers.events;
      // The window is as large as the game's window; the page scales it where it must
      // (platform_library.js).
      Module.vzWindowSize = [numbers.window.width, numbers.window.height];
      ['window', 'vendaria'].forEach(function(id) {
        var e = document.getElementById(id);
        e.style.width = numbers.window.width + 'px';
        e.style.height = numbers.window.height + 'px';
      });
      // What the window shows of a control ("Baci_kocke", or "Picture1" and 2), for tests and
      // tools that look at the page from outside.
      Module.vzControl = function(name, index) {
        if (index === undefined) index = -1;
        var n = lengthBytesUTF8(name) + 1, p = _malloc(n);
        stringToUTF8(name, p, n);
        var d = Module['_vz_control'](p, index);
        _free(p);
        var json = UTF8ToString(d);
        _free(d);
        return JSON.parse(json);
      };
      // The screen reader's table of the window as the layer shows it (layer.cpp).
      Module.vzAccessible = function() {
        var d = Module['_vz_accessible']();
        var json = UTF8ToString(d);
        _free(d);
        return JSON.parse(json);
      };
      var c = document.getElementById('vendaria');
      // Pressing a second button while one is held is a move to the page: the change of the
      // buttons tells which went down or up.
      var changed = function(ev) {
        var was = VZMirror.buttons, now = ev.buttons;
        var at = VZMirror.where(ev);
        VZMirror.n.buttons.forEach(function(b) {
          if ((now & b.bit) && !(was & b.bit)) VZMirror.push([code.pointerDown, at[0], at[1], b.button]);
          if (!(now & b.bit) && (was & b.bit)) VZMirror.push([code.pointerUp, at[0], at[1], b.button]);
        });
        VZMirror.buttons = now;
      };
      // A finger or a pen presses as the main button does.
      var buttonOf = function(ev) {
        return ev.pointerType === 'mouse' && ev.button >= 0 ? ev.button : VZMirror.n.buttons[0].button;
      };
      c.addEventListener('pointerdown', function(ev) {
        ev.preventDefault();
        if (VZMirror.fingers(ev)) return;
        if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
        if (ev.pointerType === 'mouse' && VZMirror.buttons) return changed(ev);
        try { c.setPointerCapture(ev.pointerId); } catch (e) {}
        var at = VZMirror.where(ev);
        VZMirror.buttons |= VZMirror.bitOf(buttonOf(ev));
        VZMirror.push([code.pointerDown, at[0], at[1], buttonOf(ev)]);
      });
      c.addEventListener('pointermove', function(ev) {
        if (VZMirror.fingers(ev)) return;
        if (ev.pointerType === 'mouse' && ev.button !== -1) return changed(ev);
        var at = VZMirror.where(ev);
        VZMirror.push([code.pointerMove, at[0], at[1], VZMirror.buttons]);
      });
      var up = function(ev) {
        if (VZMirror.fingers(ev)) return;
        var at = VZMirror.where(ev);
        if (ev.pointerType === 'mouse' && ev.buttons) return changed(ev);
        VZMirror.buttons = 0;
        VZMirror.push([code.pointerUp, at[0], at[1], buttonOf(ev)]);
      };
      c.addEventListener('pointerup', up);
      c.addEventListener('pointercancel', function(ev) {
        if (!VZMirror.fingers(ev)) VZMirror.cancel(ev);
      });
      c.addEventListener('pointerleave', function(ev) {
        if (!VZMirror.buttons) VZMirror.push([code.pointerLeave]);
      });
      c.addEventListener('contextmenu', function(ev) { ev.preventDefault(); });
      // A new density or a new scale of the page: the window is drawn again for it.
      window.addEventListener('resize', function() { VZMirror.push([code.ratioChanged]); });
      var watch = function() {
        var q = matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
        q.addEventListener('change', function() {
          VZMirror.push([code.ratioChanged]);
          watch();
        }, {once: true});
      };
      watch();
    },
  },

  vzm_start__deps: ['$VZMirror', 'malloc', 'free'],
  vzm_start: function(numbersPtr) {
    VZMirror.start(JSON.parse(UTF8ToString(numbersPtr)));
  },
  vzm_next_event__deps: ['$VZMirror'],
  vzm_next_event: function(out) {
    var e = VZMirror.queue.shift();
    if (!e) return 0;
    if (VZMirror.isPointer(e[0])) {
      var at = VZMirror.measured(e[1], e[2]);
      e = [e[0], at[0], at[1], e[3]];
    }
    for (var i = 1; i < e.length && i <= 6; ++i) {
      if (typeof e[i] === 'string') VZMirror.text = e[i];
      else HEAPF64[(out >> 3) + i - 1] = e[i];
    }
    return e[0];
  },
  vzm_event_text__deps: ['$VZMirror', 'malloc'],
  vzm_event_text: function() {
    var t = VZMirror.text || '';
    VZMirror.text = null;
    var n = lengthBytesUTF8(t) + 1, p = _malloc(n);
    stringToUTF8(t, p, n);
    return p;
  },
  vzm_request_paint__deps: ['$VZMirror'],
  vzm_request_paint: function() {
    if (VZMirror.paintAsked) return;
    VZMirror.paintAsked = true;
    requestAnimationFrame(function() {
      VZMirror.paintAsked = false;
      // A walk that waits paints before it sleeps; so does the game when it is done.
      if (Module.vzRunning || Asyncify.currData || ABORT) return;
      VZMirror.run(function() { Module['_vz_paint'](); });
    });
  },
  // The canvas's device pixels to a pixel of the window: the screen's density, times the scale
  // the page shows the window at when it is smaller than the window, so that the canvas is drawn
  // for exactly the pixels it covers and stays sharp.
  vzm_ratio: function() {
    var c = document.getElementById('vendaria');
    var shown = c.getBoundingClientRect().width, own = c.offsetWidth;
    return (window.devicePixelRatio || 1) * (shown > 0 && own > 0 ? shown / own : 1);
  },
  vzm_timer__deps: ['$VZMirror'],
  vzm_timer: function(id, interval) {
    var t = VZMirror.timers[id];
    if (t && t.interval === interval) return;
    if (t) clearInterval(t.handle);
    delete VZMirror.timers[id];
    if (interval <= 0) return;
    // One tick waits in the queue at the most, as a desktop timer does not pile up.
    var entry = {interval: interval};
    entry.handle = setInterval(function() {
      var tick = VZMirror.n.events.tick;
      if (VZMirror.queue.some(function(e) { return e[0] === tick && e[1] === id; })) return;
      VZMirror.push([tick, id]);
    }, interval);
    VZMirror.timers[id] = entry;
  },
  vzm_tip_timer__deps: ['$VZMirror'],
  vzm_tip_timer: function(ms) {
    clearTimeout(VZMirror.tipTimer);
    VZMirror.tipTimer = ms > 0 ? setTimeout(function() { VZMirror.push([VZMirror.n.events.toolTipDue]); }, ms) : 0;
  },
  vzm_input__deps: ['$VZMirror'],
  vzm_input: function(id, isList, x, y, w, h, visible, enabled, bold) {
    var el = VZMirror.inputs[id];
    if (!el) {
      el = document.createElement(isList ? 'select' : 'input');
      el.className = isList ? 'vz-list' : 'vz-text';
      if (!isList) {
        el.type = 'text';
        el.autocomplete = 'off';
        el.spellcheck = false;
        el.addEventListener('beforeinput', function(ev) {
          // Typed characters go through the game's key filter; pasted, dropped and composed
          // text arrives whole and the game cleans and cuts it.
          var t = ev.inputType;
          if (t === 'insertFromPaste' || t === 'insertFromDrop') {
            // The browser would turn the line breaks of a pasted text into blanks; the game
            // drops them, as on the desktop, so it is handed the text as it came, in its place.
            var raw = ev.data !== null ? ev.data : ev.dataTransfer ? ev.dataTransfer.getData('text/plain') : '';
            ev.preventDefault();
            VZMirror.push([VZMirror.n.events.textEdited, id,
                           el.value.slice(0, el.selectionStart) + raw + el.value.slice(el.selectionEnd)]);
            return;
          }
          // While a walk waits between its steps the game may still be asked; only while it runs
          // (a key typed from inside its own call, never by the player) is it not.
          if (Module.vzRunning) return;
          var selected = el.selectionStart !== el.selectionEnd;
          var chars = null;
          if (t === 'insertText' && ev.data) chars = Array.from(ev.data).map(function(ch) { return ch.codePointAt(0); });
          else if (t === 'deleteContentBackward') chars = [8];
          if (!chars) return;
          var allowed = true;
          VZMirror.run(function() {
            chars.forEach(function(ch) { if (allowed && !Module['_vz_key_allowed'](id, ch, selected ? 1 : 0)) allowed = false; });
          });
          if (!allowed) ev.preventDefault();
        });
        el.addEventListener('input', function() { VZMirror.push([VZMirror.n.events.textEdited, id, el.value]); });
      } else {
        el.addEventListener('change', function() { VZMirror.push([VZMirror.n.events.listChosen, id, el.selectedIndex]); });
      }
      // The page shows the focus the keyboard brought (the canvas draws the list's).
      el.addEventListener('focus', function() {
        VZMirror.push([VZMirror.n.events.focus, id, el.matches(':focus-visible') ? 1 : 0]);
      });
      el.addEventListener('blur', function() { VZMirror.push([VZMirror.n.events.focusLost, id]); });
      el.vzId = id;
      document.getElementById('window').appendChild(el);
      VZMirror.inputs[id] = el;
    }
    el.vzPlace = [x, y, w, h];
    VZMirror.place(el);
    el.hidden = !visible;
    el.disabled = !enabled;
    el.classList.toggle('bold', !!bold);
  },
  vzm_input_text__deps: ['$VZMirror'],
  vzm_input_text: function(id, textPtr) {
    var el = VZMirror.inputs[id], t = UTF8ToString(textPtr);
    if (el && el.value !== t) el.value = t;
  },
  vzm_list_items__deps: ['$VZMirror'],
  vzm_list_items: function(id, itemsPtr) {
    var el = VZMirror.inputs[id];
    if (!el) return;
    var items = UTF8ToString(itemsPtr).split('\n');
    items.pop();
    el.replaceChildren();
    items.forEach(function(item) {
      var o = document.createElement('option');
      o.textContent = item;
      el.appendChild(o);
    });
  },
  vzm_list_index__deps: ['$VZMirror'],
  vzm_list_index: function(id, index) {
    var el = VZMirror.inputs[id];
    if (el && el.selectedIndex !== index) el.selectedIndex = index;
  },
});
