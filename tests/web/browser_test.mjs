// Plays the web build of the game in the distribution's Chromium, as a
// player would, and looks at what the page shows:
//   node --test tests/web/browser_test.mjs
// with TOLVE_WEB_APP (the built page, build/web/app), TOLVE_WEB_OUTPUT (where
// the screenshots go) and optionally TOLVE_CHROMIUM (the browser; else the
// first chromium on PATH). tests/web/run sets them.
//
// Each step saves a screenshot of the page and checks its pixels; a step
// that fails says which and keeps the screenshot it last looked at. The
// places on screen are shares of the game's canvas, from the templates'
// layout of its 1080 x 1920 reference screen.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { chromium } from 'playwright-core';

import { serve } from '../../tools/web/serve.mjs';
import { brightness, decodePng, near, pixelsOf, share } from './png.mjs';

const appDir = process.env.TOLVE_WEB_APP ?? new URL('../../build/web/app', import.meta.url).pathname;
const outDir = process.env.TOLVE_WEB_OUTPUT ?? new URL('../../build/web/test-output', import.meta.url).pathname;
mkdirSync(outDir, { recursive: true });

// ---- places on the canvas (shares of its width and height) ---------------------

const kLoginButton = { x: 0.36, y: 0.775, width: 0.28, height: 0.03 };
const kLoginButtonTap = [0.5, 0.789];
const kNameField = { x: 0.2, y: 0.46, width: 0.6, height: 0.03 };
const kNameFieldTap = [0.5, 0.474];
const kNameFieldEnd = { x: 0.35, y: 0.46, width: 0.05, height: 0.03 };  // the end of a typed "Wanderer"
const kNameFieldTail = { x: 0.45, y: 0.46, width: 0.33, height: 0.03 };  // right of a typed "Wanderer"
const kDialogLogInTap = [0.657, 0.604];
const kNarrationTip = { x: 0.3, y: 0.835, width: 0.4, height: 0.027 };
const kTapAnywhere = [0.5, 0.5];
const kStoryPanel = { x: 0.1, y: 0.71, width: 0.8, height: 0.13 };
const kStoryPanelTap = [0.5, 0.79];
const kExperience = { x: 0.09, y: 0.07, width: 0.2, height: 0.018 };  // the digits in the experience band
const kStones = { x: 0.125, y: 0.118, width: 0.2, height: 0.02 };    // the spirit stones' digits below it
const kTapZoneTap = [0.51, 0.48];

const isNarration = near('#0b0826', 6);
const isStoryPanel = near('#17134a', 10);
const isNameField = near('#130f37', 10);
const isLoginButton = (p) => p[1] > p[0] + 40 && p[1] > 120;  // the login button's jade green
const isBarFill = near('#d9b45a', 30);
const isBarTrack = near('#2a2418', 12);
const isInk = (p) => brightness(p) > 150;

// ---- the browser -------------------------------------------------------------------

function findChromium() {
  const named = process.env.TOLVE_CHROMIUM;
  if (named) {
    try {
      statSync(named);
      return named;
    } catch {
      throw new Error(`TOLVE_CHROMIUM names ${named}, which does not exist`);
    }
  }
  for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH: install the chromium package (tools/setup/ensure-packages web-packages) or set TOLVE_CHROMIUM to the browser');
}

let server, browser, origin;
const measures = [];
function measure(line) {
  measures.push(line);
  console.log(`measure: ${line}`);
}

before(async () => {
  try {
    statSync(join(appDir, 'tolve.html'));
  } catch {
    throw new Error(`no web build in ${appDir}: build it with cmake --build --preset web`);
  }
  server = await serve(appDir, 0);
  origin = `http://127.0.0.1:${server.address().port}`;
  const isRoot = process.getuid?.() === 0;
  browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // The sandbox stays on for everyone but root, for whom Chromium has none.
    chromiumSandbox: !isRoot,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync'],
  });
  for (const file of ['tolve.wasm', 'tolve.data']) {
    const bytes = readFileSync(join(appDir, file));
    measure(`${file}: ${(bytes.length / 1e6).toFixed(2)} MB, ${(gzipSync(bytes, { level: 9 }).length / 1e6).toFixed(2)} MB gzipped`);
  }
});

