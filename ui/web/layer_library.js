// layer_library.js: the page's side of the screen reader's layer (ui/web/layer.cpp). Over the
// canvas lies a layer of plain elements (#vz-layer), one for each node of the game's screen reader
// table, with its ARIA role, name and states, placed where the node stands on the window; the
// page's own text boxes and list are the elements of their nodes. The layer is unseen and lets
// the pointer through to the canvas; assistive technology reads it and presses its buttons, and
// the keyboard's focus rests on its option buttons and check box, whose focus the canvas draws.
// What the game announces is spoken through a polite live region (#vz-said). Every text the game
// hands over is set as text, never as markup: players' names among them.

mergeInto(LibraryManager.library, {
  $VZLayer__deps: ['$VZMirror'],
  $VZLayer: {
    started: false,
    byKey: {},      // a node's key to its element
    byControl: {},  // a control's number to its element of the layer
    seen: {},       // the keys of the nodes met in this sync
    saidFresh: true,
    due: 0,         // the timer that brings the layer in step
    synced: -1,     // when it last was (-1: not yet)
    start: function() {
      VZLayer.started = true;
      var layer = document.getElementById('vz-layer');
      var ev = VZMirror.n.events, keys = VZMirror.n.keys;
      // The node of an element of the layer's own (the inputs hear their own events).
      var nodeOf = function(target) {
        var node = target && target.vzNode;
        return node && !VZLayer.isInput(node) && target.closest('#vz-layer') ? node : null;
      };
      // Tab goes where the game's tab order says, round the window, wherever the page's focus is;
      // a window put away or ended leaves the page's own buttons to the browser.
      document.addEventListener('keydown', function(e) {
        if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey) return;
        if (document.getElementById('window').hidden || Module.vzEnded) return;
        e.preventDefault();
        var a = document.activeElement;
        VZMirror.push([ev.keyPressed, a && a.vzId !== undefined ? a.vzId : -1, e.shiftKey ? keys.backTab : keys.tab]);
      });
      // Space and the arrows on an option button or the check box: the game says what they do.
      // Space acts at its release, as a button of the desktop is clicked.
      var arrows = {ArrowLeft: keys.left, ArrowRight: keys.right, ArrowUp: keys.up, ArrowDown: keys.down};
      layer.addEventListener('keydown', function(e) {
        var node = nodeOf(e.target);
        if (!node || !node.f || e.ctrlKey || e.altKey || e.metaKey) return;
        if (e.key === ' ') {
          e.preventDefault();
          e.target.vzSpace = true;
        } else if (arrows[e.key]) {
          e.preventDefault();
          VZMirror.push([ev.keyPressed, node.i, arrows[e.key]]);
        }
      });
      layer.addEventListener('keyup', function(e) {
        var node = nodeOf(e.target);
        if (!node || e.key !== ' ' || !e.target.vzSpace) return;
        e.target.vzSpace = false;
        e.preventDefault();
        VZMirror.push([ev.keyPressed, node.i, keys.space]);
      });
      // Assistive technology presses a node as a click on its element; the pointer never reaches
      // the layer.
      layer.addEventListener('click', function(e) {
        var node = nodeOf(e.target);
        if (node && node.p && node.i >= 0) VZMirror.push([ev.pressed, node.i]);
      });
      layer.addEventListener('focusin', function(e) {
        var node = nodeOf(e.target);
        if (node) VZMirror.push([ev.focus, node.i, e.target.matches(':focus-visible') ? 1 : 0]);
      });
      layer.addEventListener('focusout', function(e) {
        var node = nodeOf(e.target);
        if (node) {
          e.target.vzSpace = false;
          VZMirror.push([ev.focusLost, node.i]);
        }
      });
    },
    // An attribute set only when it changes; null takes it away.
    set: function(el, name, value) {
      if (!el.vzSet) el.vzSet = {};
      if (el.vzSet[name] === value) return;
      el.vzSet[name] = value;
      if (value === null) el.removeAttribute(name);
      else el.setAttribute(name, value);
    },
    // An element put in its place among its parent's. A move takes the focus from the element
    // and from what lies in it, so a player who had the focus there keeps it: the layer's first
    // building moves the name boxes and the list into it, perhaps just after a click on one.
    move: function(parent, el, before) {
      var had = document.activeElement;
      if (!had || had === document.body || !el.contains(had)) had = null;
      parent.insertBefore(el, before);
      if (had && document.activeElement !== had) had.focus({preventScroll: true});
    },
    acts: {button: true, radio: true, checkbox: true, link: true},
    isInput: function(node) {
      return node.r === 'textbox' || node.r === 'combobox';
    },
    element: function(node) {
      var el = VZLayer.isInput(node) ? VZMirror.inputs[node.i] : VZLayer.byKey[node.k];
      if (!el) {
        if (VZLayer.isInput(node)) return null;
        el = document.createElement('div');
      }
      VZLayer.byKey[node.k] = el;
      // The element the keyboard's focus goes to for its control.
      if (node.f && node.i >= 0) VZLayer.byControl[node.i] = el;
      return el;
    },
    // A node's element brought in step with it, then its children, in the table's order.
    update: function(el, node, origin) {
      var set = VZLayer.set;
      el.vzNode = node;
      el.vzOrigin = [node.x, node.y];
      if (VZLayer.isInput(node)) {
        // The input keeps its own place, text and states (mirror_library.js); it is placed from
        // the element it now lies in.
        set(el, 'aria-label', node.n || null);
        set(el, 'aria-description', node.d || null);
        VZMirror.place(el);
        return;
      }
      el.vzId = node.i >= 0 ? node.i : undefined;
      var style = el.style, left = (node.x - origin[0]) + 'px', top = (node.y - origin[1]) + 'px';
      if (style.left !== left) style.left = left;
      if (style.top !== top) style.top = top;
      if (style.width !== node.w + 'px') style.width = node.w + 'px';
      if (style.height !== node.h + 'px') style.height = node.h + 'px';
      if (el.hidden !== !node.s) el.hidden = !node.s;
      set(el, 'role', node.r === 'text' ? null : node.r);
      if (node.r === 'text') {
        if (el.textContent !== node.n) el.textContent = node.n;
      } else {
        set(el, 'aria-label', node.n || null);
      }
      set(el, 'aria-description', node.d || null);
      // Only what a player acts on is told as unusable; a panel or a picture is read alike.
      set(el, 'aria-disabled', node.e || !VZLayer.acts[node.r] ? null : 'true');
      set(el, 'aria-checked', node.r === 'radio' || node.r === 'checkbox' ? (node.c ? 'true' : 'false') : null);
      set(el, 'tabindex', node.f && node.s && node.e ? '0' : null);
      VZLayer.children(el, node);
    },
    children: function(el, node) {
      var at = 0;
      node.ch.forEach(function(child) {
        var c = VZLayer.element(child);
        if (!c) return;
        VZLayer.seen[child.k] = true;
        if (el.children[at] !== c) VZLayer.move(el, c, el.children[at] || null);
        ++at;
        VZLayer.update(c, child, el.vzOrigin);
      });
    },
    sync: function(tree) {
      if (!VZLayer.started) VZLayer.start();
      VZLayer.synced = performance.now();
      var layer = document.getElementById('vz-layer');
      // The canvas is the window's picture, named by the window's title (the page's title, which
      // the game sets as the window's, where the table names the window no other way).
      VZLayer.set(document.getElementById('vendaria'), 'aria-label', tree.n || document.title);
      layer.vzOrigin = [tree.x, tree.y];
      VZLayer.seen = {};
      VZLayer.children(layer, tree);
      // Nodes the table no longer has: their elements go, the page's inputs back beside the canvas.
      Object.keys(VZLayer.byKey).forEach(function(k) {
        if (VZLayer.seen[k]) return;
        var el = VZLayer.byKey[k];
        delete VZLayer.byKey[k];
        if (el.vzNode && el.vzNode.i >= 0 && VZLayer.byControl[el.vzNode.i] === el) delete VZLayer.byControl[el.vzNode.i];
        if (el.classList.contains('vz-text') || el.classList.contains('vz-list')) {
          VZLayer.move(document.getElementById('window'), el, null);
          VZMirror.place(el);
        } else {
          el.remove();
        }
      });
    },
  },

  // The window changed: the layer follows at once after a quiet while, and once a second while
  // the window keeps changing (a token walking), which is often enough for a listener (what is
  // worth hearing at once is spoken through the live region) and spares the page the work at
  // every step. The first time it waits a quarter of a second, so that the window is on the screen
  // before the layer is built.
  vzm_layer_due__deps: ['$VZLayer'],
  vzm_layer_due: function() {
    // The keyboard is the layer's from the window's start, before the layer is first built.
    if (!VZLayer.started) VZLayer.start();
    if (VZLayer.due) return;
    var wait = VZLayer.synced < 0 ? 250 : Math.max(0, VZLayer.synced + 1000 - performance.now());
    VZLayer.due = setTimeout(function() {
      VZLayer.due = 0;
      VZMirror.push([VZMirror.n.events.layerDue]);
    }, wait);
  },
  vzm_layer__deps: ['$VZLayer'],
  vzm_layer: function(treePtr) {
    VZLayer.sync(JSON.parse(UTF8ToString(treePtr)));
  },
  // Each announcement is a new line of the live region, so that a text said again is spoken
  // again; the lines of an earlier moment go when the next moment speaks.
  vzm_announce__deps: ['$VZLayer'],
  vzm_announce: function(textPtr) {
    var region = document.getElementById('vz-said');
    if (VZLayer.saidFresh) {
      region.replaceChildren();
      VZLayer.saidFresh = false;
      setTimeout(function() { VZLayer.saidFresh = true; }, 0);
    }
    var line = document.createElement('p');
    line.textContent = UTF8ToString(textPtr);
    region.appendChild(line);
  },
  vzm_page_language: function(languagePtr) {
    document.documentElement.lang = UTF8ToString(languagePtr);
  },
  // The focus moved by the keyboard to a control: its input, or its element of the layer.
  vzm_focus__deps: ['$VZLayer'],
  vzm_focus: function(id) {
    var el = VZMirror.inputs[id] || VZLayer.byControl[id];
    if (el) el.focus({focusVisible: true, preventScroll: true});
  },
});
