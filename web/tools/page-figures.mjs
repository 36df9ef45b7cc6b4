// The page's figures in headless Chromium, a new page each round: how long it takes to be ready
// to play, what a first visit transfers until the service worker has kept the files, and how
// long the benchmark's slowest answer at level 20 (after c1, ordered coins) takes, as the page's
// first long answer after the player set the options and once more after it. A benchmark, not
// a test: pin it to the processors to measure on.
//
//   taskset -c 0,1 node web/tools/page-figures.mjs [--rounds N] [--pause MS] [--threads]
//
// --threads serves the site with the cross-origin isolation headers, so that the page uses
// the module with threads; --pause is the time between the options and c1 (1000 ms).

import { OpenPage, StartBrowser, StartSite } from '../test/harness.mjs';

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const at = argv.indexOf(name);
  return at === -1 ? fallback : Number(argv[at + 1]);
};
const rounds = option('--rounds', 8);
const pause = option('--pause', 1000);
const threads = argv.includes('--threads');

const site = await StartSite({ isolation: threads });
const browser = await StartBrowser();
const figures = [];
// What the server sends, headers and body, as it goes over the network.
let transferred = 0;
site.server.on('sent', ({ head, body }) => { transferred += head + body; });
for (let round = 0; round < rounds; ++round) {
  transferred = 0;
  const { page, context } = await OpenPage(browser, site.url);
  await page.waitForFunction(() => document.body.dataset.offline === 'kept');
  const visit = transferred;
  const timed = await page.evaluate(async (pause) => {
    const game = window.morvanel.game;
    for (const line of ['option OrderedCoins 1', 'option ExpertMode 1', 'level 20']) await game.send(line);
    await new Promise((done) => setTimeout(done, pause));
    const answers = [];
    for (let turn = 0; turn < 2; ++turn) {
      game.slowest = 0;
      await game.send('play 8');
      answers.push(game.slowest);
      await game.send('give New');
    }
    return { ready: window.morvanel.readyMs, build: window.morvanel.build, answers };
  }, pause);
  figures.push(timed);
  console.log(`${timed.build}: ready ${timed.ready.toFixed(0)} ms, a first visit ${(visit / 1000).toFixed(1)} KB, ` +
              `the slowest answer ${timed.answers.map((ms) => ms.toFixed(0)).join(' ms, again ')} ms`);
  await context.close();
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const first = figures.map(({ answers }) => answers[0]);
const again = figures.map(({ answers }) => answers[1]);
console.log(`median of ${rounds}: ready ${median(figures.map(({ ready }) => ready)).toFixed(0)} ms, ` +
            `the slowest answer ${median(first).toFixed(0)} ms (${Math.min(...first).toFixed(0)} to ` +
            `${Math.max(...first).toFixed(0)}), again ${median(again).toFixed(0)} ms`);
await browser.close();
await site.close();
