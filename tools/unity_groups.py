#!/usr/bin/env python3
"""Forms the groups of sources that are compiled as one unit, from the sources each target has.

Input (--sources FILE, written by cmake/UnityGroups.cmake at configure time): one line per source
that may be grouped, `<target> <source>`, the source relative to --root. Output (--out FILE): one
line per group of two or more sources of one target, `<target> <source>...`; a source on no line
compiles alone. The output is written only when it changes. --alone FILE names sources that always
compile alone, one a line with the reason after it (`<source> <reason>`, `#` starts a comment): the
ones whose names at file scope clash with a neighbour's, as a unit shares one unnamed namespace.

A source's weight estimates its compile time alone from what the compiler reads: a second for the
start, a fifth of a second per header of ours it includes and a tenth per kilobyte of its own. A
registry file instantiates every way the container binds each class it names, so each of its
includes counts a whole second. A source heavier than HEAVY compiles alone. The others of a target
are gathered in path order, so the sources of one folder share a unit and the headers they share
are read once, as long as their weights add up to at most BUDGET; a group that has two sources ends
where its folder does, so a source added to one folder moves the groups of that folder only. A last
source left alone joins the group before it when that one has room.
"""

import argparse
import os
import re
import sys

HEAVY = 12.0
BUDGET = 24.0
# A source's own headers: the system ones are mostly read through ours, or are the precompiled ones.
INCLUDE = re.compile(rb'^\s*#\s*include\s+"', re.M)
REGISTRY = re.compile(r"Registry[0-9]*\.cpp$")


class InputError(Exception):
    pass


def weight(path, text):
    includes = len(INCLUDE.findall(text))
    per_include = 1.0 if REGISTRY.search(path) else 0.2
    return 1.0 + per_include * includes + len(text) / 10000.0


def read_sources(path):
    """[(target, source)] in the file's order."""
    sources = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split()
            if not fields:
                continue
            if len(fields) != 2:
                raise InputError(f"{path}:{number}: expected <target> <source>")
            sources.append((fields[0], fields[1]))
    return sources


def read_alone(path):
    """{source: reason} of the sources that compile alone."""
    alone = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            source, _, reason = line.partition(" ")
            if not reason.strip():
                raise InputError(f"{path}:{number}: expected <source> <reason>")
            alone[source] = reason.strip()
    return alone


def folder_of(source):
    return source.rsplit("/", 1)[0] if "/" in source else ""


def group(weighted, heavy=HEAVY, budget=BUDGET):
    """Groups of one target from [(source, weight)]: lists of two or more sources, in path order."""
    groups, current, total = [], [], 0.0
    for source, w in sorted(weighted):
        if w > heavy:
            continue
        ends_folder = len(current) >= 2 and folder_of(current[-1]) != folder_of(source)
        if current and (total + w > budget or ends_folder):
            groups.append((current, total))
            current, total = [], 0.0
        current.append(source)
        total += w
    if current:
        groups.append((current, total))
    # A last source alone joins the group before it when that one has room.
    if len(groups) >= 2 and len(groups[-1][0]) == 1 and groups[-2][1] + groups[-1][1] <= budget:
        last, w = groups.pop()
        groups[-1] = (groups[-1][0] + last, groups[-1][1] + w)
    return [sources for sources, _ in groups if len(sources) >= 2]


def unity_groups(sources, read, alone=(), heavy=HEAVY, budget=BUDGET):
    """[(target, [source, ...])] for [(target, source)]; read(source) gives a source's bytes. The
    sources of `alone` are left out."""
    by_target = {}
    for target, source in sources:
        if source in alone:
            continue
        by_target.setdefault(target, {})[source] = weight(source, read(source))
    groups = []
    for target in sorted(by_target):
        weighted = sorted(by_target[target].items())
        groups.extend((target, g) for g in group(weighted, heavy, budget))
    return groups


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the folder the sources are relative to")
    parser.add_argument("--sources", required=True, help="the sources that may be grouped")
    parser.add_argument("--out", required=True, help="the groups file to write")
    parser.add_argument("--alone", help="the sources that compile alone, with their reasons")
    args = parser.parse_args(argv)

    def read(source):
        with open(os.path.join(args.root, source), "rb") as f:
            return f.read()

    try:
        alone = read_alone(args.alone) if args.alone else {}
        groups = unity_groups(read_sources(args.sources), read, alone)
        text = "".join(" ".join([target, *sources]) + "\n" for target, sources in groups)
        write_if_changed(args.out, text)
    except (OSError, InputError) as e:
        print(f"unity_groups: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
