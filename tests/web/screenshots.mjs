// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs the page with a log imported and pairs found: light and dark,
// a desktop and a phone-sized screen, and at 200% zoom.
//   node tests/web/screenshots.mjs SITE LOG OUTPUT-FOLDER
import {mkdir} from 'node:fs/promises';
import {join} from 'node:path';
import {serve} from './server.mjs';
import {chooseBand, importFile, launch, open, search} from './browser.mjs';

const [site, log, output] = process.argv.slice(2);
await mkdir(output, {recursive: true});
const server = await serve(site);
const chromium = await launch();
const views = [
  {name: 'light', width: 1000, height: 760, scale: 1, scheme: 'light'},
  {name: 'dark', width: 1000, height: 760, scale: 1, scheme: 'dark'},
  {name: 'phone', width: 390, height: 844, scale: 2, scheme: 'light'},
  {name: 'zoom-200', width: 1280, height: 800, scale: 2, scheme: 'light', zoom: true},
];
for (const view of views) {
  const page = await open(chromium.browser, server.url);
  // A page zoomed to 200% lays out as a window half as wide at twice the scale.
  const width = view.zoom ? view.width / 2 : view.width;
  const height = view.zoom ? view.height / 2 : view.height;
  await page.setViewport({width, height, deviceScaleFactor: view.scale});
  await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: view.scheme}]);
  await chooseBand(page, '40M');
  await importFile(page, log);
  await search(page, 0);
  await page.focus('#results');
  await page.keyboard.press('ArrowDown');
  await page.screenshot({path: join(output, `${view.name}.png`), fullPage: true});
  await page.close();
}
await chromium.close();
await server.close();
