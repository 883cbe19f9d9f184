#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The figure and series names of figures/*.figures, translated like every other text.

The names sidecar and the figure texts stay English; the Figures window shows each name
through the translator, in the context "FigureName" (a figure) or "FigureSeries" (a series).
lupdate learns the names from translations/figure-names/*.cpp, one list per figure text,
which this script writes (design/design-figures.py runs it after writing a series):

    translations/figure_names.py                # write the lists from figures/*.figures
    translations/figure_names.py --check        # are the lists those of figures/*.figures?
    translations/figure_names.py --missing      # a table of the names some language lacks
    translations/figure_names.py --missing de   # ... of those German lacks
    translations/figure_names.py --fill TABLE   # put a table's translations into the .ts files

A table is UTF-8 text, one name a line, cells separated by tabs: the English name, then its
translation into each language of the first line, which names the columns ("English", then
language codes such as de, pt_BR). Empty lines and lines starting with # after the first are
skipped; "-" reads the table from standard input. --missing prints such a table with the
translations left empty. --fill keeps the names of each context in the order of the figure
texts and drops names no figure text has any more, as lupdate -no-obsolete would.
"""

import argparse
import html
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(HERE)
# Where the figure texts, the lists and the .ts files are (a test points them elsewhere).
FIGURES = os.path.join(REPOSITORY, "figures")
LISTS = os.path.join(HERE, "figure-names")
TRANSLATIONS = HERE
FIGURE_TEXT_SUFFIX = ".figures"
NAME_CONTEXT = "FigureName"
SERIES_CONTEXT = "FigureSeries"


def read_text(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def figure_texts():
    return sorted(n for n in os.listdir(FIGURES) if n.endswith(FIGURE_TEXT_SUFFIX))


def names_in_text(path):
    """The series and figure names of one figure text, in order: [(context, name)]."""
    names = []
    with open(path, encoding="utf-8") as text:
        for line in text:
            keyword, _, rest = line.strip().partition(" ")
            if keyword == "series":
                names.append((SERIES_CONTEXT, rest.strip()))
            elif keyword == "figure":
                names.append((NAME_CONTEXT, rest.strip()))
    return names


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def list_text(figure_text, names):
    lines = [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        f"// The series and figure names of figures/{figure_text}, for lupdate only (not compiled):",
        "// the Figures window shows them translated. Written by translations/figure_names.py from",
        "// the figure text; do not edit.",
        "static const char* const Names[] = {",
    ]
    lines += [f"    QT_TRANSLATE_NOOP({cpp_string(context)}, {cpp_string(name)})," for context, name in names]
    lines.append("};")
    return "\n".join(lines) + "\n"


def list_name(figure_text):
    return figure_text[: -len(FIGURE_TEXT_SUFFIX)] + ".cpp"


def wanted_lists():
    return {list_name(t): list_text(t, names_in_text(os.path.join(FIGURES, t))) for t in figure_texts()}


def write_lists():
    lists = LISTS
    wanted = wanted_lists()
    os.makedirs(lists, exist_ok=True)
    for name in os.listdir(lists):
        if name.endswith(".cpp") and name not in wanted:
            os.remove(os.path.join(lists, name))
    for name, text in wanted.items():
        path = os.path.join(lists, name)
        if not os.path.exists(path) or read_text(path) != text:
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)


def check_lists():
    """The problems that keep the lists from being those of the figure texts."""
    lists = LISTS
    wanted = wanted_lists()
    present = sorted(n for n in os.listdir(lists) if n.endswith(".cpp")) if os.path.isdir(lists) else []
    problems = [f"{n}: no figure text of this name" for n in present if n not in wanted]
    for name, text in wanted.items():
        path = os.path.join(lists, name)
        if not os.path.exists(path):
            problems.append(f"{name}: missing")
        elif read_text(path) != text:
            problems.append(f"{name}: not the names of its figure text")
    return problems


def all_names():
    names = []
    for figure_text in figure_texts():
        for entry in names_in_text(os.path.join(FIGURES, figure_text)):
            if entry not in names:
                names.append(entry)
    return names


# The .ts files as lupdate writes them: a context is a <context> block with its <name>, a
# message is <source> and <translation>, texts escaped as below.
CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>.*?</context>\n", re.S)
MESSAGE = re.compile(r"<message>\s*<source>(.*?)</source>(.*?)</message>", re.S)
TRANSLATION = re.compile(r"<translation( type=\"unfinished\")?>(.*?)</translation>", re.S)


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def languages():
    return sorted(n[len("quadrel_"):-len(".ts")] for n in os.listdir(TRANSLATIONS)
                  if n.startswith("quadrel_") and n.endswith(".ts"))


def ts_path(language):
    return os.path.join(TRANSLATIONS, f"quadrel_{language}.ts")


def translations_in(ts_text, context):
    """{source: translation} of the finished messages of one context."""
    found = {}
    for block in CONTEXT.finditer(ts_text):
        if html.unescape(block[1]) != context:
            continue
        for message in MESSAGE.finditer(block[0]):
            translation = TRANSLATION.search(message[2])
            if translation and not translation[1] and translation[2]:
                found[html.unescape(message[1])] = html.unescape(translation[2])
    return found


def context_text(context, names, translations):
    lines = [f"<context>\n    <name>{escape(context)}</name>\n"]
    for name in names:
        translation = translations.get(name)
        state = "" if translation else ' type="unfinished"'
        lines.append(f"    <message>\n        <source>{escape(name)}</source>\n"
                     f"        <translation{state}>{escape(translation or '')}</translation>\n"
                     "    </message>\n")
    return "".join(lines) + "</context>\n"


def with_names(ts_text, context, names, table):
    """The .ts text with the context holding exactly these names, in this order (the order of
    the figure texts, so that names added to different series land in different places), each
    translated as the table says, else as before."""
    translations = translations_in(ts_text, context)
    translations.update(table)
    block = context_text(context, names, translations)
    blocks = list(CONTEXT.finditer(ts_text))
    current = next((b for b in blocks if html.unescape(b[1]) == context), None)
    if current:
        return ts_text[: current.start()] + block + ts_text[current.end():]
    # Contexts are in the order of their names, as lupdate keeps them.
    following = next((b for b in blocks if html.unescape(b[1]) > context), None)
    at = following.start() if following else ts_text.rindex("</TS>")
    return ts_text[:at] + block + ts_text[at:]


def read_tables(paths):
    """{language: {English: translation}} from tables whose first line names their columns:
    English, then one language a column (de, fr, pt_BR, ...). A cell left empty is no
    translation."""
    tables = {}
    for path in paths:
        lines = sys.stdin.read() if path == "-" else read_text(path)
        columns = None
        for number, line in enumerate(lines.splitlines(), 1):
            line = line.rstrip("\n")
            if not line.strip() or (line.startswith("#") and columns):
                continue
            cells = [cell.strip() for cell in line.lstrip("#").split("\t")]
            if columns is None:
                columns = cells
                unknown = [c for c in columns[1:] if c not in languages()]
                if columns[0] != "English" or unknown:
                    sys.exit(f"{path}:{number}: the first line names the columns: English, then "
                             f"languages of {' '.join(languages())}")
                continue
            if len(cells) > len(columns) or not cells[0]:
                sys.exit(f"{path}:{number}: not {len(columns)} columns ({', '.join(columns)}): {line}")
            # An empty cell leaves that language as it was.
            for language, translation in zip(columns[1:], cells[1:]):
                if translation:
                    tables.setdefault(language, {})[cells[0]] = translation
    return tables


def fill(paths):
    names = all_names()
    known = {name for _, name in names}
    tables = read_tables(paths)
    for language in languages():
        table = tables.get(language, {})
        for source in table:
            if source not in known:
                print(f"{language}: not a figure or series name, skipped: {source}", file=sys.stderr)
        path = ts_path(language)
        text = read_text(path)
        for context in (NAME_CONTEXT, SERIES_CONTEXT):
            in_context = [name for c, name in names if c == context]
            text = with_names(text, context, in_context, {s: t for s, t in table.items() if s in in_context})
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
    return missing()


def missing():
    """{language: [names without a translation]}"""
    found = {}
    for language in languages():
        text = read_text(ts_path(language))
        done = {context: translations_in(text, context) for context in (SERIES_CONTEXT, NAME_CONTEXT)}
        left = [name for context, name in all_names() if name not in done[context]]
        if left:
            found[language] = left
    return found


def print_missing(left, chosen):
    chosen = chosen or sorted(left)
    names = [name for _, name in all_names() if any(name in left.get(lang, []) for lang in chosen)]
    if names:
        print("\t".join(["English"] + chosen))
        for name in names:
            print("\t".join([name] + [""] * len(chosen)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail unless the lists are up to date")
    parser.add_argument("--missing", nargs="*", metavar="LANGUAGE",
                        help="print a table of the names not yet translated (in every language or these)")
    parser.add_argument("--fill", nargs="+", metavar="TABLE",
                        help="write tables of translations into the .ts files")
    options = parser.parse_args()
    if options.check:
        problems = check_lists()
        for problem in problems:
            print(f"translations/figure-names/{problem}: run translations/figure_names.py")
        return 1 if problems else 0
    if options.missing is not None:
        print_missing(missing(), options.missing)
        return 0
    if options.fill:
        left = fill(options.fill)
        for language, names in left.items():
            print(f"quadrel_{language}.ts: {len(names)} names still without a translation", file=sys.stderr)
        return 0
    write_lists()
    return 0


if __name__ == "__main__":
    sys.exit(main())
