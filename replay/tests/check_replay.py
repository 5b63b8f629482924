#!/usr/bin/env python3

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

"""Runs lesson-replay and checks what it did.

check_replay.py [--code N] [--stdout TEXT] [--stderr TEXT] [--ended PIDFILE] -- COMMAND...

--code: its exit code; --stdout: all it printed there (one line, or nothing for ""); --stderr:
a text its messages hold; --ended: the process whose id the file holds no longer runs.
"""
import os
import subprocess
import sys


def running(pid):
    """Whether the process runs: one that was killed may wait as a zombie for its reaper."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def main():
    args = sys.argv[1:]
    split = args.index("--")
    options, command = args[:split], args[split + 1:]
    want = dict(zip(options[::2], options[1::2]))
    if "--ended" in want and os.path.exists(want["--ended"]):
        os.remove(want["--ended"])
    run = subprocess.run(command, capture_output=True, text=True, timeout=110)
    faults = []
    if "--code" in want and run.returncode != int(want["--code"]):
        faults.append(f"exit code {run.returncode}, not {want['--code']}")
    if "--stdout" in want:
        expected = want["--stdout"] + "\n" if want["--stdout"] else ""
        if run.stdout != expected:
            faults.append(f"stdout {run.stdout!r}, not {expected!r}")
    if "--stderr" in want and want["--stderr"] not in run.stderr:
        faults.append(f"stderr does not say {want['--stderr']!r}")
    if "--ended" in want:
        try:
            with open(want["--ended"]) as f:
                pid = int(f.read())
        except (FileNotFoundError, ValueError):
            faults.append("the hung program never started")
        else:
            if running(pid):
                faults.append(f"the hung program {pid} still runs")
    sys.stderr.write(run.stderr)
    sys.stdout.write(run.stdout)
    for fault in faults:
        print("check_replay:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
