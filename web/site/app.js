// The page: the window's board, buttons, options and log, drawn from what the game in its worker
// answers. The page decides no rule: every click and key becomes a line of the session's
// protocol, and every answer line (a cell's look, the status, an option, a log line, what a
// screen reader is told) is drawn as the window draws the same event.

import { ChooseLanguage, Words, CellName } from './words.js';
import { CellOfKeypadDigit, KeypadDigitOfCell, KeysText, Matches, ParseKeys } from './keys.js';

const $ = (id) => document.getElementById(id);

// How long the game's worker may take to start before it is started anew, in milliseconds: the
// page is ready in a fraction of a second. The address may give another (?patience=N).
function StartPatience() {
  const given = new URLSearchParams(location.search).get('patience');
  return given !== null && /^[0-9]+$/.test(given) ? Number(given) : 8000;
}

// ---- The game in its worker ------------------------------------------------------------------

// The lines sent and the answers awaited, in order.
class Game {
  constructor(makeWorker) {
    this.makeWorker = makeWorker;
    this.worker = null;
    this.nextId = 1;
    this.awaited = new Map();
    this.slowest = 0;
    // Every line and its answer as the module wrote it, for the tests to hold against the
    // native session.
    this.exchanged = [];
    this.onBusy = () => {};
    // The lines of the answer under way that came as the command wrote them, by line id.
    this.heard = new Map();
    this.onLine = () => {};
  }

  // Starts the game in a worker of its own. A worker that has not said it is ready within
  // `patience` milliseconds is ended and the game started once more in a new one: now and then
  // a browser under load never starts the first one's module, and says nothing of it.
  async start(catalogue, seed, threads, patience) {
    for (let attempt = 1; ; ++attempt) {
      this.worker?.terminate();
      this.worker = this.makeWorker();
      this.worker.onmessage = (message) => this.hear(message.data);
      const started = new Promise((resolve, reject) => {
        this.started = { resolve, reject };
        this.worker.postMessage({ type: 'start', catalogue, seed, threads });
      });
      if (attempt > 1) return started;
      const ready = await Promise.race([started, new Promise((done) => setTimeout(done, patience))]);
      if (ready) return ready;
      console.warn(`morvanel: the game's worker did not start within ${patience} ms; it starts again`);
    }
  }

  // Lets the worker rehearse while the player has yet to ask for anything long.
  rehearse() {
    this.worker.postMessage({ type: 'rehearse' });
  }

  // Sends a line; the promise has its answer's events. Lines wait in the worker while the
  // computer thinks and are carried out in turn.
  send(line) {
    const id = this.nextId++;
    this.lastId = id;
    this.exchanged.push({ line, answer: null });
    this.worker.postMessage({ type: 'run', id, line });
    this.onBusy(true);
    return new Promise((resolve) => this.awaited.set(id, resolve));
  }

  hear(data) {
    if (data.type === 'ready') {
      this.build = data.build;
      this.started.resolve(data);
    } else if (data.type === 'failed') {
      this.started.reject(new Error(data.why));
    } else if (data.type === 'line') {
      this.heard.set(data.id, (this.heard.get(data.id) ?? 0) + 1);
      this.onLine(Parsed(data.line));
    } else if (data.type === 'answer') {
      this.slowest = Math.max(this.slowest, data.took);
      this.exchanged[data.id - 1].answer = data.lines;
      const events = data.lines.map(Parsed);
      const heard = this.heard.get(data.id) ?? 0;
      this.heard.delete(data.id);
      const resolve = this.awaited.get(data.id);
      this.awaited.delete(data.id);
      this.onAnswer(events, heard, data.id);
      resolve(events);
      if (this.awaited.size === 0) this.onBusy(false);
    }
  }
}

// A line of an answer as its event; a line that is no event (an error) as one of its own.
function Parsed(line) {
  try {
    return JSON.parse(line);
  } catch {
    return { e: 'error', line };
  }
}

// ---- The page's state as the session told it ------------------------------------------------

const page = {
  words: null,
  game: null,
  commands: [], // the session's table of commands, each with its parsed keys
  groups: {}, // the groups' titles
  byCommand: new Map(),
  byOption: new Map(),
  cells: Array.from({ length: 9 }, () => ({ coin: 0 })),
  status: { next: 1, over: false, side: 1, enabled: new Set() },
  // Expert Mode's switch sent and not yet answered: its line's id and whether it goes on.
  expertSwitch: null,
  options: {},
  level: 13,
  levelsAwaited: 0, // the levels typed into the box and not answered yet
  logScrollDue: false, // the log is to show its last line once the lines drawn together are in
};

const tr = (...args) => page.words.tr(...args);

