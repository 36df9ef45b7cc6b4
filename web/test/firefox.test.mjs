// The page in a second engine: Debian's Firefox ESR, headless, driven by puppeteer-core over
// WebDriver BiDi, against the built site on loopback with cross-origin isolation (the module
// with threads) and without (the one-thread module). As in Chromium, every line the page's
// module answered is given to the native session driver, which must answer it byte for byte
// alike, and what the page shows is held against the native session's snapshot.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  AssertCellNames, AssertHintsShown, Available, Catalogue, Cell, Check, Close, Firefox,
  NativeSession, OpenFirefoxPage, Said, Shown, StartFirefox, StartSite,
} from './harness.mjs';

const missing = Available(Firefox);
const skip = missing.length ? `missing ${missing.join(', ')}` : false;

let browser;
const sites = {};

before(async () => {
  if (skip) return;
  browser = await StartFirefox();
  sites.isolated = await StartSite({ isolation: true });
  sites.plain = await StartSite({ isolation: false });
});

after(async () => {
  await NativeSession.CloseAll();
  await browser?.close();
  await sites.isolated?.close();
  await sites.plain?.close();
});

// Does what a player does (a click, a key) and checks the answers and the page once the page
// has sent the line that it makes: Firefox hands the page an input event after the driver's
// call has returned, so the game may not have been asked anything yet when the call returns.
async function Act(pair, action) {
  const { page } = pair;
  const from = await page.evaluate(() => window.morvanel.exchanged.length);
  await action(page);
  await page.waitForFunction((count) => window.morvanel.exchanged.length > count, { timeout: 10000 }, from);
  return Check(pair);
}

describe('the page in Firefox', { skip }, () => {
  for (const { site, build } of [{ site: 'isolated', build: 'threads' }, { site: 'plain', build: 'one-thread' }]) {
    test(`a game by clicks and keys, then Expert Mode's Hint and Eval, ${site} (${build})`, async () => {
      const opened = await OpenFirefoxPage(browser, sites[site].url, { seed: 7 });
      const pair = { ...opened, native: new NativeSession(7, Catalogue('en')), replayed: 0, answers: [] };
      const { page } = pair;
      assert.equal(await page.evaluate(() => window.morvanel.build), build);
      await Check(pair);

      // A click, then the keypad's digits; the computer answers each move and wins, and the
      // cells played after that are refused.
      await Act(pair, () => page.click(Cell(4)));
      let state, shown;
      for (const key of ['7', '3', '9', '1', '6'])
        ({ state, shown } = await Act(pair, () => page.keyboard.press(key)));
      assert.ok(state.cells.filter((cell) => cell.coin).length >= 4, 'the computer moved too');
      AssertCellNames(assert, { state, shown });
      // The live region says what the native session's narrator said, sentence by sentence,
      // the board in words (W) last.
      await Act(pair, () => page.keyboard.press('w'));
      const said = await Said(page);
      const { announcements } = await Shown(page);
      assert.ok(announcements.length > 0);
      assert.deepStrictEqual(announcements, said.slice(-4));
      assert.match(announcements.at(-1), /\bb2\b/);

      // A new game in Expert Mode: the hints, their names and colours, and Eval.
      await Act(pair, () => page.keyboard.press('n'));
      await Act(pair, () => page.click('#chkExpert'));
      await Act(pair, () => page.click(Cell(4)));
      const hinted = await Act(pair, () => page.keyboard.press('h'));
      AssertHintsShown(assert, hinted);
      // Eval over the hints takes the marks away; Eval again writes each empty cell's score.
      const cleared = await Act(pair, () => page.click('#btnEval'));
      assert.ok(cleared.state.cells.every((cell) => !cell.mark), 'Eval took the hints away');
      const evaluated = await Act(pair, () => page.click('#btnEval'));
      const scored = evaluated.state.cells.filter((cell) => !cell.coin);
      assert.ok(scored.length > 0 && scored.every((cell) => cell.mark === 'score'), 'Eval wrote the scores');
      assert.deepStrictEqual(evaluated.shown.announcements.slice(-2), (await Said(page)).slice(-2));
      assert.match(evaluated.shown.announcements.at(-1), /^Scores for Blue: /);
      // Expert Mode off (X) disables its tools again.
      const plainAgain = await Act(pair, () => page.keyboard.press('x'));
      assert.equal(plainAgain.state.options.ExpertMode, false);
      assert.equal(await page.$eval('#btnHint', (button) => button.disabled), true);
      await Close(pair);
    });
  }
});
