#!/usr/bin/env python3

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

"""Checks the "try this" steps of the course table against the lessons' own sources.

check_steps.py TABLE NAME=FOLDER...

A learner follows a step by what it quotes: every «text» of a lesson's Arabic steps must be a
text of that lesson's window descriptions or code (a caption to press, a menu item to choose, a
result to read), and the English step of the same place must name it too. Each lesson has three
or four steps, as many in English as in Arabic.
"""
import pathlib
import re
import sys


def quoted_texts(folder):
    """Every "..." of the lesson's window descriptions and code, without the blanks at its ends."""
    texts = set()
    for path in sorted(pathlib.Path(folder).iterdir()):
        if path.suffix in (".form", ".cpp", ".h"):
            for text in re.findall(r'"([^"\n]*)"', path.read_text(encoding="utf-8")):
                texts.add(text.strip())
    return texts


def faults(table, folders):
    found = []
    for line in pathlib.Path(table).read_text(encoding="utf-8").splitlines():
        if line.startswith("#") or not line.strip():
            continue
        fields = line.split("\t")
        name = fields[0]
        english, arabic = fields[8].split(" | "), fields[9].split(" | ")
        if len(english) != len(arabic) or not 3 <= len(english) <= 4:
            found.append(f"{name}: {len(english)} English and {len(arabic)} Arabic steps")
            continue
        known = quoted_texts(folders[name])
        for number, (en, ar) in enumerate(zip(english, arabic), start=1):
            for text in re.findall(r"«([^»]*)»", ar):
                if text not in known:
                    found.append(f"{name}, step {number}: «{text}» is in none of its sources")
                if text not in en:
                    found.append(f"{name}, step {number}: the English step does not name «{text}»")
    return found


def main():
    table, pairs = sys.argv[1], sys.argv[2:]
    folders = dict(pair.split("=", 1) for pair in pairs)
    found = faults(table, folders)
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
