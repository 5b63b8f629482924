#!/usr/bin/env bash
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
  [ -x "$root/usr/bin/$program" ] || fail "no /usr/bin/$program"
  entry=$root/usr/share/applications/org.lessonsuite.lessons.${program//-/_}.desktop
  [ -f "$entry" ] || fail "$program has no menu entry"
  grep -qx "Exec=$program" "$entry" || fail "$entry does not start $program"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable $icon"
  [ "$(readlink "$root/usr/share/man/man1/$program.1")" = lesson-suite.1 ] ||
    fail "no manual page for $program"
  grep -q "^\.B $program\$" "$root/usr/share/man/man1/lesson-suite.1" ||
    fail "the manual page does not name $program"
  # no display: an answer that opened a window would fail here
  version=$(env -i "$root/usr/bin/$program" --version) || fail "$program --version failed"
  [[ $version == "$program (lesson suite) "[0-9]* ]] || fail "$program --version: $version"
  usage=$(env -i "$root/usr/bin/$program" --help) || fail "$program --help failed"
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
count=$(find "$root/usr/share/applications" -name '*.desktop' | wc -l)
[ "$count" -eq $# ] || fail "$count menu entries for $# programs"

# The checkout's and the build's folders, as the compiler and the toolkit's macros would write
# them into the programs (__FILE__, debug information, a test's build folder).
hits=$(grep -rlaF -e "$(realpath "$source")" -e "$(realpath "$build")" "$root" || true)
[ -z "$hits" ] || fail "the build's paths are in: $hits"

# The description, checked against the installed entries and icons it names.
appstreamcli validate-tree --no-net "$root" >"$root.appstream.log" 2>&1 ||
  { cat "$root.appstream.log" >&2; fail "appstreamcli validate-tree"; }
echo "install: $# programs, their entries and icons; no build paths"
