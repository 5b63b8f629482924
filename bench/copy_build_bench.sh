#!/usr/bin/env bash

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# How long a learner waits for a copy of a lesson to build against the kit: the first build (the
# two cmake commands on a fresh copy) and the build after a one-line change of its code module,
# each ROUNDS times, against the goals of 15 s and 5 s.
#   copy_build_bench.sh PREFIX [ROUNDS] [LESSON...]
# PREFIX holds the kit: a build tree or an install prefix. Without lessons, every lesson.
set -euo pipefail
prefix=$(realpath "$1")
rounds=${2:-3}
shift $(($# < 2 ? $# : 2))
lessons=("$@")
[ ${#lessons[@]} -gt 0 ] || mapfile -t lessons < <(ls "$prefix/share/lesson-suite/lessons")
first_goal=15 change_goal=5
work=$(mktemp -d "${TMPDIR:-/tmp}/copy-build-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# seconds COMMAND...: runs COMMAND quietly and prints its wall time in seconds.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; echo "copy_build_bench: $* failed" >&2; exit 1; }
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

# median of the numbers given
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
maximum() { printf '%s\n' "$@" | sort -g | tail -n 1; }

first_build() {
  cmake -S "$1" -B "$1/build" -DCMAKE_PREFIX_PATH="$prefix" && cmake --build "$1/build"
}
failed=0 worst_first=0 worst_change=0
printf '%-18s %8s %8s %8s %8s   (s, %s rounds; %s)\n' lesson first max change max "$rounds" \
  "goals: first $first_goal, change $change_goal"
for lesson in "${lessons[@]}"; do
  firsts=() changes=()
  for ((round = 0; round < rounds; round++)); do
    copy=$work/$lesson-$round
    cp -R "$prefix/share/lesson-suite/lessons/$lesson" "$copy"
    chmod -R u+w "$copy"
    firsts+=("$(seconds first_build "$copy")")
    # one line more in the first code module: a comment, which rebuilds the whole module
    module=$(ls "$copy"/*.cpp | head -n 1)
    echo "// changed" >>"$module"
    changes+=("$(seconds cmake --build "$copy/build")")
    rm -rf "$copy"
  done
  first=$(median "${firsts[@]}") first_max=$(maximum "${firsts[@]}")
  change=$(median "${changes[@]}") change_max=$(maximum "${changes[@]}")
  printf '%-18s %8.2f %8.2f %8.2f %8.2f\n' "$lesson" "$first" "$first_max" "$change" "$change_max"
  worst_first=$(maximum "$worst_first" "$first_max") worst_change=$(maximum "$worst_change" "$change_max")
  if (($(echo "$first_max > $first_goal || $change_max > $change_goal" | bc))); then
    echo "copy_build_bench: $lesson misses its goal" >&2
    failed=1
  fi
done
printf 'every copy: first build at most %.2f s (goal %s), a one-line change at most %.2f s (goal %s)\n' \
  "$worst_first" "$first_goal" "$worst_change" "$change_goal"
exit "$failed"
