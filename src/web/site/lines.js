// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a list as bytes, exactly as vorantis-cli prints them (each
// ends with a line feed), with where each line starts: a list of a million
// calls is a few megabytes here, not a million strings.
'use strict';

// A list's lines as text, from the bytes of each (lineBytes), for a list
// that holds its lines in any form.
class LineText {
  // Line I as the operator reads it: UTF-8 where the bytes are valid UTF-8,
  // Latin-1 otherwise, as the desktop program shows a log's text.
  text(i) {
    return LineText.decode(this.lineBytes(i));
  }

  // Lines First to Last, each ending with a line feed.
  textOf(first, last) {
    const parts = [];
    for (let i = first; i <= last; ++i) parts.push(this.text(i) + '\n');
    return parts.join('');
  }

  static decode(bytes) {
    try {
      return LineText.utf8.decode(bytes);
    } catch {
      let text = '';
      for (const b of bytes) text += String.fromCharCode(b);
      return text;
    }
  }
}
LineText.utf8 = new TextDecoder('utf-8', {fatal: true});

class LineStore extends LineText {
  constructor() {
    super();
    this.clear();
  }

  clear() {
    this.bytes = new Uint8Array(0);
    this.size = 0;
    this.starts = new Uint32Array(1024);
    this.count = 0;
  }

  // Appends whole lines (Bytes ends with a line feed). Starts, when given,
  // says where each of them starts, counted from the store's first byte;
  // else the line feeds are looked for. An empty store takes the arrays
  // themselves.
  append(bytes, starts = null) {
    if (starts && this.size === 0) {
      this.bytes = bytes;
      this.size = bytes.length;
      this.starts = starts;
      this.count = starts.length;
      return;
    }
    this.reserveBytes(this.size + bytes.length);
    this.bytes.set(bytes, this.size);
    if (starts) {
      this.reserveStarts(this.count + starts.length);
      this.starts.set(starts, this.count);
      this.count += starts.length;
    } else {
      let start = this.size;
      for (let i = 0; i < bytes.length; ++i) {
        if (bytes[i] !== 10) continue;
        this.pushStart(start);
        start = this.size + i + 1;
      }
    }
    this.size += bytes.length;
  }

  lineBytes(i) {
    const end = i + 1 < this.count ? this.starts[i + 1] : this.size;
    return this.bytes.subarray(this.starts[i], end - 1);
  }

  // The lines as bytes, each ending with a line feed.
  allBytes() {
    return this.bytes.subarray(0, this.size);
  }

  pushStart(start) {
    this.reserveStarts(this.count + 1);
    this.starts[this.count++] = start;
  }

  reserveStarts(count) {
    if (count <= this.starts.length) return;
    const grown = new Uint32Array(Math.max(count, this.starts.length * 2, 1024));
    grown.set(this.starts.subarray(0, this.count));
    this.starts = grown;
  }

  reserveBytes(size) {
    if (size <= this.bytes.length) return;
    const grown = new Uint8Array(Math.max(size, this.bytes.length * 2, 4096));
    grown.set(this.bytes.subarray(0, this.size));
    this.bytes = grown;
  }
}

// A list whose lines are entries of another list (Calls: the index's full
// calls), as a search's results are: four bytes a line, the text read from
// Calls, and Separator's bytes for the entry SeparatorEntry (both the
// core's, given by the page). It reads as a LineStore does.
class EntryLines extends LineText {
  constructor(calls) {
    super();
    this.calls = calls;
    this.separator = new Uint8Array(0);
    this.separatorEntry = -1;  // no entry, until the page gives the core's
    this.clear();
  }

  clear() {
    this.entries = new Uint32Array(0);
    this.count = 0;
  }

  // The lines are Entries (a Uint32Array, taken itself) from now on.
  show(entries) {
    this.entries = entries;
    this.count = entries.length;
  }

  lineBytes(i) {
    const entry = this.entries[i];
    return entry === this.separatorEntry ? this.separator : this.calls.lineBytes(entry);
  }

