// Holds the WebAssembly session against the native one: seeded random scripts of the session's
// command lines (every command, both rule sets, puzzles, pasted games, malformed lines), all in
// one file, each script a new session of its own seed ("#seed N"), played by the native and the
// wasm morvanel-session-driver; their answers must be the same byte for byte.
//
//   node --no-experimental-fetch session_differential.mjs NATIVE_DRIVER WASM_DRIVER_JS \
//        [SCRIPTS [SEED]]
//
// SCRIPTS (default 300) scripts, drawn from SEED (default 1), or from MORVANEL_WASM_SEED where
// it is set.

import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { CellName, RandomGame, Seeded } from './random_games.mjs';

const [nativeDriver, wasmDriver, scriptsArg, seedArg] = process.argv.slice(2);
if (!nativeDriver || !wasmDriver) {
  console.error('usage: session_differential.mjs NATIVE_DRIVER WASM_DRIVER_JS [SCRIPTS [SEED]]');
  process.exit(2);
}
for (const program of [nativeDriver, wasmDriver]) {
  if (!existsSync(program)) {
    console.error(`session_differential.mjs: no ${program}: build the native and the wasm trees first`);
    process.exit(1);
  }
}
const scriptCount = Number(scriptsArg ?? 300);
const seed = Number(process.env.MORVANEL_WASM_SEED ?? seedArg ?? 1);

const draws = Seeded(seed);
const { random, below, pick, chance } = draws;
const cellName = CellName;

// A pasted game's text: a random game (now and then from a random start, now and then shown
// at an earlier move), or now and then one that is no game at all.
function pastedText() {
  if (chance(0.15)) {
    return pick([
      () => 'chess e4 e5',
      () => `morvanel/1 ${pick(['free', 'ordered'])} moves ${cellName(below(9))} d4`,
      () => 'morvanel/1 free moves b2 b2',
      () => `morvanel/1 free moves a1 at ${below(9)}`,
      () => Array.from({ length: 1 + below(30) }, () => String.fromCharCode(1 + below(255))).join(''),
      () => '',
    ])();
  }
  const { ordered, start, moves } = RandomGame(draws, { length: 20, lengthFromStart: 12 });
  let text = `morvanel/1 ${ordered ? 'ordered' : 'free'}`;
  if (start) text += ` start ${start.map(cellName).join(' ')}`;
  text += ` moves ${moves.map(cellName).join(' ')}`.trimEnd();
  if (moves.length > 0 && chance(0.3)) text += ` at ${1 + below(moves.length + 1)}`;
  return text;
}

// The commands that `give` takes, and the options that are on or off.
const given = ['New', 'Move', 'Hint', 'Eval', 'Random', 'ToStart', 'Back', 'Forward', 'ToEnd',
               'ResetLevel', 'WritePerfectPlay', 'ReviewGame', 'Puzzle', 'ClearLog',
               'OrderedCoins', 'ExpertMode', 'BestMove', 'AnalyzeMode', 'SetupMode',
               'DisplayLog', 'PerfectPlay'];
const options = ['ExpertMode', 'BestMove', 'OrderedCoins', 'AnalyzeMode', 'SetupMode', 'ShowLog',
                 'PerfectPlay'];
// A level, mostly a shallow one: each computer's move and each mark is an analysis.
const level = () => (chance(0.9) ? 1 + below(8) : 9 + below(12));

// The command lines with their weights; the puzzle's moves come from the plays.
const commands = [
  [40, () => `play ${below(9)}`],
  [30, () => `give ${pick(given)}`],
  [4, () => 'give Puzzle'],
  [4, () => 'give OrderedCoins'],
  [8, () => `option ${pick(options)} ${below(2)}`],
  [5, () => `level ${level()}`],
  [6, () => `paste ${pastedText()}`],
  [3, () => 'copy'],
  [2, () => 'board'],
  [2, () => 'state'],
  [0.3, () => 'commands'],
  [3, () => pick(['', 'play 9', 'play', 'give Level', 'give nothing', 'option Level 3',
                  'option ShowLog 2', 'level 0', 'level 21', 'copy 1', 'plya 3', 'state x'])],
];
const totalWeight = commands.reduce((sum, [weight]) => sum + weight, 0);
function randomCommand() {
  let draw = random() * totalWeight;
  for (const [weight, make] of commands) {
    if (draw < weight) return make();
    draw -= weight;
  }
  return 'state';
}

// Each script: its seed, mostly Expert Mode and a shallow level (until an option resets it),
// then a few dozen command lines.
const script = [];
for (let i = 0; i < scriptCount; ++i) {
  script.push(`#seed ${below(1e9)}`);
  if (chance(0.8)) script.push('option ExpertMode 1', `level ${level()}`);
  if (chance(0.4)) script.push('option OrderedCoins 1');
  const length = 5 + below(36);
  for (let j = 0; j < length; ++j)
    script.push(randomCommand().replace(/\n/g, ' '));
}

const directory = mkdtempSync(join(tmpdir(), 'morvanel-session-'));
const file = join(directory, 'scripts.txt');
writeFileSync(file, script.join('\n') + '\n', 'latin1');
const started = Date.now();
const run = (program, args) =>
  execFileSync(program, args, { maxBuffer: 1 << 30, stdio: ['ignore', 'pipe', 'inherit'] });
const native = run(nativeDriver, [file]);
const nativeTime = (Date.now() - started) / 1000;
const wasm = run(process.execPath, ['--no-experimental-fetch', wasmDriver, file]);
const wasmTime = (Date.now() - started) / 1000 - nativeTime;
rmSync(directory, { recursive: true });

// The answers command line by command line: each ends with its "done".
function answers(output) {
  const all = output.toString('latin1').split('\n');
  const each = [];
  let current = [];
  for (const line of all.slice(0, -1)) {
    current.push(line);
    if (line === '{"e":"done"}') {
      each.push(current);
      current = [];
    }
  }
  return each;
}
const commandLines = script.filter((line) => !line.startsWith('#seed '));
const lineCount = native.toString('latin1').split('\n').length - 1;
const summary = `${scriptCount} scripts from seed ${seed}, ${commandLines.length} command lines, ` +
  `${lineCount} lines of answers (native ${nativeTime.toFixed(1)} s, wasm ${wasmTime.toFixed(1)} s)`;
if (Buffer.compare(native, wasm) === 0 && answers(native).length === commandLines.length) {
  console.log(summary);
  console.log('the native and the wasm session answer every line alike');
  process.exit(0);
}
console.log(summary);
const one = answers(native);
const other = answers(wasm);
const index = one.findIndex((answer, i) => answer.join('\n') !== (other[i] ?? []).join('\n'));
if (index < 0) {
  console.log(`the answers end differently: ${one.length} (native) and ${other.length} (wasm) ` +
              `answers for ${commandLines.length} command lines`);
} else {
  const line = one[index].findIndex((text, i) => text !== other[index]?.[i]);
  console.log(`DIFFERS at command line ${index + 1}, ${JSON.stringify(commandLines[index].slice(0, 200))}:`);
  console.log(`  native: ${JSON.stringify(one[index][line]).slice(0, 400)}`);
  console.log(`  wasm:   ${JSON.stringify(other[index]?.[line]).slice(0, 400)}`);
}
process.exit(1);
