// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the window's commands over the core's session, which runs in a
// Web Worker (vorantis-core.js) so that the page stays responsive. Each
// command is one step of the session; the worker answers with the lists'
// lines and the state to draw (notes, tool tips, caption, save names,
// Memo1's new lines, the message to show), all in the core's words: the
// page draws and asks for files, it decides nothing. One command runs at a
// time; while it runs the commands are disabled. Cancel of a search asks
// the worker's step to stop, as the window's Cancel does; Cancel of a read
// ends the worker, and a new one is handed the band and the File, to make
// the session that read leaves when cancelled (it reads nothing of it).
'use strict';

const $ = (selector) => document.querySelector(selector);

// ---- The worker.

let worker = null;
let workerReady = null;
let listener = null;  // the running command's handler of the worker's messages

// The band choices as the core names them, and the line that closes a
// group of results.
function showFacts(facts) {
  resultLines.separator = new TextEncoder().encode(facts.separator);
  resultLines.separatorEntry = facts.separatorEntry;
  document.querySelectorAll('#band-select label').forEach((label, i) =>
    (label.lastChild.textContent = ` ${facts.bands[i]}`));
}

function startWorker() {
  worker = new Worker('vorantis-core.js');
  document.body.dataset.ready = 'false';
  let starting = true;
  workerReady = new Promise((resolve) => {
    worker.onmessage = (event) => {
      const message = event.data;
      if (message.type === 'ready') worker.postMessage({facts: true});
      else if (message.type === 'facts') showFacts(message);
      else if (message.type === 'state' && starting) {
        // The state of the fresh session.
        starting = false;
        draw(message, new Set(['input-list', 'results']));
        document.body.dataset.ready = 'true';
        resolve();
      } else if (listener) listener(message);
    };
  });
  worker.onerror = (event) => {
    if (listener) listener({type: 'failed', message: event.message || 'The worker stopped'});
  };
}

// ---- Progress, as the progress dialog shows it.

// Work that ends sooner than this never shows the dialog: it would only flash.
const kProgressDelayMs = 300;

