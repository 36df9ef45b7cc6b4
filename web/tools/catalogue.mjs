// The page's catalogues of words, made from the window's translations when the site is built:
// for each language one JSON object that the game's module and the page read alike,
//   {"language":"de","plural":"n!=1","texts":{"<context>\u0004<source>\u0004<comment>": "text"
//     or ["singular", "plural"]}}
// English holds only the forms of the counted texts (translations/morvanel_en.ts); every other
// English text is its own source. The names of keys ("Strg+Z") are Qt's own words, read from
// Qt's translation of its base library where the machine has it (context "QShortcut").

import { readFileSync, existsSync } from 'node:fs';

// The languages of the page, each with the rule that picks a counted text's form: the form's
// index for a count n, and the rule as the catalogue writes it.
export const Languages = {
  en: { plural: 'n!=1' },
  de: { plural: 'n!=1' },
  fr: { plural: 'n>1' },
  es: { plural: 'n!=1' },
};

const Separator = '\u0004';

// The key of a text in a catalogue.
export function TextKey(context, source, comment) {
  return context + Separator + source + Separator + (comment ?? '');
}

const Entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

// The text of an XML element's content with its character references read.
function Unescape(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
    if (name in Entities) return Entities[name];
    throw new Error(`unknown entity ${whole}`);
  });
}

// The content of the first <tag> ... </tag> in `xml`, or undefined.
function Element(xml, tag) {
  const match = new RegExp(`<${tag}(?:\\s[^>]*)?>([\\s\\S]*?)</${tag}>`).exec(xml);
  return match ? match[1] : undefined;
}

// The messages of a Qt Linguist file: context, source, comment, and the translation as one
// text or as its numerus forms. Obsolete, vanished and empty translations are left out, as the
// translation compiler leaves them out.
export function ReadTs(xml) {
  const messages = [];
  for (const context of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = Unescape(Element(context[1], 'name') ?? '');
    for (const message of context[1].matchAll(/<message(\s[^>]*)?>([\s\S]*?)<\/message>/g)) {
      const body = message[2];
      const source = Element(body, 'source');
      const comment = Element(body, 'comment');
      const translation = /<translation(\s[^>]*)?>([\s\S]*?)<\/translation>|<translation(\s[^>]*)?\/>/.exec(body);
      if (source === undefined || !translation) continue;
      const attributes = translation[1] ?? translation[3] ?? '';
      if (/type="(obsolete|vanished)"/.test(attributes)) continue;
      const content = translation[2] ?? '';
      let text;
      if (/numerus="yes"/.test(message[1] ?? '')) {
        text = [...content.matchAll(/<numerusform(?:\s[^>]*)?>([\s\S]*?)<\/numerusform>/g)].map(
          (form) => Unescape(form[1]));
        if (text.length === 0 || text.every((form) => form === '')) continue;
      } else {
        text = Unescape(content);
        if (text === '') continue;
      }
      messages.push({
        context: name,
        source: Unescape(source),
        comment: comment === undefined ? '' : Unescape(comment),
        text,
      });
    }
  }
  return messages;
}

// The messages of a compiled Qt translation (.qm) whose context is `wanted`, as
// {source, comment, text}: the file keeps each message's context and source beside its
// translation, which is UTF-16.
export function ReadQm(bytes, wanted) {
  const magic = [0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95, 0xcd, 0x21, 0x1c, 0xbf, 0x60,
    0xa1, 0xbd, 0xdd];
  if (!magic.every((byte, i) => bytes[i] === byte)) throw new Error('not a Qt translation');
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let at = magic.length;
  let messages;
  while (at + 5 <= bytes.length) {
    const tag = bytes[at];
    const length = view.getUint32(at + 1);
    if (tag === 0x69) messages = [at + 5, at + 5 + length];
    at += 5 + length;
  }
  const found = [];
  if (!messages) return found;
  const latin = new TextDecoder('utf-8');
  let message = {};
  for (at = messages[0]; at < messages[1];) {
    const tag = bytes[at++];
    if (tag === 1) { // the end of a message
      if (message.context === wanted && message.source !== undefined && message.text)
        found.push({ source: message.source, comment: message.comment ?? '', text: message.text });
      message = {};
      continue;
    }
    if (tag === 5) continue; // an obsolete marker without data
    const length = view.getUint32(at);
    at += 4;
    if (length === 0xffffffff) continue;
    const data = bytes.subarray(at, at + length);
    at += length;
    if (tag === 3) {
      let text = '';
      for (let i = 0; i + 1 < data.length; i += 2) text += String.fromCharCode((data[i] << 8) | data[i + 1]);
      message.text = text;
    } else if (tag === 6) {
      message.source = latin.decode(data);
    } else if (tag === 7) {
      message.context = latin.decode(data);
    } else if (tag === 8) {
      message.comment = latin.decode(data);
    }
  }
  return found;
}

// Qt's own words that the page shows as the window does: the names of keys in the help and the
// tooltips, and the caption of a dialog's Close button.
const QtWords = {
  QShortcut: ['Ctrl', 'Shift', 'Alt', 'Meta', 'Left', 'Right', 'Up', 'Down', 'Home', 'End',
    'Esc', 'Return', 'Enter', 'F%1'],
  QPlatformTheme: ['Close'],
};

// The catalogue of `language` from the translations folder, and from Qt's translations folder
// where it holds Qt's base translation of the language.
export function MakeCatalogue(language, translationsDir, qtTranslationsDir) {
  const texts = {};
  const ts = `${translationsDir}/morvanel_${language}.ts`;
  for (const message of ReadTs(readFileSync(ts, 'utf8')))
    texts[TextKey(message.context, message.source, message.comment)] = message.text;
  const qm = `${qtTranslationsDir}/qtbase_${language}.qm`;
  if (language !== 'en' && qtTranslationsDir && existsSync(qm)) {
    const bytes = readFileSync(qm);
    for (const [context, sources] of Object.entries(QtWords))
      for (const message of ReadQm(bytes, context))
        if (sources.includes(message.source) && message.comment === '')
          texts[TextKey(context, message.source, '')] = message.text;
  }
  return { language, plural: Languages[language].plural, texts };
}
