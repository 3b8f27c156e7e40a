// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's side of the page (appended to the core's compiled module): it
// takes the page's requests one at a time, each a step of the core's
// session, and answers with messages:
//   {facts: true}          -> facts, state   (version, bands, separator, searches)
//   {band: 0..2}           -> [progress..., lines...,] state
//   {readyToImport: true}  -> state          (its message says why not)
//   {import: File}         -> progress..., lines..., state
//   {drop: [File...]}      -> [progress...,] lines..., state
//   {search: 0..5}         -> progress..., state
//   {cancel: true}            the running search stops at its next question
//   {cancelledImport: File, band: 0..2} -> lines..., state
//                              (a new worker: what the cancelled read left)
// lines: {list, bytes, starts, first} (starts: where each line of bytes
// starts in the whole list; first: the list's lines start afresh), for the
// input list and the index's full calls ('full-calls', entry k as line k).
// A state whose step may have changed the results carries them as
// results: the entry numbers of the index (0xFFFFFFFF for the separator
// that closes a group), in the one message that ends the step.
// The files a session may read again (the log of the lists, a dropped log
// waiting for a band) stay in the worker's file system, each in a folder of
// its own. Between requests the core works out what its searches take from
// the index (see Idle time below).

let answer = {};
let session = {};  // the last state sent
self.vorantisText = (key, text, more) => {
  if (more) (answer[key] = answer[key] || []).push(text);
  else answer[key] = text;
};
self.vorantisNumber = (key, value) => (answer[key] = value);
self.vorantisLines = (list, bytes, starts, first) =>
  postMessage({type: 'lines', list, bytes, starts, first}, [bytes.buffer, starts.buffer]);
self.vorantisResults = (entries) => (answer.results = entries);
self.vorantisSend = (type) => {
  const message = Object.assign({type}, answer);
  answer = {};
  if (type === 'state') {
    session = message;
    keepOnly([message.logPath, message.pendingLog]);
  }
  postMessage(message, message.results ? [message.results.buffer] : []);
};

// The core reads a File once, under a phase without a total (a second pass
// only to count its lines would cost as much as the import): the bar of that
// phase shows how far through the file the reads have come.
const reading = {size: 0, position: 0, inBytes: false};
self.vorantisProgressStart = (caption, total, cancellable) => {
  reading.inBytes = total === 0 && reading.size > 0;
  postMessage({type: 'start', caption, total: reading.inBytes ? reading.size : total, cancellable});
};
// A step is sent at most every kStepMs (a frame at 60 Hz): a phase without
// a total steps at every block read, some 700 times in a 181 MB log, and
// each message costs the core's thread its posting.
const kStepMs = 16;
let lastStep = -kStepMs;
self.vorantisProgress = (position) => {
  const now = performance.now();
  if (now - lastStep < kStepMs) return;
  lastStep = now;
  postMessage({type: 'step', position: reading.inBytes ? reading.position : position});
};

// The core reads a block of 256 KiB at a time; each read of a File costs the
// browser a round trip of its own, which at that size takes longer than the
// core's work on the block. So the file system reads ahead in larger slices
// and serves the core's reads from the last one. The slices are read by two
// workers of their own (reader.js), in turn, kSlicesAhead of them asked for
// ahead, so the browser reads while the core scans; a read that the slices
// do not hold yet pauses the step (Asyncify) until its slice has come. (A
// slice read by this thread would wait for the core's scan: a read of its
// own, or a Blob's arrayBuffer(), whose bytes this thread takes in.) One
// reader reads a File hardly faster than the core scans it, and each read
// has a cost of its own of some milliseconds: so the first slice is short
// (1 MiB), each after it twice as long as the last up to 8 MiB, and two
// readers read side by side; the core then waits some 4 ms for its first
// bytes, not 10 (32 MiB slices one ahead: 0.39 s against 0.35 s on a 181 MB
// log).
const kFirstSlice = 1 << 20;
const kLongestSlice = 8 << 20;
const kEIO = 29;
const kSlicesAhead = 3;
const readAhead = {blob: null, start: 0, bytes: new Uint8Array(0), ahead: [], failed: false};
const sliceReaders = [new Worker('reader.js'), new Worker('reader.js')];
const slicesAsked = new Map();  // id -> the slice's promise's ends
let sliceIds = 0;
for (const reader of sliceReaders) reader.onmessage = ({data: {id, bytes, failed}}) => {
  const asked = slicesAsked.get(id);
  slicesAsked.delete(id);
  if (failed) asked.reject(new Error('unreadable'));
  else asked.resolve(new Uint8Array(bytes));
};

// The slice of Blob from Start, being read: {blob, start, length, bytes: Promise}.
function SliceFrom(blob, start, length) {
  const id = ++sliceIds;
  const bytes = new Promise((resolve, reject) => slicesAsked.set(id, {resolve, reject}));
  bytes.catch(() => {});  // a slice read ahead and never used may fail unseen
  sliceReaders[id % sliceReaders.length].postMessage({id, blob, start, length});
  return {blob, start, length, bytes};
}

function Holds(blob, position, wanted) {
  return readAhead.blob === blob && position >= readAhead.start &&
    position + wanted <= readAhead.start + readAhead.bytes.length;
}

// Asks for the slices after Slice up to kSlicesAhead of them.
function AskAhead(blob, slice) {
  const ahead = readAhead.ahead;
  for (let last = ahead.length ? ahead[ahead.length - 1] : slice;
    ahead.length < kSlicesAhead && last.start + last.length < blob.size;
    last = ahead[ahead.length - 1])
    ahead.push(SliceFrom(blob, last.start + last.length, Math.min(kLongestSlice, 2 * last.length)));
}

