// web_pre.js: the snapshot page's program never waits out a walk, so it is built without the
// game's Asyncify; the web mirror asks whether a walk waits before it paints or hands over
// events, and here the answer is that none does.
var Asyncify = {currData: null};