after(async () => {
  await browser?.close();
  server?.close();
  if (measures.length) writeFileSync(join(outDir, 'measures.txt'), measures.join('\n') + '\n');
});

// ---- a player's page ------------------------------------------------------------

class Player {
  constructor(page, name, touch) {
    this.page = page;
    this.name = name;
    this.touch = touch;
    this.shots = 0;
    this.log = [];
    page.on('console', (m) => this.log.push(m.text()));
    page.on('pageerror', (e) => this.log.push(`page error: ${e.message}`));
  }

  async canvasBox() {
    const box = await this.page.locator('#canvas').boundingBox();
    assert.ok(box && box.width > 0 && box.height > 0, 'the page has no visible canvas');
    return box;
  }

  // The page as a picture (saved as <flow>-<n>-<step>.png) and the canvas's
  // place in it, in the picture's pixels.
  async look(step) {
    const buffer = await this.page.screenshot();
    const file = join(outDir, `${this.name}-${String(++this.shots).padStart(2, '0')}-${step}.png`);
    writeFileSync(file, buffer);
    const image = decodePng(buffer);
    const box = await this.canvasBox();
    const scale = image.width / this.page.viewportSize().width;
    return { image, file, box: { x: box.x * scale, y: box.y * scale, width: box.width * scale, height: box.height * scale } };
  }

  region(view, r) {
    const b = view.box;
    return pixelsOf(view.image, { x: b.x + r.x * b.width, y: b.y + r.y * b.height, width: r.width * b.width, height: r.height * b.height });
  }

  // Looks until the test holds for the picture, for at most `seconds`.
  async waitFor(step, seconds, test, what) {
    const end = Date.now() + seconds * 1000;
    let view;
    for (;;) {
      view = await this.look(step);
      if (test(view)) return view;
      if (Date.now() > end) break;
      await this.page.waitForTimeout(250);
    }
    const tail = this.log.slice(-8).join('\n  ');
    assert.fail(`${this.name}, ${step}: ${what} did not show within ${seconds} s (last screenshot: ${view.file})` +
                (tail ? `\n  the page's last log lines:\n  ${tail}` : ''));
  }

  async tap([fx, fy]) {
    const box = await this.canvasBox();
    const x = box.x + fx * box.width, y = box.y + fy * box.height;
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }
}

// The ink of the experience counter against that of the spirit stones beside
// it (300 for a new player, and nothing here spends them): a larger number
// has more digits. Ink is what is near the brightest of the two, so the
// measure holds while the tutorial dims the screen.
function experienceInk(player, view) {
  const experience = player.region(view, kExperience), stones = player.region(view, kStones);
  let top = 0;
  for (const p of experience.concat(stones)) top = Math.max(top, brightness(p));
  const isInk = (p) => brightness(p) > top * 0.6;
  return share(experience, isInk) / Math.max(share(stones, isInk), 1e-3);
}

async function firstFrameMs(page) {
  await page.waitForFunction(() => tolveTimes.firstFrame !== null, null, { timeout: 60000 });
  return page.evaluate(() => Math.round(tolveTimes.firstFrame));
}

// From the login screen to the main screen of a new game: log in with a
// name, watch the narration, tap it away. Returns when the story panel of
// the first tutorial step shows.
async function logInAndBegin(player) {
  await player.waitFor('login-screen', 20, (v) => share(player.region(v, kLoginButton), isLoginButton) > 0.5,
                       'the login screen with its button');
  const tapped = Date.now();
  await player.tap(kLoginButtonTap);
  await player.waitFor('login-dialog', 10, (v) => share(player.region(v, kNameField), isNameField) > 0.5,
                       'the log-in dialog with its name field');
  await player.tap(kNameFieldTap);
  await player.page.waitForTimeout(300);
  if (player.touch) {
    // A phone's keyboard shows for the page's focused text entry, and types
    // its words into it without key presses.
    const focused = await player.page.evaluate(() => document.activeElement?.id);
    assert.equal(focused, 'entry', 'a tap on the name field leaves the page\'s text entry without focus: a phone shows no keyboard');
    await player.page.keyboard.insertText('Wandr');
    await player.page.keyboard.press('Backspace');
    await player.page.keyboard.insertText('erer');
  } else {
    // Typed as a person types, once the field has taken the click.
    await player.page.keyboard.type('Wanderer', { delay: 40 });
  }
  const typed = await player.waitFor('name-typed', 5, (v) => share(player.region(v, kNameFieldEnd), isInk) > 0.03,
                                     'the whole name "Wanderer" typed into the field');
  assert.ok(share(player.region(typed, kNameFieldTail), isInk) < 0.005,
            `the name runs on past "Wanderer": typed twice? (${typed.file})`);
  await player.tap(kDialogLogInTap);
  await player.waitFor('game-scene', 30, (v) => share(player.region(v, { x: 0, y: 0, width: 1, height: 1 }), isNarration) > 0.85,
                       'the game scene (the opening narration)');
  measure(`${player.name}: from the tap on log in to the game scene: ${Date.now() - tapped} ms`);
  await player.waitFor('narration-tip', 40, (v) => share(player.region(v, kNarrationTip), (p) => brightness(p) > 60) > 0.02,
                       'the narration\'s "tap to begin" tip');
  await player.tap(kTapAnywhere);
  await player.waitFor('story-panel', 15, (v) => share(player.region(v, kStoryPanel), isStoryPanel) > 0.6,
                       'the main screen with the first story panel');
}

