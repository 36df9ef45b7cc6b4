// What the page's tests share: the built site served on loopback, Debian's Chromium driven by
// playwright-core or Debian's Firefox ESR driven by puppeteer-core over WebDriver BiDi, and the
// native session driver, which answers the same lines as the page's module so that what the page
// shows is held against the native session in the same run. Past the opening of a page, the
// helpers use only what both drivers' pages offer alike (evaluate, $, click, keyboard).

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { Serve } from '../tools/serve.mjs';

const root = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const Site = resolve(process.env.MORVANEL_SITE ?? join(root, 'build-web/site'));
export const Driver = resolve(process.env.MORVANEL_DRIVER ?? join(root, 'build/morvanel-session-driver'));
export const Cli = resolve(process.env.MORVANEL_CLI ?? join(root, 'build/morvanel-cli'));
export const Browser = process.env.MORVANEL_CHROMIUM ?? '/usr/bin/chromium';
export const Firefox = process.env.MORVANEL_FIREFOX ?? '/usr/bin/firefox-esr';

// The site on a free loopback port, with or without the cross-origin isolation headers.
export async function StartSite({ isolation = true } = {}) {
  const server = await Serve({ root: Site, port: 0, isolation });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { server, url, close: () => new Promise((done) => server.close(done)) };
}

export async function StartBrowser() {
  return chromium.launch({ executablePath: Browser, headless: true, args: ['--disable-gpu'] });
}

// Firefox, headless, with a profile of its own that puppeteer-core makes; English is asked for
// whatever the machine's language, as the Chromium contexts ask for theirs.
export async function StartFirefox() {
  const { default: puppeteer } = await import('puppeteer-core');
  return puppeteer.launch({
    browser: 'firefox', executablePath: Firefox, headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': 'en-US, en', 'intl.locale.requested': 'en-US' },
  });
}

// Notes the page's errors and what its console says as errors.
function CollectErrors(page) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  return errors;
}

// Opens the game at `url` with its seed; the page is ready when the game has answered its first
// lines. `waitReady` waits for a condition in the page, as the page's driver words it.
async function Start(page, url, seed, errors, waitReady) {
  await page.goto(`${url}?seed=${seed}`);
  try {
    await waitReady(() => document.body.dataset.ready === 'true' || document.body.dataset.failed);
  } catch (error) {
    // What the page had come to, for the one who reads the failure.
    const where = await page.evaluate(() => JSON.stringify({ ...document.body.dataset,
      isolated: self.crossOriginIsolated, started: Boolean(window.morvanel) })).catch(String);
    throw new Error(`${error.message}; the page: ${where}; its errors: ${errors.join(' ') || 'none'}`);
  }
  const failed = await page.evaluate(() => document.body.dataset.failed);
  if (failed) throw new Error(`the page failed: ${failed} ${errors.join(' ')}`);
}

// A page of the site in a fresh context: its language, its screen, the game's seed.
export async function OpenPage(browser, url, { locale = 'en-US', viewport = { width: 1280, height: 800 },
  seed = 7, permissions = [], ...contextOptions } = {}) {
  const context = await browser.newContext({ locale, viewport, serviceWorkers: 'allow', ...contextOptions });
  if (permissions.length) await context.grantPermissions(permissions, { origin: url });
  const page = await context.newPage();
  const errors = CollectErrors(page);
  await Start(page, url, seed, errors, (ready) => page.waitForFunction(ready, null, { timeout: 20000 }));
  return { page, context, errors };
}

// The same in Firefox: a page in a context of its own, in the language that Firefox was started
// with.
export async function OpenFirefoxPage(browser, url, { viewport = { width: 1280, height: 800 }, seed = 7 } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const errors = CollectErrors(page);
  // Firefox under load now and then leaves the first worker's game unstarted; the page starts
  // it anew after some seconds.
  await Start(page, url, seed, errors, (ready) => page.waitForFunction(ready, { timeout: 40000 }));
  return { page, context, errors };
}

// Waits until the game has answered every line sent.
export async function Idle(page) {
  await page.waitForFunction(() => window.morvanel && window.morvanel.game.awaited.size === 0);
}

// The lines the page sent and the raw answers it got, from `from` on.
export async function Exchanged(page, from = 0) {
  return page.evaluate((start) => window.morvanel.exchanged.slice(start), from);
}

// The native session driver: the same protocol, the same seed and the same catalogue.
export class NativeSession {
  // The drivers still running, which the tests' end stops even after a failed test.
  static running = new Set();

