#!/usr/bin/env python3

# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

"""Builds the course window's catalogue while the suite builds.

make_course.py TABLE OUTPUT NAME=FOLDER...

TABLE is packaging/programs.tsv, in course order. For each lesson NAME, whose folder is FOLDER,
it writes OUTPUT/NAME.json: the lesson's window descriptions and code modules as coloured HTML,
one block a line, and where each handler's definition begins. OUTPUT/course.json lists the
lessons with their numbers, groups, titles and "try this" steps. OUTPUT/colours.json holds the
style's colour, weight and slant for each token type, which the course window's editor colours
with, so that code being edited looks as the read-only code does.
"""
import html
import json
import os
import re
import sys

from pygments import lex
from pygments.lexer import RegexLexer, bygroups
from pygments.lexers import CppLexer
from pygments.styles import get_style_by_name
from pygments.token import Comment, Keyword, Name, Number, String, Text, Whitespace

STYLE = get_style_by_name("default")


class DescriptionLexer(RegexLexer):
    """The window descriptions: objects with their kind, settings as name and value."""
    name = "window description"
    tokens = {
        "root": [
            (r"#.*$", Comment.Single),
            (r"(\w+)(:)(\s*)(\w+)", bygroups(Name.Class, Text, Whitespace, Keyword.Type)),
            (r'"[^"]*"', String),
            (r"-?\d+", Number),
            (r"(On\w+)(\s+)(\w+)", bygroups(Keyword, Whitespace, Name.Function)),
            (r"[A-Za-z_][\w.]*", Name.Attribute),
            (r"\s+", Whitespace),
            (r".", Text),
        ]
    }


def css(token_type):
    while token_type not in STYLE.styles and token_type.parent:
        token_type = token_type.parent
    s = STYLE.style_for_token(token_type)
    parts = []
    if s["color"]:
        parts.append("color:#" + s["color"])
    if s["bold"]:
        parts.append("font-weight:bold")
    if s["italic"]:
        parts.append("font-style:italic")
    return ";".join(parts)


def colour_table():
    """The style of every token type the style names, by its dotted name ("Keyword.Type")."""
    table = {}
    for token_type in STYLE.styles:
        s = STYLE.style_for_token(token_type)
        name = str(token_type)[len("Token."):] if str(token_type) != "Token" else ""
        table[name] = {"color": "#" + s["color"] if s["color"] else "",
                       "bold": bool(s["bold"]), "italic": bool(s["italic"])}
    return table


def coloured_lines(text, lexer):
    """The text as HTML, one string a line, each token in its style's colour."""
    lines, current = [], []
    for token_type, value in lex(text, lexer):
        pieces = value.split("\n")
        for i, piece in enumerate(pieces):
            if i:
                lines.append("".join(current))
                current = []
            if piece:
                style = "" if token_type in Whitespace else css(token_type)
                if token_type in String and RTL.search(piece):
                    # Each literal stands where it is in the left-to-right line, its Arabic read
                    # right to left inside its quotes; the course window copies the code
                    # without these marks.
                    piece = "\u2066" + piece + "\u2069"
                escaped = html.escape(piece, quote=False)
                current.append(f'<span style="{style}">{escaped}</span>' if style else escaped)
    if current:
        lines.append("".join(current))
    while lines and lines[-1] == "":
        lines.pop()
    return lines


RTL = re.compile("[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF]")
DEFINITION = re.compile(r"^[A-Za-z_][\w\s\*&<>:]*?\b(\w+)::(\w+)\s*\(")


def lesson_files(folder):
    """Each window description with its code module's header and source."""
    names = sorted(os.listdir(folder))
    ordered = []
    for form in (n for n in names if n.endswith(".form")):
        stem = form[:-len(".form")]
        ordered.append(form)
        ordered += [m for m in (stem + ".h", stem + ".cpp") if m in names]
    return ordered


def lesson_code(folder):
    files, handlers = [], {}
    for name in lesson_files(folder):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read()
        lexer = DescriptionLexer() if name.endswith(".form") else CppLexer()
        lexer.stripnl = False
        lexer.ensurenl = True
        lines = coloured_lines(text, lexer)
        files.append({"name": name, "lines": lines})
        if name.endswith(".cpp"):
            for number, line in enumerate(text.split("\n"), 1):
                m = DEFINITION.match(line)
                if m:
                    handlers[m.group(1) + "::" + m.group(2)] = [name, number]
    return {"files": files, "handlers": handlers}


ARABIC_RUN = re.compile(r"[\u0600-\u06FF][\u0600-\u06FF0-9 ]*[\u0600-\u06FF0-9]|[\u0600-\u06FF]")


def isolated(step):
    """An English step keeps each Arabic caption it names whole, in its own order."""
    return ARABIC_RUN.sub(lambda m: "\u2068" + m.group(0) + "\u2069", step)


def group_of(folder):
    """lessons/GROUP/NAME, or lessons/NAME for a group of one lesson."""
    parts = os.path.normpath(folder).split(os.sep)
    return parts[len(parts) - 1 - parts[::-1].index("lessons") + 1]


def main():
    table, output, pairs = sys.argv[1], sys.argv[2], sys.argv[3:]
    folders = dict(p.split("=", 1) for p in pairs)
    lessons = []
    with open(table, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and line[0] != "#"]
    os.makedirs(output, exist_ok=True)
    for number, row in enumerate(rows, 1):
        name = row[0]
        if name not in folders:
            continue
        folder = folders[name]
        lessons.append({
            "name": name, "number": f"{number:02d}",
            "group": group_of(folder),
            "caption": row[3], "subject_en": row[4], "subject_ar": row[5],
            "title_en": row[6], "title_ar": row[7],
            "steps_en": [isolated(s.strip()) for s in row[8].split("|")],
            "steps_ar": [s.strip() for s in row[9].split("|")],
        })
        with open(os.path.join(output, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(lesson_code(folder), f, ensure_ascii=False)
    with open(os.path.join(output, "course.json"), "w", encoding="utf-8") as f:
        json.dump({"lessons": lessons}, f, ensure_ascii=False, indent=1)
    with open(os.path.join(output, "colours.json"), "w", encoding="utf-8") as f:
        json.dump(colour_table(), f, indent=1, sort_keys=True)


if __name__ == "__main__":
    main()
