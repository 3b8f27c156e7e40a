// SPDX-License-Identifier: GPL-3.0-or-later
// Times the page on one log beside the native vorantis-cli: the import on
// 40M, then the pair search, each from the click to the lines in the list
// (the page), from start to exit (the command line). Prints a Markdown table.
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
const times = {pageImport: [], pageSearch: [], cliImport: [], cliSearch: []};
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
  times.cliSearch.push(timeCli(['--band', '40M', '--search', 'pairs', log]));
}
const heap = await page.metrics();
await chromium.close();
await server.close();
console.log(`${calls} calls, ${lines} lines of pairs; median of ${runs} runs, seconds`);
console.log('| | page (chromium) | vorantis-cli |');
console.log('|---|---|---|');
console.log(`| import, 40M | ${median(times.pageImport).toFixed(2)} | ${median(times.cliImport).toFixed(2)} |`);
console.log(`| pairs (the page: the search alone; the tool: import and search) | ${median(times.pageSearch).toFixed(2)} | ${median(times.cliSearch).toFixed(2)} |`);
console.log(`page's script heap: ${(heap.JSHeapUsedSize / 1e6).toFixed(1)} MB`);