  static async CloseAll() {
    await Promise.all([...NativeSession.running].map((session) => session.close()));
  }

  constructor(seed, catalogue) {
    const args = ['--seed', String(seed)];
    if (catalogue) {
      const folder = mkdtempSync(join(tmpdir(), 'morvanel-web-'));
      const file = join(folder, 'catalogue.json');
      writeFileSync(file, catalogue);
      args.push('--catalogue', file);
    }
    this.process = spawn(Driver, args, { stdio: ['pipe', 'pipe', 'inherit'] });
    NativeSession.running.add(this);
    this.buffer = '';
    this.waiting = [];
    this.lines = [];
    this.process.stdout.setEncoding('utf8');
    this.process.stdout.on('data', (chunk) => {
      this.buffer += chunk;
      let at;
      while ((at = this.buffer.indexOf('\n')) >= 0) {
        const line = this.buffer.slice(0, at);
        this.buffer = this.buffer.slice(at + 1);
        this.lines.push(line);
        if (line === '{"e":"done"}') {
          const answer = this.lines;
          this.lines = [];
          this.waiting.shift()(answer);
        }
      }
    });
  }

  // The raw answer lines to one command line, "done" last.
  run(line) {
    return new Promise((resolve) => {
      this.waiting.push(resolve);
      this.process.stdin.write(`${line}\n`);
    });
  }

  async events(line) {
    return (await this.run(line)).map((text) => JSON.parse(text));
  }

  async state() {
    return (await this.events('state'))[0];
  }

  async close() {
    NativeSession.running.delete(this);
    this.process.stdin.end();
    if (this.process.exitCode === null) await once(this.process, 'exit');
  }
}

// Gives the native session every line that the page sent since `from`, and checks that it
// answers each exactly as the page's module did; `answers` gets the native answers in order.
export async function Replay(assert, page, native, from = 0, answers = []) {
  const exchanged = await Exchanged(page, from);
  for (const { line, answer } of exchanged) {
    const expected = await native.run(line);
    answers.push(expected);
    assert.deepStrictEqual(answer, expected, `the answer to "${line.slice(0, 80)}"`);
  }
  return exchanged.length + from;
}

// The site's catalogue of words in `language`, which the native session is given too.
export const Catalogue = (language) => readFileSync(join(Site, 'lang', `${language}.json`), 'utf8');

// Checks a page's answers so far against its native session (a pair from OpenPage or
// OpenFirefoxPage with `native`, `replayed` and `answers`), then what the page shows.
export async function Check(pair) {
  await Idle(pair.page);
  pair.replayed = await Replay(assert, pair.page, pair.native, pair.replayed, pair.answers);
  return AssertShowsState(assert, pair.page, pair.native);
}

export async function Close(pair) {
  assert.deepStrictEqual(pair.errors, [], 'no error on the page');
  await pair.native.close();
  await pair.context.close();
}

// The announcements the native session made for the page's lines.
export async function Said(page) {
  const exchanged = await page.evaluate(() => window.morvanel.exchanged);
  const said = [];
  for (const { answer } of exchanged)
    for (const line of answer) {
      const event = JSON.parse(line.startsWith('{') ? line : '{}');
      if (event.e === 'say') said.push(event.text);
    }
  return said;
}

// What a cell shows, as the window writes it, from the session's snapshot of the cell.
export function Caption(cell) {
  if (cell.coin) return String(cell.coin);
  if (cell.mark === 'score') return String(cell.score);
  if (cell.mark === 'perfect') return cell.verdict;
  if (cell.mark === 'hint') return cell.score > 0 ? '+' : cell.score < 0 ? '-' : ' ';
  return '';
}

// What the page shows: the cells' captions and names in the board's order of cells, the next
// coin, the log, the checked options, the level and the enabled buttons.
export async function Shown(page) {
  return page.evaluate(() => {
    const cells = [];
    for (let cell = 0; cell < 9; ++cell) {
      const button = document.querySelector(`#board [data-cell="${cell}"]`);
      cells.push({ caption: button.dataset.caption ?? '', name: button.getAttribute('aria-label'), look: button.className });
    }
    const options = {};
    for (const box of document.querySelectorAll('[data-option]')) options[box.dataset.option] = box.checked;
    const enabled = [...document.querySelectorAll('button[data-command]')].filter((b) => !b.disabled).map((b) => b.dataset.command);
    return {
      cells,
      next: document.getElementById('Label2').textContent,
      nextClass: document.getElementById('Label2').className,
      log: [...document.querySelectorAll('#mmoLog > div')].map((line) => line.textContent.replace(/^\u00a0$/, '')),
      options,
      level: Number(document.getElementById('spnLevel').value),
      enabled,
      announcements: [...document.querySelectorAll('#announcements > p')].map((p) => p.textContent),
    };
  });
}

