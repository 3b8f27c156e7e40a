// SPDX-License-Identifier: GPL-3.0-or-later
// Times the page on one log beside the native vorantis-cli: the import on
// 40M, then the pair search, each from the click to the lines in the list
// (the page), from start to exit (the command line). The page shows a bar,
// for which the import counts the lines first: so does vorantis-cli with
// --progress. Prints a Markdown table.
//   node tests/web/measure.mjs SITE CLI LOG [RUNS]
import {execFileSync} from 'node:child_process';
import {serve} from './server.mjs';
import {chooseBand, importFile, launch, open, search} from './browser.mjs';

const [site, cli, log, runsText] = process.argv.slice(2);
const runs = Number(runsText || 3);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const seconds = (start) => (performance.now() - start) / 1000;

function timeCli(args) {
  const start = performance.now();
  execFileSync(cli, args, {stdio: ['ignore', 'ignore', 'ignore']});
  return seconds(start);
}

const server = await serve(site);
const chromium = await launch();
const page = await open(chromium.browser, server.url);
const times = {pageImport: [], pageSearch: [], cliImport: [], cliBar: [], cliSearch: []};
let calls = 0;
let lines = 0;
for (let run = 0; run < runs; ++run) {
  await chooseBand(page, '40M');
  let start = performance.now();
  await importFile(page, log);
  times.pageImport.push(seconds(start));
  start = performance.now();
  await search(page, 0);
  times.pageSearch.push(seconds(start));
  [calls, lines] = await page.evaluate(() => [inputLines.count, resultLines.count]);
  times.cliImport.push(timeCli(['--band', '40M', log]));
  times.cliBar.push(timeCli(['--band', '40M', '--progress', log]));
  times.cliSearch.push(timeCli(['--band', '40M', '--search', 'pairs', log]));
}
const heap = await page.metrics();
const [core] = page.workers();
const wasm = core ? await core.evaluate(() => HEAPU8.length) : 0;
await chromium.close();
await server.close();
console.log(`${calls} calls, ${lines} lines of pairs; median of ${runs} runs, seconds`);
const m = (key) => median(times[key]).toFixed(2);
console.log('| | page (chromium) | vorantis-cli --progress | vorantis-cli |');
console.log('|---|---|---|---|');
console.log(`| import, 40M | ${m('pageImport')} | ${m('cliBar')} | ${m('cliImport')} |`);
console.log(`| pairs | ${m('pageSearch')} (search alone) | | ${m('cliSearch')} (import and search) |`);
console.log(`page's script heap ${(heap.JSHeapUsedSize / 1e6).toFixed(1)} MB, ` +
  `the worker's WebAssembly memory ${(wasm / 1e6).toFixed(0)} MB`);