// What a screen reader says of a cell after its name, as the window's cells say it.
function Spoken(shown) {
  if (shown.coin) {
    const text = tr('BoardView', '%1 coin %2', [page.words.side(shown.coin % 2 === 1 ? 1 : -1), shown.coin]);
    return shown.next ? text + tr('BoardView', ', moves next') : text;
  }
  if (!shown.mark) return tr('BoardView', 'empty');
  if (shown.mark === 'score') return tr('BoardView', 'empty, score %1', [shown.score]);
  if (shown.mark === 'perfect') return tr('BoardView', 'empty, %1', [page.words.verdict(shown.verdict)]);
  if (shown.score > 0) return tr('BoardView', 'empty, wins');
  if (shown.score < 0) return tr('BoardView', 'empty, loses');
  return tr('BoardView', 'empty, undecided');
}

const SideClass = (side) => (side > 0 ? 'blue' : 'red');
const CoinClass = (coin) => (coin % 2 === 1 ? 'blue' : 'red');

// Draws a cell as the session shows it: a coin in its colour, bold and underlined when it moves
// next; a hint sign in the colour of the side it was judged for ("+" wins, "-" loses, an
// invisible " " undecided); a score in small black digits; a perfect-play verdict like a score,
// a win in the side's colour.
function DrawCell(cell) {
  const shown = page.cells[cell];
  const button = document.querySelector(`#board [data-cell="${cell}"]`);
  let caption = '';
  let look = [];
  if (shown.coin) {
    caption = String(shown.coin);
    look = ['coin', CoinClass(shown.coin)];
    if (shown.next) look.push('next');
  } else if (shown.mark === 'score') {
    caption = String(shown.score);
    look = ['small', 'black'];
  } else if (shown.mark === 'perfect') {
    caption = shown.verdict;
    look = ['small', shown.verdict.startsWith('W') ? SideClass(shown.side) : 'black'];
  } else if (shown.mark === 'hint') {
    if (shown.score > 0) {
      caption = '+';
      look = ['plus', SideClass(shown.side)];
    } else if (shown.score < 0) {
      caption = '-';
      look = ['minus', SideClass(shown.side)];
    } else {
      caption = ' ';
      look = ['small', 'black'];
    }
  }
  button.className = ['cell', ...look].join(' ');
  // The caption is what the eye reads (drawn by the style sheet); the name says it in words.
  button.dataset.caption = caption;
  const name = `${CellName(cell)}, ${Spoken(shown)}`;
  if (button.getAttribute('aria-label') !== name) button.setAttribute('aria-label', name);
}

function DrawNextCoin() {
  const { next, over } = page.status;
  const label = $('Label2');
  label.className = CoinClass(next);
  label.textContent = over ? '' : String(next);
  $('nextMoveWords').textContent = over
    ? tr('BoardView', 'Next move: none, the game is over')
    : tr('BoardView', 'Next move: coin %1, %2', [next, page.words.side(next % 2 === 1 ? 1 : -1)]);
}

// Whether the session's rule enables a command now; a command that no rule guards always is.
// From the moment Expert Mode is switched on, what its rule enables is there, as in the
// window, before the answer says so: a level typed at once lands in the box.
function Enabled(command) {
  const info = page.byCommand.get(command);
  if (info && !info.guarded) return true;
  if (page.expertSwitch?.on && info && info.rule !== 'Always') return true;
  return page.status.enabled.has(command);
}

// Sends Expert Mode's switch; switched on, its commands are enabled at once.
function SwitchExpertMode(line, on) {
  page.game.send(line);
  page.expertSwitch = { id: page.game.lastId, on };
  $('chkExpert').checked = on;
  DrawEnabled();
}

// Whether Expert Mode is on once the lines sent are carried out.
function ExpertModeAhead() {
  return page.expertSwitch ? page.expertSwitch.on : Boolean(page.options.ExpertMode);
}

function DrawEnabled() {
  for (const control of document.querySelectorAll('[data-command]'))
    control.disabled = !Enabled(control.dataset.command);
  for (const box of document.querySelectorAll('[data-option]')) {
    const info = page.byOption.get(box.dataset.option);
    box.disabled = !info || !Enabled(info.command);
  }
  $('spnLevel').disabled = !Enabled('Level');
  $('menuButton').disabled = false;
}

function DrawOption(option) {
  if (option === 'Level') {
    const box = $('spnLevel');
    // While the player types, the answer to an earlier digit leaves the box's text alone.
    const typing = document.activeElement === box;
    if (typing && page.levelsAwaited > 1) return;
    if (LevelFromText(box.value) !== page.level || !typing) box.value = String(page.level);
    return;
  }
  const box = document.querySelector(`[data-option="${option}"]`);
  if (box) box.checked = Boolean(page.options[option]);
}

