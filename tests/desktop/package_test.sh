#!/usr/bin/env bash

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# The Debian package as a user gets it: installed with apt in a clean Debian 12 root, its menu
# entries and description checked, and add-numbers started from its menu entry's Exec line inside
# that root, on an X server of its own, until its window "مثال 2" answers a click and closes.
# The development kit (lesson-suite-dev) is installed beside it, and a copy of add-numbers built
# there with the two cmake commands starts and answers a click too.
# Every program the package installs is checked for the hardening flags on the way.
#   package_test.sh BUILD SOURCE E2E_DRIVER
# The bare root from debootstrap and the packages apt fetched are kept in BUILD/package-root, so
# that a second run needs neither again; each run installs into a fresh copy of the bare root.
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") driver=$3
cache=$build/package-root
base=$cache/base root=$cache/root archives=$cache/archives
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
fail() { echo "package: $*" >&2; exit 1; }
step() { echo "package: $*"; }

debs=("$build"/lesson-suite_*_amd64.deb)
[ -f "${debs[0]}" ] || fail "no package in $build: ./course package builds it"
[ ${#debs[@]} -eq 1 ] || fail "${#debs[@]} packages in $build: ./course package builds one"
deb=${debs[0]}
dev=${deb/lesson-suite_/lesson-suite-dev_}
[ -f "$dev" ] || fail "no $(basename "$dev") beside $(basename "$deb"): ./course package builds it"
newer=$(find "$source" \( -path "$source/build*" -o -path "$source/.git" \) -prune -o \
  -type f -newer "$deb" -print | head -n 1)
[ -z "$newer" ] || fail "$newer is newer than $deb: ./course package builds it again"
if [ "$(id -u)" -ne 0 ]; then
  echo "package: chroot and debootstrap need root; skipped" >&2
  exit 77
fi

if [ ! -f "$base/.complete" ]; then
  step "making a bare Debian 12 root with debootstrap (a few minutes, once)"
  rm -rf --one-file-system "$base" "$base.tmp"
  mkdir -p "$cache"
  debootstrap --variant=minbase bookworm "$base.tmp" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log" >&2; fail "debootstrap failed"; }
  mv "$base.tmp" "$base"
  chroot "$base" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin apt-get update -q \
    >"$cache/apt.log" 2>&1 || { tail -n 20 "$cache/apt.log" >&2; fail "apt-get update failed"; }
  touch "$base/.complete"
fi

step "copying the bare root"
rm -rf --one-file-system "$root"
cp -a "$base" "$root"
mkdir -p "$archives"
cp -a "$archives/." "$root/var/cache/apt/archives/" 2>/dev/null || true
cp "$deb" "$dev" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# The package lists of the bare root are fetched again only when they no longer match the registry.
install() { in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" \
  "/tmp/$(basename "$dev")"; }
step "installing $(basename "$deb") and $(basename "$dev") with apt"
install >"$cache/apt.log" 2>&1 || {
  in_root apt-get update -q >>"$cache/apt.log" 2>&1 && install >>"$cache/apt.log" 2>&1
} || { tail -n 30 "$cache/apt.log" >&2; fail "apt-get install failed"; }
cp -a "$root/var/cache/apt/archives/." "$archives/" 2>/dev/null || true

# Every program is built with the hardening flags: PIE, read-only relocations bound at start,
# fortified libc calls and the stack protector. Control-flow protection is not asked for: Debian
# 12's C library start files (Scrt1.o, crti.o) carry no IBT/SHSTK property, so no program linked
# there can have one, and its dpkg-buildflags give no -fcf-protection.
step "checking the hardening of every program"
mapfile -t files < <(in_root dpkg -L lesson-suite lesson-suite-dev)
checked=0
for f in "${files[@]}"; do
  [ -f "$root$f" ] && [ ! -L "$root$f" ] && [ "$(head -c 4 "$root$f")" = $'\x7fELF' ] || continue
  # The course window's libc calls all have sizes the compiler proves safe, so it holds no
  # checked (_chk) call for hardening-check to find; it is built with the programs' own flags.
  nofortify=()
  [ "$f" = /usr/bin/lesson-suite ] && nofortify=(--nofortify)
  hardening-check --quiet --nocfprotection "${nofortify[@]}" "$root$f" ||
    fail "$f lacks a hardening flag"
  checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || fail "no program in the package"

# One menu entry for each program the package holds, each valid, and the description valid. The
# teacher's command-line tool beside login-demo has none.
step "checking the menu entries and the description"
apps=$root/usr/share/applications
mapfile -t entries < <(find "$apps" -name 'org.lessonsuite.lessons.*.desktop' | sort)
mapfile -t programs < <(in_root dpkg -L lesson-suite | grep '^/usr/bin/.' |
  grep -vx /usr/bin/login-demo-set-login)
[ ${#entries[@]} -gt 0 ] && [ ${#entries[@]} -eq ${#programs[@]} ] ||
  fail "${#entries[@]} menu entries for ${#programs[@]} programs"
desktop-file-validate "${entries[@]}" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.lessonsuite.lessons.metainfo.xml" ||
  fail "appstreamcli validate"

# start_in_root COMMAND: add-numbers started by COMMAND inside the root, until it answers.
# Inside the root the program has no way to the host's accessibility bus, so its controls are
# clicked at their places in the client area (Btn_Add, Edt_No1, Edt_No2) instead of by name.
launch=$cache/launch
start_in_root() {
  cat >"$launch" <<LAUNCH
#!/bin/sh
exec chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root LANG=C.UTF-8 \\
  DISPLAY="\$DISPLAY" QT_QPA_PLATFORM=xcb $1
LAUNCH
  chmod +x "$launch"
  "$driver" "$launch" "مثال 2" 192 107 696 480 -- \
    clickat 317 220 box add-numbers \
    clickat 236 90 selectall type 3 clickat 396 90 selectall type 5 snap clickat 317 220 changed
}

# Start add-numbers as a menu does: the entry's Exec line without its field codes, inside the root.
entry=$apps/org.lessonsuite.lessons.add_numbers.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUdDnNickvm]//g')
[ -n "$exec_line" ] || fail "$entry has no Exec line"
step "starting add-numbers from its menu entry"
start_in_root "$exec_line"

# A learner's copy of add-numbers, built with the kit by the two commands alone.
step "building a copy of add-numbers with the kit"
in_root sh -c 'rm -rf /tmp/copy && cp -R /usr/share/lesson-suite/lessons/add-numbers /tmp/copy &&
  cd /tmp/copy && cmake -S . -B build && cmake --build build' >"$cache/kit.log" 2>&1 ||
  { tail -n 30 "$cache/kit.log" >&2; fail "the copy of add-numbers does not build"; }
step "starting the copy"
start_in_root /tmp/copy/build/add-numbers
echo "package: installed in a clean Debian 12 root with ${#entries[@]} menu entries and" \
  "$checked hardened programs; add-numbers started from its entry, and a copy of it built with" \
  "the kit"
