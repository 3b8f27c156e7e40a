// SPDX-License-Identifier: GPL-3.0-or-later
// The core's worker hands this worker the slices of a File to read, so that
// the browser reads one on this thread while the core scans the last one on
// its own. Each request {id, blob, start, length} is answered with
// {id, bytes} (the ArrayBuffer handed over, not copied) or {id, failed}.
const reader = new FileReaderSync();
self.onmessage = ({data: {id, blob, start, length}}) => {
  try {
    const bytes = reader.readAsArrayBuffer(blob.slice(start, start + length));
    postMessage({id, bytes}, [bytes]);
  } catch {
    postMessage({id, failed: true});
  }
};
