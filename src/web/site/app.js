// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the window's commands, with the core running in a Web Worker
// (vorantis-core.js) so that the page stays responsive. One command runs at
// a time; while it runs the commands are disabled. Cancel ends the worker:
// the lists keep what the window keeps after its Cancel, and a fresh worker
// takes over (after a search, with the index of the calls imported before).
'use strict';

const kSearches = [
  {name: 'pairs', caption: 'Results for Pairs', groups: true},
  {name: 'three-of-a-kind', caption: 'Results for 3 of a Kind', groups: false},
  {name: 'straights', caption: 'Results for Straight', groups: false},
  {name: 'flushes', caption: 'Results for Flushes', groups: true},
  {name: 'straight-flushes', caption: 'Results for Straight Flushes', groups: true},
  {name: 'royal-flushes', caption: 'Results for Royal Flushes', groups: true},
];
const kBands = ['40M', '75M', '160M'];
// As the core's ImportStatus: 2 to 4 are the ways a file is not imported
// (unreadable, no ADIF log, an ADX log).
const kStatus = {done: 0, cancelled: 1, unreadable: 2, notAdif: 3, adx: 4};
const notImported = (status) => status >= kStatus.unreadable;
// What the file picker and a drop take: ADIF logs, also gzipped.
const kLogName = /\.(adi|adif)(\.gz)?$/i;

const $ = (selector) => document.querySelector(selector);

// ---- The texts of the lists' notes, as the window words them.

function count(number, one, many) {
  return `${number} ${number === 1 ? one : many}`;
}

function whyNoneKept(stats) {
  const reasons = [count(stats.records, 'record', 'records')];
  if (stats.invalidCall > 0) reasons.push(`${stats.invalidCall} without a valid call`);
  if (stats.invalidBand > 0) reasons.push(`${stats.invalidBand} without a known band`);
  if (stats.invalidMode > 0) reasons.push(`${stats.invalidMode} without a known mode`);
  if (stats.otherModes > 0) reasons.push(`${stats.otherModes} in other modes`);
  if (stats.otherBandOrMode > 0) reasons.push(`${stats.otherBandOrMode} on other bands or modes`);
  return reasons.join(', ');
}

function importNote(file, band, outcome) {
  if (notImported(outcome.status)) return {note: outcome.message, tooltip: ''};
  if (outcome.status === kStatus.cancelled) return {note: `Import of ${file} cancelled`, tooltip: ''};
  const tooltip = `${file} on ${band}: ${count(outcome.records, 'record', 'records')} read, ` +
    `${count(outcome.kept, 'SSB contact', 'SSB contacts')} kept, ` +
    `${count(outcome.distinctCalls, 'distinct call', 'distinct calls')}`;
  let note = '';
  if (outcome.records === 0) note = `No ADIF records in ${file}`;
  else if (outcome.kept === 0) note = `No ${band} SSB contacts in ${file}: ${whyNoneKept(outcome)}`;
  return {note, tooltip};
}

function searchNote(search, inputCount, lines, separators, cancelled) {
  const among = count(inputCount, 'call', 'calls');
  const name = search.name.replaceAll('-', ' ');
  let tooltip = `${count(lines, 'line', 'lines')} from ${among}`;
  if (search.groups) tooltip = `${count(separators, 'group', 'groups')}, ${tooltip}`;
  if (cancelled) tooltip += ' (cancelled)';
  let note = '';
  if (lines === 0) note = cancelled ? `Search for ${name} cancelled` : `No ${name} among ${among}`;
  return {note, tooltip};
}

// ---- The worker.

let worker = null;
let workerReady = null;
let listener = null;  // the running command's handler of the worker's messages

function startWorker() {
  worker = new Worker('vorantis-core.js');
  document.body.dataset.ready = 'false';
  workerReady = new Promise((resolve) => {
    worker.onmessage = (event) => {
      if (event.data.type === 'ready') {
        document.body.dataset.ready = 'true';
        resolve();
      }
      else if (listener) listener(event.data);
    };
  });
  worker.onerror = (event) => {
    if (listener) listener({type: 'failed', message: event.message || 'The worker stopped'});
  };
}

function endWorker() {
  worker.terminate();
  startWorker();
}

// ---- Progress, as the progress dialog shows it.

