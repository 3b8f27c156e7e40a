// SPDX-License-Identifier: GPL-3.0-or-later
// The page built by make web, in headless chromium from a local server: the
// same lines, notes and royal-flush notes as vorantis-cli on every sample
// log, band and search; a drop; a gzipped log; Cancel during a long import
// and during a search; Save As; the keyboard alone; a list of millions of
// lines; installable, no request after load, offline after the first visit.
//   VORANTIS_SITE       the built site (build-web/site)
//   VORANTIS_CLI        the native vorantis-cli to compare with
//   VORANTIS_SAMPLES_DIR  the folder of real ADIF logs
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtemp, readFile, readdir, rm, writeFile, open as openFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {gzipSync} from 'node:zlib';
import {join, resolve} from 'node:path';
import {serve} from './server.mjs';
import {chooseBand, command, importFile, launch, list, open, search} from './browser.mjs';
import {importNote, parseStats} from './oracle.mjs';

const root = resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../..');
const site = resolve(process.env.VORANTIS_SITE || join(root, 'build-web/site'));
const cli = resolve(process.env.VORANTIS_CLI || join(root, 'build/src/cli/vorantis-cli'));
const samples = resolve(process.env.VORANTIS_SAMPLES_DIR || join(root, '../shared/adif-samples'));
const kBands = ['40M', '75M', '160M'];
const kSearches = ['pairs', 'three-of-a-kind', 'straights', 'flushes', 'straight-flushes',
  'royal-flushes'];

// What vorantis-cli prints on standard output; its standard error is left in errFile.
let errFile = '';
// vorantis-cli's standard error without the program's name before each line.
async function cliNotes() {
  return (await readFile(errFile, 'utf8')).replace(/^vorantis-cli: /gm, '');
}
function cliOutput(args) {
  return execFileSync('sh', ['-c', '"$0" "$@" 2>"$ERRFILE"', cli, ...args],
    {maxBuffer: 1 << 30, env: {...process.env, ERRFILE: errFile}});
}

let server;
let chromium;
let page;
let scratch;

before(async () => {
  scratch = await mkdtemp(join(tmpdir(), 'vorantis-web-'));
  errFile = join(scratch, 'stderr');
  server = await serve(site);
  chromium = await launch();
  page = await open(chromium.browser, server.url);
  // Anything the page asks of another host is a fault.
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(server.url) && !url.startsWith('blob:') && !url.startsWith('data:'))
      foreign.push(url);
  });
});
const foreign = [];

after(async () => {
  await chromium?.close();
  await server?.close();
  await rm(scratch, {recursive: true, force: true});
});

describe('the page gives the lines of vorantis-cli', async () => {
  const logs = (await readdir(samples).catch(() => []))
    .filter((name) => /\.adif?$/i.test(name)).sort();

  test('the sample logs are there', {skip: logs.length === 0 && `no logs in ${samples}`}, () => {
    assert.ok(logs.length > 0);
  });

  for (const log of logs) {
    test(`sample log ${log}: each band, the list and each search`, async () => {
      const path = join(samples, log);
      for (const band of kBands) {
        await chooseBand(page, band);
        await importFile(page, path);
        const calls = await list(page, 'input-list');
        assert.deepEqual(calls.bytes, cliOutput(['--band', band, '--stats', path]),
          `${band}: the input list`);
        const stats = await cliNotes();
        assert.equal(calls.note, importNote(log, band, parseStats(stats)), `${band}: the list's note`);
        for (const [index, name] of kSearches.entries()) {
          await search(page, index);
          const found = await list(page, 'results');
          assert.deepEqual(found.bytes, cliOutput(['--band', band, '--search', name, path]),
            `${band} ${name}`);
          const notes = await cliNotes();
          if (notes) {
            const memo = await page.$eval('#memo', (memo) => memo.value);
            assert.ok(memo.endsWith(notes.replace(/\n$/, '')), `${band} ${name}: the notes`);
          }
        }
      }
    });
  }
});

