// The browser's module under node, called as a page's worker calls it: a few sessions of
// command lines through mv_run, whose answers must be those of the native
// morvanel-session-driver byte for byte, with the rehearsal's steps between them; a pasted
// megabyte and a catalogue through the heap; and what the module answers before it has a
// session.
//
//   node --no-experimental-fetch module.mjs NATIVE_DRIVER MODULE_JS

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [nativeDriver, moduleArg] = process.argv.slice(2);
if (!nativeDriver || !moduleArg) {
  console.error('usage: module.mjs NATIVE_DRIVER MODULE_JS');
  process.exit(2);
}
const moduleJs = resolve(moduleArg);

// emscripten 3.1.6's ES module glue looks for node's CommonJS names, which an ES module lacks.
globalThis.__dirname = dirname(moduleJs);
globalThis.require = createRequire(moduleJs);
// Node before 20.19 reads a .js file as CommonJS unless a package.json says otherwise: the
// module is imported from a copy named .mjs beside it (where its worker and wasm files lie).
const moduleCopy = moduleJs.replace(/\.js$/, `.node-test-${process.pid}.mjs`);
writeFileSync(moduleCopy, readFileSync(moduleJs));
process.on('exit', () => rmSync(moduleCopy, { force: true }));
const { default: createMorvanel } = await import(pathToFileURL(moduleCopy));
const errors = [];
// The lines that the module hands over one by one while it carries out a command.
let handed = [];
const module = await createMorvanel({
  onAnswerLine: (line) => handed.push(line),
  wasmBinary: readFileSync(moduleJs.replace(/\.js$/, '.wasm')),
  // The threads build's workers import the module too: the same copy.
  mainScriptUrlOrBlob: pathToFileURL(moduleCopy).href,
  printErr: (line) => errors.push(line),
});

// A string handed over through the heap, as the page hands over a pasted text.
function call(name, text) {
  const size = module.lengthBytesUTF8(text) + 1;
  const at = module._malloc(size);
  module.stringToUTF8(text, at, size);
  const result = module[`_${name}`](at);
  module._free(at);
  return result;
}
let handedApart = 0; // the answers whose lines came otherwise one by one than in the answer
const run = (line) => {
  handed = [];
  const answer = module.UTF8ToString(call('mv_run', line));
  if (handed.join('\n') !== answer) ++handedApart;
  return answer;
};

let failures = 0;
function check(what, ok, detail = '') {
  if (ok) return;
  ++failures;
  console.log(`FAILS: ${what}${detail ? `\n  ${detail}` : ''}`);
}

check('an answer before mv_create', run('state') === 'error no session: mv_create first\n{"e":"done"}');
check('no line handed over without a session', handed.length === 0);
handedApart = 0;

// The sessions: each its seed and its lines, both rule sets, a puzzle, a pasted game.
const sessions = [
  [7, ['play 4', 'play 0', 'give Move', 'board', 'state']],
  [11, ['option ExpertMode 1', 'level 5', 'give Random', 'give Hint', 'give Eval', 'play 8',
        'give Back', 'give PerfectPlay', 'give WritePerfectPlay', 'copy', 'commands']],
  [12, ['option ExpertMode 1', 'option OrderedCoins 1', 'level 6', 'give Puzzle', 'play 0',
        'play 1', 'play 2', 'give ReviewGame', 'state']],
  [13, ['option ExpertMode 1', 'paste morvanel/1 ordered moves b2 a1 c3 a3 b1', 'give AnalyzeMode',
        'play 5', 'give ToStart', 'give ToEnd', 'level 99', 'give nothing', 'state']],
];
// The rehearsal's steps run between the sessions' lines, as a worker runs them between the
// page's: the sessions answer as the native driver does all the same, no step hands a line
// over, and the rehearsal ends.
let rehearsing = true;
let rehearsed = 0;
let rehearsalHanded = 0;
const rehearse = () => {
  if (!rehearsing) return;
  handed = [];
  rehearsing = module._mv_rehearse() === 1;
  if (rehearsing) ++rehearsed;
  rehearsalHanded += handed.length;
};
const directory = mkdtempSync(join(tmpdir(), 'morvanel-module-'));
for (const [seed, lines] of sessions) {
  const script = join(directory, `${seed}.txt`);
  writeFileSync(script, lines.join('\n') + '\n');
  const native = execFileSync(nativeDriver, ['--seed', String(seed), script], { encoding: 'utf8' });
  module._mv_create(seed);
  const wasm = lines.map((line) => {
    const answer = run(line) + '\n';
    rehearse();
    return answer;
  }).join('');
  if (native !== wasm) {
    const one = native.split('\n');
    const other = wasm.split('\n');
    const at = one.findIndex((text, i) => text !== other[i]);
    check(`session ${seed} as the native driver answers it`, false,
          `line ${at + 1}: ${JSON.stringify(one[at])} (native) and ${JSON.stringify(other[at])} (module)`);
  }
  for (const line of wasm.trimEnd().split('\n'))
    if (!line.startsWith('error ')) JSON.parse(line); // every other line is JSON
}

check('the rehearsal over, and no line of it handed over',
      !rehearsing && rehearsed > 0 && rehearsalHanded === 0,
      `${rehearsed} steps, ${rehearsalHanded} lines handed over`);
check('no rehearsal after its end', module._mv_rehearse() === 0);

// A megabyte of text pasted: one answer that says it is no game, each line JSON.
module._mv_create(1);
run('option ExpertMode 1');
let text = 'morvanel/1 free moves b2 ';
while (text.length < 1 << 20) text += 'a1 "\\\u00e9\u0001 ';
const pasted = run(`paste ${text}`).split('\n');
check('a pasted megabyte', pasted.map((line) => JSON.parse(line).e).join(' ') === 'log told say done',
      pasted.join('\n').slice(0, 400));

// The words of a catalogue, and a catalogue refused: English again.
const catalogue = {
  language: 'de', plural: 'n!=1',
  texts: { 'Words\u0004Blue\u0004': 'Blau', 'Words\u0004%1 to move, coin %2.\u0004after other words': '%1 zieht, Stein %2.' },
};
check('a catalogue read', call('mv_set_catalogue', JSON.stringify(catalogue)) === 1);
module._mv_create(1);
const board = JSON.parse(run('board').split('\n')[0]).text;
check('the catalogue\'s words', board.endsWith('; Blau zieht, Stein 1.'), board);
check('a catalogue refused', call('mv_set_catalogue', '{"language":') === 0 && errors.length === 1,
      errors.join('\n'));
module._mv_create(1);
check('English after it', JSON.parse(run('board').split('\n')[0]).text.endsWith('; Blue to move, coin 1.'));

// Each line of every answer was handed over as it was written, the same lines in the same order.
check('the lines handed over one by one are the answers', handedApart === 0,
      `${handedApart} answers differ from their lines handed over`);

rmSync(directory, { recursive: true });
if (failures > 0) process.exit(1);
console.log(`${moduleArg}: ${sessions.length} sessions as the native driver answers them, a pasted ` +
            'megabyte, a catalogue');
process.exit(0);
