#!/usr/bin/env python3
"""Checks the class registry against the installer manifests, both ways.

A manifest row binds its class only once the class's area registers it in its registry file
(`registry.Add<Type>("Name")` in `<Area>Registry.cpp`, or `AddPanel<Type>(registry, "Name")` for an
interface panel); a row whose class is missing there binds nothing and the build says nothing. So:

- every class that a manifest row names (bind, factory, install, the rows over a settings field,
  and the product= and into= classes) and that is defined under src/ must have a registry entry; the fault names the
  class and the manifest line of each row that names it;
- every registry entry must be named by some manifest row: an entry nothing names binds nothing
  and hides a misspelt or removed row.

A class that exists but can't be bound yet (a collaborator is missing) is listed, with what it
waits for, in src/composition/manifests/waiting.txt; a listed class that has an entry, or that no
row names, is a fault too, so the list only shrinks.

A class is defined when a class or struct of its name has a body under src/, or an alias of that
name is declared there; a dotted name (`Pool.Factory`, `Ecs.Games.Settings`) is matched against the
enclosing namespaces and classes.

Exit status 0 when registry and manifests agree, 1 with one line per fault otherwise.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
MANIFESTS = os.path.join("src", "composition", "manifests")
WAITING = os.path.join(MANIFESTS, "waiting.txt")
ROW = re.compile(r"\s*(bind|factory|install)\s+(\S+)(.*)")
ASSET_ROW = re.compile(r"\s*(?:asset|field|panel|template|single|overlay|sub-installer)\s+\S+\s+(\S+)(.*)")
NAMED_OPTION = re.compile(r"\b(?:product|into)=([A-Za-z_][A-Za-z0-9_.]*)")
ENTRY = re.compile(r'\b(?:registry\.Add|registry\.AddProduct|AddPanel)<[^;]*?>\(\s*(?:registry,\s*)?"([^"]+)"')
# What the scan of a source file needs: scopes opened and closed, classes with a body (a forward
# declaration has none) and aliases. Comments and literals go first, so their braces don't count.
NAME = r"[A-Za-z_][A-Za-z0-9_]*"
TOKEN = re.compile(
    rf"\bnamespace\s+({NAME}(?:::{NAME})*)\s*\{{"
    rf"|\bnamespace\s*\{{"
    rf"|(?<!enum )\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?({NAME})(?:\s+final)?\s*(?::[^;{{}}()]*)?\{{"
    rf"|\busing\s+({NAME})\s*="
    r"|[{}]"
)
NOT_CODE = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'', re.S
)


def manifest_names(root):
    """Every class the manifests name: name -> [(file, line)] in file and line order."""
    names = {}
    folder = os.path.join(root, MANIFESTS)
    for file in sorted(f for f in os.listdir(folder) if f.endswith(".manifest")):
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            for number, text in enumerate(f, 1):
                text = text.split("#", 1)[0]
                row = ROW.match(text) or ASSET_ROW.match(text)
                if not row:
                    continue
                found = [row.group(row.lastindex - 1)] + NAMED_OPTION.findall(row.group(row.lastindex))
                for name in found:
                    names.setdefault(name, []).append((os.path.join(MANIFESTS, file), number))
    return names


def source_files(root):
    for folder, dirs, files in os.walk(os.path.join(root, "src")):
        dirs.sort()
        for file in sorted(files):
            if file.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, file)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, root), f.read()


def scan_sources(root):
    """The names of the classes defined under src/, and the registry entries: name -> file."""
    defined, entries = set(), {}
    for path, text in source_files(root):
        for name in ENTRY.findall(text):
            entries.setdefault(name, path)
        defined.update(defined_names(NOT_CODE.sub(" ", text)))
    return defined, entries


def defined_names(code):
    """Every suffix of the qualified names (namespaces and enclosing classes) of the classes and
    aliases the code defines, as tuples: ("Ecs", "Pool", "Factory") gives ("Pool", "Factory") too."""
    names, scopes = set(), []  # scopes: the names each open brace adds ([] for a plain block)

    def add(qualified):
        for start in range(len(qualified)):
            names.add(tuple(qualified[start:]))

    for token in TOKEN.finditer(code):
        text = token.group(0)
        if text == "}":
            if scopes:
                scopes.pop()
            continue
        outer = [part for scope in scopes for part in scope]
        if token.group(1):
            scopes.append(token.group(1).split("::"))
        elif token.group(2):
            add(outer + [token.group(2)])
            scopes.append([token.group(2)])
        elif token.group(3):
            add(outer + [token.group(3)])
        else:
            scopes.append([])
    return names


def waiting_names(root):
    """The classes that wait for what they need before they get an entry: name -> line."""
    waiting = {}
    path = os.path.join(root, WAITING)
    if not os.path.exists(path):
        return waiting
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            words = text.split("#", 1)[0].split()
            if words:
                waiting[words[0]] = number
    return waiting


def faults(root):
    names = manifest_names(root)
    defined, entries = scan_sources(root)
    waiting = waiting_names(root)
    found = []
    for name, line in waiting.items():
        if name in entries:
            found.append(f"{WAITING}:{line}: {name} has a registry entry now: remove its line")
        elif name not in names:
            found.append(f"{WAITING}:{line}: {name} is named by no manifest row")
    for name, rows in sorted(names.items(), key=lambda item: item[1][0]):
        if name in entries or name in waiting or tuple(name.split(".")) not in defined:
            continue
        for file, line in rows:
            found.append(f"{file}:{line}: class {name} is defined in src/ but has no registry entry")
    for name, path in sorted(entries.items(), key=lambda item: (item[1], item[0])):
        if name not in names:
            found.append(f"{path}: registry entry {name} is named by no manifest row")
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args(argv)
    found = faults(args.root)
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
