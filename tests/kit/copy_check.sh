#!/usr/bin/env bash

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# A lesson's folder copied out of the tree builds with the two cmake commands against the kit, and
# is the lesson's program: the same main(), the same window after the same presses. An edit of its
# handler changes what it shows, and a compiler error names the copy's own line.
#   copy_check.sh build-tree|installed BUILD E2E_DRIVER
# build-tree builds against BUILD's own kit; installed installs BUILD into a scratch prefix first
# and builds against that, with nothing of the source or build tree in the copy's build.
set -euo pipefail
mode=$1 build=$(realpath "$2") driver=$3
# Outside the build tree, so that no path into it can hide in the copy's own.
work=$(mktemp -d "${TMPDIR:-/tmp}/lesson-kit-$mode.XXXXXX")
fail() { echo "kit ($mode): $* (files kept in $work)" >&2; exit 1; }

if [ "$mode" = installed ]; then
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { tail -n 20 "$work/install.log" >&2; fail "cmake --install failed"; }
else
  prefix=$build
fi
copy=$work/add-numbers
cp -R "$prefix/share/lesson-suite/lessons/add-numbers" "$copy"
chmod -R u+w "$copy"
cd "$copy"
cmake -S . -B build -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "the copy does not configure"; }
cmake --build build >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; fail "the copy does not build"; }
[ -x build/add-numbers ] || fail "no program at build/add-numbers"

original=$(find "$build/lessons" -path '*/add-numbers/generated/program.cpp')
cmp -s build/generated/program.cpp "$original" || fail "the copy's main() is not the lesson's"
grep -q "^#line [0-9]* \"$copy/main.form\"" build/generated/main_form.cpp ||
  fail "formc's #line does not name the copy's main.form"
if [ "$mode" = installed ]; then
  source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  used=$(grep -rlF -e "$source/" -e "$build/" build --include=flags.make --include=link.txt \
           --include=build.make || true)
  [ -z "$used" ] || fail "the copy's build reads the source or build tree: $used"
fi

# The same presses in the lesson and in its copy: the same window. After 3 + 5 the copy with
# a - b for a + b shows something else.
press() {
  "$driver" "$1" "مثال 2" - - - - -- \
    click Edt_No1 selectall type 3 click Edt_No2 selectall type 5 click Btn_Add wait 300 shot "$2" \
    >>"$work/driver.log" 2>&1 || { tail -n 20 "$work/driver.log" >&2; fail "$1 did not run"; }
}
press "$build/bin/add-numbers" "$work/lesson.ppm"
press build/add-numbers "$work/copy.ppm"
cmp -s "$work/lesson.ppm" "$work/copy.ppm" || fail "the copy's window differs from the lesson's"
sed -i 's/IntToStr(a + b)/IntToStr(a - b)/' main.cpp
grep -q 'IntToStr(a - b)' main.cpp || fail "main.cpp has no 'IntToStr(a + b)' to change"
cmake --build build >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; fail "the edit does not build"; }
press build/add-numbers "$work/edited.ppm"
! cmp -s "$work/lesson.ppm" "$work/edited.ppm" || fail "the edited copy shows what the lesson shows"

# Errors name the copy's own files and lines: the code module's, and the description's.
line=$(grep -n 'IntToStr(a - b)' main.cpp | cut -d: -f1)
sed -i 's/IntToStr(a - b)/IntToStr(a - c)/' main.cpp
if cmake --build build >"$work/error.log" 2>&1; then fail "an undeclared name builds"; fi
grep -q "^$copy/main.cpp:$line:[0-9]*: error:" "$work/error.log" ||
  { cat "$work/error.log" >&2; fail "the error does not name $copy/main.cpp:$line"; }
sed -i 's/IntToStr(a - c)/IntToStr(a - b)/' main.cpp
sed -i '2s/^/  NoSuchSetting 1\n/' main.form
if cmake --build build >"$work/error.log" 2>&1; then fail "a bad description builds"; fi
grep -q "^$copy/main.form:2: error:" "$work/error.log" ||
  { cat "$work/error.log" >&2; fail "formc's error does not name $copy/main.form:2"; }
rm -rf "$work"
echo "kit ($mode): a copy of add-numbers builds, runs as the lesson does, and rebuilds its edits"
