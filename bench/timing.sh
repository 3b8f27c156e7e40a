# SPDX-License-Identifier: GPL-3.0-or-later
# The timing of the bench/ scripts, sourced by them: commands run
# interleaved RUNS times (every command once, then again), so that a busy
# machine slows all alike. The caller sets work (a scratch folder) and runs.

# Runs every command of the list RUNS times, interleaved, and prints one line
# per command: its name, the CPU seconds of every run, the peak RSS in KB.
declare -a names commands
add() {
  names+=("$1")
  commands+=("$2")
}
# CPU seconds (user + system) and peak RSS in KB of one run of a shell
# command, its output thrown away. The CPU time is perf's task-clock, to the
# microsecond, where perf works; GNU time's, to the hundredth, otherwise.
cpu_and_rss() {
  /usr/bin/time -f '%U %S %M' -o "$work/time" bash -c "exec $1" >/dev/null 2>&1 || true
  local rss
  rss=$(tail -1 "$work/time" | awk '{ print $3 }')
  # A command may fail on purpose (output to a full disk): perf's figures count.
  : >"$work/perf"
  if [ "$use_perf" = 1 ]; then
    perf stat -x, -o "$work/perf" -e task-clock -- bash -c "exec $1" >/dev/null 2>&1 || true
  fi
  if grep -q ',task-clock,' "$work/perf"; then
    awk -F, -v rss="$rss" '$3 == "task-clock" { printf "%.4f %s\n", $1 / 1000, rss }' "$work/perf"
  else
    tail -1 "$work/time" | awk '{ printf "%.4f %s\n", $1 + $2, $3 }'
  fi
}
use_perf=0
if command -v perf >/dev/null 2>&1 && perf stat -e task-clock true >/dev/null 2>&1; then use_perf=1; fi
run_all() {
  local round i
  for ((i = 0; i < ${#names[@]}; i++)); do : >"$work/cpu.$i"; done
  for ((round = 0; round < runs; round++)); do
    for ((i = 0; i < ${#names[@]}; i++)); do
      cpu_and_rss "${commands[$i]}" >>"$work/cpu.$i"
    done
  done
}
# min median peak-RSS-KB of command I
stats() {
  sort -n "$work/cpu.$1" | awk '{ cpu[NR] = $1; if ($2 > rss) rss = $2 }
    END { printf "%s %s %d\n", cpu[1], cpu[int((NR + 1) / 2)], rss }'
}


machine_name() {
  echo "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
}
