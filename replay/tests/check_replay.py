#!/usr/bin/env python3

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

"""Runs lesson-replay and checks what it did.

check_replay.py [--code N] [--stdout TEXT] [--stdout-has TEXT] [--stderr TEXT]
                [--none-runs PROGRAM] -- COMMAND...

--code: its exit code; --stdout: all it printed there (one line, or nothing for ""); --stdout-has:
lines it printed there, one after the other ("\n" between them); --stderr:
a text its messages hold; --none-runs: no process of that program runs afterwards. In the texts
of --stdout and --stdout-has, \\uXXXX stands for that character (the invisible marks that isolate
a text's direction).
"""
import os
import re
import subprocess
import sys


def runs(program):
    """The processes of the program that run; one that was killed may wait as a zombie for its
    reaper, and a zombie has no program file."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.readlink(f"/proc/{pid}/exe") == os.path.realpath(program):
                found.append(int(pid))
        except OSError:
            pass
    return found


def unescaped(text):
    """The text with "\\n" and "\\uXXXX" made the characters they stand for."""
    text = text.replace("\\n", "\n")
    return re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), text)


def main():
    args = sys.argv[1:]
    split = args.index("--")
    options, command = args[:split], args[split + 1:]
    want = dict(zip(options[::2], options[1::2]))
    run = subprocess.run(command, capture_output=True, text=True, timeout=110)
    faults = []
    if "--code" in want and run.returncode != int(want["--code"]):
        faults.append(f"exit code {run.returncode}, not {want['--code']}")
    if "--stdout" in want:
        expected = unescaped(want["--stdout"]) + "\n" if want["--stdout"] else ""
        if run.stdout != expected:
            faults.append(f"stdout {run.stdout!r}, not {expected!r}")
    if "--stdout-has" in want:
        lines = unescaped(want["--stdout-has"])
        if lines not in run.stdout:
            faults.append(f"stdout {run.stdout!r} does not hold {lines!r}")
    if "--stderr" in want and want["--stderr"] not in run.stderr:
        faults.append(f"stderr does not say {want['--stderr']!r}")
    if "--none-runs" in want:
        left = runs(want["--none-runs"])
        if left:
            faults.append(f"{want['--none-runs']} still runs: {left}")
    sys.stderr.write(run.stderr)
    sys.stdout.write(run.stdout)
    for fault in faults:
        print("check_replay:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
