// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions in the page, not single steps: seeded random sequences of band
// choices, imports (sample logs, a generated log, a gzipped log, a file that
// is no ADIF log, an import before any band), cancels of imports and
// searches, and the six searches. After every step both lists are read as
// their user reads them, through Save As (which also checks the name it
// suggests), and they, the caption, the notes, the tool tips and the
// royal-flush notes are compared with what vorantis-cli gives. A failing
// sequence names its seed; VORANTIS_SESSION_SEEDS=7,8 plays others.
//   VORANTIS_SITE, VORANTIS_CLI, VORANTIS_SAMPLES_DIR as for web.test.mjs
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, mkdtemp, readFile, readdir, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {gzipSync} from 'node:zlib';
import {join, resolve} from 'node:path';
import {serve} from './server.mjs';
import {chooseBand, command, launch, open} from './browser.mjs';
import {importNote, importToolTip, kBands, kSearches, parseStats, runCli, saveName, searchNote}
  from './oracle.mjs';

const root = resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../..');
const site = resolve(process.env.VORANTIS_SITE || join(root, 'build-web/site'));
const cli = resolve(process.env.VORANTIS_CLI || join(root, 'build/src/cli/vorantis-cli'));
const samples = resolve(process.env.VORANTIS_SAMPLES_DIR || join(root, '../shared/adif-samples'));
const seeds = (process.env.VORANTIS_SESSION_SEEDS || '1,2,3,4,5,6').split(',').map(Number);
const kSteps = 12;
const kSampleLogs = ['farmergreg-adif__qrz.adi', 'farmergreg-adif__Log4OM.adi',
  'urbancamo-adif-processor__2018-10-09-RSGB-Autumn-SSB-Series-Contest-The-Struggle-IO84MK.adi'];

// A small generator of the same numbers for the same seed (mulberry32).
function random(seed) {
  let a = seed >>> 0;
  return (n) => {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return Math.floor((((t ^ (t >>> 14)) >>> 0) / 4294967296) * n);
  };
}

// A log long enough for a Cancel to find its import running: 300,000
// contacts of 40,000 calls on the three bands, some in other modes.
function generatedLog() {
  const next = random(99);
  const letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  const calls = Array.from({length: 40000}, () => `${letters[next(26)]}${letters[next(26)]}${next(10)}` +
    `${letters[next(26)]}${letters[next(26)]}${letters[next(26)]}`);
  const bands = ['40M', '80M', '160M', '20M'];
  const modes = ['SSB', 'USB', 'LSB', 'FT8'];
  const lines = ['generated log\n<EOH>\n'];
  for (let i = 0; i < 300000; ++i) {
    const call = calls[next(calls.length)];
    const band = bands[next(4)];
    const mode = modes[next(4)];
    lines.push(`<CALL:${call.length}>${call} <BAND:${band.length}>${band} <MODE:${mode.length}>${mode} <EOR>\n`);
  }
  return lines.join('');
}

let server;
let chromium;
let scratch;
let logs = [];

before(async () => {
  scratch = await mkdtemp(join(tmpdir(), 'vorantis-session-'));
  const present = new Set(await readdir(samples).catch(() => []));
  logs = kSampleLogs.filter((name) => present.has(name))
    .map((name) => ({name, path: join(samples, name)}));
  if (logs.length) {
    const packed = join(scratch, `${logs[0].name}.gz`);
    await writeFile(packed, gzipSync(await readFile(logs[0].path)));
    logs.push({name: `${logs[0].name}.gz`, path: packed});
  }
  const generated = join(scratch, 'generated.adi');
  await writeFile(generated, generatedLog());
  logs.push({name: 'generated.adi', path: generated});
  // A search long enough for a Cancel to stop it: royal flushes among calls
  // that share their full calls, 2.25 million lines.
  const royal = join(scratch, 'royal.adi');
  const calls = [];
  for (let i = 0; i < 1500; ++i) calls.push(`Q7XAB${i}`, `Q7XAC${i}`);
  await writeFile(royal, calls.map((call) =>
    `<call:${call.length}>${call}<band:3>40M<mode:3>SSB<eor>\n`).join(''));
  logs.push({name: 'royal.adi', path: royal}, {name: 'royal.adi', path: royal});
  const prose = join(scratch, 'notes.adi');
  await writeFile(prose, 'These are my notes about the contest, not a log.\n');
  logs.push({name: 'notes.adi', path: prose, notAdif: true});
  server = await serve(site);
  chromium = await launch();
});

after(async () => {
  await chromium?.close();
  await server?.close();
  await rm(scratch, {recursive: true, force: true});
});

// ---- What the page shows, read as its user reads it.