// ---- The log ---------------------------------------------------------------------------------

function AddLogLine(line) {
  const log = $('mmoLog');
  const div = document.createElement('div');
  div.textContent = line === '' ? '\u00a0' : line;
  log.append(div);
  // The log keeps its last line in view. Its height is read once for all the lines drawn
  // together, after the last of them: read after each, it would lay the page out each time.
  if (!page.logScrollDue) {
    page.logScrollDue = true;
    queueMicrotask(() => {
      page.logScrollDue = false;
      log.scrollTop = log.scrollHeight;
    });
  }
}

function ClearLogLines() {
  $('mmoLog').replaceChildren();
}

// ---- What a screen reader is told ------------------------------------------------------------

// Each announcement is a line of its own in the live region, so that the same sentence twice is
// read twice; the last few stay.
function Announce(sentence) {
  const region = $('announcements');
  const line = document.createElement('p');
  line.textContent = sentence;
  region.append(line);
  while (region.childElementCount > 4) region.firstElementChild.remove();
}

// The system's alert sound as a game is won: a short tone.
let audio = null;
function Beep() {
  try {
    audio ??= new AudioContext();
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    gain.gain.value = 0.1;
    tone.frequency.value = 880;
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.12);
  } catch {
    // A page without sound plays none.
  }
}

// ---- The session's events --------------------------------------------------------------------

function SetCell(event) {
  const shown = { coin: event.coin ?? 0, next: Boolean(event.next) };
  if (!shown.coin && event.mark) {
    shown.mark = event.mark;
    shown.score = event.score ?? 0;
    shown.side = event.side ?? 1;
    shown.verdict = event.verdict ?? '';
  }
  page.cells[event.cell] = shown;
  DrawCell(event.cell);
}

function SetStatus(event) {
  page.status = {
    next: event.next,
    over: Boolean(event.over),
    side: event.side,
    enabled: new Set(event.enabled ?? []),
  };
  DrawNextCoin();
  DrawEnabled();
}

function SetOptions(event) {
  if ('level' in event) {
    page.level = event.level;
    DrawOption('Level');
  } else {
    page.options[event.option] = Boolean(event.on);
    DrawOption(event.option);
  }
}

function Hear(event) {
  switch (event.e) {
  case 'cell': SetCell(event); break;
  case 'status': SetStatus(event); break;
  case 'option': SetOptions(event); break;
  case 'log': AddLogLine(event.line); break;
  case 'logCleared': ClearLogLines(); break;
  case 'say': Announce(event.text); break;
  case 'alert': Beep(); break;
  case 'state': DrawState(event); break;
  default: break;
  }
}

// Everything a front end needs to draw from scratch.
function DrawState(state) {
  (state.cells ?? []).forEach((cell, index) => SetCell({ cell: index, ...cell }));
  SetStatus(state);
  for (const [option, on] of Object.entries(state.options ?? {})) {
    if (option === 'Level') continue;
    SetOptions({ option, on });
  }
  if (state.level !== undefined) SetOptions({ option: 'Level', level: state.level });
  ClearLogLines();
  for (const line of state.log ?? []) AddLogLine(line);
}

// ---- Commands --------------------------------------------------------------------------------

// The level of the box's text: a whole number limited to 1 to 20; other text counts as 1.
export function LevelFromText(text) {
  const match = /^\s*([+-]?)([0-9]+)\s*$/.exec(text);
  if (!match || match[1] === '-') return 1;
  const value = Number(match[2]);
  return value > 20 ? 20 : Math.max(1, value);
}

function Play(cell) {
  return page.game.send(`play ${cell}`);
}

// A text for the protocol's one line: the game's reader parts words at any ASCII white space,
// which a space stands for alike; a NUL, which cannot stand in the line, is no game's either.
function OneLine(text) {
  return text.replace(/[\t\n\v\f\r]/g, ' ').replaceAll('\0', '\ufffd');
}

function PasteText(text) {
  return page.game.send(`paste ${OneLine(text)}`);
}

// The selection of the log, if there is one.
function LogSelection() {
  const selection = window.getSelection();
  if (!selection || selection.isCollapsed) return '';
  const log = $('mmoLog');
  if (!log.contains(selection.anchorNode) || !log.contains(selection.focusNode)) return '';
  return selection.toString();
}

// Copy: the log's selection, as ever, or else the game as text. Where the browser refuses the
// clipboard, the text is shown in the text box, selected, to be copied by hand.
async function Copy() {
  const selected = LogSelection();
  if (selected) {
    await WriteClipboard(selected);
    return;
  }
  const events = await page.game.send('copy');
  const copied = events.find((event) => event.e === 'copied');
  if (!copied) return;
  if (await WriteClipboard(copied.text)) {
    Announce(tr('MainWindow', 'Game copied.'));
  } else {
    OpenGameText(copied.text);
  }
}

