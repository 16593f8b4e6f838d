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
    // Fills the path drawn last and strokes its line; -1 for none of either.
    fillAndStroke: function(c, fill, line, lineWidth) {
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
    add: function(source, name) {
      VZCanvas.images.push({source: source, width: source.width, height: source.height, name: name, pixels: null});
      return VZCanvas.images.length - 1;
    },
    // A picture scaled down to w x h by averaging the area each new pixel covers, as the desktop
    // scales its pictures smoothly; kept for the size. Scaling up is left to the browser.
    resampled: function(id, w, h) {
      var img = VZCanvas.images[id];
      if (w > img.width || h > img.height || w < 1 || h < 1) return null;
      var key = w + 'x' + h;
      img.sizes = img.sizes || {};
      if (img.sizes[key]) return img.sizes[key];
      var src = VZCanvas.pixels(img), sw = img.width, sh = img.height;
      var weights = function(from, to) {
        // For each new pixel, the old pixels it covers and how much of each.
        var out = [], step = from / to;
        for (var i = 0; i < to; ++i) {
          var a = i * step, b = a + step, parts = [];
          for (var k = Math.floor(a); k < Math.min(from, Math.ceil(b)); ++k) {
            var cover = Math.min(b, k + 1) - Math.max(a, k);
            if (cover > 1e-9) parts.push([k, cover / step]);
          }
          out.push(parts);
        }
        return out;
      };
      var across = weights(sw, w), down = weights(sh, h);
      var rows = new Float64Array(sh * w * 4);
      for (var y = 0; y < sh; ++y)
        for (var x = 0; x < w; ++x)
          for (var c = 0; c < 4; ++c) {
            var v = 0;
            across[x].forEach(function(p) {
              var i = (y * sw + p[0]) * 4;
              // Colour weighed by how opaque it is, so transparent pixels lend no colour.
              v += (c === 3 ? src[i + 3] : src[i + c] * src[i + 3] / 255) * p[1];
            });
            rows[(y * w + x) * 4 + c] = v;
          }
      var c2 = document.createElement('canvas');
      c2.width = w;
      c2.height = h;
      var x2 = c2.getContext('2d');
      var out = x2.createImageData(w, h), d = out.data;
      for (var y2 = 0; y2 < h; ++y2)
        for (var xx = 0; xx < w; ++xx) {
          var px = [0, 0, 0, 0];
          down[y2].forEach(function(p) {
            var i = (p[0] * w + xx) * 4;
            for (var c = 0; c < 4; ++c) px[c] += rows[i + c] * p[1];
          });
          var o = (y2 * w + xx) * 4, alpha = px[3];
          d[o + 3] = Math.round(alpha);
          for (var c3 = 0; c3 < 3; ++c3) d[o + c3] = alpha > 0 ? Math.round(px[c3] * 255 / alpha) : 0;
        }
      x2.putImageData(out, 0, 0);
      img.sizes[key] = c2;
      return c2;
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
    VZCanvas.fillAndStroke(c, fill, line, lineWidth);
  },

  vzc_ellipse__deps: ['$VZCanvas'],
  vzc_ellipse: function(x, y, w, h, fill, line, lineWidth) {
    var c = VZCanvas.context();
    c.beginPath();
    c.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
    VZCanvas.fillAndStroke(c, fill, line, lineWidth);
  },
  // A path through `count` points (x and y after each other): filled and closed, or stroked.
  vzc_path__deps: ['$VZCanvas'],
  vzc_path: function(points, count, fill, line, lineWidth) {
    var c = VZCanvas.context();
    c.beginPath();
    for (var i = 0; i < count; ++i) {
      var x = HEAPF64[(points >> 3) + 2 * i], y = HEAPF64[(points >> 3) + 2 * i + 1];
      if (i === 0) c.moveTo(x, y);
      else c.lineTo(x, y);
    }
    if (fill >= 0) c.closePath();
    VZCanvas.fillAndStroke(c, fill, line, lineWidth);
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
  // Where the image is neither the key colour nor see-through, one byte a pixel into `out`.
  vzc_opacity__deps: ['$VZCanvas'],
  vzc_opacity: function(id, rgb, out) {
    var img = VZCanvas.images[id], d = VZCanvas.pixels(img);
    for (var i = 0, n = img.width * img.height; i < n; ++i)
      HEAPU8[out + i] = d[4 * i + 3] !== 0 && ((d[4 * i] << 16) | (d[4 * i + 1] << 8) | d[4 * i + 2]) !== rgb ? 1 : 0;
  },
  vzc_draw_image__deps: ['$VZCanvas'],
  vzc_draw_image: function(id, sx, sy, sw, sh, dx, dy, dw, dh, interpolated) {
    var c = VZCanvas.context();
    var img = VZCanvas.images[id];
    var scaled = Math.abs(sw - dw) > 1e-9 || Math.abs(sh - dh) > 1e-9;
    if (scaled && interpolated) {
      c.imageSmoothingEnabled = true;
      c.imageSmoothingQuality = 'low';
      c.drawImage(img.source, sx, sy, sw, sh, dx, dy, dw, dh);
      return;
    }
    if (scaled && sx === 0 && sy === 0 && dw === Math.round(dw) && dh === Math.round(dh)) {
      // The whole picture, or its top-left part, at whole pixels: scaled once, copied as it is.
      var fx = dw / sw, fy = dh / sh;
      var whole = VZCanvas.resampled(id, Math.round(img.width * fx), Math.round(img.height * fy));
      if (whole && Math.abs(whole.width - img.width * fx) < 1e-6 && Math.abs(whole.height - img.height * fy) < 1e-6) {
        c.imageSmoothingEnabled = false;
        c.drawImage(whole, 0, 0, dw, dh, dx, dy, dw, dh);
        return;
      }
    }
    c.imageSmoothingEnabled = scaled;
    c.imageSmoothingQuality = 'high';
    c.drawImage(img.source, sx, sy, sw, sh, dx, dy, dw, dh);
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