const progress = {
  dialog: $('#progress'),
  bar: $('#progress-bar'),
  caption: $('#progress-caption'),
  cancel: $('#cancel'),
  onCancel: null,
  timer: 0,
  start(message) {
    this.caption.textContent = message.caption;
    this.bar.max = Math.max(1, message.total);
    this.bar.value = 0;
    if (message.total === 0) this.bar.removeAttribute('value');
    this.cancel.hidden = !message.cancellable;
    if (!this.dialog.open && !this.timer) this.timer = setTimeout(() => this.show(), kProgressDelayMs);
  },
  show() {
    this.timer = 0;
    this.dialog.showModal();
    if (!this.cancel.hidden) this.cancel.focus();
  },
  step(position) {
    this.bar.value = position;
  },
  close() {
    clearTimeout(this.timer);
    this.timer = 0;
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

// The results are entries of the index, whose full calls the worker sends
// after every step that may replace it.
const inputLines = new LineStore();
const fullCalls = new LineStore();
const resultLines = new EntryLines(fullCalls);
const views = {
  'input-list': new LineListView($('#input-list'), inputLines, (all) => copyLines('input-list', all)),
  'results': new LineListView($('#results'), resultLines, (all) => copyLines('results', all)),
};
const stores = {'input-list': inputLines, 'full-calls': fullCalls, 'results': resultLines};
const memo = new MemoView($('#memo'));
let state = {};  // the session's state as the worker last sent it

function copyLines(list, all) {
  const store = stores[list];
  const chosen = all ? (store.count ? [0, store.count - 1] : null) : views[list].selection();
  if (!chosen) return;
  const lines = chosen[1] - chosen[0] + 1;
  navigator.clipboard.writeText(store.textOf(chosen[0], chosen[1])).then(
    () => announce(`${lines} ${lines === 1 ? 'line' : 'lines'} copied`),
    (error) => showError(`Cannot copy: ${error.message}`));
}

// Downloads the list's lines as vorantis-cli prints them, under the name
// the session suggests.
function saveAs(list) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([stores[list].allBytes()], {type: 'text/plain'}));
  link.download = list === 'input-list' ? state.inputSaveName : state.resultsSaveName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// Draws the session's state; Changed names the lists whose lines came anew.
// The lists first: a list drawn afresh scrolls to its top, best done before
// anything else of the page changed (see LineListView.reset).
function draw(next, changed) {
  state = next;
  for (const [id, prefix] of [['input-list', 'input'], ['results', 'results']]) {
    const note = {note: state[`${prefix}Note`], tooltip: state[`${prefix}ToolTip`],
      withLines: state[`${prefix}NoteWithLines`] === 1};
    if (changed.has(id)) views[id].reset(note);
    else views[id].showNote(note);
  }
  $('#search-caption').textContent = state.caption;
  document.querySelectorAll('input[name=band]').forEach((radio) =>
    (radio.checked = Number(radio.value) === state.band));
  if (state.memo) memo.append(state.memo);
}

// ---- Commands.

let running = false;
let focusBefore = null;  // where the keyboard was when the command started

// A command that ends sooner than this never shows its controls disabled,
// as in the window, which draws them so only when it lets events run: the
// controls disabled at once would have the browser draw them before it
// takes in the worker's answer. Until then they ask whether one runs.
const kDisableDelayMs = 100;
let disableTimer = 0;
let shownDisabled = false;

function showDisabled(on) {
  shownDisabled = on;
  document.querySelectorAll('button.command, #band-select, .list-actions button')
    .forEach((control) => (control.disabled = on));
}

// body's class busy says a command runs, data-finished counts the commands
// that have ended, and data-ready says the worker is ready: what a test (or
// a script) can wait for.
function setRunning(on) {
  running = on;
  clearTimeout(disableTimer);
  document.body.classList.toggle('busy', on);
  if (on) {
    focusBefore = document.activeElement;
    disableTimer = setTimeout(() => showDisabled(true), kDisableDelayMs);
    return;
  }
  if (!shownDisabled) return;
  showDisabled(false);
  // The control that started the command, disabled meanwhile, has the
  // keyboard again.
  if (focusBefore && focusBefore.isConnected && !focusBefore.disabled) focusBefore.focus();
}

function countFinished() {
  document.body.dataset.finished = Number(document.body.dataset.finished || 0) + 1;
}

// The File the session may read (again): of the last import or drop.
let logFile = null;

// The request that gives a new worker the session the read Request leaves
// when it is cancelled; null when Request reads nothing.
function cancelledRead(request) {
  if ('import' in request) return {cancelledImport: request.import, band: state.band};
  if ('drop' in request && request.drop.length === 1) {
    return {cancelledImport: request.drop[0], band: state.band};
  }
  if ('band' in request && logFile) return {cancelledImport: logFile, band: request.band};
  return null;
}

// Runs one step in the worker and draws the state it ends with; its message,
// if any, in a box. Resolves to that state.
async function runStep(request) {
  await workerReady;
  setRunning(true);
  const changed = new Set();
  if ('import' in request) logFile = request.import;
  else if ('drop' in request && request.drop.length === 1) logFile = request.drop[0];
  const outcome = await new Promise((resolve) => {
    const finish = (value) => {
      listener = null;
      progress.onCancel = null;
      progress.close();
      resolve(value);
    };
    progress.onCancel = () => {
      const replay = cancelledRead(request);
      if (!replay) {
        worker.postMessage({cancel: true});
        return;
      }
      progress.onCancel = null;
      worker.terminate();
      startWorker();
      workerReady.then(() => worker.postMessage(replay));
    };
    listener = (message) => {
      if (message.type === 'start') progress.start(message);
      else if (message.type === 'step') progress.step(message.position);
      else if (message.type === 'lines') {
        const store = stores[message.list];
        if (message.first) store.clear();
        // The results' entries are of the index being replaced: none is
        // drawn against its new calls (the step sends the results after).
        if (message.first && store === fullCalls) resultLines.clear();
        store.append(message.bytes, message.starts);
        changed.add(message.list);
      } else if (message.type === 'state') {
        if (message.results) {
          resultLines.show(message.results);
          changed.add('results');
        }
        finish(message);
      }
      else if (message.type === 'failed') finish({failed: message.message});
    };
    worker.postMessage(request);
  });
  if (outcome.failed) {
    // The worker broke (out of memory): a fresh one, with a fresh session.
    worker.terminate();
    startWorker();
    inputLines.clear();
    fullCalls.clear();
    resultLines.clear();
    await workerReady;
    setRunning(false);
  } else {
    // The controls first: the page is then laid out once, for all it shows.
    setRunning(false);
    draw(outcome, changed);
    const list = 'search' in request ? 'results' : 'input-list';
    const prefix = list === 'results' ? 'results' : 'input';
    announce(outcome[`${prefix}Note`] || outcome[`${prefix}ToolTip`]);
  }
  countFinished();
  const message = outcome.failed || outcome.message;
  if (message) showError(message);
  return outcome;
}

function runCommand(request) {
  if (!running) runStep(request);
}

// ---- Wiring.

$('#import').addEventListener('click', async () => {
  if (running) return;
  const answer = await runStep({readyToImport: true});
  if (!answer.message && !answer.failed) $('#file').click();
});
$('#file').addEventListener('change', (event) => {
  const [file] = event.target.files;
  event.target.value = '';
  if (file) runCommand({import: file});
});
$('#band-select').addEventListener('change', (event) => {
  if (event.target.name !== 'band') return;
  if (running) return;
  runStep({band: Number(event.target.value)});
});
document.querySelectorAll('[data-search]').forEach((button) =>
  button.addEventListener('click', () => runCommand({search: Number(button.dataset.search)})));
document.querySelectorAll('[data-copy]').forEach((button) =>
  button.addEventListener('click', () => !running && copyLines(button.dataset.copy, false)));
document.querySelectorAll('[data-copy-all]').forEach((button) =>
  button.addEventListener('click', () => !running && copyLines(button.dataset.copyAll, true)));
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

// Files dropped anywhere on the page go to the session, which takes one
// log (and reads it once a band is chosen) or says why not.
document.addEventListener('dragover', (event) => {
  if (!event.dataTransfer || !event.dataTransfer.types.includes('Files')) return;
  // Taken here even while a command runs: the browser would open the file.
  event.preventDefault();
  event.dataTransfer.dropEffect = running ? 'none' : 'copy';
});
document.addEventListener('drop', (event) => {
  event.preventDefault();
  const files = event.dataTransfer ? [...event.dataTransfer.files] : [];
  if (files.length && !running) runCommand({drop: files});
});

startWorker();
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
}
