// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's side of the page (appended to the core's compiled module):
// it takes one request at a time from the page and answers with messages.
//   {import: File, band: 0..2}  -> progress..., lines..., imported
//   {search: 0..5}              -> progress..., lines..., searched
//   {rebuild: bytes}            -> rebuilt   (the calls of an earlier import)
// A gzip log is unpacked by the browser as it is read; the core then reads
// the unpacked bytes a slice at a time through the worker's file system.

// The core reads a File once, under a phase without a total (a second pass
// only to count its lines would cost as much as the import): the bar of that
// phase shows how far through the file the reads have come.
const reading = {size: 0, position: 0, inBytes: false};
self.vorantisProgressStart = (caption, total, cancellable) => {
  reading.inBytes = total === 0 && reading.size > 0;
  postMessage({type: 'start', caption, total: reading.inBytes ? reading.size : total, cancellable});
};
self.vorantisProgress = (position) =>
  postMessage({type: 'step', position: reading.inBytes ? reading.position : position});
self.vorantisLines = (bytes) => postMessage({type: 'lines', bytes}, [bytes.buffer]);
self.vorantisImported = (outcome) => postMessage(Object.assign({type: 'imported'}, outcome));

const kMount = '/log';

// The core reads a block of 256 KiB at a time; each read of a File costs the
// browser a round trip of its own, which at that size takes longer than the
// core's work on the block. So the file system reads ahead in larger slices
// and serves the core's reads from the last one (32 MiB: the browser reads
// 16 MiB slices at 400 MB/s, 32 and 64 MiB ones at 480).
const kReadAhead = 32 << 20;
const readAhead = {blob: null, start: 0, bytes: new Uint8Array(0)};
WORKERFS.stream_ops.read = (stream, buffer, offset, length, position) => {
  const blob = stream.node.contents;
  if (position >= blob.size) return 0;
  const wanted = Math.min(length, blob.size - position);
  const held = readAhead.blob === blob && position >= readAhead.start &&
    position + wanted <= readAhead.start + readAhead.bytes.length;
  if (!held) {
    const slice = blob.slice(position, position + Math.max(kReadAhead, wanted));
    readAhead.blob = blob;
    readAhead.start = position;
    readAhead.bytes = new Uint8Array(WORKERFS.reader.readAsArrayBuffer(slice));
  }
  const from = position - readAhead.start;
  buffer.set(readAhead.bytes.subarray(from, from + wanted), offset);
  reading.position = position + wanted;
  return wanted;
};
let mounted = false;
const pending = [];
let ready = false;

function cString(text) {
  const bytes = new TextEncoder().encode(text + '\0');
  const at = _malloc(bytes.length);
  HEAPU8.set(bytes, at);
  return at;
}

async function isGzip(file) {
  const head = new Uint8Array(await file.slice(0, 2).arrayBuffer());
  return head.length === 2 && head[0] === 0x1f && head[1] === 0x8b;
}

// The log as the core reads it: the File itself, or its unpacked bytes as a
// Blob, which the browser keeps out of the script's memory.
async function Readable(file) {
  if (!(await isGzip(file))) return file;
  postMessage({type: 'start', caption: 'Reading ADIF file: ' + file.name, total: 0,
    cancellable: true});
  return new Response(file.stream().pipeThrough(new DecompressionStream('gzip'))).blob();
}

async function Import(file, band) {
  let data;
  try {
    data = await Readable(file);
  } catch (error) {
    postMessage({type: 'lines', bytes: new Uint8Array(0)});
    postMessage({type: 'imported', status: 2, message: 'Cannot read "' + file.name + '": ' + String(error.message || error)});
    return;
  }
  readAhead.blob = null;
  readAhead.bytes = new Uint8Array(0);
  if (mounted) FS.unmount(kMount);
  else FS.mkdir(kMount);
  FS.mount(WORKERFS, {blobs: [{name: file.name, data}]}, kMount);
  mounted = true;
  const path = cString(kMount + '/' + file.name);
  reading.size = data.size;
  reading.position = 0;
  try {
    _vorantis_import(path, band);
  } finally {
    _free(path);
    reading.size = 0;
  }
}

function Search(search) {
  const notes = _vorantis_search(search);
  const bytes = HEAPU8.slice(notes, HEAPU8.indexOf(0, notes));
  _free(notes);
  postMessage({type: 'searched', notes: bytes}, [bytes.buffer]);
}

function Rebuild(bytes) {
  const at = _malloc(Math.max(bytes.length, 1));
  HEAPU8.set(bytes, at);
  _vorantis_rebuild(at, bytes.length);
  _free(at);
  postMessage({type: 'rebuilt'});
}

async function Answer(request) {
  try {
    if (request.import) await Import(request.import, request.band);
    else if (request.search !== undefined) Search(request.search);
    else if (request.rebuild) Rebuild(request.rebuild);
  } catch (error) {
    postMessage({type: 'failed', message: String(error.message || error)});
  }
}

let queue = Promise.resolve();
function Take(request) {
  queue = queue.then(() => Answer(request));
}

self.onmessage = (event) => (ready ? Take(event.data) : pending.push(event.data));
Module.onRuntimeInitialized = () => {
  ready = true;
  postMessage({type: 'ready'});
  pending.splice(0).forEach(Take);
};