// Taps the story panel until it closes (the first tutorial step is its
// lines, each typed out and then tapped on).
async function tapThroughStory(player) {
  for (let taps = 0; taps < 24; taps++) {
    const view = await player.look('story');
    if (share(player.region(view, kStoryPanel), isStoryPanel) < 0.3) return view;
    await player.tap(kStoryPanelTap);
    await player.page.waitForTimeout(600);
  }
  return player.waitFor('story-closed', 5, (v) => share(player.region(v, kStoryPanel), isStoryPanel) < 0.3,
                        'the main screen without the story panel after two dozen taps');
}

// Taps the tap zone until the experience counter has more ink than before.
async function tapToCultivate(player, times) {
  const before = await player.look('before-taps');
  const inkBefore = experienceInk(player, before);
  for (let i = 0; i < times; i++) {
    await player.tap(kTapZoneTap);
    await player.page.waitForTimeout(150);
  }
  // The first gain brings the tutorial's next lines, which dim the counter:
  // they are tapped away before it is read.
  await player.page.waitForTimeout(1000);
  await tapThroughStory(player);
  const raised = await player.waitFor('after-taps', 5, (v) => experienceInk(player, v) > inkBefore + 0.25,
                                      'a higher experience counter after the taps');
  return raised;
}

// ---- the flows -----------------------------------------------------------------------

