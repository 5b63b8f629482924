#!/usr/bin/env bash

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# What a lesson's starter does with the learner's working folder, on an installed layout whose
# program is a stand-in that shows where it runs:
#   starter_check.sh STARTER_TEMPLATE_OUTPUT
# (the installed bin/lesson-NAME of a build, whose program and samples lie at ../lib and ../share).
set -euo pipefail
starter=$1
name=$(basename "$starter")
name=${name#lesson-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "starter: $*" >&2; exit 1; }

root="$scratch/with space/usr"
mkdir -p "$root/bin" "$root/lib/lesson-suite" "$root/share/lesson-suite/samples/$name/Pics"
cp "$starter" "$root/bin/"
chmod +x "$root/bin/lesson-$name"
printf '#!/bin/sh\npwd\nfor a in "$@"; do echo "arg: $a"; done\n' >"$root/lib/lesson-suite/$name"
chmod +x "$root/lib/lesson-suite/$name"
echo one >"$root/share/lesson-suite/samples/$name/Pics/img01.jpg"
chmod a-w "$root/share/lesson-suite/samples/$name/Pics/img01.jpg"
data="$scratch/data dir"
folder="$data/lesson-suite/$name"

# The first start seeds the folder and runs the program in it, with its arguments.
out=$(cd / && XDG_DATA_HOME="$data" "$root/bin/lesson-$name" "a b")
[ "$(head -n 1 <<<"$out")" = "$folder" ] || fail "the program ran in $(head -n 1 <<<"$out")"
grep -qx "arg: a b" <<<"$out" || fail "the argument did not reach the program"
[ "$(cat "$folder/Pics/img01.jpg")" = one ] || fail "the sample was not copied"
[ -w "$folder/Pics/img01.jpg" ] || fail "the learner cannot change the copied sample"

# Later starts leave the learner's folder as it is: what was added stays, what was deleted stays
# deleted, and the samples are not copied over it again.
echo mine >"$folder/Pics/img04.jpg"
rm "$folder/Pics/img01.jpg"
XDG_DATA_HOME="$data" "$root/bin/lesson-$name" >/dev/null
[ -f "$folder/Pics/img04.jpg" ] && [ ! -e "$folder/Pics/img01.jpg" ] ||
  fail "a later start changed the learner's folder"

# Without XDG_DATA_HOME the folder lies below ~/.local/share; no stray folders stay beside it.
HOME="$scratch/home" "$root/bin/lesson-$name" >/dev/null
[ -f "$scratch/home/.local/share/lesson-suite/$name/Pics/img01.jpg" ] || fail "no folder in HOME"
[ "$(ls "$scratch/home/.local/share/lesson-suite")" = "$name" ] || fail "a stray seed folder stayed"

# Started by a relative path, or through a link from elsewhere, it finds its program all the same.
out=$(cd "$root" && XDG_DATA_HOME="$data" bin/"lesson-$name")
[ "$(head -n 1 <<<"$out")" = "$folder" ] || fail "started by a relative path: $out"
mkdir -p "$scratch/links"
ln -s "$root/bin/lesson-$name" "$scratch/links/lesson-$name"
out=$(cd / && XDG_DATA_HOME="$data" "$scratch/links/lesson-$name")
[ "$(head -n 1 <<<"$out")" = "$folder" ] || fail "started through a link: $out"

# With neither, it says so and starts nothing.
if env -u HOME -u XDG_DATA_HOME "$root/bin/lesson-$name" >/dev/null 2>&1; then
  fail "it started without a place for the working folder"
fi
echo "starter: seeds the working folder once, keeps the learner's changes"