const progress = {
  dialog: $('#progress'),
  bar: $('#progress-bar'),
  caption: $('#progress-caption'),
  cancel: $('#cancel'),
  onCancel: null,
  start(message) {
    this.caption.textContent = message.caption;
    this.bar.max = Math.max(1, message.total);
    this.bar.value = 0;
    if (message.total === 0) this.bar.removeAttribute('value');
    this.cancel.hidden = !message.cancellable;
    if (!this.dialog.open) this.dialog.showModal();
    if (message.cancellable) this.cancel.focus();
  },
  step(position) {
    this.bar.value = position;
  },
  close() {
    if (this.dialog.open) this.dialog.close();
  },
};
progress.cancel.addEventListener('click', () => progress.onCancel && progress.onCancel());
// Esc presses Cancel where there is one; the dialog never closes by itself.
progress.dialog.addEventListener('cancel', (event) => {
  event.preventDefault();
  if (!progress.cancel.hidden) progress.cancel.click();
});

function showError(text) {
  $('#error-text').textContent = text;
  $('#error').showModal();
}

function announce(text) {
  $('#status').textContent = text;
}

// ---- The lists.

const inputLines = new LineStore();
const resultLines = new LineStore();
const views = {
  'input-list': new LineListView($('#input-list'), inputLines, (all) => copyLines('input-list', all)),
  'results': new LineListView($('#results'), resultLines, (all) => copyLines('results', all)),
};
const stores = {'input-list': inputLines, 'results': resultLines};

let importedLog = '';    // the name of the log of the input list
let importedBand = '';
let searchCaption = '';  // the caption of the results

function copyLines(list, all) {
  const store = stores[list];
  const chosen = all ? (store.count ? [0, store.count - 1] : null) : views[list].selection();
  if (!chosen) return;
  navigator.clipboard.writeText(store.textOf(chosen[0], chosen[1])).then(
    () => announce(count(chosen[1] - chosen[0] + 1, 'line', 'lines') + ' copied'),
    (error) => showError(`Cannot copy: ${error.message}`));
}

// "log-40M.txt" for the calls of log.adi on 40M, "log-40M-Pairs.txt" for
// the pairs found among them.
function suggestedFileName(what) {
  if (!importedLog) return (what || 'calls') + '.txt';
  const base = importedLog.includes('.') ? importedLog.slice(0, importedLog.lastIndexOf('.')) : importedLog;
  const parts = [base, importedBand];
  if (what) parts.push(what);
  return parts.join('-').replaceAll(' ', '-') + '.txt';
}

// Downloads the list's lines as vorantis-cli prints them.
function saveAs(list) {
  const found = 'Results for ';
  const what = list === 'input-list' ? '' :
    searchCaption.startsWith(found) ? searchCaption.slice(found.length) : 'results';
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([stores[list].allBytes()], {type: 'text/plain'}));
  link.download = suggestedFileName(what);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// ---- Commands.

let running = false;
let focusBefore = null;  // where the keyboard was when the command started

// body's data-finished counts the commands that have ended, and data-ready
// says the worker is ready: what a test (or a script) can wait for.
function setRunning(on) {
  running = on;
  if (on) focusBefore = document.activeElement;
  document.querySelectorAll('button.command, #band-select, .list-actions button')
    .forEach((control) => (control.disabled = on));
  document.body.classList.toggle('busy', on);
  // The button that started the command has the keyboard again.
  if (!on && focusBefore && focusBefore.isConnected && !focusBefore.disabled) focusBefore.focus();
  if (!on) document.body.dataset.finished = Number(document.body.dataset.finished || 0) + 1;
}

function bandIndex() {
  const chosen = document.querySelector('input[name=band]:checked');
  return chosen ? Number(chosen.value) : -1;
}

// Runs one request in the worker: Handle sees each message until it answers
// true (done). Cancel, when offered, ends the worker and calls OnCancel.
async function runInWorker(request, handle, onCancel) {
  await workerReady;
  return new Promise((resolve) => {
    const finish = (value) => {
      listener = null;
      progress.onCancel = null;
      progress.close();
      resolve(value);
    };
    progress.onCancel = () => {
      endWorker();
      finish(onCancel());
    };
    listener = (message) => {
      if (message.type === 'start') progress.start(message);
      else if (message.type === 'step') progress.step(message.position);
      else if (message.type === 'failed') {
        endWorker();
        finish({failed: true});
        showError(message.message);
      } else if (handle(message)) finish(message);
    };
    worker.postMessage(request);
  });
}

