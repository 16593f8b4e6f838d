// page.js: the page around the game. Before the game starts it loads what the window shows
// from the first paint on (the bundled fonts, every picture and the bell), then the game's
// program (vendaria.js) takes over. It also offers a new start once the game has ended, and
// has the browser keep the site for offline play.
'use strict';

var Module = {
  vzPictures: new Map(),
  vzBellData: null,
  preRun: [function() {
    addRunDependency('vendaria-assets');
    loadAssets().then(function() {
      removeRunDependency('vendaria-assets');
    }, function(e) {
      document.body.insertAdjacentHTML('beforeend', '<p class="note">Vendaria ZUR could not load.</p>');
      throw e;
    });
  }],
  print: function(text) { console.log(text); },
  printErr: function(text) { console.warn(text); },
};

// The artwork comes in one file (pictures.bin, with its list pictures.json): one request where
// a picture each would keep a cold start waiting on the web server. Each picture is decoded with
// no conversion of its colours by the browser, so the board shows exactly the artwork's pixels.
function loadPictures() {
  var got = function(file, read) {
    return fetch(file).then(function(r) {
      if (!r.ok) throw new Error(file + ': ' + r.status);
      return read(r);
    });
  };
  return Promise.all([got('pictures.json', function(r) { return r.json(); }),
                      got('pictures.bin', function(r) { return r.blob(); })]).then(function(both) {
    var at = 0;
    return Promise.all(both[0].map(function(picture) {
      var png = both[1].slice(at, at + picture[1], 'image/png');
      at += picture[1];
      return createImageBitmap(png, {colorSpaceConversion: 'none'}).then(function(bitmap) {
        Module.vzPictures.set(picture[0], bitmap);
      });
    }));
  });
}

function loadAssets() {
  var fonts = Promise.all([document.fonts.load('11px VendariaSans'), document.fonts.load('bold 11px VendariaSans')]);
  var bell = fetch('bell.wav').then(function(r) { return r.arrayBuffer(); }).then(function(data) {
    Module.vzBellData = data;
  }, function() {});
  return Promise.all([fonts, bell, loadPictures()]);
}

document.getElementById('again').addEventListener('click', function() {
  location.reload();
});

// The game's own page (the one with the app's manifest) is kept for offline play.
if ('serviceWorker' in navigator && window.isSecureContext && document.querySelector('link[rel="manifest"]')) {
  window.addEventListener('load', function() {
    navigator.serviceWorker.register('sw.js').catch(function() {});
  });
}
