// SPDX-License-Identifier: GPL-3.0-or-later
// The system's chromium, headless, with a fresh profile and nothing that
// talks to the network by itself, and the page's commands as a person uses
// them.
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

export async function launch() {
  const profile = await mkdtemp(join(tmpdir(), 'vorantis-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`],
  });
  return {browser, profile, close: async () => {
    await browser.close();
    await rm(profile, {recursive: true, force: true});
  }};
}

// Opens the page and waits for its worker.
export async function open(browser, url) {
  const page = await browser.newPage();
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

function finished(page) {
  return page.evaluate(() => Number(document.body.dataset.finished || 0));
}

// Runs Start (a click, a file chosen) and waits until the command it began has ended.
export async function command(page, start) {
  const before = await finished(page);
  await start();
  await page.waitForFunction((n) => Number(document.body.dataset.finished || 0) > n,
    {timeout: 120000, polling: 50}, before);
}

// Ticks Band and waits for what it starts (the log read again for it); a
// band already ticked is left as it is.
export async function chooseBand(page, band) {
  const radio = `input[name=band][value="${['40M', '75M', '160M'].indexOf(band)}"]`;
  if (await page.$eval(radio, (e) => e.checked)) return;
  await command(page, () => page.click(radio));
}

export async function importFile(page, path) {
  const input = await page.$('#file');
  await command(page, () => input.uploadFile(path));
}

export async function search(page, index) {
  await command(page, () => page.click(`[data-search="${index}"]`));
}

// What a list holds, byte for byte, with its note and tool tip.
export function list(page, id) {
  return page.evaluate((id) => {
    const store = stores[id];
    const element = document.getElementById(id);
    return {
      bytes: new TextDecoder('latin1').decode(store.allBytes()),
      note: element.querySelector('.note').textContent,
      tooltip: element.title,
    };
  }, id).then((got) => ({...got, bytes: Buffer.from(got.bytes, 'latin1')}));
}