async function importLog(file) {
  if (running) return;
  const band = bandIndex();
  if (band < 0) {
    showError('No band selected');
    return;
  }
  setRunning(true);
  inputLines.clear();
  views['input-list'].reset();
  const outcome = await runInWorker({import: file, band}, (message) => {
    if (message.type === 'lines') inputLines.append(message.bytes);
    return message.type === 'imported';
  }, () => ({status: kStatus.cancelled}));
  if (outcome.failed) {
    inputLines.clear();
    views['input-list'].reset();
    setRunning(false);
    return;
  }
  // A cancelled import, like an unreadable file, leaves the lists empty.
  if (outcome.status !== kStatus.done) inputLines.clear();
  importedLog = file.name;
  importedBand = kBands[band];
  const {note, tooltip} = importNote(file.name, importedBand, outcome);
  views['input-list'].reset(note, tooltip);
  announce(outcome.status === kStatus.done ? count(inputLines.count, 'call', 'calls') + ' imported' : note);
  setRunning(false);
  if (notImported(outcome.status)) showError(outcome.message);
}

async function runSearch(index) {
  if (running) return;
  const search = kSearches[index];
  setRunning(true);
  searchCaption = search.caption;
  $('#search-caption').textContent = search.caption;
  resultLines.clear();
  views['results'].reset();
  let cancelled = false;
  const outcome = await runInWorker({search: index}, (message) => {
    if (message.type === 'lines') resultLines.append(message.bytes);
    return message.type === 'searched';
  }, () => {
    cancelled = true;
    return {};
  });
  if (cancelled || outcome.failed) {
    // The groups written in full before Cancel stay, as in the window; the
    // new worker gets the index of the imported calls back.
    if (search.groups) resultLines.truncate(resultLines.completeGroups());
    worker.postMessage({rebuild: inputLines.allBytes().slice()});
  }
  if (outcome.notes && outcome.notes.length) {
    // The royal-flush notes, one a line, read as the lists read their lines.
    const notes = new LineStore();
    notes.append(outcome.notes);
    const memo = $('#memo');
    memo.value += (memo.value ? '\n' : '') + notes.textOf(0, notes.count - 1).replace(/\n$/, '');
  }
  const {note, tooltip} = searchNote(search, inputLines.count, resultLines.count,
    resultLines.separators, cancelled);
  views['results'].reset(note, tooltip);
  announce(note || tooltip);
  setRunning(false);
}

// ---- Wiring.

$('#import').addEventListener('click', () => {
  if (running) return;
  if (bandIndex() < 0) showError('No band selected');
  else $('#file').click();
});
$('#file').addEventListener('change', (event) => {
  const [file] = event.target.files;
  event.target.value = '';
  if (file) importLog(file);
});
document.querySelectorAll('[data-search]').forEach((button) =>
  button.addEventListener('click', () => runSearch(Number(button.dataset.search))));
document.querySelectorAll('[data-copy]').forEach((button) =>
  button.addEventListener('click', () => copyLines(button.dataset.copy, false)));
document.querySelectorAll('[data-copy-all]').forEach((button) =>
  button.addEventListener('click', () => copyLines(button.dataset.copyAll, true)));
document.querySelectorAll('[data-save]').forEach((button) =>
  button.addEventListener('click', () => !running && saveAs(button.dataset.save)));
document.addEventListener('keydown', (event) => {
  // Ctrl+Shift+S saves the focused list, as in the window.
  const list = event.target.closest && event.target.closest('.line-list');
  if (list && (event.ctrlKey || event.metaKey) && event.shiftKey && event.key.toLowerCase() === 's') {
    event.preventDefault();
    if (!running) saveAs(list.id);
  }
});

// A log dropped anywhere on the page is imported, as "Import ADIF" would.
function droppedLog(event) {
  const files = event.dataTransfer && event.dataTransfer.files;
  if (files && files.length === 1 && kLogName.test(files[0].name)) return files[0];
  return null;
}
document.addEventListener('dragover', (event) => {
  if (!event.dataTransfer || !event.dataTransfer.types.includes('Files')) return;
  // Taken here even while a command runs: the browser would open the file.
  event.preventDefault();
  event.dataTransfer.dropEffect = running ? 'none' : 'copy';
});
document.addEventListener('drop', (event) => {
  event.preventDefault();
  const file = droppedLog(event);
  if (file && !running) importLog(file);
});

startWorker();
views['input-list'].reset();
views['results'].reset();
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
}