describe('commands', () => {
  test('the title, the heading and the app manifest name the version of vorantis-cli', async () => {
    const version = execFileSync(cli, ['--version']).toString().split('\n')[0].replace('vorantis-cli ', '');
    const name = `Vorantis ${version} by Belquor`;
    assert.equal(await page.title(), name);
    assert.equal((await page.$eval('h1', (h) => h.textContent)).trim(), name);
    assert.equal(JSON.parse(await readFile(join(site, 'manifest.webmanifest'), 'utf8')).name, name);
  });

  test('a search before any import lists nothing under its caption', async (t) => {
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    await search(fresh, 0);
    const found = await list(fresh, 'results');
    assert.equal(found.bytes.length, 0);
    assert.equal(found.note, 'Import a log first, then search its calls');
    assert.equal(await fresh.$eval('#search-caption', (e) => e.textContent), 'Results for Pairs');
    assert.equal(await fresh.$eval('#results', (e) => e.getAttribute('aria-labelledby')),
      'search-caption');
  });

  test('Import ADIF without a band says "No band selected"', async (t) => {
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    await fresh.click('#import');
    await fresh.waitForSelector('#error[open]');
    assert.equal(await fresh.$eval('#error-text', (e) => e.textContent), 'No band selected');
    await fresh.keyboard.press('Enter');
    await fresh.waitForSelector('#error:not([open])');
  });

  test('a log dropped on the page is imported', async () => {
    const log = 'drop-test.ADIF';
    const text = '<call:5>q7xyz<band:3>40m<mode:3>ssb<eor>\n<call:5>Q5XYZ<band:3>40M<mode:3>USB<eor>\n';
    await chooseBand(page, '40M');
    await command(page, () => page.evaluate((name, text) => {
      const data = new DataTransfer();
      data.items.add(new File([text], name));
      for (const type of ['dragenter', 'dragover', 'drop'])
        document.querySelector('#results').dispatchEvent(
          new DragEvent(type, {dataTransfer: data, bubbles: true, cancelable: true}));
    }, log, text));
    assert.equal((await list(page, 'input-list')).bytes.toString(), 'q7xyz\nQ5XYZ\n');
  });

  test('a gzipped log gives the lines of the plain log', async () => {
    const plain = join(scratch, 'gzip-test.adi');
    await writeFile(plain, '<call:5>q7xyz<band:3>40m<mode:3>ssb<eor>\n<call:5>Q5XYZ<band:3>40M<mode:3>USB<eor>\n' +
      '<call:6>Q7ABC/P<band:3>80M<mode:3>LSB<eor>\n'.repeat(3000));
    const packed = `${plain}.gz`;
    await writeFile(packed, gzipSync(await readFile(plain)));
    for (const band of ['40M', '75M']) {
      await chooseBand(page, band);
      await importFile(page, packed);
      assert.deepEqual((await list(page, 'input-list')).bytes, cliOutput(['--band', band, plain]), band);
    }
  });

  test('a search after the log is read again for another band lists the calls of that band', async () => {
    const log = join(scratch, 'two-bands.adi');
    const on40 = ['Q4ABC', 'Q4ABD', 'Q6ZZ']
      .map((call) => `<call:${call.length}>${call}<band:3>40M<mode:3>SSB<eor>\n`).join('');
    await writeFile(log, on40 + kHandsLog);
    await chooseBand(page, '40M');
    await importFile(page, log);
    await search(page, 0);
    await chooseBand(page, '75M');
    await search(page, 0);
    const pairs = cliOutput(['--band', '75M', '--search', 'pairs', log]);
    assert.ok(pairs.length > 0);
    assert.deepEqual((await list(page, 'results')).bytes, pairs);
  });

  test('a gzip log of several members, with bytes after its last or cut short reads as in vorantis-cli', async () => {
    const member = (text) => gzipSync(Buffer.from(text));
    const first = member('<call:5>q7xyz<band:3>40m<mode:3>ssb<eor>\n');
    const second = member('<call:5>Q5ABC<band:3>40m<mode:3>ssb<eor>\n');
    for (const [name, bytes] of [
      ['two-members.adi.gz', Buffer.concat([first, second])],
      ['text-after.adi.gz', Buffer.concat([first, Buffer.from('not gzip at all')])],
      ['zeros-after.adi.gz', Buffer.concat([first, Buffer.alloc(16)])],
      ['cut-short.adi.gz', Buffer.concat([first, second.subarray(0, second.length - 12)])],
    ]) {
      const path = join(scratch, name);
      await writeFile(path, bytes);
      await chooseBand(page, '40M');
      await importFile(page, path);
      let lines = '';
      try {
        lines = cliOutput(['--band', '40M', path]).toString();
      } catch {
        // refused: its reason is on standard error
      }
      const why = (await cliNotes()).match(/^cannot read "[^"]*": (.*)$/m);
      assert.equal(await errorText(page), why ? `Cannot read "${name}": ${why[1]}` : '', name);
      assert.equal((await list(page, 'input-list')).bytes.toString(), lines, name);
    }
  });

  test('Save As downloads the lines of vorantis-cli as log-BAND[-SEARCH].txt', async () => {
    const downloads = join(scratch, 'downloads');
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    const path = join(samples, 'farmergreg-adif__qrz.adi');
    const sample = (await readdir(samples).catch(() => [])).length ? path : null;
    if (!sample) return;
    await chooseBand(page, '40M');
    await importFile(page, sample);
    await search(page, 0);
    const saved = async (button, name) => {
      await page.click(button);
      const file = join(downloads, name);
      for (let i = 0; i < 100; ++i) {
        const got = await readFile(file).catch(() => null);
        if (got) return got;
        await new Promise((r) => setTimeout(r, 100));
      }
      assert.fail(`${name} was not downloaded`);
    };
    assert.deepEqual(await saved('[data-save="input-list"]', 'farmergreg-adif__qrz-40M.txt'),
      cliOutput(['--band', '40M', sample]));
    assert.deepEqual(await saved('[data-save="results"]', 'farmergreg-adif__qrz-40M-Pairs.txt'),
      cliOutput(['--band', '40M', '--search', 'pairs', sample]));
  });

  test('Cancel during a long import leaves the list empty, and the next import works', async () => {
    // A log of seven and a half million contacts (375 MB): long enough for
    // the progress dialog, which opens only after 0.3 s, on a fast machine.
    const big = join(scratch, 'long-log.adi');
    const record = (i) => `<call:6>Q${i % 10}${String.fromCharCode(65 + (i % 26))}${String.fromCharCode(65 + ((i >> 5) % 26))}${String.fromCharCode(65 + ((i >> 10) % 26))}X<band:3>40M<mode:3>SSB<eor>\n`;
    const file = await openFile(big, 'w');
    for (let block = 0; block < 300; ++block) {
      const lines = [];
      for (let i = 0; i < 25000; ++i) lines.push(record(block * 25000 + i));
      await file.write(lines.join(''));
    }
    await file.close();
    await chooseBand(page, '40M');
    const input = await page.$('#file');
    await command(page, async () => {
      await input.uploadFile(big);
      await page.waitForFunction(() => {
        const bar = document.querySelector('#progress-bar');
        return document.querySelector('#progress').open && bar.value > 0 &&
          !document.querySelector('#cancel').hidden;
      }, {timeout: 60000});
      await page.keyboard.press('Escape');
    });
    const cancelled = await list(page, 'input-list');
    assert.equal(cancelled.bytes.length, 0);
    assert.equal(cancelled.note, 'Import of long-log.adi cancelled');
    await rm(big);
    const small = join(scratch, 'small.adi');
    await writeFile(small, '<call:5>Q7XYZ<band:3>40M<mode:3>SSB<eor>');
    await importFile(page, small);
    assert.equal((await list(page, 'input-list')).bytes.toString(), 'Q7XYZ\n');
  });
});