// The name of the next download the browser completes: null if it failed,
// undefined if none began within Ms.
function nextDownload(session, ms) {
  return new Promise((resolve) => {
    let name = null;
    const begin = (event) => (name = event.suggestedFilename);
    const progress = (event) => event.state !== 'inProgress' && end(event.state === 'completed' ? name : null);
    const timer = setTimeout(() => end(name === null ? undefined : null), ms);
    function end(value) {
      clearTimeout(timer);
      session.off('Browser.downloadWillBegin', begin);
      session.off('Browser.downloadProgress', progress);
      resolve(value);
    }
    session.on('Browser.downloadWillBegin', begin);
    session.on('Browser.downloadProgress', progress);
  });
}

// The list's lines as Save As writes them, under the name it suggests.
async function saved(page, list, name, where = '') {
  // Headless chromium now and then loses a click that comes right after
  // its file chooser closed: click again when no download began.
  let got;
  for (let attempt = 0; attempt < 3 && got === undefined; ++attempt) {
    const download = nextDownload(page.downloadSession, 1000);
    await page.click(`[data-save="${list}"]`);
    got = await download;
  }
  assert.equal(got, name, `${where}: the name Save As of ${list} suggests`);
  const path = join(page.downloads, name);
  const bytes = await readFile(path);
  await rm(path);
  return bytes;
}

function shown(page) {
  return page.evaluate(() => {
    const note = (id) => {
      const element = document.getElementById(id);
      const text = element.querySelector('.note');
      return {note: text.hidden ? '' : text.textContent, tooltip: element.title};
    };
    return {caption: document.querySelector('#search-caption').textContent,
      input: note('input-list'), results: note('results'), memo: document.querySelector('#memo').value};
  });
}

// The text of the error box the step left, closed; '' for none.
async function message(page) {
  const open = await page.$('#error[open]');
  if (!open) return '';
  const text = await page.$eval('#error-text', (e) => e.textContent);
  await page.click('#error button');
  await page.waitForSelector('#error:not([open])');
  return text;
}

// ---- The steps, as their user takes them.

// Presses Cancel as soon as the command that Before commands ended before
// has begun (its dialog may not show yet), unless it has ended already.
async function pressCancelAtOnce(page, before) {
  await page.waitForFunction((n) => document.body.classList.contains('busy') ||
    Number(document.body.dataset.finished) > n, {polling: 5}, before);
  await page.evaluate(() => document.querySelector('#cancel').click());
}

const finishedCount = (page) => page.evaluate(() => Number(document.body.dataset.finished || 0));

async function importLog(page, log, cancel) {
  const chooser = page.waitForFileChooser({timeout: 3000}).catch(() => null);
  await command(page, () => page.click('#import'));
  const picker = await chooser;
  if (!picker) return;
  const before = await finishedCount(page);
  await command(page, async () => {
    await picker.accept([log.path]);
    if (cancel) await pressCancelAtOnce(page, before);
  });
}

async function runSearch(page, index, cancel) {
  const before = await finishedCount(page);
  await command(page, async () => {
    await page.click(`[data-search="${index}"]`);
    if (cancel) await pressCancelAtOnce(page, before);
  });
}

// ---- The session as vorantis-cli tells it.

class Expected {
  constructor(memo) {
    this.band = -1;
    this.log = null;       // the last import that ran
    this.logBand = '';
    this.loaded = false;
    this.input = Buffer.alloc(0);
    this.inputNote = {note: '', tooltip: ''};
    this.memo = memo;
    this.forgetResults();
  }

  forgetResults() {
    this.search = null;
    this.results = Buffer.alloc(0);
    this.resultsNote = {note: '', tooltip: ''};
  }

  read(log) {
    this.forgetResults();
    this.log = log;
    this.logBand = kBands[this.band];
    this.input = Buffer.alloc(0);
    if (log.notAdif) {
      this.loaded = false;
      this.inputNote = {note: `"${log.name}" is not an ADIF log`, tooltip: ''};
      return this.inputNote.note;
    }
    const {out, err} = runCli(cli, ['--band', this.logBand, '--stats', log.path]);
    const stats = parseStats(err);
    this.loaded = true;
    this.input = out;
    this.inputNote = {note: importNote(log.name, this.logBand, stats),
      tooltip: importToolTip(log.name, this.logBand, stats)};
    return '';
  }

  cancelledImport(log) {
    this.forgetResults();
    this.log = log;
    this.logBand = kBands[this.band];
    this.loaded = false;
    this.input = Buffer.alloc(0);
    this.inputNote = {note: `Import of ${log.name} cancelled`, tooltip: ''};
  }

