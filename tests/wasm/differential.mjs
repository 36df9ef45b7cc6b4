// Holds the WebAssembly morvanel-cli against the native one: seeded random positions and games,
// each given to both as the same command line (analyse with and without --play, solve --line,
// review, puzzle), must give the same standard output byte for byte, the same standard error
// (but the time that analyse reports) and the same exit status. The native program runs once
// per command line, on every processor at once; the wasm one is loaded once into this node and
// its main() called for each command line, as node would run it, so that node's start-up is
// paid once.
//
//   node --no-experimental-fetch differential.mjs NATIVE_CLI WASM_CLI_JS [CASES [SEED]]
//
// CASES (default 1000) command lines, drawn from SEED (default 1), or from MORVANEL_WASM_SEED
// where it is set.

import { execFile } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { availableParallelism } from 'node:os';
import { dirname, resolve } from 'node:path';
import vm from 'node:vm';
import { CellName, RandomGame, Seeded } from './random_games.mjs';

const [nativeCli, wasmCli, casesArg, seedArg] = process.argv.slice(2);
if (!nativeCli || !wasmCli) {
  console.error('usage: differential.mjs NATIVE_CLI WASM_CLI_JS [CASES [SEED]]');
  process.exit(2);
}
for (const program of [nativeCli, wasmCli]) {
  if (!existsSync(program)) {
    console.error(`differential.mjs: no ${program}: build the native and the wasm trees first`);
    process.exit(1);
  }
}
const caseCount = Number(casesArg ?? 1000);
const seed = Number(process.env.MORVANEL_WASM_SEED ?? seedArg ?? 1);

const draws = Seeded(seed);
const { below, pick, chance } = draws;
const cellName = CellName;

// A random game: the rules, sometimes a random start of all six coins, then random moves, each
// coin of the cycle to an empty cell, stopping at a win or after `length` moves. A won game
// loses its winning move unless it may end there (now and then it may anyway: analyse and solve
// refuse it, and the refusals must agree too).
function randomGame({ mayEnd = chance(0.04) } = {}) {
  const game = RandomGame(draws, { length: 28, lengthFromStart: 16 });
  if (game.won && !mayEnd) game.moves.pop();
  return game;
}

// The game on the command line: as the text that the window copies, or as --start and --moves;
// `earlier` lets the text show a position before its end.
function gameArgs(game, { earlier = false } = {}) {
  const start = game.start?.map(cellName).join(' ');
  const moves = game.moves.map(cellName).join(' ');
  if (chance(0.5)) {
    let text = `morvanel/1 ${game.ordered ? 'ordered' : 'free'}`;
    if (start) text += ` start ${start}`;
    text += ` moves ${moves}`.trimEnd();
    if (earlier && game.moves.length > 0 && chance(0.3))
      text += ` at ${1 + below(game.moves.length + 1)}`;
    return ['--game', text];
  }
  const args = game.ordered ? ['--ordered'] : [];
  if (start) args.push('--start', start);
  if (moves) args.push('--moves', moves);
  return args;
}

// A level, mostly a shallow one, sometimes up to the deepest.
const randomLevel = () => (chance(0.85) ? 1 + below(11) : 12 + below(9));

// The command lines, a table of the commands with their weights. Each run of solve, review and
// puzzle solves its rule set afresh in the native program, so that they come less often.
const commands = [
  [45, () => {
    // analyse a position, now and then with the trace, on a number of threads or by default
    const game = randomGame();
    const args = ['analyse', '--level', String(randomLevel()), ...gameArgs(game)];
    if (chance(0.2)) args.push('--log');
    if (chance(0.2)) args.push('--threads', String(1 + below(4)));
    return args;
  }],
  [32, () => {
    // the computer's move: the analysis, the candidates and the seeded pick
    const game = randomGame();
    const args = ['analyse', '--play', '--seed', String(below(1e9)), '--level',
                  String(randomLevel()), ...gameArgs(game)];
    if (chance(0.3)) args.push('--best');
    if (chance(0.2)) args.push('--log');
    return args;
  }],
  [10, () => ['solve', '--line', ...gameArgs(randomGame())]],
  [10, () => ['review', ...gameArgs(randomGame({ mayEnd: true }), { earlier: true })]],
  [3, () => {
    // puzzles of a length the rules may or may not have
    const ordered = chance(0.5);
    const args = ['puzzle', '--seed', String(below(1e9)), '--win-in',
                  String(1 + 2 * below(ordered ? 24 : 9)), '--count', String(1 + below(6))];
    if (ordered) args.push('--ordered');
    return args;
  }],
];
const totalWeight = commands.reduce((sum, [weight]) => sum + weight, 0);
function randomCommand() {
  let draw = below(totalWeight);
  for (const [weight, make] of commands) {
    if (draw < weight) return make();
    draw -= weight;
  }
}
const cases = Array.from({ length: caseCount }, randomCommand);