// Drops Files ({name, text}) on the page as a person drops them from a file
// manager, and waits for the command they start.
async function drop(page, files) {
  await command(page, () => page.evaluate((files) => {
    const data = new DataTransfer();
    for (const {name, text} of files) data.items.add(new File([text], name));
    for (const type of ['dragenter', 'dragover', 'drop'])
      document.querySelector('#results').dispatchEvent(
        new DragEvent(type, {dataTransfer: data, bubbles: true, cancelable: true}));
  }, files));
}

async function errorText(page) {
  if (!(await page.$('#error[open]'))) return '';
  const text = await page.$eval('#error-text', (e) => e.textContent);
  await page.click('#error button');
  return text;
}

describe('as the window does', () => {
  const record = '<call:5>Q7XYZ<band:3>40M<mode:3>SSB<eor>\n';

  test('a drop that cannot be taken says why and leaves the lists', async (t) => {
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    await chooseBand(fresh, '40M');
    await drop(fresh, [{name: 'kept.adi', text: record}]);
    for (const [files, why] of [
      [[{name: 'a.adi', text: record}, {name: 'b.adi', text: record}],
        'Drop one log at a time: 2 files were dropped'],
      [[{name: 'log.txt', text: record}], '"log.txt" is not named as an ADIF log: .adi or .adif, also with .gz'],
    ]) {
      await drop(fresh, files);
      assert.equal(await errorText(fresh), why);
      assert.equal((await list(fresh, 'input-list')).bytes.toString(), 'Q7XYZ\n', `${why}: the list stays`);
    }
  });

  test('a log dropped before any band waits for one, and is read when one is chosen', async (t) => {
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    await drop(fresh, [{name: 'waiting.adi', text: record}]);
    assert.equal((await list(fresh, 'input-list')).note, 'Choose a band to import waiting.adi');
    await chooseBand(fresh, '40M');
    assert.equal((await list(fresh, 'input-list')).bytes.toString(), 'Q7XYZ\n');
  });

  test('the progress dialog stays shut for work that ends at once', async (t) => {
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    await fresh.evaluate(() => {
      window.dialogOpened = false;
      new MutationObserver(() => (window.dialogOpened ||= document.querySelector('#progress').open))
        .observe(document.querySelector('#progress'), {attributes: true});
    });
    const small = join(scratch, 'nine-contacts.adi');
    await writeFile(small, record.repeat(9));
    await chooseBand(fresh, '40M');
    await importFile(fresh, small);
    for (let index = 0; index < 6; ++index) await search(fresh, index);
    assert.equal(await fresh.evaluate(() => window.dialogOpened), false);
  });

  test('a list with lines is described by its counts, an empty one by its note', async (t) => {
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    const small = join(scratch, 'one-call.adi');
    await writeFile(small, record);
    await chooseBand(fresh, '40M');
    await importFile(fresh, small);
    await search(fresh, 0);
    const described = (id) => fresh.$eval(`#${id}`, (e) => ({
      by: e.getAttribute('aria-describedby'), description: e.getAttribute('aria-description'),
      note: e.querySelector('.note').textContent}));
    assert.deepEqual(await described('input-list'), {by: null,
      description: 'one-call.adi on 40M: 1 record read, 1 SSB contact kept, 1 distinct call', note: ''});
    assert.deepEqual(await described('results'), {by: 'results-note', description: null,
      note: 'No pairs among 1 call'});
  });
});