  // The lines as bytes, each ending with a line feed: made when asked for
  // (Save As), since nothing else reads them whole. A call's line is copied
  // with the line feed that ends it in Calls, byte by byte: lines are short,
  // and a view of each would cost more than its bytes.
  allBytes() {
    const {bytes: from, starts, count: calls, size: end} = this.calls;
    const lineEnd = (entry) => (entry + 1 < calls ? starts[entry + 1] : end);
    let size = 0;
    for (let i = 0; i < this.count; ++i) {
      const entry = this.entries[i];
      size += entry === this.separatorEntry ? this.separator.length + 1 : lineEnd(entry) - starts[entry];
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (let i = 0; i < this.count; ++i) {
      const entry = this.entries[i];
      if (entry === this.separatorEntry) {
        bytes.set(this.separator, at);
        at += this.separator.length;
        bytes[at++] = 10;
        continue;
      }
      for (let b = starts[entry], stop = lineEnd(entry); b < stop; ++b) bytes[at++] = from[b];
    }
    return bytes;
  }
}

// Measures a box that draws only the rows in sight (its element, and rows
// where they are drawn): the height of a row, with a probe row, and of the
// box's view.
function measureRows(box) {
  const probe = document.createElement('div');
  probe.className = 'row';
  probe.textContent = 'Q';
  box.rows.append(probe);
  box.rowHeight = probe.getBoundingClientRect().height || 16;
  probe.remove();
  box.viewHeight = box.element.clientHeight;
}

// A list box that draws only the rows in sight, so that it shows a million
// lines as quickly as ten: arrow keys, Page Up/Down, Home/End move, Shift
// extends the selection, Ctrl+A selects all, Ctrl+C copies the selection.
// Screen readers see a listbox whose active option is announced with its
// place in the list; an empty list shows (and is described by) its note, a
// list with lines is described by its counts.
class LineListView {
  constructor(element, store, onCopy) {
    this.element = element;
    this.store = store;
    this.onCopy = onCopy;
    this.anchor = -1;
    this.active = -1;
    this.rowHeight = 0;
    this.viewHeight = 0;
    this.ratio = 1;
    element.setAttribute('role', 'listbox');
    element.setAttribute('aria-multiselectable', 'true');
    element.tabIndex = 0;
    this.spacer = document.createElement('div');
    this.spacer.className = 'spacer';
    this.rows = document.createElement('div');
    this.rows.className = 'rows';
    this.rows.setAttribute('role', 'presentation');
    this.note = document.createElement('div');
    this.note.className = 'note';
    this.note.id = element.id + '-note';
    element.append(this.spacer, this.rows, this.note);
    element.addEventListener('scroll', () => this.draw());
    element.addEventListener('keydown', (event) => this.onKey(event));
    element.addEventListener('mousedown', (event) => this.onMouse(event));
    new ResizeObserver(() => this.refresh()).observe(element);
  }

  // After the store changed: the selection starts afresh, at the top. The
  // list is drawn with the sizes last measured (a change of size measures
  // them again), so that nothing of the page need be laid out before the
  // browser's next frame: the scroll comes first, while the layout may still
  // be that of the last frame, and nothing is read after it.
  reset(note = {}) {
    this.anchor = this.active = -1;
    this.element.scrollTop = 0;
    this.showNote(note);
    if (this.rowHeight === 0) measureRows(this);
    this.sizeSpacer();
    this.draw(0);
  }

  // Note: the list's note (shown in place of its lines when it has none, and
  // beside them when WithLines) and tool tip (the counts behind its lines).
  // The accessible description is the note where it shows, else the counts.
  showNote({note = '', tooltip = '', withLines = false}) {
    const shown = note !== '' && (this.store.count === 0 || withLines);
    this.note.textContent = shown ? note : '';
    this.note.hidden = !shown;
    this.element.classList.toggle('with-note', shown && this.store.count !== 0);
    if (tooltip) this.element.title = tooltip;
    else this.element.removeAttribute('title');
    if (shown) {
      this.element.setAttribute('aria-describedby', this.note.id);
      this.element.removeAttribute('aria-description');
    } else {
      this.element.removeAttribute('aria-describedby');
      if (tooltip) this.element.setAttribute('aria-description', tooltip);
      else this.element.removeAttribute('aria-description');
    }
  }

