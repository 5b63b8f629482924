#!/usr/bin/env bash

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# What `cmake --install` puts on a machine: every program with its menu entry, icons and manual
# page, answering --help and --version without a display, one AppStream description that holds
# together with them, and no path of the machine that built it.
#   install_check.sh BUILD SOURCE PROGRAM...
set -euo pipefail
build=$1 source=$2
shift 2
root=$build/install-check
rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "install: $*" >&2; exit 1; }

for program in "$@"; do
  [ -x "$root/usr/lib/lesson-suite/$program" ] || fail "no /usr/lib/lesson-suite/$program"
  [ -x "$root/usr/bin/lesson-$program" ] || fail "no /usr/bin/lesson-$program"
  [ ! -e "$root/usr/bin/$program" ] || fail "/usr/bin/$program can clash with other packages"
  entry=$root/usr/share/applications/org.lessonsuite.lessons.${program//-/_}.desktop
  [ -f "$entry" ] || fail "$program has no menu entry"
  grep -qx "Exec=lesson-$program" "$entry" || fail "$entry does not start lesson-$program"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ "$icon" = "org.lessonsuite.lessons.$program" ] || fail "$program has no icon of its own"
  [ "$(readlink "$root/usr/share/man/man1/lesson-$program.1")" = lesson-suite.1 ] ||
    fail "no manual page for lesson-$program"
  grep -q "^\.B lesson-$program\$" "$root/usr/share/man/man1/lesson-suite.1" ||
    fail "the manual page does not name lesson-$program"
  # no display: an answer that opened a window would fail here
  binary=$root/usr/lib/lesson-suite/$program
  version=$(env -i "$binary" --version) || fail "$program --version failed"
  [[ $version == "$program (lesson suite) "[0-9]* ]] || fail "$program --version: $version"
  usage=$(env -i "$binary" --help) || fail "$program --help failed"
  [[ $usage == "Usage: $program "*"man lesson-suite" ]] || fail "$program --help: $usage"
  for size in 16 22 24 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] ||
      fail "no $icon at $size pixels"
  done
done
# The teacher's tool that sets login-demo's pair stands beside the programs, with no menu entry.
[ -x "$root/usr/bin/login-demo-set-login" ] || fail "no /usr/bin/login-demo-set-login"
[ "$(readlink "$root/usr/share/man/man1/login-demo-set-login.1")" = lesson-suite.1 ] ||
  fail "no manual page for login-demo-set-login"
tool=$(env -i "$root/usr/bin/login-demo-set-login" --version) ||
  fail "login-demo-set-login --version failed"
[[ $tool == "login-demo-set-login (lesson suite) "[0-9]* ]] ||
  fail "login-demo-set-login --version: $tool"
# The course window: the one entry a menu shows; it starts the lessons through their starters.
[ -x "$root/usr/bin/lesson-suite" ] || fail "no /usr/bin/lesson-suite"
suite=$root/usr/share/applications/org.lessonsuite.lessons.lesson_suite.desktop
grep -qx "Exec=lesson-suite" "$suite" || fail "$suite does not start lesson-suite"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/org.lessonsuite.lessons.lesson_suite.svg" ] ||
  fail "no scalable icon of the course window"
shown=$(grep -L '^NoDisplay=true' "$root"/usr/share/applications/*.desktop)
[ "$shown" = "$suite" ] || fail "the menu shows more than the course window: $shown"
count=$(find "$root/usr/share/applications" -name '*.desktop' | wc -l)
[ "$count" -eq $(($# + 1)) ] || fail "$count menu entries for $# programs and the course window"
# Each lesson's sample files
for sample in animation/Pics/img01.jpg animation/Pics/img02.jpg animation/Pics/img03.jpg \
              controls-tour/pics/flower.jpg; do
  [ -f "$root/usr/share/lesson-suite/samples/$sample" ] || fail "no sample $sample"
done

# The checkout's and the build's folders, as the compiler and the toolkit's macros would write
# them into the programs (__FILE__, debug information, a test's build folder).
hits=$(grep -rlaF -e "$(realpath "$source")" -e "$(realpath "$build")" "$root" || true)
[ -z "$hits" ] || fail "the build's paths are in: $hits"

# The description, checked against the installed entries and icons it names.
appstreamcli validate-tree --no-net "$root" >"$root.appstream.log" 2>&1 ||
  { cat "$root.appstream.log" >&2; fail "appstreamcli validate-tree"; }
echo "install: $# programs, their entries and icons; no build paths"
