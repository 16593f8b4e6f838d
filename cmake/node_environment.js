// Gives the core tests under Node the environment's variables, as a desktop program has them:
// a WebAssembly program otherwise sees a fixed environment of its own.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  Object.assign(ENV, process.env);
});
