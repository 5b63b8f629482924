#!/usr/bin/env python3

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

"""Runs lesson-replay and checks what it did.

check_replay.py [--code N] [--stdout TEXT] [--stdout-has TEXT] [--stderr TEXT]
                [--none-runs PROGRAM] [--interrupt-after SECONDS] [--samples DIR,... --into DIR]
                -- COMMAND...

--code: its exit code; --stdout: all it printed there (one line, or nothing for "-"); --stdout-has:
lines it printed there, one after the other ("\n" between them); --stderr:
a text its messages hold; --none-runs: no process of that program runs afterwards;
--interrupt-after: SIGTERM is sent to it after that long, as a Stop button does; --into: a
fresh folder made before it runs, holding the files of the first --samples folder that exists.
"""
import os
import shutil
import signal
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


def main():
    args = sys.argv[1:]
    split = args.index("--")
    options, command = args[:split], args[split + 1:]
    if len(options) % 2:
        sys.exit(f"check_replay: an option without its value in {options}")
    want = dict(zip(options[::2], options[1::2]))
    if "--into" in want:
        shutil.rmtree(want["--into"], ignore_errors=True)
        found = [d for d in want.get("--samples", "").split(",") if os.path.isdir(d)]
        if found:
            shutil.copytree(found[0], want["--into"])
        else:
            os.makedirs(want["--into"])
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        if "--interrupt-after" in want:
            try:
                process.wait(float(want["--interrupt-after"]))
            except subprocess.TimeoutExpired:
                process.send_signal(signal.SIGTERM)
        out, err = process.communicate(timeout=110)
    finally:
        process.kill()
    run = subprocess.CompletedProcess(command, process.returncode, out, err)
    faults = []
    if "--code" in want and run.returncode != int(want["--code"]):
        faults.append(f"exit code {run.returncode}, not {want['--code']}")
    if "--stdout" in want:
        expected = want["--stdout"] + "\n" if want["--stdout"] != "-" else ""
        if run.stdout != expected:
            faults.append(f"stdout {run.stdout!r}, not {expected!r}")
    if "--stdout-has" in want:
        lines = want["--stdout-has"].replace("\\n", "\n")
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
