// The game in a worker of its own: the session and the engine compiled to WebAssembly, driven by
// the lines of the session's protocol. The page's lines wait here in the order in which they
// came and are carried out one at a time, so that the page keeps drawing while the computer
// thinks and the clicks and keys given meanwhile follow its answer, as in the window.

let run = null;
const waiting = [];
let starting = null;
let running = 0; // the id of the line being carried out
let rehearse = null; // the next step of the rehearsal, once the page asked for it

// The module: with threads where the page is cross-origin isolated (its analysis searches on
// every processor), else on one thread; both answer every line alike.
async function Start({ catalogue, seed, threads }) {
  let Factory = null;
  if (threads) {
    // A host that left the threads build out still has the one-thread build.
    try {
      Factory = (await import('./morvanel-web-threads.js')).default;
    } catch {
      threads = false;
    }
  }
  Factory ??= (await import('./morvanel-web.js')).default;
  // Each line of an answer goes to the page as the command writes it, while the computer is
  // still thinking: the log's progress lines are shown as they come. The whole answer follows.
  const module = await Factory({
    onAnswerLine: (line) => self.postMessage({ type: 'line', id: running, line }),
  });
  const text = (line) => {
    // A line goes in as UTF-8 on the module's heap; the answer is the module's own string.
    const size = module.lengthBytesUTF8(line) + 1;
    const at = module._malloc(size);
    module.stringToUTF8(line, at, size);
    return at;
  };
  const call = (name, line) => {
    const at = text(line);
    try {
      return module[name](at);
    } finally {
      module._free(at);
    }
  };
  call('_mv_set_catalogue', catalogue);
  module._mv_create(seed);
  run = (line) => module.UTF8ToString(call('_mv_run', line));
  rehearse = () => module._mv_rehearse() === 1;
  return threads ? 'threads' : 'one-thread';
}

function Drain() {
  while (run && waiting.length > 0) {
    const { id, line } = waiting.shift();
    const started = performance.now();
    running = id;
    const answer = run(line);
    const took = performance.now() - started;
    self.postMessage({ type: 'answer', id, lines: answer === '' ? [] : answer.split('\n'), took });
  }
}

// The rehearsal: a short game of the module's own, which the page never sees, one step at a
// time between the page's lines, so that the browser compiles the search and the session at
// their best before the player's first long answer instead of during it. A line of the page's
// waits for one step at the most.
function Rehearse() {
  if (rehearse && !rehearse()) rehearse = null;
  if (rehearse) setTimeout(Rehearse, 0);
}

self.onmessage = (message) => {
  const data = message.data;
  if (data.type === 'start') {
    starting = Start(data).then(
      (build) => {
        self.postMessage({ type: 'ready', build, processors: navigator.hardwareConcurrency });
        Drain();
      },
      (error) => self.postMessage({ type: 'failed', why: String(error && error.stack || error) }));
  } else if (data.type === 'run') {
    waiting.push(data);
    if (run) Drain();
  } else if (data.type === 'rehearse') {
    setTimeout(Rehearse, 0);
  }
};
