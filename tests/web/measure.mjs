// SPDX-License-Identifier: GPL-3.0-or-later
// Times the page beside the native vorantis-cli and cat on the same logs,
// in one run, interleaved (every command on every log once, then again), so
// that a busy machine slows all alike. bench/measure-page builds what it
// needs and calls this.
//   node tests/web/measure.mjs SITE CLI RUNS LOG...
// The page's import runs from the File handed to the page (the file input's
// change) to the input list drawn; a search from its button's click to its
// list drawn. Each is timed twice: to the list laid out in the document
// (the command ended and its layout forced), and to the next frame the
// browser draws after that, which adds the wait for the display (up to a
// frame, 16.7 ms at 60 Hz) that no work of the page shortens. vorantis-cli's
// times are wall times of the whole process, each the best of three runs in
// a row; a search's is its run less the import's (median less median). The
// page's worker works out what the searches take from the index between its
// requests, as it does for an operator, so a search clicked after another
// command (here: after vorantis-cli's runs) finds that done. Prints Markdown tables: min and median
// seconds and the page's ratios to the CLI, then the tab's memory.
import {execFileSync} from 'node:child_process';
import {readFileSync, readdirSync} from 'node:fs';
import {basename} from 'node:path';
import {serve} from './server.mjs';
import {chooseBand, launch, open} from './browser.mjs';

const [site, cli, runsText, ...logs] = process.argv.slice(2);
const runs = Number(runsText);
const kSearches = ['pairs', 'three-of-a-kind', 'straights', 'flushes', 'straight-flushes',
  'royal-flushes'];
const sorted = (values) => [...values].sort((a, b) => a - b);
const min = (values) => sorted(values)[0];
const median = (values) => {
  const s = sorted(values);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

function wall(program, args) {
  const start = performance.now();
  execFileSync(program, args, {stdio: ['ignore', 'ignore', 'ignore'], maxBuffer: 1 << 30});
  return (performance.now() - start) / 1000;
}

// vorantis-cli's best of kCliTries runs in a row: a search's own time is the
// difference of two process times of some 0.15 s, which a single run of
// each on a shared machine buries in its noise.
const kCliTries = 3;
function cliWall(args) {
  let best = Infinity;
  for (let t = 0; t < kCliTries; ++t) best = Math.min(best, wall(cli, args));
  return best;
}

// Runs Start in the page and resolves to the seconds until the command it
// began has ended with its lists laid out ({drawn}) and until the next frame
// is drawn after that ({frame}); timed in the page, by its clock.
function timeInPage(page, start) {
  return page.evaluate((start) => new Promise((resolve) => {
    const before = Number(document.body.dataset.finished || 0);
    let began = performance.now();
    const observer = new MutationObserver(() => {
      if (Number(document.body.dataset.finished || 0) === before) return;
      observer.disconnect();
      document.body.getBoundingClientRect();  // the layout, done now
      const drawn = (performance.now() - began) / 1000;
      requestAnimationFrame(() => setTimeout(() =>
        resolve({drawn, frame: (performance.now() - began) / 1000})));
    });
    observer.observe(document.body, {attributes: true, attributeFilter: ['data-finished']});
    if (start === 'import') {
      // The moment the browser hands the chosen File to the page.
      document.querySelector('#file').addEventListener('change', () => (began = performance.now()),
        {once: true, capture: true});
    } else {
      began = performance.now();
      document.querySelector(`[data-search="${start}"]`).click();
    }
  }), start);
}

async function pageImport(page, log) {
  const input = await page.$('#file');
  const timing = timeInPage(page, 'import');
  await input.uploadFile(log);
  return timing;
}

// The peak resident memory of the renderer processes of this run's chromium
// (the tab and its worker live in one), in MB; another browser's on the
// machine, with a profile of its own, is not counted.
function rendererPeakMB(profile) {
  let peak = 0;
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!command.includes('--type=renderer') || !command.includes(`--user-data-dir=${profile}`)) continue;
      const hwm = /VmHWM:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'));
      if (hwm) peak = Math.max(peak, Number(hwm[1]) / 1024);
    } catch {
      // a process that ended meanwhile
    }
  }
  return peak;
}