// Calls with pairs, three of a kind, flushes and a royal-flush note, on 75M
// (logged as 80M).
const kHandsLog = ['Q7XYZ', 'Q5XYZ', 'Q9XYZ/P', 'S53MM', 'S57MM', 'Q7AAA', 'Q2ABC', 'Q1XAB', 'Q2AB',
  'Q3ZAB', 'KA7X', 'KB7X', 'KD7X', 'Q7XAB', 'Q7XAD', 'Q7CAB']
  .map((call) => `<call:${call.length}>${call}<band:3>80M<mode:3>SSB<eor>\n`).join('');

describe('keyboard', () => {
  test('the keyboard moved on during a quick command stays where it was moved', async (t) => {
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    await command(fresh, () => fresh.evaluate(async () => {
      const radio = document.querySelector('input[name=band][value="1"]');
      radio.focus();
      radio.click();
      // The command has begun; the worker's answer comes in a task of its own.
      for (let i = 0; i < 100 && !document.body.classList.contains('busy'); ++i) await null;
      document.querySelector('#import').focus();
    }));
    assert.equal(await fresh.evaluate(() => document.activeElement.id), 'import');
  });

  test('band, Import ADIF, a search and Copy of the whole list, all from the keyboard', async (t) => {
    const log = join(scratch, 'hands.adi');
    await writeFile(log, kHandsLog);
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    // Keys and the file chooser go to the tab in front.
    await fresh.bringToFront();
    await chromium.browser.defaultBrowserContext().overridePermissions(server.url,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const focused = () => fresh.evaluate(() => {
      const e = document.activeElement;
      return e.id || e.dataset.search || (e.name === 'band' ? `band ${e.value}` : e.textContent);
    });
    const tabTo = async (target, backwards = false) => {
      for (let i = 0; i < 12 && (await focused()) !== target; ++i) {
        if (backwards) await fresh.keyboard.down('Shift');
        await fresh.keyboard.press('Tab');
        if (backwards) await fresh.keyboard.up('Shift');
      }
      assert.equal(await focused(), target);
    };
    assert.equal(await focused(), 'import', 'the page starts on Import ADIF');
    await tabTo('band 2', true);
    await fresh.keyboard.press('ArrowUp');
    assert.equal(await focused(), 'band 1');
    assert.equal(await fresh.$eval('input[name=band]:checked', (e) => e.value), '1');
    await tabTo('import');
    // Chromium may show its own chooser (cancelled at once when headless) if
    // the key arrives before the test has asked to take the chooser: ask again.
    let chooser = null;
    for (let attempt = 0; attempt < 3 && !chooser; ++attempt) {
      const waiting = fresh.waitForFileChooser({timeout: 5000}).catch(() => null);
      await fresh.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
      await fresh.keyboard.press('Enter');
      chooser = await waiting;
    }
    assert.ok(chooser, 'Enter on Import ADIF opens the file chooser');
    await command(fresh, () => chooser.accept([log]));
    assert.equal(await focused(), 'import', 'the keyboard stays on Import ADIF');
    await tabTo('0');
    await command(fresh, () => fresh.keyboard.press('Enter'));
    assert.equal(await focused(), '0', 'the keyboard stays on Find Pairs');
    await tabTo('results', true);
    await fresh.keyboard.press('Home');
    await fresh.keyboard.down('Shift');
    await fresh.keyboard.press('End');
    await fresh.keyboard.up('Shift');
    await fresh.keyboard.down('Control');
    await fresh.keyboard.press('KeyC');
    await fresh.keyboard.up('Control');
    const pairs = cliOutput(['--band', '75M', '--search', 'pairs', log]).toString();
    assert.ok(pairs.length > 0);
    await fresh.waitForFunction((text) => navigator.clipboard.readText().then((got) => got === text),
      {timeout: 5000, polling: 100}, pairs);
  });
});

// Thousands of calls whose suffixes begin with "CA", each noted in Memo1 by
// a royal-flush search.
const kNotesLog = [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ'].flatMap((prefix) =>
  [...'0123456789'].flatMap((digit) => [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ'].map((last) =>
    `${prefix}${digit}CA${last}`)))
  .map((call) => `<call:${call.length}>${call}<band:3>40M<mode:3>SSB<eor>\n`).join('');

describe('royal flush notes', () => {
  test('Memo1 of thousands of notes is a named read-only text box, draws the lines in sight, and Ctrl+A, Ctrl+C copy all of it', async (t) => {
    const log = join(scratch, 'notes.adi');
    await writeFile(log, kNotesLog);
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    await fresh.bringToFront();
    await chromium.browser.defaultBrowserContext().overridePermissions(server.url,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    assert.equal(await fresh.$eval('#memo', (e) => e.value), 'Memo1', "the design's text at start");
    await chooseBand(fresh, '40M');
    await importFile(fresh, log);
    await search(fresh, 5);
    await search(fresh, 5);
    cliOutput(['--band', '40M', '--search', 'royal-flushes', log]);
    const notes = (await cliNotes()).replace(/\n$/, '');
    assert.ok(notes.split('\n').length > 1000, 'the log gives thousands of notes');
    const memo = await fresh.$eval('#memo', (e) => e.value);
    assert.equal(memo, `Memo1\n${notes}\n${notes}`, "each search's notes after the earlier ones");
    const box = await fresh.$('aria/Royal flush notes[role="textbox"]');
    assert.ok(box, 'a text box named Royal flush notes');
    assert.deepEqual(await fresh.$eval('#memo', (e) => [e.getAttribute('aria-readonly'),
      e.getAttribute('aria-multiline')]), ['true', 'true']);
    assert.ok(await fresh.$eval('#memo', (e) => e.querySelectorAll('.row').length) < 50,
      'only the lines in sight are drawn');
    await fresh.$eval('#memo', (e) => (e.scrollTop = e.scrollHeight));
    await fresh.waitForFunction((last) => [...document.querySelectorAll('#memo .row')]
      .some((row) => row.textContent === last), {timeout: 5000}, notes.split('\n').at(-1));
    await fresh.focus('#memo');
    await fresh.keyboard.down('Control');
    await fresh.keyboard.press('KeyA');
    await fresh.keyboard.press('KeyC');
    await fresh.keyboard.up('Control');
    await fresh.waitForFunction((text) => navigator.clipboard.readText().then((got) => got === text),
      {timeout: 5000, polling: 100}, memo);
  });
});

describe('a long list', () => {
  test('a call longer than a block of lines reaches the list whole, between the calls around it', async () => {
    // The worker sends a list in blocks of 4 MiB at most: a line longer than
    // that goes in a block of its own.
    const log = join(scratch, 'long-call.adi');
    const call = `Q7${'X'.repeat(5 << 20)}`;
    await writeFile(log, `<call:5>Q7XYZ<band:3>40M<mode:3>SSB<eor>\n<call:${call.length}>${call}` +
      '<band:3>40M<mode:3>SSB<eor>\n<call:5>Q5XYZ<band:3>40M<mode:3>SSB<eor>\n');
    await chooseBand(page, '40M');
    await importFile(page, log);
    const got = await list(page, 'input-list');
    assert.ok(got.bytes.equals(Buffer.from(`Q7XYZ\n${call}\nQ5XYZ\n`)), 'the three calls, whole');
    await rm(log);
  });

  test('of three million lines shows its last line after End, and its middle after Page Down', async (t) => {
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    const shown = await fresh.evaluate(() => {
      const lines = [];
      for (let i = 0; i < 3000000; ++i) lines.push(`Q${i}`);
      fullCalls.append(new TextEncoder().encode(lines.join('\n') + '\n'));
      resultLines.show(Uint32Array.from(lines, (line, i) => i));
      const view = views['results'];
      view.reset();
      const visible = () => {
        const box = view.element.getBoundingClientRect();
        const row = document.getElementById(`results-row-${view.active}`);
        const at = row && row.getBoundingClientRect();
        return at && at.top >= box.top - 1 && at.bottom <= box.bottom + 1 ? row.textContent : null;
      };
      view.element.focus();
      const press = (key) => view.element.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true}));
      press('End');
      const last = visible();
      view.element.scrollTop = view.element.scrollHeight / 2;
      view.draw();
      const middle = document.querySelector('#results .row:nth-child(5)').textContent;
      press('Home');
      press('PageDown');
      return {last, middle, second: visible()};
    });
    assert.equal(shown.last, 'Q2999999');
    const middle = Number(shown.middle.slice(1));
    assert.ok(middle > 1400000 && middle < 1600000, shown.middle);
    assert.match(shown.second, /^Q[1-9][0-9]?$/);
  });
});