// Waits (the step paused) for the slice from Position, and asks for the ones
// after it.
function AwaitSlice(blob, position, wanted) {
  Asyncify.handleSleep((wakeUp) => {
    const next = readAhead.ahead[0];
    const asked = next && next.blob === blob && next.start === position &&
      next.start + next.length >= position + wanted;
    if (!asked) readAhead.ahead = [];
    const slice = asked ? readAhead.ahead.shift() :
      SliceFrom(blob, position, Math.max(kFirstSlice, wanted));
    AskAhead(blob, slice);
    slice.bytes.then((bytes) => {
      Object.assign(readAhead, {blob, start: position, bytes, failed: false});
    }, () => {
      Object.assign(readAhead, {blob: null, bytes: new Uint8Array(0), ahead: [], failed: true});
    }).then(() => wakeUp(0));
  });
}

WORKERFS.stream_ops.read = (stream, buffer, offset, length, position) => {
  const blob = stream.node.contents;
  if (Asyncify.state === Asyncify.State.Rewinding) {
    // The read that paused, made again now that its slice has come.
    Asyncify.handleSleep(() => {});
    if (readAhead.failed) throw new FS.ErrnoError(kEIO);
  }
  if (position >= blob.size) return 0;
  const wanted = Math.min(length, blob.size - position);
  if (!Holds(blob, position, wanted)) {
    AwaitSlice(blob, position, wanted);
    return 0;  // the step unwinds; nothing is read yet
  }
  const from = position - readAhead.start;
  buffer.set(readAhead.bytes.subarray(from, from + wanted), offset);
  reading.position = position + wanted;
  return wanted;
};

// ---- The files, each mounted in a folder of its own.

const kRoot = '/logs';
FS.mkdir(kRoot);
let mounts = 0;
const mounted = new Map();  // folder -> the bytes the core reads there
const folderOf = (path) => path.slice(0, path.lastIndexOf('/'));

// Mounts File and gives the path the core reads it by (a gzip log too: the
// core unpacks it as it reads). A read to be cancelled at once reads
// nothing: Empty mounts no bytes.
function Mount(file, empty = false) {
  const data = empty ? new Blob([]) : file;
  const folder = `${kRoot}/${++mounts}`;
  FS.mkdir(folder);
  FS.mount(WORKERFS, {blobs: [{name: file.name, data}]}, folder);
  mounted.set(folder, data);
  return `${folder}/${file.name}`;
}

function keepOnly(paths) {
  const kept = new Set(paths.filter(Boolean).map(folderOf));
  for (const folder of mounted.keys()) {
    if (kept.has(folder)) continue;
    FS.unmount(folder);
    FS.rmdir(folder);
    mounted.delete(folder);
  }
  Object.assign(readAhead, {blob: null, bytes: new Uint8Array(0), ahead: [], failed: false});
}

// ---- The steps.

function cString(text) {
  const bytes = new TextEncoder().encode(text + '\0');
  const at = _malloc(bytes.length);
  HEAPU8.set(bytes, at);
  return at;
}

// Runs the core's step Name, which may pause (to let Cancel in) and resume;
// Path, when the step reads a log, names it.
let stepping = false;  // a step of the core runs (maybe paused)
async function Step(name, path, ...args) {
  const data = path && mounted.get(folderOf(path));
  reading.size = data ? data.size : 0;
  reading.position = 0;
  stepping = true;
  try {
    await ccall(name, null, args.map(() => 'number'), args, {async: true});
  } finally {
    stepping = false;
    reading.size = 0;
  }
}

async function WithPath(name, path) {
  const at = cString(path);
  try {
    await Step(name, path, at);
  } finally {
    _free(at);
  }
}

async function Answer(request) {
  if ('cancelledImport' in request) {
    const at = cString(Mount(request.cancelledImport, true));
    try {
      await Step('vorantis_cancelled_import', null, request.band, at);
    } finally {
      _free(at);
    }
  } else if ('facts' in request) await Step('vorantis_facts');
  else if ('band' in request) {
    await Step('vorantis_choose_band', session.pendingLog || session.logPath, request.band);
  } else if ('readyToImport' in request) await Step('vorantis_ready_to_import');
  else if ('import' in request) await WithPath('vorantis_import', Mount(request.import));
  else if ('drop' in request) {
    // Only one file can be taken; the names of several are enough for the
    // core to say why not.
    const files = request.drop;
    const paths = files.length === 1 ? [Mount(files[0])] :
      files.map((file) => `${kRoot}/${file.name}`);
    await WithPath('vorantis_drop', paths.join('\n'));
  } else if ('search' in request) await Step('vorantis_search', null, request.search);
}

// ---- Idle time: while no request waits, the core works out what its
// searches take from the index, a part at a time (about a millisecond or
// two each), so that a search starts at its writing and a request that
// comes meanwhile waits for one part at most.

const idle = new MessageChannel();
let waiting = 0;  // requests taken and not yet answered
idle.port1.onmessage = () => {
  if (waiting === 0 && !stepping && !_vorantis_prepare()) idle.port2.postMessage(0);
};

let queue = Promise.resolve();
function Take(request) {
  if ('cancel' in request) {
    // A Cancel that comes after its step ended is for nothing.
    if (stepping) _vorantis_cancel();
    return;
  }
  ++waiting;
  queue = queue.then(() => Answer(request)).catch((error) =>
    postMessage({type: 'failed', message: String(error.message || error)})).finally(() => {
    if (--waiting === 0) idle.port2.postMessage(0);
  });
}

const pending = [];
let ready = false;
self.onmessage = (event) => (ready ? Take(event.data) : pending.push(event.data));
Module.onRuntimeInitialized = () => {
  ready = true;
  postMessage({type: 'ready'});
  pending.splice(0).forEach(Take);
};
