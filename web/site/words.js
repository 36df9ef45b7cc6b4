// The page's words: the texts of the window and the session in the player's language, from the
// catalogue that the site's build makes from the window's translations.

/** @typedef {{language: string, plural: string, texts: Object<string, string|string[]>}} Catalogue */

// The languages that the game speaks; any other is English.
export const Languages = ['en', 'de', 'fr', 'es'];

// The first of the browser's languages that the game speaks, as the window takes the first of
// the desktop's: English when that comes first, or when none of them is the game's.
export function ChooseLanguage(preferred) {
  for (const tag of preferred) {
    const language = tag.toLowerCase().split('-')[0];
    if (Languages.includes(language)) return language;
  }
  return 'en';
}

// The form of a counted text for `count`: French takes the singular for 0 and 1, the other
// languages for 1 alone.
function FormOf(language, count) {
  if (language === 'fr') return count > 1 ? 1 : 0;
  return count !== 1 ? 1 : 0;
}

// The pattern with %1 ... %9 replaced by the words in order, in one pass, so that a word that
// holds a % sign stays as it is.
export function Fill(pattern, words = []) {
  return pattern.replace(/%([1-9])/g, (whole, digit) => {
    const index = Number(digit) - 1;
    return index < words.length ? String(words[index]) : whole;
  });
}

export class Words {
  /** @param {Catalogue} catalogue */
  constructor(catalogue) {
    this.catalogue = catalogue;
    this.language = catalogue.language;
  }

  // A text in the language with its words filled in; a counted text in the form of `count`,
  // its %n replaced by the count. Without a translation, the source.
  tr(context, source, words = [], { comment = '', count } = {}) {
    const found = this.catalogue.texts[`${context}\u0004${source}\u0004${comment}`];
    let text = source;
    if (Array.isArray(found)) {
      text = found[Math.min(FormOf(this.language, count ?? 0), found.length - 1)];
    } else if (typeof found === 'string') {
      text = found;
    }
    if (count !== undefined) text = text.replaceAll('%n', String(count));
    return Fill(text, words);
  }

  // "Blue" or "Red".
  side(side) {
    return side > 0 ? this.tr('Words', 'Blue') : this.tr('Words', 'Red');
  }

  // A perfect-play mark in words: "W13" is "win in 13", "L12" "loss in 12", "D" "draw".
  verdict(mark) {
    const plies = mark.slice(1);
    if (mark.startsWith('W')) return this.tr('Words', 'win in %1', [plies]);
    if (mark.startsWith('L')) return this.tr('Words', 'loss in %1', [plies]);
    return this.tr('Words', 'draw');
  }
}

// A cell's name in the game's notation: columns a to c from the left, rows 3 to 1 from the top.
export function CellName(cell) {
  return 'abc'[Math.floor(cell / 3)] + String(3 - (cell % 3));
}