  // The rows and the view measured again (the list's size changed), and drawn.
  refresh() {
    measureRows(this);
    this.sizeSpacer();
    this.draw();
  }

  // Browsers cap an element's height (Chrome near 33 million pixels, 1.6
  // million rows): a longer list scrolls a shorter spacer, each pixel of it
  // standing for Ratio pixels of rows.
  sizeSpacer() {
    const full = this.store.count * this.rowHeight;
    const height = Math.min(full, LineListView.kTallest);
    const view = this.viewHeight;
    this.ratio = height > view ? Math.max(1, (full - view) / (height - view)) : 1;
    this.spacer.style.height = height + 'px';
  }

  // Where the view's top stands in the rows, in pixels, when the list is
  // scrolled to Top.
  offset(top = this.element.scrollTop) {
    return top * this.ratio;
  }

  // Draws the rows in sight when the list is scrolled to Top. The row
  // elements are kept from one drawing to the next and only what changed in
  // each is set: a new element for each row would have the browser style
  // and lay out every one of them anew.
  draw(top = this.element.scrollTop) {
    const count = this.store.count;
    const offset = this.offset(top);
    const first = Math.max(0, Math.floor(offset / this.rowHeight) - 2);
    const visible = Math.ceil(this.viewHeight / this.rowHeight) + 4;
    const last = Math.min(count, first + visible);
    const rows = this.rows.children;
    while (rows.length > Math.max(0, last - first)) this.rows.lastChild.remove();
    while (rows.length < last - first) {
      const row = document.createElement('div');
      row.className = 'row';
      row.setAttribute('role', 'option');
      this.rows.append(row);
    }
    for (let i = first; i < last; ++i) {
      const row = rows[i - first];
      row.id = `${this.element.id}-row-${i}`;
      row.setAttribute('aria-setsize', count);
      row.setAttribute('aria-posinset', i + 1);
      row.setAttribute('aria-selected', this.isSelected(i) ? 'true' : 'false');
      row.classList.toggle('active', i === this.active);
      row.style.top = i * this.rowHeight - offset + top + 'px';
      const text = this.store.text(i);
      if (row.textContent !== text) row.textContent = text;
      row.dataset.index = i;
    }
    if (this.active >= first && this.active < last)
      this.element.setAttribute('aria-activedescendant', `${this.element.id}-row-${this.active}`);
    else this.element.removeAttribute('aria-activedescendant');
  }

  isSelected(i) {
    if (this.active < 0) return false;
    return i >= Math.min(this.anchor, this.active) && i <= Math.max(this.anchor, this.active);
  }

  // The selected lines, first and last, or null.
  selection() {
    if (this.active < 0 || this.store.count === 0) return null;
    return [Math.min(this.anchor, this.active), Math.max(this.anchor, this.active)];
  }

  moveTo(i, extend) {
    const count = this.store.count;
    if (count === 0) return;
    i = Math.max(0, Math.min(count - 1, i));
    if (!extend || this.anchor < 0) this.anchor = i;
    this.active = i;
    this.scrollIntoView(i);
    this.draw();
  }

  scrollIntoView(i) {
    const top = i * this.rowHeight;
    const view = this.element;
    if (top < this.offset()) view.scrollTop = top / this.ratio;
    else if (top + this.rowHeight > this.offset() + view.clientHeight)
      view.scrollTop = (top + this.rowHeight - view.clientHeight) / this.ratio;
  }

  onKey(event) {
    const page = Math.max(1, Math.floor(this.element.clientHeight / this.rowHeight) - 1);
    const at = this.active < 0 ? -1 : this.active;
    const ctrl = event.ctrlKey || event.metaKey;
    const moves = {
      ArrowDown: at + 1, ArrowUp: Math.max(at - 1, 0), PageDown: at + page,
      PageUp: Math.max(at - page, 0), Home: 0, End: this.store.count - 1,
    };
    if (event.key in moves && !event.altKey) {
      this.moveTo(moves[event.key], event.shiftKey);
    } else if (ctrl && event.key.toLowerCase() === 'a') {
      if (this.store.count === 0) return;
      this.anchor = 0;
      this.active = this.store.count - 1;
      this.draw();
    } else if (ctrl && event.key.toLowerCase() === 'c') {
      this.onCopy(false);
    } else {
      return;
    }
    event.preventDefault();
  }

