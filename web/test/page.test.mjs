// The page as a player uses it, in headless Chromium, against the built site on loopback. Every
// line the page's module answered is given to the native session driver in the same run, which
// must answer it byte for byte alike, and what the page shows is held against the native
// session's snapshot of the same position.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { readFileSync } from 'node:fs';
import {
  AssertAccessible, AssertCellNames, AssertHintsShown, Available, Catalogue, Cell, CellNames,
  Check, Close, Idle, NativeSession, OpenPage, RunCli, Said, Shown, StartBrowser, StartSite,
} from './harness.mjs';
import { ReadTs } from '../tools/catalogue.mjs';

const missing = Available();
const skip = missing.length ? `missing ${missing.join(', ')}` : false;

let browser;
let isolated;
let plain;

before(async () => {
  if (skip) return;
  browser = await StartBrowser();
  isolated = await StartSite({ isolation: true });
  plain = await StartSite({ isolation: false });
});

after(async () => {
  await NativeSession.CloseAll();
  await browser?.close();
  await isolated?.close();
  await plain?.close();
});

// A page and the native session with the same seed and words.
async function Pair({ language = 'en', seed = 7, site = isolated, ...options } = {}) {
  const opened = await OpenPage(browser, site.url, { locale: language, seed, ...options });
  const native = new NativeSession(seed, Catalogue(language));
  return { ...opened, native, replayed: 0, answers: [] };
}

