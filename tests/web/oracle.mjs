// SPDX-License-Identifier: GPL-3.0-or-later
// What the page must show, from vorantis-cli: the lines of a list, the
// counts behind its notes, and the notes and tool tips worded from them.
import {spawnSync} from 'node:child_process';

// The searches as the page's buttons run them, in their order.
export const kSearches = [
  {name: 'pairs', caption: 'Results for Pairs', groups: true},
  {name: 'three-of-a-kind', caption: 'Results for 3 of a Kind', groups: false},
  {name: 'straights', caption: 'Results for Straight', groups: false},
  {name: 'flushes', caption: 'Results for Flushes', groups: true},
  {name: 'straight-flushes', caption: 'Results for Straight Flushes', groups: true},
  {name: 'royal-flushes', caption: 'Results for Royal Flushes', groups: true},
];
export const kBands = ['40M', '75M', '160M'];

const count = (k, one, many) => `${k} ${k === 1 ? one : many}`;

// vorantis-cli's standard output (bytes) and standard error (text, without
// the program's name before each line).
export function runCli(cli, args) {
  const run = spawnSync(cli, args, {maxBuffer: 1 << 30});
  if (run.error) throw run.error;
  return {out: run.stdout, err: run.stderr.toString().replace(/^vorantis-cli: /gm, '')};
}

// The counts of vorantis-cli --stats, by name ("records", "kept", ...).
export function parseStats(text) {
  return Object.fromEntries(text.trim().split(', ').map((part) => {
    const words = part.split(' ');
    return [words.slice(0, -1).join(' '), Number(words.at(-1))];
  }));
}

// The note of the input list after an import of the log Name on Band that
// gave the counts N.
export function importNote(name, band, n) {
  if (n.records === 0) return `No ADIF records in ${name}`;
  if (n.kept > 0) return '';
  const reasons = [count(n.records, 'record', 'records')];
  if (n['invalid call'] > 0) reasons.push(`${n['invalid call']} without a valid call`);
  if (n['invalid band'] > 0) reasons.push(`${n['invalid band']} without a known band`);
  if (n['invalid mode'] > 0) reasons.push(`${n['invalid mode']} without a known mode`);
  if (n['in other modes'] > 0) reasons.push(`${n['in other modes']} in other modes`);
  if (n['other band or mode'] > 0) reasons.push(`${n['other band or mode']} on other bands or modes`);
  return `No ${band} SSB contacts in ${name}: ${reasons.join(', ')}`;
}

export function importToolTip(name, band, n) {
  return `${name} on ${band}: ${count(n.records, 'record', 'records')} read, ` +
    `${count(n.kept, 'SSB contact', 'SSB contacts')} kept, ` +
    `${count(n['distinct calls'], 'distinct call', 'distinct calls')}`;
}

// The lines of Bytes and the group separators among them.
export function lineCounts(bytes) {
  const lines = bytes.toString('latin1').split('\n').slice(0, -1);
  return {lines: lines.length, groups: lines.filter((line) => line === '------').length};
}

// The note and tool tip of the results of Search among Calls calls.
export function searchNote(search, calls, bytes, cancelled = false) {
  const {lines, groups} = lineCounts(bytes);
  const name = search.name.replaceAll('-', ' ');
  let tooltip = `${count(lines, 'line', 'lines')} from ${count(calls, 'call', 'calls')}`;
  if (search.groups) tooltip = `${count(groups, 'group', 'groups')}, ${tooltip}`;
  if (cancelled) {
    tooltip += ' (cancelled)';
    const kept = search.groups ? count(groups, 'complete group', 'complete groups') :
      count(lines, 'line', 'lines');
    return {note: `Search for ${name} cancelled${lines ? `: ${kept} kept` : ''}`, tooltip};
  }
  return {note: lines ? '' : `No ${name} among ${count(calls, 'call', 'calls')}`, tooltip};
}

// The name Save As suggests for a list of the log Name on Band: What is ''
// for the input list, else the results' caption less "Results for ".
export function saveName(name, band, what) {
  const base = name.replace(/\.(adi|adif)(\.gz)?$/i, '');
  return `${[base, band, what].filter(Boolean).join('-').replaceAll(' ', '-')}.txt`;
}