const server = await serve(site);
const chromium = await launch();
const page = await open(chromium.browser, server.url);
await chooseBand(page, '40M');
const times = new Map();
const record = (key, seconds) => times.set(key, [...(times.get(key) || []), seconds]);
const recordPage = (key, {drawn, frame}) => {
  record(`${key} drawn`, drawn);
  record(`${key} frame`, frame);
};
const shapes = new Map();
for (let run = 0; run < runs; ++run) {
  for (const log of logs) {
    record(`${log} cat`, wall('cat', [log]));
    record(`${log} cli`, cliWall(['--band', '40M', log]));
    recordPage(`${log} page`, await pageImport(page, log));
    shapes.set(log, await page.evaluate(() => inputLines.count));
    for (const [index, search] of kSearches.entries()) {
      record(`${log} cli ${search}`, cliWall(['--band', '40M', '--search', search, log]));
      recordPage(`${log} page ${search}`, await timeInPage(page, index));
      if (run === 0) record(`${log} lines ${search}`, await page.evaluate(() => resultLines.count));
    }
  }
}
const [core] = page.workers();
const wasmMB = core ? (await core.evaluate(() => HEAPU8.length)) / 1e6 : 0;
const heapMB = (await page.metrics()).JSHeapUsedSize / 1e6;
const peakMB = rendererPeakMB(chromium.profile);
await chromium.close();
await server.close();

// Seconds to the millisecond; a search's to a tenth of one.
const f = (seconds) => seconds.toFixed(3);
const fine = (seconds) => seconds.toFixed(4);
console.log(`${runs} interleaved runs; wall seconds, min / median. The page: to its list drawn ` +
  '(laid out in the document), and to the next frame after that; ratios = page / vorantis-cli ' +
  '(medians).');
for (const log of logs) {
  const mb = readFileSync(log).length / 1e6;
  console.log(`\n### ${basename(log)}: ${mb.toFixed(1)} MB, ${shapes.get(log)} distinct 40M SSB calls\n`);
  console.log('| Step | cat | vorantis-cli | page, drawn | page, frame | drawn / cli | frame / cli |');
  console.log('|---|---:|---:|---:|---:|---:|---:|');
  const both = (key) => [times.get(`${key} drawn`), times.get(`${key} frame`)];
  const pageColumns = (cli, [drawn, frame], f) =>
    `${f(min(drawn))} / ${f(median(drawn))} | ${f(min(frame))} / ${f(median(frame))} | ` +
    `${(median(drawn) / median(cli)).toFixed(2)} | ${(median(frame) / median(cli)).toFixed(2)} |`;
  const c = times.get(`${log} cat`);
  const i = times.get(`${log} cli`);
  console.log(`| import, 40M | ${f(min(c))} / ${f(median(c))} | ${f(min(i))} / ${f(median(i))} | ` +
    pageColumns(i, both(`${log} page`), f));
  for (const search of kSearches) {
    // The CLI's search alone: its run less the import, never below a
    // millisecond (below that, the difference is the machine's noise).
    const s = times.get(`${log} cli ${search}`).map((t) => Math.max(0.001, t - median(i)));
    const lines = times.get(`${log} lines ${search}`)[0];
    console.log(`| ${search} (${lines} lines) | | ${fine(min(s))} / ${fine(median(s))} | ` +
      pageColumns(s, both(`${log} page ${search}`), fine));
  }
}
console.log(`\nThe tab's memory at the end: the worker's WebAssembly memory ${wasmMB.toFixed(0)} MB, ` +
  `the page's script heap ${heapMB.toFixed(1)} MB; the renderer's peak resident memory ` +
  `${peakMB.toFixed(0)} MB.`);