  onMouse(event) {
    const row = event.target.closest('.row');
    if (!row) return;
    this.element.focus();
    this.moveTo(Number(row.dataset.index), event.shiftKey);
    event.preventDefault();
  }
}
LineListView.kTallest = 8000000;

// A read-only text box of lines, as a text area shows them, that keeps its
// lines in a LineStore and draws only those in sight: an append costs the
// new lines alone, however many the box already holds (a text area is laid
// out whole again at each change). The element's value is the whole text,
// as a text area's is. The mouse selects the lines in sight; Ctrl+A selects
// all and Ctrl+C (or the browser's Copy) then copies the whole text.
class MemoView {
  constructor(element) {
    this.element = element;
    this.store = new LineStore();
    this.encoder = new TextEncoder();
    this.all = false;
    // The sizes and the scroll last measured: an append reads nothing of the
    // page, so that nothing of it need be laid out before the next frame.
    this.rowHeight = 0;
    this.viewHeight = 0;
    this.top = 0;
    element.setAttribute('role', 'textbox');
    element.setAttribute('aria-multiline', 'true');
    element.setAttribute('aria-readonly', 'true');
    element.tabIndex = 0;
    const text = element.textContent;
    element.textContent = '';
    this.spacer = document.createElement('div');
    this.spacer.className = 'spacer';
    this.rows = document.createElement('div');
    this.rows.className = 'rows';
    element.append(this.spacer, this.rows);
    Object.defineProperty(element, 'value', {get: () => this.value()});
    element.addEventListener('scroll', () => {
      this.top = element.scrollTop;
      this.draw();
    });
    element.addEventListener('keydown', (event) => this.onKey(event));
    element.addEventListener('mousedown', () => (this.all = false));
    element.addEventListener('copy', (event) => this.onCopy(event));
    new ResizeObserver(() => this.refresh()).observe(element);
    if (text) this.append([text]);
  }

  // Adds Lines (strings without line feeds) after the box's last line.
  append(lines) {
    if (lines.length === 0) return;
    this.store.append(this.encoder.encode(lines.join('\n') + '\n'));
    if (this.rowHeight === 0) this.measure();
    this.sizeSpacer();
    this.draw();
  }

  value() {
    const count = this.store.count;
    return count ? this.store.textOf(0, count - 1).slice(0, -1) : '';
  }

  // The rows and the box measured again (its size changed), and drawn.
  refresh() {
    this.measure();
    this.sizeSpacer();
    this.draw();
  }

  measure() {
    measureRows(this);
    this.top = this.element.scrollTop;
  }

  sizeSpacer() {
    this.spacer.style.height = this.store.count * this.rowHeight + 'px';
  }

  draw() {
    const first = Math.max(0, Math.floor(this.top / this.rowHeight) - 2);
    const visible = Math.ceil(this.viewHeight / this.rowHeight) + 4;
    const last = Math.min(this.store.count, first + visible);
    const rows = [];
    for (let i = first; i < last; ++i) {
      const row = document.createElement('div');
      row.className = 'row';
      row.style.top = i * this.rowHeight + 'px';
      row.textContent = this.store.text(i);
      rows.push(row);
    }
    this.rows.replaceChildren(...rows);
    if (this.all) this.selectDrawn();
  }

  // Shows the whole text as selected: the rows in sight are the document's
  // selection, and a copy gives every line.
  selectDrawn() {
    const range = document.createRange();
    range.selectNodeContents(this.rows);
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }

  onKey(event) {
    const ctrl = event.ctrlKey || event.metaKey;
    if (!ctrl || event.key.toLowerCase() !== 'a') {
      if (!ctrl && !event.shiftKey) this.all = false;
      return;
    }
    event.preventDefault();
    this.all = true;
    this.selectDrawn();
  }

  onCopy(event) {
    if (!this.all) return;
    event.preventDefault();
    event.clipboardData.setData('text/plain', this.value());
  }
}