describe('Cancel during a search', () => {
  test('keeps the complete groups written before it, says so, and the next search runs whole', async () => {
    // Royal flushes among 2 x 8000 calls that share their full calls: 64
    // million lines, half a second of search or more. Cancel is pressed as
    // soon as the search runs, before its dialog shows (as the session test
    // does): the search is heard at its next pause, 50 ms on, where waiting
    // for the dialog (0.3 s) could leave too little of the search to cancel.
    const log = join(scratch, 'many-royal-flushes.adi');
    const calls = [];
    for (let i = 0; i < 8000; ++i) calls.push(`Q7XAB${i}`, `Q7XAC${i}`);
    await writeFile(log, calls.map((call) =>
      `<call:${call.length}>${call}<band:3>40M<mode:3>SSB<eor>\n`).join(''));
    await chooseBand(page, '40M');
    await importFile(page, log);
    await command(page, async () => {
      await page.click('[data-search="5"]');
      await page.waitForFunction(() => document.body.classList.contains('busy'), {polling: 5});
      await page.evaluate(() => document.querySelector('#cancel').click());
    });
    const kept = await list(page, 'results');
    assert.ok(kept.bytes.length > 0, 'some lines are kept');
    assert.ok(kept.bytes.toString('latin1').endsWith('\n------\n'), 'the last line kept ends a group');
    // The lines kept are the first lines of the whole search.
    const whole = execFileSync('sh', ['-c', '"$0" --band 40M --search royal-flushes "$1" | head -c "$2"',
      cli, log, String(kept.bytes.length)], {maxBuffer: 1 << 30});
    assert.deepEqual(kept.bytes, whole);
    assert.match(kept.note, /cancelled/, 'the note says the search was cancelled');
    assert.ok(await page.$eval('#results-note', (note) => !note.hidden), 'the note is shown beside the lines');
    await search(page, 0);
    assert.deepEqual((await list(page, 'results')).bytes,
      cliOutput(['--band', '40M', '--search', 'pairs', log]));
  });
});

