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

// Pictures as they are drawn: no conversion of their colours by the browser, so the board
// shows exactly the artwork's pixels.
function loadPicture(file) {
  return fetch(file).then(function(r) {
    if (!r.ok) throw new Error(file + ': ' + r.status);
    return r.blob();
  }).then(function(blob) {
    return createImageBitmap(blob, {colorSpaceConversion: 'none'});
  }).then(function(bitmap) {
    Module.vzPictures.set(file.slice('img/'.length, -'.png'.length), bitmap);
  });
}

function loadAssets() {
  var fonts = Promise.all([document.fonts.load('11px VendariaSans'), document.fonts.load('bold 11px VendariaSans')]);
  var bell = fetch('bell.wav').then(function(r) { return r.arrayBuffer(); }).then(function(data) {
    Module.vzBellData = data;
  }, function() {});
  var pictures = fetch('files.json').then(function(r) { return r.json(); }).then(function(index) {
    return Promise.all(index.files.filter(function(f) { return /^img\/.*\.png$/.test(f); }).map(loadPicture));
  });
  return Promise.all([fonts, bell, pictures]);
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