describe('the page', { skip }, () => {
  test('a game against the computer by clicks and by keys, with its names and announcements', async () => {
    const pair = await Pair();
    const { page } = pair;
    assert.equal(await page.evaluate(() => window.morvanel.build), 'threads');
    await Check(pair);
    await AssertAccessible(assert, page, 'the start');

    await page.click(Cell(4));
    await Check(pair);
    // The digits lie like a keypad: 7 is a3, 3 is c1; on a taken cell the refusal is told.
    for (const key of ['7', '3', '9', '1', '6']) {
      await page.keyboard.press(key);
      await Check(pair);
    }
    const { state, shown } = await Check(pair);
    AssertCellNames(assert, { state, shown });
    // The live region says what the session's narrator said, sentence by sentence.
    assert.deepStrictEqual(shown.announcements, (await Said(page)).slice(-4));
    assert.ok(shown.announcements.length > 0);
    await AssertAccessible(assert, page, 'a game under way');
    // N starts again; the board in words (W) is said.
    await page.keyboard.press('n');
    await page.keyboard.press('w');
    await Check(pair);
    assert.deepStrictEqual((await Shown(page)).announcements, (await Said(page)).slice(-4));
    await Close(pair);
  });

  test('Expert Mode: hints, scores, Analyze Mode, the record, Random, Setup Mode, Best Move and the level', async () => {
    const pair = await Pair({ seed: 11 });
    const { page } = pair;
    await page.click('#chkExpert');
    await Check(pair);
    await page.click(Cell(4));
    await page.keyboard.press('h');
    const hinted = await Check(pair);
    AssertHintsShown(assert, hinted);
    await AssertAccessible(assert, page, 'hints');
    await page.click('#btnEval');
    await Check(pair);
    await page.click('#btnEval');
    await Check(pair);
    await page.click('#chkAnalyze');
    await page.click(Cell(0));
    const scored = await Check(pair);
    assert.ok(scored.state.cells.some((cell) => cell.mark === 'score'));
    await AssertAccessible(assert, page, 'scores');
    // The record: buttons and keys.
    await page.click('#btnMoveBack');
    await page.keyboard.press('Home');
    await Check(pair);
    await page.keyboard.press('ArrowRight');
    await page.click('#btnMoveToEnd');
    await page.keyboard.press('Control+z');
    await Check(pair);
    await page.click('#btnZufall');
    await Check(pair);
    await page.keyboard.press('u');
    await page.click(Cell(1));
    await page.click(Cell(7));
    await Check(pair);
    await page.click('#chkOptimal');
    // The level box: L puts the focus there, a typed level counts at once, Escape leaves it.
    await page.keyboard.press('l');
    await page.keyboard.type('5');
    await page.keyboard.press('Escape');
    const levelled = await Check(pair);
    assert.equal(levelled.state.level, 5);
    await page.keyboard.press('m');
    await page.click('#lblLevel');
    await Check(pair);
    // Expert Mode off puts every expert option back and disables the tools.
    await page.keyboard.press('x');
    const plainAgain = await Check(pair);
    assert.equal(await page.isDisabled('#btnHint'), true);
    assert.equal(plainAgain.state.options.ExpertMode, false);
    await Close(pair);
  });

  test('a game worker that never starts is ended and the game started in a new one', async () => {
    // The first worker gets a script that never answers, as a browser under load now and then
    // leaves the first worker's module unstarted; the page starts the game anew and plays.
    const context = await browser.newContext({ serviceWorkers: 'block' });
    let served = 0;
    await context.route('**/game-worker.js', (route) => (served++ === 0
      ? route.fulfill({ contentType: 'text/javascript', body: '// never answers\n' })
      : route.continue()));
    const page = await context.newPage();
    const errors = [];
    const warnings = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
      if (message.type() === 'warning') warnings.push(message.text());
    });
    await page.goto(`${isolated.url}?seed=3&patience=1000`);
    await page.waitForFunction(() => document.body.dataset.ready === 'true', null, { timeout: 30000 });
    assert.equal(served, 2, 'a second worker was started');
    assert.match(warnings.join('\n'), /did not start within 1000 ms/);
    assert.equal(await page.evaluate(() => window.morvanel.build), 'threads');
    const pair = { page, context, errors, native: new NativeSession(3, Catalogue('en')), replayed: 0, answers: [] };
    await page.click(Cell(4));
    const { state } = await Check(pair);
    assert.ok(state.cells.filter((cell) => cell.coin).length >= 2, 'the computer answered the move');
    await Close(pair);
  });

  test('a level typed into the box at once after Expert Mode is switched on, by a click or by its key', async () => {
    for (const way of ['click', 'key']) {
      const pair = await Pair({ seed: 4 });
      const { page } = pair;
      // Expert Mode goes on and the player is in the level box in the same moment, before the
      // game has answered: the box takes the focus as the window's does.
      await page.evaluate((by) => {
        if (by === 'click') document.getElementById('chkExpert').click();
        else document.dispatchEvent(new KeyboardEvent('keydown', { key: 'x', code: 'KeyX', bubbles: true }));
        const box = document.getElementById('spnLevel');
        box.focus();
        box.select();
        // Every text that the page itself puts into the box, and the text it replaces: an
        // answer to the first digit must not take back the second.
        const own = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
        window.levelBoxTexts = [];
        Object.defineProperty(box, 'value', {
          get() { return own.get.call(this); },
          set(text) { window.levelBoxTexts.push([own.get.call(this), text]); own.set.call(this, text); },
        });
      }, way);
      await page.keyboard.type('16');
      const { state, shown } = await Check(pair);
      const texts = await page.evaluate(() => window.levelBoxTexts);
      assert.deepEqual(texts.filter(([before, after]) => before === '16' && after !== '16'), [],
        `the box's texts after a ${way}: ${texts.map((pair) => pair.join(' -> ')).join(', ')}`);
      assert.equal(state.options.ExpertMode, true, `Expert Mode on by a ${way}`);
      assert.equal(await page.$eval('#spnLevel', (box) => box.value), '16', `the box after a ${way}`);
      assert.equal(state.level, 16, `the level after a ${way}`);
      assert.equal(shown.level, 16);
      assert.ok(state.cells.every((cell) => !cell.coin), 'the digits played no cell');
      await Close(pair);
    }
  });

  test('perfect play (P, S), the review (V), and a puzzle solved and one failed', async () => {
    const pair = await Pair({ seed: 5 });
    const { page } = pair;
    await page.keyboard.press('x');
    await page.click(Cell(4));
    await page.keyboard.press('p');
    const perfect = await Check(pair);
    assert.ok(perfect.state.cells.some((cell) => cell.mark === 'perfect'));
    await AssertAccessible(assert, page, 'perfect play on the board');
    await page.keyboard.press('s');
    await page.keyboard.press('v');
    await Check(pair);

    // The winning move, as morvanel-cli solves the position that the session copies.
    const fastest = async () => {
      const [copied] = (await pair.native.events('copy')).filter((event) => event.e === 'copied');
      const solved = await RunCli(['solve', '--game', copied.text]);
      const value = /^value win (\d+)$/m.exec(solved);
      const cells = [...solved.matchAll(/^cell (\w\d) (.*)$/gm)].map(([, name, verdict]) => ({ name, verdict }));
      return { plies: Number(value[1]), cells };
    };
    await page.keyboard.press('t');
    await Check(pair);
    for (let move = 0; move < 5; ++move) {
      const { plies, cells } = await fastest();
      const winning = cells.filter((cell) => cell.verdict === `win ${plies}`);
      assert.equal(winning.length, 1, 'one cell wins fastest');
      await page.click(Cell(CellNames.indexOf(winning[0].name)));
      const { state } = await Check(pair);
      if (state.puzzle === null) break;
    }
    const solved = await Check(pair);
    assert.equal(solved.state.puzzle, null);
    assert.ok(solved.state.log.some((line) => /^Puzzle solved in \d+\.$/.test(line)), 'the puzzle is solved');
    await page.keyboard.press('t');
    await Check(pair);
    const { plies, cells } = await fastest();
    const slower = cells.find((cell) => cell.verdict !== 'occupied' && cell.verdict !== `win ${plies}`);
    await page.click(Cell(CellNames.indexOf(slower.name)));
    const failed = await Check(pair);
    assert.ok(failed.state.log.some((line) => line.startsWith('Puzzle failed: ')), 'the puzzle is failed');
    await AssertAccessible(assert, page, 'a puzzle');
    await Close(pair);
  });

  test('the game as text: copied, pasted, refused, and read from the text box', async () => {
    const pair = await Pair({ seed: 3, permissions: ['clipboard-read', 'clipboard-write'] });
    const { page } = pair;
    await page.keyboard.press('x');
    await page.click(Cell(4));
    await Idle(page);
    await page.keyboard.press('Control+c');
    await Check(pair);
    await page.waitForFunction(() => document.querySelector('#announcements').textContent.includes('Game copied.'));
    const copied = (await pair.native.events('copy')).find((event) => event.e === 'copied').text;
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), copied);

    const puzzle = await RunCli(['puzzle', '--seed', '4', '--win-in', '5']);
    const game = /^game (.*)$/m.exec(puzzle)[1];
    await page.evaluate((text) => navigator.clipboard.writeText(text), `  ${game}\n`);
    await page.keyboard.press('Control+v');
    const read = await Check(pair);
    assert.match(read.state.log.at(-1) ?? read.state.log[0], /^Game read: /);
    // A text that is no game changes nothing and the log says why; a huge one is answered too.
    await page.evaluate((text) => navigator.clipboard.writeText(text), 'morvanel/1 free moves b2 b2');
    await page.keyboard.press('Control+v');
    const refused = await Check(pair);
    assert.match(refused.state.log.at(-1), /^Not a game: /);
    await page.evaluate(() => navigator.clipboard.writeText(`morvanel/1 free moves ${'b2x'.repeat(400000)}`));
    await page.keyboard.press('Control+v');
    await Check(pair);
    // From the menu, where the browser refuses the clipboard, the text box takes the text.
    await pair.context.clearPermissions();
    await page.click('#menuButton');
    await page.click('#commands [data-menu-command="PasteGame"]');
    await page.waitForSelector('#gameText[open]');
    await AssertAccessible(assert, page, 'the text box');
    await page.fill('#gameTextBox', game);
    await page.click('#gameTextRead');
    await Check(pair);
    await Close(pair);
  });

  test('the help, the menu of commands and their keys', async () => {
    const pair = await Pair();
    const { page } = pair;
    const table = JSON.parse((await pair.native.run('commands'))[0]).table;
    await page.keyboard.press('F1');
    await page.waitForSelector('#help[open]');
    const help = await page.textContent('#helpLines');
    for (const info of table)
      if (info.keys && info.command !== 'Quit') assert.ok(help.includes(info.caption), `the help names ${info.caption}`);
    assert.ok(help.includes('1 to 9: The cells, laid out like a keypad: 7 8 9 = a3 b3 c3, 4 5 6 = a2 b2 c2, 1 2 3 = a1 b1 c1. Each plays the next coin there.'));
    assert.ok(help.includes('Left or Ctrl+Z: Step back (Expert Mode). Takes back one move.'));
    // The help marks as Expert Mode's the commands whose rule the table gives as Expert, which
    // are the guarded ones that the session does not enable at the start.
    const { enabled } = await pair.native.state();
    const items = await page.$$eval('#helpLines li', (all) => all.map((item) => item.textContent));
    for (const info of table) {
      if (!info.keys || info.command === 'Quit') continue;
      const line = items.find((item) => item.includes(`: ${info.caption}`) && item.includes(info.does));
      assert.ok(line, `the help has a line for ${info.command}`);
      assert.equal(line.includes(`${info.caption}${info.option ? ' on or off' : ''} (Expert Mode).`),
        info.guarded && !enabled.includes(info.command), `whether the help marks ${info.command} as Expert Mode's`);
    }
    await AssertAccessible(assert, page, 'the help');
    await page.keyboard.press('Escape');
    assert.equal(await page.$('#help[open]'), null);
    // The menu key opens every command; Down and Enter give one, as its key would.
    await page.keyboard.press('ContextMenu');
    await page.waitForSelector('#commands:not([hidden])');
    await AssertAccessible(assert, page, 'the menu of commands');
    const menuItems = await page.$$eval('#commands [role^="menuitem"]', (all) => all.map((item) => item.dataset.menuCommand));
    assert.deepStrictEqual(menuItems, table.map((info) => info.command).filter((command) => command !== 'Quit'));
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await Check(pair);
    assert.equal(await page.$('#commands:not([hidden])'), null);
    await Close(pair);
  });

  for (const language of ['de', 'fr', 'es']) {
    test(`the captions and sentences in ${language}`, async () => {
      const pair = await Pair({ language });
      const { page } = pair;
      const texts = new Map(ReadTs(readFileSync(new URL(`../../translations/morvanel_${language}.ts`, import.meta.url), 'utf8'))
        .map((message) => [`${message.context}|${message.source}`, message.text]));
      for (const [id, key] of [['#btnZiehe', 'MainWindow|Move'], ['#btnHint', 'MainWindow|Hint'], ['#btnNeu', 'MainWindow|New'],
        ['#btnZufall', 'MainWindow|Random'], ['#chkExpert + span', 'MainWindow|Expert Mode'], ['#Label1', 'BoardView|Next Move:']])
        assert.equal(await page.textContent(id), texts.get(key), key);
      assert.equal(await page.getAttribute('html', 'lang'), language);
      await page.click(Cell(4));
      await page.keyboard.press('w');
      await Check(pair);
      const { announcements, cells } = await Shown(page);
      assert.deepStrictEqual(announcements, (await Said(page)).slice(-4));
      assert.ok(cells[4].name.startsWith(`b2, ${texts.get('BoardView|%1 coin %2').replace('%1', texts.get('Words|Blue')).replace('%2', '1')}`));
      await page.keyboard.press('F1');
      assert.ok((await page.textContent('#helpLines')).includes(texts.get('HelpDialog|The rules')));
      await Close(pair);
    });
  }

  test('a phone held upright: the board at the screen\'s width, nothing sideways, touch targets', async () => {
    for (const viewport of [{ width: 390, height: 844 }, { width: 320, height: 640 }]) {
      const pair = await Pair({ viewport, hasTouch: true });
      const { page } = pair;
      const sizes = await page.evaluate(() => {
        const root = document.documentElement;
        const boxes = [...document.querySelectorAll('#board .cell, #frmMain button:not(.menuItem), label.option, #spnLevel')]
          .map((element) => ({ id: element.id || element.dataset.cell || element.textContent, ...element.getBoundingClientRect().toJSON() }));
        return { scroll: root.scrollWidth, client: root.clientWidth, board: document.getElementById('board').getBoundingClientRect().width, boxes };
      });
      assert.ok(sizes.scroll <= sizes.client, `nothing scrolls sideways at ${viewport.width}`);
      assert.ok(sizes.board >= viewport.width - 20, 'the board is as wide as the screen');
      for (const box of sizes.boxes)
        assert.ok(box.width >= 44 && box.height >= 44, `${box.id} is ${box.width} x ${box.height}`);
      assert.equal(await page.$eval('#board', (board) => getComputedStyle(board).touchAction), 'manipulation');
      await page.tap(Cell(4));
      await Check(pair);
      await AssertAccessible(assert, page, `a phone ${viewport.width} wide`);
      await Close(pair);
    }
  });

  test('a first visit within 150 KB, each file fetched once; offline after it', async () => {
    // Every body that the server sends for the visit, to the page, its workers and its service
    // worker, until the service worker has kept the files: as it went over the network.
    const sent = [];
    const count = ({ path, body }) => sent.push({ path, bytes: body });
    isolated.server.on('sent', count);
    const pair = await Pair();
    const { page, context } = pair;
    await page.waitForFunction(() => document.body.dataset.offline === 'kept');
    isolated.server.off('sent', count);
    const bytes = sent.reduce((sum, { bytes }) => sum + bytes, 0);
    assert.ok(bytes <= 150_000, `a first visit fetched ${bytes} bytes`);
    // The service worker keeps what the page has fetched and the module's threads import the
    // same module: what the browser holds already, the server says is unchanged.
    const bodies = new Map();
    for (const { path, bytes } of sent) if (bytes > 0) bodies.set(path, (bodies.get(path) ?? 0) + 1);
    assert.deepEqual([...bodies].filter(([, times]) => times > 1), [], 'files fetched more than once');
    assert.ok(bodies.has('/morvanel-web-threads.wasm'), [...bodies.keys()].join(' '));
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await page.evaluate(() => window.morvanel.build), 'threads');
    await pair.native.close();
    pair.native = new NativeSession(7, Catalogue('en'));
    pair.replayed = 0;
    await page.click(Cell(4));
    await Check(pair);
    await context.setOffline(false);
    await Close(pair);
  });

  test('frames drawn and the log\'s progress shown while the computer thinks at level 20; threads and one thread answer alike', async () => {
    const script = async (pair) => {
      const { page } = pair;
      // The benchmark's slowest answer at level 20: after c1, under the ordered rules.
      await page.keyboard.press('o');
      await page.keyboard.press('x');
      // The level box is Expert Mode's: it takes the focus once Expert Mode is on.
      await Idle(page);
      await page.keyboard.press('l');
      await page.keyboard.type('20');
      await page.keyboard.press('Escape');
      await Idle(page);
      assert.equal(await page.$eval('#spnLevel', (box) => box.value), '20');
      // The answer after c1 and the computer's moves and scores after it, all at level 20:
      // the page counts its frames until the last answer is in, and notes every line that
      // the log shows with the line whose answer it still awaited then.
      const from = await page.evaluate(() => window.morvanel.exchanged.length);
      const frames = await page.evaluate(async () => {
        const exchanged = window.morvanel.exchanged;
        // Every line the log shows, with the line whose answer was awaited and whether it came
        // before that answer (live) or with it; the answer's own drawing is told apart by
        // taking the observer's records right before and after the page draws it.
        window.shownLive = [];
        const note = (records, awaited, live) => {
          const board = [...document.querySelectorAll('#board [data-cell]')].map((cell) => cell.getAttribute('aria-label'));
          for (const record of records)
            for (const node of record.addedNodes) window.shownLive.push({ line: node.textContent, awaited, live, board });
        };
        const observer = new MutationObserver((records) =>
          note(records, exchanged.findIndex((entry) => entry.answer === null), true));
        observer.observe(document.getElementById('mmoLog'), { childList: true });
        const game = window.morvanel.game;
        const draw = game.onAnswer;
        game.onAnswer = (events, heard, id) => {
          note(observer.takeRecords(), id - 1, true);
          draw(events, heard, id);
          note(observer.takeRecords(), id - 1, false);
        };
        let count = 0;
        let counting = true;
        const tick = () => {
          if (!counting) return;
          count += 1;
          requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
        const started = performance.now();
        document.querySelector('#board [data-cell="8"]').click();
        for (const key of ['m', 'm', 'm', 'e'])
          document.dispatchEvent(new KeyboardEvent('keydown', { key, code: `Key${key.toUpperCase()}`, bubbles: true }));
        await new Promise((done) => {
          const wait = () => (window.morvanel.game.awaited.size === 0 && document.querySelector('#board .cell.small') ? done() : setTimeout(wait, 5));
          wait();
        });
        counting = false;
        observer.disconnect();
        game.onAnswer = draw;
        return { count, busy: performance.now() - started, slowest: window.morvanel.game.slowest };
      });
      await Check(pair);
      // The progress lines ("20/9") are those of the native session's answers, in order and
      // each shown once; those of a line that the computer thought over came while it did,
      // all but the last few at least, drawn once a frame (the rest come with the answer).
      const shownLive = await page.evaluate(() => window.shownLive);
      const exchanged = await page.evaluate(() => window.morvanel.exchanged);
      const progress = /^\d+\/\d+$/;
      const nativeProgress = (at) => pair.answers[at].map((line) => JSON.parse(line))
        .filter((event) => event.e === 'log' && progress.test(event.line)).map((event) => event.line);
      const all = [];
      for (let at = from; at < exchanged.length; ++at) all.push(...nativeProgress(at));
      assert.deepStrictEqual(shownLive.filter((shown) => progress.test(shown.line)).map((shown) => shown.line), all,
        'every progress line shown once, in order');
      let thought = 0;
      let placed = 0;
      for (let at = from; at < exchanged.length; ++at) {
        const native = nativeProgress(at);
        const live = shownLive.filter((shown) => shown.awaited === at && shown.live && progress.test(shown.line));
        assert.deepStrictEqual(live.map((shown) => shown.line), native.slice(0, live.length),
          `the progress shown while "${exchanged[at].line}" was thought over`);
        if (live.length === 0) continue;
        thought += 1;
        // The coins that the answer placed before the computer began to think were on the
        // board by its first progress line: the player's move is shown at once.
        const events = pair.answers[at].map((line) => JSON.parse(line));
        const thinking = events.findIndex((event) => event.e === 'log' && progress.test(event.line));
        for (const event of events.slice(0, Math.max(thinking, 0)))
          if (event.e === 'cell' && event.coin && ++placed)
            assert.match(live[0].board[event.cell], new RegExp(`coin ${event.coin}\\b`), `cell ${event.cell} while "${exchanged[at].line}" was thought over`);
      }
      assert.ok(thought >= 1, `${thought} lines showed their progress while the computer thought`);
      assert.ok(placed >= 1, 'the player\'s coin was placed before the computer thought');
      return { frames, exchanged };
    };
    const threads = await Pair({ seed: 9 });
    const withThreads = await script(threads);
    assert.ok(withThreads.frames.count >= 2, `frames while thinking: ${JSON.stringify(withThreads.frames)}`);
    await Close(threads);
    const single = await Pair({ seed: 9, site: plain });
    assert.equal(await single.page.evaluate(() => window.morvanel.build), 'one-thread');
    const withOne = await script(single);
    assert.ok(withOne.frames.count >= 2, `frames while thinking: ${JSON.stringify(withOne.frames)}`);
    // The level is typed digit by digit, and how many of its steps reach the game depends on
    // when the page reads the box: the answers are compared without the level's lines.
    const played = (exchanged) => exchanged.filter(({ line }) => !line.startsWith('level '));
    assert.deepStrictEqual(played(withOne.exchanged), played(withThreads.exchanged));
    console.log(`frames while thinking: threads ${JSON.stringify(withThreads.frames)}, one thread ${JSON.stringify(withOne.frames)}`);
    await Close(single);
  });
});