test('a player in a desktop browser: loading bar, login, a tap that gains experience, kept over a reload', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  // Counts the animation frames the page's scripts are called for: the game's
  // frames while its loop runs, none while it is stopped.
  await context.addInitScript(() => {
    window.tolveAnimationFrames = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
      window.tolveAnimationFrames++;
      callback(time);
    });
  });
  const page = await context.newPage();
  const player = new Player(page, 'desktop', false);
  const cdp = await context.newCDPSession(page);

  // A slow connection, so the loading bar is seen on its way.
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 40, downloadThroughput: 1.5 * 1024 * 1024, uploadThroughput: 1024 * 1024 });
  await page.goto(`${origin}/tolve.html?framelog`);
  await page.waitForFunction(() => {
    const fill = document.getElementById('fill').getBoundingClientRect().width;
    const bar = document.getElementById('bar').getBoundingClientRect().width;
    // Well inside both ends: the picture is taken a moment later, and the
    // bar's rounded ends hold fewer pixels than its width says.
    return fill > bar * 0.15 && fill < bar * 0.8;
  }, null, { timeout: 30000, polling: 50 });
  const bar = await page.locator('#bar').boundingBox();
  const loading = await player.look('loading-bar');
  const scale = loading.image.width / 540;
  const barPixels = pixelsOf(loading.image, { x: bar.x * scale, y: bar.y * scale, width: bar.width * scale, height: bar.height * scale });
  assert.ok(share(barPixels, isBarFill) > 0.05, `the loading bar shows no filled part (${loading.file})`);
  assert.ok(share(barPixels, isBarTrack) > 0.05, `the loading bar shows no part still to fill (${loading.file})`);
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await firstFrameMs(page);
  assert.equal(await page.locator('#loading').isVisible(), false, 'the loading bar is still over the game');

  await logInAndBegin(player);
  await tapThroughStory(player);
  const raised = experienceInk(player, await tapToCultivate(player, 5));

  // Written back to the browser's storage within a second of the change.
  await page.waitForTimeout(1500);
  await page.reload();
  const firstFrame = await firstFrameMs(page);
  measure(`desktop, a returning player: first frame ${firstFrame} ms after the page was asked for`);
  await player.waitFor('after-reload', 30, (v) => Math.abs(experienceInk(player, v) - raised) < 0.1,
                       'the experience counter as it was before the reload');
  const sceneMs = await page.evaluate(() => Math.round(performance.now()));
  measure(`desktop, a returning player: the game scene with its saved counter by ${sceneMs} ms (the login screen's bar takes 4.6 s at the least)`);

  // A second tab of the site leaves the save to the first and says why.
  const second = await context.newPage();
  await second.goto(`${origin}/tolve.html`);
  await second.waitForFunction(() => /already running/.test(document.getElementById('text').textContent), null,
                               { timeout: 30000 }).catch(() => {
    assert.fail('a second tab did not say that the game is already running on this save');
  });
  const secondShot = decodePng(await second.screenshot({ path: join(outDir, 'desktop-second-tab.png') }));
  assert.ok(share(pixelsOf(secondShot, { x: 0, y: 0, width: secondShot.width, height: secondShot.height }), near('#000000', 2)) > 0.9,
            'a second tab draws the game instead of only its message (desktop-second-tab.png)');
  await second.close();

  // At rest on the main screen: what the page costs while nothing is tapped.
  await page.waitForTimeout(3000);
  await cdp.send('Performance.enable');
  const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const start = await metrics();
  const framesBefore = await page.evaluate(() => window.tolveAnimationFrames);
  const seconds = 10;
  await page.waitForTimeout(seconds * 1000);
  const end = await metrics();
  const frames = (await page.evaluate(() => window.tolveAnimationFrames)) - framesBefore;
  measure(`desktop, at rest on the main screen: the page called the game's loop ${(frames / seconds).toFixed(1)} times a second`);
  const busy = (name) => ((end[name] - start[name]) / seconds) * 1000;
  measure(`desktop, at rest on the main screen: main thread busy ${busy('TaskDuration').toFixed(1)} ms a second, ` +
          `of it script ${busy('ScriptDuration').toFixed(1)} ms (Chromium's own counters over ${seconds} s)`);
  const frameLine = player.log.filter((l) => l.includes('frames:') && l.includes('run')).pop();
  if (frameLine) measure(`desktop, at rest on the main screen: ${frameLine.replace(/^\[\w+\] /, '')}`);
  await context.close();
});

test('a player on a phone: touch, a letterboxed portrait canvas, the first tutorial step', async () => {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const player = new Player(page, 'phone', true);
  await page.goto(`${origin}/tolve.html`);
  const firstFrame = await firstFrameMs(page);
  measure(`phone, a first visit: first frame ${firstFrame} ms after the page was asked for`);

  // The canvas keeps the game's 9:16 and fills the width; bars above and below.
  const box = await player.canvasBox();
  assert.ok(Math.abs(box.width - 390) < 1, `the canvas is ${box.width} px wide, not the page's 390`);
  assert.ok(Math.abs(box.width / box.height - 9 / 16) < 0.01, `the canvas is ${box.width} x ${box.height}, not 9:16`);
  assert.ok(Math.abs(box.y - (844 - box.height) / 2) < 1, 'the canvas is not in the middle of the page');
  const view = await player.look('letterbox');
  const scale = view.image.width / 390;
  const top = pixelsOf(view.image, { x: 0, y: 0, width: view.image.width, height: box.y * scale - 2 });
  const bottom = pixelsOf(view.image, { x: 0, y: (box.y + box.height) * scale + 2, width: view.image.width, height: box.y * scale - 4 });
  assert.ok(share(top, near('#000000', 2)) > 0.99 && share(bottom, near('#000000', 2)) > 0.99,
            `the bars beside the canvas are not black (${view.file})`);
  const backing = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  assert.ok(Math.abs(backing[0] - box.width * 2) <= 2, `the canvas draws ${backing[0]} px across on a 2x screen, not ${box.width * 2}`);

  await logInAndBegin(player);
  await tapThroughStory(player);
  await tapToCultivate(player, 5);
  await context.close();
});
