// The keys of the commands, written as the session's table writes them (Qt's portable names,
// "; " between them: "Left; Ctrl+Z"), matched against the browser's key events and named in the
// player's language as the window names them ("Strg+Z").

// The digit key of a cell and the cell of a digit key: the cells laid out like a numeric
// keypad, 7 8 9 the top row (a3 b3 c3), 1 2 3 the bottom row (a1 b1 c1).
export function KeypadDigitOfCell(cell) {
  return (2 - (cell % 3)) * 3 + Math.floor(cell / 3) + 1;
}
export function CellOfKeypadDigit(digit) {
  return ((digit - 1) % 3) * 3 + 2 - Math.floor((digit - 1) / 3);
}

// The browser's names of the keys that the table names otherwise.
const BrowserKeys = { Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown',
  Esc: 'Escape', Return: 'Enter' };

/** @typedef {{ctrl: boolean, shift: boolean, alt: boolean, key: string}} Key */

// The keys of a table entry: "Right; Ctrl+Shift+Z; Ctrl+Y" is three.
export function ParseKeys(text) {
  if (!text) return [];
  return text.split(';').map((one) => one.trim()).filter(Boolean).map((one) => {
    const parts = one.split('+');
    const key = parts.pop();
    return { ctrl: parts.includes('Ctrl'), shift: parts.includes('Shift'),
      alt: parts.includes('Alt'), key };
  });
}

// Whether the event is the key. A plain letter works with Shift too, as in the window; Ctrl is
// the Command key on a Mac.
export function Matches(key, event) {
  const ctrl = event.ctrlKey || event.metaKey;
  if (ctrl !== key.ctrl || event.altKey !== key.alt) return false;
  if (key.key.length === 1 && /[A-Z]/.test(key.key)) {
    const letter = event.code === `Key${key.key}` || event.key.toUpperCase() === key.key;
    return letter && (key.ctrl ? event.shiftKey === key.shift : true);
  }
  if (event.shiftKey !== key.shift) return false;
  return event.key === (BrowserKeys[key.key] ?? key.key);
}

// A key's name as the window shows it: "Ctrl+Shift+Z", "Strg+Umschalt+Z", "Pos1".
export function KeyName(key, words) {
  const word = (name) => {
    const f = /^F([0-9]+)$/.exec(name);
    if (f) return words.tr('QShortcut', 'F%1', [f[1]]);
    return name.length === 1 ? name : words.tr('QShortcut', name);
  };
  const parts = [];
  if (key.ctrl) parts.push(word('Ctrl'));
  if (key.alt) parts.push(word('Alt'));
  if (key.shift) parts.push(word('Shift'));
  parts.push(word(key.key));
  return parts.join('+');
}

// The keys of an entry in words: "N", "Left or Ctrl+Z", "Right, Ctrl+Shift+Z or Ctrl+Y".
export function KeysText(keys, words) {
  const names = keys.map((key) => KeyName(key, words));
  if (names.length < 2) return names.join('');
  const last = names.pop();
  return names.join(', ') + words.tr('CommandAction', ' or ') + last;
}