// analyse writes its time to standard error, which differs from run to run.
const withoutTime = (text) => text.replace(/^time [0-9.]+ s\n/gm, '');

// The native program on every command line, as many at once as there are processors.
function runNative() {
  const results = new Array(cases.length);
  let next = 0;
  const worker = () => new Promise((done) => {
    const one = () => {
      if (next === cases.length) return done();
      const index = next++;
      execFile(nativeCli, cases[index], { encoding: 'utf8', maxBuffer: 1 << 26 },
               (error, stdout, stderr) => {
                 const status = error ? (typeof error.code === 'number' ? error.code : -1) : 0;
                 results[index] = { stdout, stderr: withoutTime(stderr), status };
                 one();
               });
    };
    one();
  });
  return Promise.all(Array.from({ length: availableParallelism() }, worker)).then(() => results);
}

// The wasm program, loaded once with its output caught line by line; its runtime is kept alive
// between the calls of main(), which return main()'s status.
function loadWasm() {
  const path = resolve(wasmCli);
  const caught = { stdout: [], stderr: [] };
  return new Promise((ready, fail) => {
    globalThis.Module = {
      noInitialRun: true,
      noExitRuntime: true,
      print: (line) => caught.stdout.push(line + '\n'),
      printErr: (line) => caught.stderr.push(line + '\n'),
      onRuntimeInitialized: () => ready(run),
      onAbort: (what) => fail(new Error(`the wasm program aborted: ${what}`)),
    };
    globalThis.require = createRequire(path);
    globalThis.__filename = path;
    globalThis.__dirname = dirname(path);
    vm.runInThisContext(readFileSync(path, 'utf8'), { filename: path });
  });
  function run(args) {
    caught.stdout = [];
    caught.stderr = [];
    // The glue's own callMain (a global of its script) puts the arguments on the wasm stack
    // and leaves them there, as a program's one run may; each run here starts on a fresh stack.
    const stack = globalThis.stackSave();
    const status = globalThis.callMain([...args]); // a copy, which it may change
    globalThis.stackRestore(stack);
    process.exitCode = undefined;
    return { stdout: caught.stdout.join(''), stderr: withoutTime(caught.stderr.join('')), status };
  }
}

const started = Date.now();
const native = runNative();
const runWasm = await loadWasm();
const wasm = [];
for (const args of cases) {
  wasm.push(runWasm(args));
  await new Promise((next) => setImmediate(next)); // lets the native runs' output in
}
const nativeResults = await native;

// What differs between the two runs of a command line, or nothing.
function difference(a, b) {
  if (a.status !== b.status) return `exit status ${a.status} (native) and ${b.status} (wasm)`;
  for (const stream of ['stdout', 'stderr']) {
    if (a[stream] === b[stream]) continue;
    const one = a[stream].split('\n');
    const other = b[stream].split('\n');
    const line = one.findIndex((text, i) => text !== other[i]);
    return `${stream} line ${line + 1}: ${JSON.stringify(one[line])} (native) and ` +
           `${JSON.stringify(other[line])} (wasm)`;
  }
  return null;
}

const byCommand = {};
const refused = { count: 0 };
let failures = 0;
cases.forEach((args, i) => {
  const name = args[0] + (args.includes('--play') ? ' --play' : '');
  byCommand[name] = (byCommand[name] ?? 0) + 1;
  if (nativeResults[i].status !== 0) ++refused.count;
  const fault = difference(nativeResults[i], wasm[i]);
  if (fault && ++failures <= 20)
    console.log(`DIFFERS: morvanel-cli ${args.map((a) => JSON.stringify(a)).join(' ')}\n  ${fault}`);
});
const lineCount = nativeResults.reduce((sum, r) => sum + r.stdout.split('\n').length - 1, 0);
console.log(`${cases.length} command lines from seed ${seed} (${Object.entries(byCommand)
  .map(([name, count]) => `${count} ${name}`).join(', ')}; ${refused.count} refused), ` +
  `${lineCount} lines of output, in ${((Date.now() - started) / 1000).toFixed(1)} s`);
if (failures > 0) {
  console.log(`${failures} of them differ between the native and the wasm morvanel-cli`);
  process.exit(1);
}
console.log('the native and the wasm morvanel-cli answer every one alike');
process.exit(0);