  searched(index, keptIfCancelled) {
    const search = kSearches[index];
    this.search = index;
    if (!this.loaded) {
      this.results = Buffer.alloc(0);
      this.resultsNote = {note: 'Import a log first, then search its calls', tooltip: ''};
      return;
    }
    const {out, err} = runCli(cli, ['--band', this.logBand, '--search', search.name, this.log.path]);
    const calls = this.input.toString('latin1').split('\n').length - 1;
    if (keptIfCancelled) {
      const kept = keptIfCancelled;
      assert.deepEqual(kept, out.subarray(0, kept.length), 'the lines a cancel kept begin the whole answer');
      if (search.groups && kept.length) assert.ok(kept.toString('latin1').endsWith('------\n'),
        'a cancel keeps complete groups');
      this.results = kept;
      this.resultsNote = searchNote(search, calls, kept, true);
      return;
    }
    this.results = out;
    this.resultsNote = searchNote(search, calls, out);
    if (err) this.memo += (this.memo ? '\n' : '') + err.replace(/\n$/, '');
  }

  caption() {
    return this.search === null ? 'Search Results' : kSearches[this.search].caption;
  }

  saveNames() {
    const what = this.search === null ? 'results' : this.caption().replace('Results for ', '');
    // Before any log, the list's name alone, as it is.
    if (!this.log) return {input: 'calls.txt', results: `${what}.txt`};
    return {input: saveName(this.log.name, this.logBand, ''),
      results: saveName(this.log.name, this.logBand, what)};
  }
}

// One step of the sequence, chosen by Next; returns what it did and the
// message the page should have shown.
async function playStep(page, expected, next) {
  const kind = next(10);
  if (kind < 2) {
    const band = next(3);
    const changed = band !== expected.band;
    await chooseBand(page, kBands[band]);
    expected.band = band;
    let said = '';
    if (changed && expected.loaded) said = expected.read(expected.log);
    return {step: `band ${kBands[band]}`, said};
  }
  if (kind < 5) {
    const log = logs[next(logs.length)];
    const cancel = next(4) === 0 && !log.notAdif;
    await importLog(page, log, cancel);
    if (expected.band < 0) return {step: `import ${log.name} without a band`, said: 'No band selected'};
    const step = `${cancel ? 'cancelled ' : ''}import ${log.name}`;
    const now = await shown(page);
    if (cancel && now.input.note === `Import of ${log.name} cancelled`) {
      expected.cancelledImport(log);
      return {step: `${step} (stopped)`, said: ''};
    }
    return {step, said: expected.read(log)};
  }
  // A cancel is tried on royal flushes, the longest search, half the time.
  const cancel = next(4) === 0;
  const index = cancel && next(2) ? 5 : next(6);
  await runSearch(page, index, cancel);
  const step = `${cancel ? 'cancelled ' : ''}search ${kSearches[index].name}`;
  const now = await shown(page);
  if (cancel && now.results.tooltip.endsWith('(cancelled)')) {
    expected.search = index;
    const kept = await saved(page, 'results', expected.saveNames().results);
    const before = expected.memo;
    expected.searched(index, kept);
    // Notes of the royal flushes found before the cancel, if any, follow the earlier ones.
    assert.ok(now.memo.startsWith(before), 'Memo1 keeps its earlier lines');
    expected.memo = now.memo;
    return {step: `${step} (stopped)`, said: ''};
  }
  expected.searched(index);
  return {step, said: ''};
}

describe('sessions in the page match vorantis-cli after every step', () => {
  for (const seed of seeds) {
    test(`session of seed ${seed}`, async (t) => {
      const page = await open(chromium.browser, server.url);
      t.after(() => page.close());
      page.downloads = join(scratch, `downloads-${seed}`);
      await mkdir(page.downloads, {recursive: true});
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior',
        {behavior: 'allow', downloadPath: page.downloads, eventsEnabled: true});
      page.downloadSession = session;
      const expected = new Expected((await shown(page)).memo);
      const next = random(seed);
      const done = [];
      for (let i = 0; i < kSteps; ++i) {
        const {step, said} = await playStep(page, expected, next);
        done.push(step);
        const where = `seed ${seed}, after ${done.join(' / ')}`;
        assert.equal(await message(page), said, `${where}: the message`);
        const now = await shown(page);
        assert.equal(now.caption, expected.caption(), `${where}: the caption`);
        assert.deepEqual(now.input, expected.inputNote, `${where}: the input list's note and tool tip`);
        assert.deepEqual(now.results, expected.resultsNote, `${where}: the results' note and tool tip`);
        assert.equal(now.memo, expected.memo, `${where}: the royal-flush notes`);
        const names = expected.saveNames();
        assert.deepEqual(await saved(page, 'input-list', names.input, where),
          expected.input, `${where}: the input list`);
        assert.deepEqual(await saved(page, 'results', names.results, where),
          expected.results, `${where}: the results`);
      }
    });
  }
});
