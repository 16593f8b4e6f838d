// canvas_library.js: the drawing calls of the web mirror (ui/web/canvas.h), on the page's
// canvas. Pictures are the page's, loaded before the game starts (Module.vzPictures: name to
// bitmap); text uses the bundled font, declared by the page's style sheet as "VendariaSans".

mergeInto(LibraryManager.library, {
  $VZCanvas: {
    ctx: null,
    layers: [],           // contexts of the pictures being composed, innermost last
    images: [],           // id to { source, width, height, name, pixels }
    byName: {},
    keyedCopies: {},
    fontText: '',
    widths: {},
    widthCount: 0,
    rgb: function(v) {
      return '#' + (v | 0x1000000).toString(16).substring(1);
    },
    context: function() {
      if (!VZCanvas.ctx) {
        var c = document.getElementById('vendaria');
        VZCanvas.ctx = c.getContext('2d', {alpha: false});
      }
      return VZCanvas.layers.length ? VZCanvas.layers[VZCanvas.layers.length - 1] : VZCanvas.ctx;
    },
    add: function(source, name) {
      VZCanvas.images.push({source: source, width: source.width, height: source.height, name: name, pixels: null});
      return VZCanvas.images.length - 1;
    },
    pixels: function(img) {
      if (!img.pixels) {
        var c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        var x = c.getContext('2d', {willReadFrequently: true});
        x.drawImage(img.source, 0, 0);
        img.pixels = x.getImageData(0, 0, img.width, img.height).data;
      }
      return img.pixels;
    },
  },

  vzc_resize__deps: ['$VZCanvas'],
  vzc_resize: function(w, h) {
    var c = document.getElementById('vendaria');
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
      VZCanvas.ctx = null;
    }
  },
  vzc_save__deps: ['$VZCanvas'],
  vzc_save: function() {
    VZCanvas.context().save();
  },
  vzc_restore__deps: ['$VZCanvas'],
  vzc_restore: function() {
    VZCanvas.context().restore();
  },
  vzc_clip__deps: ['$VZCanvas'],
  vzc_clip: function(x, y, w, h) {
    var c = VZCanvas.context();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
  },
  vzc_fill_rect__deps: ['$VZCanvas'],
  vzc_fill_rect: function(x, y, w, h, rgb) {
    var c = VZCanvas.context();
    c.fillStyle = VZCanvas.rgb(rgb);
    c.fillRect(x, y, w, h);
  },
  vzc_round_rect__deps: ['$VZCanvas'],
  vzc_round_rect: function(x, y, w, h, r, fill, line, lineWidth) {
    var c = VZCanvas.context();
    c.beginPath();
    c.roundRect(x, y, w, h, r);
    if (fill >= 0) {
      c.fillStyle = VZCanvas.rgb(fill);
      c.fill();
    }
    if (line >= 0 && lineWidth > 0) {
      c.strokeStyle = VZCanvas.rgb(line);
      c.lineWidth = lineWidth;
      c.stroke();
    }
  },
  vzc_circle__deps: ['$VZCanvas'],
  vzc_circle: function(cx, cy, r, fill, line, lineWidth) {
    var c = VZCanvas.context();
    c.beginPath();
    c.arc(cx, cy, r, 0, 2 * Math.PI);
    if (fill >= 0) {
      c.fillStyle = VZCanvas.rgb(fill);
      c.fill();
    }
    if (line >= 0 && lineWidth > 0) {
      c.strokeStyle = VZCanvas.rgb(line);
      c.lineWidth = lineWidth;
      c.stroke();
    }
  },
  vzc_line__deps: ['$VZCanvas'],
  vzc_line: function(x1, y1, x2, y2, rgb, width) {
    var c = VZCanvas.context();
    c.beginPath();
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
    c.strokeStyle = VZCanvas.rgb(rgb);
    c.lineWidth = width;
    c.stroke();
  },
  vzc_triangle__deps: ['$VZCanvas'],
  vzc_triangle: function(x1, y1, x2, y2, x3, y3, rgb) {
    var c = VZCanvas.context();
    c.beginPath();
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
    c.lineTo(x3, y3);
    c.closePath();
    c.fillStyle = VZCanvas.rgb(rgb);
    c.fill();
  },

  vzc_image__deps: ['$VZCanvas'],
  vzc_image: function(namePtr) {
    var name = UTF8ToString(namePtr);
    var id = VZCanvas.byName[name];
    if (id !== undefined) return id;
    var source = Module.vzPictures && Module.vzPictures.get(name);
    id = source ? VZCanvas.add(source, name) : -1;
    VZCanvas.byName[name] = id;
    return id;
  },
  vzc_image_width__deps: ['$VZCanvas'],
  vzc_image_width: function(id) {
    return VZCanvas.images[id].width;
  },
  vzc_image_height__deps: ['$VZCanvas'],
  vzc_image_height: function(id) {
    return VZCanvas.images[id].height;
  },
  vzc_keyed__deps: ['$VZCanvas'],
  vzc_keyed: function(id, rgb) {
    var key = id + ':' + rgb;
    var done = VZCanvas.keyedCopies[key];
    if (done !== undefined) return done;
    var img = VZCanvas.images[id];
    var c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    var x = c.getContext('2d');
    var data = x.createImageData(img.width, img.height);
    data.data.set(VZCanvas.pixels(img));
    var d = data.data, r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
    for (var i = 0; i < d.length; i += 4)
      if (d[i + 3] === 0 || (d[i] === r && d[i + 1] === g && d[i + 2] === b)) d[i] = d[i + 1] = d[i + 2] = d[i + 3] = 0;
    x.putImageData(data, 0, 0);
    var made = VZCanvas.add(c, img.name + ' keyed');
    VZCanvas.keyedCopies[key] = made;
    return made;
  },
  vzc_opaque_at__deps: ['$VZCanvas'],
  vzc_opaque_at: function(id, x, y, rgb) {
    var img = VZCanvas.images[id];
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
    var d = VZCanvas.pixels(img), i = (y * img.width + x) * 4;
    return d[i + 3] !== 0 && ((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]) !== rgb ? 1 : 0;
  },
  vzc_draw_image__deps: ['$VZCanvas'],
  vzc_draw_image: function(id, sx, sy, sw, sh, dx, dy, dw, dh) {
    var c = VZCanvas.context();
    var scaled = Math.abs(sw - dw) > 1e-9 || Math.abs(sh - dh) > 1e-9;
    c.imageSmoothingEnabled = scaled;
    c.imageSmoothingQuality = 'high';
    c.drawImage(VZCanvas.images[id].source, sx, sy, sw, sh, dx, dy, dw, dh);
  },

  vzc_layer_begin__deps: ['$VZCanvas'],
  vzc_layer_begin: function(w, h, rgb) {
    var c = document.createElement('canvas');
    c.width = Math.max(1, w);
    c.height = Math.max(1, h);
    var x = c.getContext('2d');
    if (rgb >= 0) {
      x.fillStyle = VZCanvas.rgb(rgb);
      x.fillRect(0, 0, c.width, c.height);
    }
    VZCanvas.layers.push(x);
    return VZCanvas.add(c, 'layer');
  },
  vzc_layer_end__deps: ['$VZCanvas'],
  vzc_layer_end: function() {
    VZCanvas.layers.pop();
  },
  vzc_layer_free__deps: ['$VZCanvas'],
  vzc_layer_free: function(id) {
    var img = VZCanvas.images[id];
    img.source.width = img.source.height = 0;
    img.source = null;
    img.pixels = null;
  },

  vzc_font__deps: ['$VZCanvas'],
  vzc_font: function(px, bold) {
    VZCanvas.fontText = (bold ? 'bold ' : '') + px + 'px VendariaSans';
  },
  vzc_text_width__deps: ['$VZCanvas'],
  vzc_text_width: function(textPtr) {
    var text = UTF8ToString(textPtr), key = VZCanvas.fontText + '\u0000' + text;
    var w = VZCanvas.widths[key];
    if (w === undefined) {
      var c = VZCanvas.context();
      c.font = VZCanvas.fontText;
      w = c.measureText(text).width;
      if (++VZCanvas.widthCount > 4000) {
        VZCanvas.widths = {};
        VZCanvas.widthCount = 0;
      }
      VZCanvas.widths[key] = w;
    }
    return w;
  },
  vzc_ink_above__deps: ['$VZCanvas'],
  vzc_ink_above: function(textPtr) {
    var c = VZCanvas.context();
    c.font = VZCanvas.fontText;
    c.textBaseline = 'alphabetic';
    return c.measureText(UTF8ToString(textPtr)).actualBoundingBoxAscent;
  },
  vzc_text__deps: ['$VZCanvas'],
  vzc_text: function(textPtr, x, y, rgb) {
    var c = VZCanvas.context();
    c.font = VZCanvas.fontText;
    c.textBaseline = 'alphabetic';
    c.fillStyle = VZCanvas.rgb(rgb);
    c.fillText(UTF8ToString(textPtr), x, y);
  },
});