async function WriteClipboard(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

// Paste from the menu or a touch: the clipboard where the browser lets the page read it, else
// the text box.
async function Paste() {
  if (!Enabled('PasteGame')) return;
  try {
    const text = await navigator.clipboard.readText();
    await PasteText(text);
  } catch {
    OpenGameText('');
  }
}

function OpenGameText(text) {
  const dialog = $('gameText');
  const box = $('gameTextBox');
  box.value = text;
  dialog.showModal();
  box.focus();
  box.select();
}

// Gives a command of the table as its control or key does.
function Give(info) {
  if (info.guarded && !Enabled(info.command)) return;
  switch (info.command) {
  case 'SayBoard': page.game.send('board'); return;
  case 'Level': {
    const box = $('spnLevel');
    box.focus();
    box.select();
    levelBoxFresh = true;
    return;
  }
  case 'CopyGame': Copy(); return;
  case 'PasteGame': Paste(); return;
  case 'Help': OpenHelp(); return;
  case 'ExpertMode': SwitchExpertMode('give ExpertMode', !ExpertModeAhead()); return;
  default: page.game.send(`give ${info.command}`);
  }
}

// ---- The help ---------------------------------------------------------------------------------

// Whether a command of the table waits for Expert Mode, as the help says of it.
function NeedsExpertMode(info) {
  return info.guarded && info.rule === 'Expert';
}

function HelpName(info) {
  const expert = NeedsExpertMode(info);
  if (info.option && expert) return tr('CommandAction', '%1 on or off (Expert Mode)', [info.caption]);
  if (info.option) return tr('CommandAction', '%1 on or off', [info.caption]);
  if (expert) return tr('CommandAction', '%1 (Expert Mode)', [info.caption]);
  return info.caption;
}

// The rules in a few paragraphs, then every key, one line each, group by group.
function FillHelp() {
  const lines = $('helpLines');
  const add = (tag, text) => {
    const element = document.createElement(tag);
    element.textContent = text;
    lines.append(element);
  };
  add('p', tr('HelpDialog', "Morvanel's rules, then every key: Up and Down read them, Escape closes the help."));
  add('h3', tr('HelpDialog', 'The rules'));
  for (const rule of Rules()) add('p', rule);
  add('h3', tr('HelpDialog', 'The keys'));
  for (const [group, members] of Grouped()) {
    const keyLines = [];
    if (group === 'Game') {
      const rows = [];
      for (let row = 0; row < 3; ++row) {
        const keys = [0, 1, 2].map((column) => KeypadDigitOfCell(column * 3 + row));
        const cells = [0, 1, 2].map((column) => CellName(column * 3 + row));
        rows.push(`${keys.join(' ')} = ${cells.join(' ')}`);
      }
      keyLines.push([tr('CommandAction', '%1 to %2', ['1', '9']),
        tr('CommandAction', 'The cells, laid out like a keypad: %1. Each plays the next coin there', [rows.join(', ')])]);
    }
    for (const info of members) {
      if (info.keys.length === 0) continue;
      keyLines.push([KeysText(info.keys, page.words),
        tr('CommandAction', '%1. %2', [HelpName(info), info.does], { comment: 'a command, then what it does' })]);
    }
    if (keyLines.length === 0) continue;
    add('h4', page.groups[group] ?? group);
    const list = document.createElement('ul');
    for (const [keys, text] of keyLines) {
      const item = document.createElement('li');
      item.textContent = tr('HelpDialog', '%1: %2.', [keys, text]);
      list.append(item);
    }
    lines.append(list);
  }
}

function Rules() {
  const rule = (text) => tr('HelpDialog', text);
  return [
    rule('Blue and Red play on a board of three by three cells, named a to c from left to right and 3 to 1 from top to bottom.'),
    rule('There are six coins, played in turn in the order 1, 2, 3, 4, 5, 6, 1, 2 and so on: the odd coins are Blue\'s, the even ones Red\'s, and Blue moves first. "Next Move:" shows the coin to play.'),
    rule('A coin that is not on the board yet goes onto an empty cell. Once all six are down, each move lifts the mover\'s oldest coin, shown bold and underlined, and puts it onto another empty cell.'),
    rule('Three of a side\'s coins in a row, a column or a diagonal win. With "Ordered Coins" only its three coins in order win: 1, 3, 5 for Blue and 2, 4, 6 for Red, the middle coin in the middle of the line. There is no draw: the game goes on until a side wins.'),
    rule('Play a cell and the computer answers at once. It looks as many plies deep as its level says (a ply is one move of one side), 13 or with "Ordered Coins" 17, and misses no win that it can force within them. "Move" lets it open the game; "Expert Mode" unlocks the levels from 1 to 20 and the tools to study a game.'),
  ];
}

let returnFocus = null;
function OpenHelp() {
  const dialog = $('help');
  if (dialog.open) return;
  returnFocus = document.activeElement;
  dialog.showModal();
  const lines = $('helpLines');
  lines.scrollTop = 0;
  lines.focus();
}

// ---- The menu of commands ----------------------------------------------------------------------

// The commands of the page, group by group in the help's order; the page cannot close its tab,
// so it has no Quit.
function Grouped() {
  const order = [];
  const groups = new Map();
  for (const info of page.commands) {
    if (info.command === 'Quit') continue;
    if (!groups.has(info.group)) {
      groups.set(info.group, []);
      order.push(info.group);
    }
    groups.get(info.group).push(info);
  }
  return order.map((group) => [group, groups.get(group)]);
}

function FillMenu() {
  const menu = $('commands');
  menu.replaceChildren();
  for (const [group, members] of Grouped()) {
    const section = document.createElement('div');
    section.setAttribute('role', 'group');
    const title = document.createElement('div');
    title.className = 'menuTitle';
    title.id = `menu-${group}`;
    title.setAttribute('role', 'presentation');
    title.textContent = page.groups[group] ?? group;
    section.setAttribute('aria-labelledby', title.id);
    section.append(title);
    for (const info of members) {
      const item = document.createElement('button');
      item.type = 'button';
      item.tabIndex = -1;
      item.className = 'menuItem';
      item.dataset.menuCommand = info.command;
      item.setAttribute('role', info.option ? 'menuitemcheckbox' : 'menuitem');
      const caption = document.createElement('span');
      caption.textContent = info.caption;
      const keys = document.createElement('span');
      keys.className = 'menuKeys';
      keys.textContent = KeysText(info.keys, page.words);
      item.append(caption, keys);
      item.addEventListener('click', () => {
        CloseMenu(true);
        Give(info);
      });
      section.append(item);
    }
    menu.append(section);
  }
}

function MenuItems() {
  return [...$('commands').querySelectorAll('.menuItem')];
}

// Opens the menu below its button, or at the pointer for a right click; from the keyboard it
// starts on its first entry.
function OpenMenu(at) {
  const menu = $('commands');
  for (const item of MenuItems()) {
    const info = page.byCommand.get(item.dataset.menuCommand);
    const enabled = !info.guarded || Enabled(info.command);
    item.setAttribute('aria-disabled', String(!enabled));
    if (info.option) item.setAttribute('aria-checked', String(Boolean(page.options[info.option])));
  }
  returnFocus = document.activeElement === document.body ? null : document.activeElement;
  menu.hidden = false;
  menu.classList.toggle('atPointer', Boolean(at));
  if (at) {
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    menu.style.left = `${Math.max(0, Math.min(at.x, window.innerWidth - width))}px`;
    menu.style.top = `${Math.max(0, Math.min(at.y, window.innerHeight - height)) + window.scrollY}px`;
  } else {
    menu.style.left = '';
    menu.style.top = '';
  }
  $('menuButton').setAttribute('aria-expanded', 'true');
  const first = MenuItems().find((item) => item.getAttribute('aria-disabled') !== 'true');
  (first ?? MenuItems()[0])?.focus();
}

function CloseMenu(refocus) {
  const menu = $('commands');
  if (menu.hidden) return;
  menu.hidden = true;
  $('menuButton').setAttribute('aria-expanded', 'false');
  if (refocus) (returnFocus ?? $('menuButton')).focus();
}

function MenuKey(event) {
  const items = MenuItems();
  const at = items.indexOf(document.activeElement);
  const move = (step) => {
    const next = items[(at + step + items.length) % items.length];
    next.focus();
  };
  if (event.key === 'ArrowDown') move(1);
  else if (event.key === 'ArrowUp') move(-1);
  else if (event.key === 'Home') items[0].focus();
  else if (event.key === 'End') items[items.length - 1].focus();
  else if (event.key === 'Escape' || event.key === 'Tab') CloseMenu(true);
  else return;
  event.preventDefault();
}

// ---- The keyboard --------------------------------------------------------------------------------

function InLevelBox() {
  return document.activeElement === $('spnLevel');
}

// The keys given while the computer thinks wait, and are carried out in order after its answer,
// as the window takes them from its queue: each acts on the state that the answers before it
// left (a key that the answer enabled works, one that it disabled does nothing).
const waitingKeys = [];

function KeyOf(event) {
  return { key: event.key, code: event.code, ctrlKey: event.ctrlKey, shiftKey: event.shiftKey,
    altKey: event.altKey, metaKey: event.metaKey, target: document.activeElement,
    preventDefault() {}, defaultPrevented: false, replayed: true };
}

function Busy() {
  return page.game.awaited.size > 0;
}

// Carries out the waiting keys until one of them sets the computer thinking again.
function ReplayKeys() {
  while (waitingKeys.length > 0 && !Busy()) {
    const key = waitingKeys.shift();
    key.target = document.activeElement;
    OnKey(key);
  }
}

// A digit for the level box, typed while the game was busy: the box's text as the key leaves
// it, the typed level counting at once.
function TypeIntoLevelBox(key) {
  const box = $('spnLevel');
  if (key.key === 'Escape') {
    box.blur();
    return;
  }
  if (!/^[0-9]$/.test(key.key)) return;
  box.value = levelBoxFresh ? key.key : box.value + key.key;
  levelBoxFresh = false;
  const level = LevelFromText(box.value);
  if (level !== page.level) SendLevel(level);
}
let levelBoxFresh = false;

// Sends a level typed into the box; the box counts the levels not answered yet.
function SendLevel(level) {
  ++page.levelsAwaited;
  page.game.send(`level ${level}`).then(() => --page.levelsAwaited);
}

function OnKey(event) {
  if (event.defaultPrevented) return;
  const modal = !$('commands').hidden || $('help').open || $('gameText').open;
  if (!event.replayed && !modal && !InLevelBox() && (Busy() || waitingKeys.length > 0)) {
    if (['Shift', 'Control', 'Alt', 'Meta'].includes(event.key)) return;
    const pasting = (event.ctrlKey || event.metaKey) && (event.code === 'KeyV' || event.key.toLowerCase() === 'v');
    if (!pasting) event.preventDefault();
    if (!pasting) waitingKeys.push(KeyOf(event));
    return;
  }
  if (event.replayed && InLevelBox()) {
    TypeIntoLevelBox(event);
    return;
  }
  if (!$('commands').hidden) {
    if (event.target.closest('#commands')) {
      const item = event.target.closest('.menuItem');
      if (item && item.getAttribute('aria-disabled') === 'true' && (event.key === 'Enter' || event.key === ' ')) {
        event.preventDefault();
        return;
      }
      MenuKey(event);
      return;
    }
    CloseMenu(false);
  }
  if ($('help').open || $('gameText').open) return;
  if (InLevelBox()) {
    if (event.key === 'Escape') {
      event.preventDefault();
      $('spnLevel').blur();
    } else if (event.key === 'Enter') {
      event.preventDefault();
      $('spnLevel').value = String(page.level);
    }
    return;
  }
  if (event.target === $('mmoLog') || $('mmoLog').contains(event.target)) {
    if (['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown'].includes(event.key)) return;
    if (event.key === 'Escape') {
      $('mmoLog').blur();
      return;
    }
  }
  // The log's selection is copied as the browser copies it.
  if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'c' && LogSelection()) return;
  // Ctrl+V: the paste event follows with the clipboard's text, which needs no permission.
  if ((event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey && (event.code === 'KeyV' || event.key.toLowerCase() === 'v')) return;
  if (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10')) {
    event.preventDefault();
    OpenMenu(null);
    return;
  }
  // The digits of the main row and of the keypad play the cells.
  const digit = /^(?:Digit|Numpad)([1-9])$/.exec(event.code);
  if (digit && !event.ctrlKey && !event.metaKey && !event.altKey) {
    event.preventDefault();
    Play(CellOfKeypadDigit(Number(digit[1])));
    return;
  }
  for (const info of page.commands) {
    if (info.command === 'Quit') continue;
    if (info.keys.some((key) => Matches(key, event))) {
      event.preventDefault();
      Give(info);
      return;
    }
  }
}

function OnPaste(event) {
  if (InLevelBox() || $('gameText').open || $('help').open) return;
  const text = event.clipboardData?.getData('text/plain');
  if (text === undefined) return;
  event.preventDefault();
  if (Enabled('PasteGame')) PasteText(text);
}

// ---- Building the page ---------------------------------------------------------------------------

// A control's tooltip: "New (N)", or without a key "Level: Puts the level back to its default".
function ToolTip(info) {
  if (info.keys.length === 0) return info.caption + tr('MainWindow', ': ') + info.does;
  return tr('CommandAction', '%1 (%2)', [info.caption, KeysText(info.keys, page.words)]);
}

function Description(info) {
  if (info.keys.length === 0) return info.does;
  return tr('CommandAction', '%1 (%2)', [info.does, KeysText(info.keys, page.words)]);
}

function Describe(control, info) {
  control.title = ToolTip(info);
  control.setAttribute('aria-description', Description(info));
}

function Translate() {
  document.documentElement.lang = page.words.language;
  for (const element of document.querySelectorAll('[data-text]')) {
    const [context, source] = element.dataset.text.split('|');
    element.textContent = tr(context, source);
  }
  $('board').setAttribute('aria-label', tr('BoardView', 'Board'));
  const log = $('mmoLog');
  const logName = tr('MainWindow', 'Game log');
  const logDoes = tr('MainWindow', "The computer's moves and analysis; a double click empties it");
  log.setAttribute('aria-label', logName);
  log.setAttribute('aria-description', logDoes);
  const more = tr('MainWindow', 'The right mouse button shows every command, F1 the rules and keys.');
  log.title = `${logName}${tr('MainWindow', ': ')}${logDoes}\n${more}`;
  $('spnLevel').setAttribute('aria-label', tr('MainWindow', 'Level (search depth)'));
  $('commands').setAttribute('aria-label', tr('MainWindow', 'Commands'));
  $('announcements').setAttribute('aria-label', tr('Announcer', 'Announcements'));
  $('helpClose').textContent = tr('QPlatformTheme', 'Close');
  $('gameTextClose').textContent = tr('QPlatformTheme', 'Close');

  for (const control of document.querySelectorAll('[data-command]')) {
    const info = page.byCommand.get(control.dataset.command);
    if (!info) continue;
    Describe(control, info);
    if (info.command === 'ResetLevel') control.title = `${control.textContent}${tr('MainWindow', ': ')}${info.does}`;
  }
  for (const box of document.querySelectorAll('[data-option]')) {
    const info = page.byOption.get(box.dataset.option);
    if (info) Describe(box.closest('label'), info), box.setAttribute('aria-description', Description(info));
  }
  const level = page.byCommand.get('Level');
  if (level) Describe($('spnLevel'), level);
  const doesHere = tr('MainWindow', 'Plays the next coin here');
  for (const button of document.querySelectorAll('#board .cell')) {
    const cell = Number(button.dataset.cell);
    const digit = String(KeypadDigitOfCell(cell));
    button.title = `${tr('CommandAction', '%1 (%2)', [CellName(cell), digit])}\n${more}`;
    button.setAttribute('aria-description', tr('CommandAction', '%1 (%2)', [doesHere, digit]));
  }
  $('board').title = more;
  $('gameTextTitle').textContent = page.groups.Text ?? $('gameTextTitle').textContent;
  const paste = page.byCommand.get('PasteGame');
  if (paste) $('gameTextRead').textContent = paste.caption;
  const menu = page.byCommand.get('Help');
  $('menuButton').title = more;
  if (menu) $('helpTitle').textContent = tr('HelpDialog', 'Help');
}

function Wire() {
  for (const button of document.querySelectorAll('#board .cell'))
    button.addEventListener('click', () => Play(Number(button.dataset.cell)));
  for (const control of document.querySelectorAll('button[data-command]')) {
    control.addEventListener('click', () => {
      const info = page.byCommand.get(control.dataset.command);
      if (info) Give(info);
    });
  }
  // A box's change is the option set to its new state, as the window's toggled does.
  for (const box of document.querySelectorAll('[data-option]')) {
    box.addEventListener('change', () => {
      const line = `option ${box.dataset.option} ${box.checked ? 1 : 0}`;
      if (box.dataset.option === 'ExpertMode') SwitchExpertMode(line, box.checked);
      else page.game.send(line);
    });
  }
  const levelBox = $('spnLevel');
  // A typed level counts at once, digit by digit; the box shows the limited level when it is
  // left.
  levelBox.addEventListener('input', () => {
    const level = LevelFromText(levelBox.value);
    if (level !== page.level) SendLevel(level);
  });
  levelBox.addEventListener('blur', () => {
    levelBox.value = String(page.level);
  });
  $('mmoLog').addEventListener('dblclick', (event) => {
    event.preventDefault();
    window.getSelection()?.removeAllRanges();
    page.game.send('give ClearLog');
  });
  $('menuButton').addEventListener('click', () => {
    if ($('commands').hidden) OpenMenu(null);
    else CloseMenu(true);
  });
  $('commands').addEventListener('focusout', (event) => {
    if (!$('commands').contains(event.relatedTarget) && event.relatedTarget !== $('menuButton')) CloseMenu(false);
  });
  document.addEventListener('pointerdown', (event) => {
    if (!$('commands').hidden && !event.target.closest('#commands, #menuButton')) CloseMenu(false);
  });
  // A right click anywhere but on the log, whose own menu copies its text, shows every command.
  $('frmMain').addEventListener('contextmenu', (event) => {
    if (event.target.closest('#mmoLog') || event.target.closest('input')) return;
    event.preventDefault();
    if (event.button === 2 || event.clientX || event.clientY) OpenMenu({ x: event.clientX, y: event.clientY });
    else OpenMenu(null);
  });
  document.addEventListener('keydown', OnKey);
  document.addEventListener('paste', OnPaste);
  $('help').addEventListener('close', () => {
    returnFocus?.focus?.();
    Announce('Morvanel');
  });
  $('helpLines').addEventListener('keydown', (event) => {
    const lines = $('helpLines');
    if (event.key === 'ArrowDown') lines.scrollTop += 40;
    else if (event.key === 'ArrowUp') lines.scrollTop -= 40;
    else return;
    event.preventDefault();
  });
  $('gameTextRead').addEventListener('click', () => {
    const text = $('gameTextBox').value;
    $('gameText').close();
    PasteText(text);
  });
  $('gameTextClose').addEventListener('click', () => $('gameText').close());
}

// The seed of the computer's random choices: from the address (?seed=7) for a game to repeat,
// else drawn afresh.
function Seed() {
  const given = new URLSearchParams(location.search).get('seed');
  if (given !== null && /^[0-9]+$/.test(given)) return Number(given);
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

async function Main() {
  const started = performance.now();
  const language = ChooseLanguage(navigator.languages?.length ? navigator.languages : [navigator.language]);
  const catalogueText = await (await fetch(`lang/${language}.json`)).text();
  page.words = new Words(JSON.parse(catalogueText));

  const game = new Game(() => new Worker('game-worker.js', { type: 'module' }));
  page.game = game;
  // An answer's events are drawn in order as the game writes them, as the window draws them:
  // the player's coin while the computer thinks over its reply, and the log's progress lines
  // meanwhile. Those that come between two frames are drawn together in the next, so that the
  // drawing leaves the processors to the computer's search; the answer draws what is still
  // waiting and what did not come so.
  const coming = [];
  const DrawComing = () => coming.splice(0).forEach(Hear);
  game.onLine = (event) => {
    if (coming.length === 0) requestAnimationFrame(DrawComing);
    coming.push(event);
  };
  game.onAnswer = (events, heard, id) => {
    DrawComing();
    // The answer to Expert Mode's switch says what is enabled now.
    const asked = id === page.expertSwitch?.id;
    if (asked) page.expertSwitch = null;
    events.slice(heard).forEach(Hear);
    if (asked) DrawEnabled();
  };
  game.onBusy = (busy) => {
    $('frmMain').classList.toggle('thinking', busy);
    if (!busy) ReplayKeys();
  };
  const threads = self.crossOriginIsolated === true && typeof SharedArrayBuffer === 'function';
  const ready = await game.start(catalogueText, Seed(), threads, StartPatience());
  window.morvanel = { build: ready.build, game, exchanged: game.exchanged, guarded: [] };

  const [table] = await game.send('commands');
  for (const entry of table.table ?? []) {
    const info = { ...entry, keys: ParseKeys(entry.keys) };
    page.commands.push(info);
    page.byCommand.set(info.command, info);
    if (info.option) page.byOption.set(info.option, info);
  }
  for (const { group, title } of table.groups ?? []) page.groups[group] = title;
  const [state] = await game.send('state');
  DrawState(state);

  Translate();
  FillHelp();
  FillMenu();
  Wire();
  $('frmMain').setAttribute('aria-busy', 'false');
  document.body.dataset.ready = 'true';
  window.morvanel.guarded = page.commands.filter((info) => info.guarded).map((info) => info.command);
  window.morvanel.readyMs = performance.now() - started;
  game.rehearse();
  KeepForOffline(language, ready.build);
}

Main().catch((error) => {
  document.body.dataset.failed = String(error);
  console.error(error);
});

// The service worker keeps the page for a visit without network: the page itself, and the
// module's build and the words that this visit uses.
async function KeepForOffline(language, build) {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  try {
    await navigator.serviceWorker.register('sw.js');
    const registration = await navigator.serviceWorker.ready;
    const name = build === 'threads' ? 'morvanel-web-threads' : 'morvanel-web';
    const keep = [`lang/${language}.json`, `${name}.js`, `${name}.wasm`, `${name}.worker.js`];
    const channel = new MessageChannel();
    const kept = new Promise((done) => { channel.port1.onmessage = done; });
    registration.active.postMessage({ keep }, [channel.port2]);
    await kept;
    document.body.dataset.offline = 'kept';
  } catch {
    // Without a service worker the page works online only.
  }
}