describe('nothing leaves the machine', () => {
  test('installable, no request to another host, none after load, and the page works offline', async (t) => {
    const fresh = await open(chromium.browser, server.url);
    t.after(() => fresh.close());
    const session = await fresh.createCDPSession();
    assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, [],
      'installable as an app');
    // The browser's own requests of a visit end first: the service worker's
    // check for a new version, the manifest and its icons.
    await fresh.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      await registration.update();
      await new Promise((resolve) => setTimeout(resolve, 300));
    });
    const afterLoad = server.requests.length;
    const small = join(scratch, 'offline.adi');
    await writeFile(small, '<call:5>Q7XYZ<band:3>40M<mode:3>SSB<eor><call:5>Q5XYZ<band:3>40M<mode:3>SSB<eor>');
    await chooseBand(fresh, '40M');
    await importFile(fresh, small);
    await search(fresh, 0);
    assert.deepEqual(server.requests.slice(afterLoad), [], 'requests after load');
    assert.deepEqual(foreign, [], 'requests to other hosts');

    // The server gone, the page opens again from the service worker's copy.
    await server.close();
    await fresh.reload({waitUntil: 'load'});
    await fresh.waitForSelector('body[data-ready="true"]');
    await chooseBand(fresh, '40M');
    await importFile(fresh, small);
    await search(fresh, 0);
    assert.deepEqual((await list(fresh, 'results')).bytes,
      cliOutput(['--band', '40M', '--search', 'pairs', small]));
    server = null;
  });
});
