#!/usr/bin/env bash

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# The instructions each program runs before it asks the X server to map its first window, against
# its replica's, counted by valgrind's callgrind on a private Xvfb. Unlike CPU time, the count is
# the same at every run, whatever else the machine does: a change to the path to the map shows
# at once in it (the start-up bench's CPU ratio needs hundreds of starts and still moves by a
# hundredth or two between runs). Library code in user space only: no page faults, no system
# calls, no waiting.
#   instructions_to_map.sh BUILD [PROGRAM...]
# BUILD is the build tree (bin/ and bench/replicas/); without programs, every program.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD [PROGRAM...]" >&2; exit 2; }
for tool in valgrind Xvfb; do
  command -v "$tool" >/dev/null ||
    { echo "instructions_to_map.sh: $tool is not installed (./course packages bench)" >&2; exit 2; }
done
build=$(realpath "$1")
shift
programs=("$@")
[ -d "$build/bench/replicas" ] ||
  { echo "instructions_to_map.sh: no replicas in $build/bench/replicas (ninja benchmarks)" >&2; exit 2; }
[ ${#programs[@]} -gt 0 ] || mapfile -t programs < <(cd "$build/bench/replicas" && ls | grep -v '\.')
work=$(mktemp -d "${TMPDIR:-/tmp}/instructions-to-map.XXXXXX")
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# A private X server; it writes the number of the display it took to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
read -r display <"$work/display" || { echo "instructions_to_map.sh: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" XDG_DATA_HOME="$work"

# count PATH TAG: the program's instructions up to its first request to map a window; callgrind
# writes them to TAG.out.1 at that request, and the program is then stopped.
count() {
  valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$work/$2.out" \
    "$1" >/dev/null 2>&1 &
  local pid=$! i
  for ((i = 0; i < 240; i++)); do
    [ -s "$work/$2.out.1" ] && grep -q '^totals' "$work/$2.out.1" && break
    kill -0 "$pid" 2>/dev/null || break # it ended before its map
    sleep 0.25
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Two counts at a time for each core (a count mostly waits for the X server).
running=()
for p in "${programs[@]}"; do
  count "$build/bin/$p" "$p.program" &
  running+=($!)
  count "$build/bench/replicas/$p" "$p.replica" &
  running+=($!)
  while [ "${#running[@]}" -ge $(($(nproc) * 2)) ]; do
    wait -n "${running[@]}" || true
    for i in "${!running[@]}"; do
      kill -0 "${running[$i]}" 2>/dev/null || unset 'running[i]'
    done
    running=("${running[@]}")
  done
done
wait "${running[@]}" 2>/dev/null || true

printf '%-18s %14s %14s %10s %7s\n' program instructions replica more ratio
missing=0
for p in "${programs[@]}"; do
  a=$(awk '/^totals/ {print $2; exit}' "$work/$p.program.out.1" 2>/dev/null || true)
  b=$(awk '/^totals/ {print $2; exit}' "$work/$p.replica.out.1" 2>/dev/null || true)
  if [ -z "$a" ] || [ -z "$b" ]; then
    echo "$p: no count (it ended or took a minute before its first map under valgrind)" >&2
    missing=1
    continue
  fi
  awk -v p="$p" -v a="$a" -v b="$b" 'BEGIN { printf "%-18s %14d %14d %+10d %7.4f\n", p, a, b, a - b, a / b }'
done
exit $missing
