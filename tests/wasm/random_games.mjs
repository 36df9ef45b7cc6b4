// Seeded random games for the tests that hold the WebAssembly builds against the native ones:
// the same seed gives the same games everywhere.

// A small seeded generator (mulberry32) and the draws the tests make from it.
export function Seeded(seed) {
  let state = seed >>> 0;
  const random = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(random() * n);
  return { random, below, pick: (list) => list[below(list.length)], chance: (p) => random() < p };
}

// The cells by column a to c and row 1 to 3, as the game names them.
export const CellName = (cell) => 'abc'[cell % 3] + (Math.floor(cell / 3) + 1);

// The eight lines of three, each from end to end.
const Lines = [
  [0, 1, 2], [3, 4, 5], [6, 7, 8], [0, 3, 6], [1, 4, 7], [2, 5, 8], [0, 4, 8], [2, 4, 6],
];

// Whether the side of `coin` (1, 3, 5 for Blue; 2, 4, 6 for Red) has its three coins in a line:
// any order under the free rules, the middle coin in the middle under the ordered ones. `at`
// holds each coin's cell, -1 off the board.
export function Wins(at, coin, ordered) {
  const first = coin % 2 === 1 ? 1 : 2;
  const [low, middle, high] = [at[first], at[first + 2], at[first + 4]];
  if (low < 0 || middle < 0 || high < 0) return false;
  return Lines.some(([x, y, z]) => {
    if (ordered) return y === middle && ((x === low && z === high) || (x === high && z === low));
    const cells = [x, y, z];
    return cells.includes(low) && cells.includes(middle) && cells.includes(high);
  });
}

// A random game: the rules, sometimes (`startChance`) a random start of all six coins that no
// side has won, then up to `length` random moves (`lengthFromStart` after a start), each coin of
// the cycle to an empty cell, stopping at a win, which `won` tells.
export function RandomGame({ below, pick, chance }, { length, lengthFromStart, startChance = 0.3 }) {
  const ordered = chance(0.5);
  const at = [-1, -1, -1, -1, -1, -1, -1];
  let start = null;
  if (chance(startChance)) {
    do {
      const cells = [0, 1, 2, 3, 4, 5, 6, 7, 8];
      for (let i = 8; i > 0; --i) {
        const j = below(i + 1);
        [cells[i], cells[j]] = [cells[j], cells[i]];
      }
      start = cells.slice(0, 6);
      start.forEach((cell, i) => (at[i + 1] = cell));
    } while (Wins(at, 1, ordered) || Wins(at, 2, ordered));
  }
  const moves = [];
  const count = below(start ? lengthFromStart : length);
  let won = false;
  for (let i = 0; i < count && !won; ++i) {
    const coin = (i % 6) + 1;
    const empty = [0, 1, 2, 3, 4, 5, 6, 7, 8].filter((cell) => !at.includes(cell));
    at[coin] = pick(empty);
    moves.push(at[coin]);
    won = Wins(at, coin, ordered);
  }
  return { ordered, start, moves, won };
}