// The cells' names, by cell.
export const CellNames = ['a3', 'a2', 'a1', 'b3', 'b2', 'b1', 'c3', 'c2', 'c1'];

// A cell's button on the page.
export const Cell = (cell) => `#board [data-cell="${cell}"]`;

// Each cell is named as the window names it: its place, its coin and whether that moves next.
export function AssertCellNames(assert, { state, shown }) {
  state.cells.forEach((cell, index) => {
    const side = cell.coin % 2 ? 'Blue' : 'Red';
    const expected = cell.coin ? `${CellNames[index]}, ${side} coin ${cell.coin}${cell.next ? ', moves next' : ''}` : `${CellNames[index]}, empty`;
    assert.equal(shown.cells[index].name, expected);
  });
}

// Each hinted cell is named by its verdict and drawn in the colour of the side it favours.
export function AssertHintsShown(assert, { state, shown }) {
  assert.ok(state.cells.some((cell) => cell.mark === 'hint'));
  state.cells.forEach((cell, index) => {
    if (cell.mark !== 'hint') return;
    const word = cell.score > 0 ? 'wins' : cell.score < 0 ? 'loses' : 'undecided';
    assert.equal(shown.cells[index].name, `${CellNames[index]}, empty, ${word}`);
    if (cell.score !== 0) assert.match(shown.cells[index].look, cell.side > 0 ? /\bblue\b/ : /\bred\b/);
  });
}

// Holds what the page shows against the native session's snapshot.
export async function AssertShowsState(assert, page, native) {
  const state = await native.state();
  const shown = await Shown(page);
  assert.deepStrictEqual(shown.cells.map((cell) => cell.caption), state.cells.map(Caption), 'the cells');
  state.cells.forEach((cell, index) => {
    if (cell.coin) {
      assert.match(shown.cells[index].look, new RegExp(`\\b${cell.coin % 2 ? 'blue' : 'red'}\\b`), `the colour of cell ${index}`);
      assert.strictEqual(/\bnext\b/.test(shown.cells[index].look), Boolean(cell.next), `the highlight of cell ${index}`);
    }
  });
  assert.strictEqual(shown.next, state.over ? '' : String(state.next), 'the next coin');
  assert.deepStrictEqual(shown.log, state.log, 'the log');
  for (const [option, on] of Object.entries(state.options))
    if (option in shown.options) assert.strictEqual(shown.options[option], on, `the option ${option}`);
  assert.strictEqual(shown.level, state.level, 'the level');
  const guarded = await page.evaluate(() => window.morvanel.guarded);
  for (const command of guarded) {
    const buttonShown = await page.$(`button[data-command="${command}"]`);
    if (buttonShown) assert.strictEqual(shown.enabled.includes(command), state.enabled.includes(command), `whether ${command} is enabled`);
  }
  return { state, shown };
}

// The page's accessibility, as axe-core finds it: no violation.
export async function AssertAccessible(assert, page, what) {
  const source = await import('axe-core');
  const axe = source.default ?? source;
  await page.evaluate(axe.source);
  const result = await page.evaluate(async () => {
    // axe runs in the page, whose policy allows only the site's own scripts; the test adds it.
    const found = await window.axe.run(document, { resultTypes: ['violations'] });
    return found.violations.map((v) => ({ id: v.id, nodes: v.nodes.map((n) => n.target.join(' ')).slice(0, 4), help: v.help }));
  });
  assert.deepStrictEqual(result, [], `axe-core on ${what}`);
}

// The command-line analyser's answer, as text.
export async function RunCli(args) {
  const child = spawn(Cli, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  child.stdout.setEncoding('utf8').on('data', (chunk) => { out += chunk; });
  const [code] = await once(child, 'exit');
  if (code !== 0) throw new Error(`morvanel-cli ${args.join(' ')} ended with ${code}`);
  return out;
}

// What a suite needs that is not there: the site, the driver and its browser.
export function Available(browser = Browser) {
  const missing = [Site, Driver, browser].filter((path) => !existsSync(path));
  return missing;
}
