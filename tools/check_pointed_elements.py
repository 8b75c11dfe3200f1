#!/usr/bin/env python3
"""Checks that every interface element a tutorial step names is one the game can build, naming the
step, the path and the part that nothing builds.

The steps are the classes of src/progression/tutorial that give a `StepId` (or derive from
`ARowStep` over a row of their chapter's table, which gives it); each names the element
paths ("Root.Window.Panel.Button") written in its class, in its member definitions and in the
constants it refers to (a table's `Struct::Name`, or a constant of its file's namespace). Step
families without a `StepId` are checked under their class name. Numbers and indexes of the chapter
come from content/tutorial/tutorial_steps.json.

What the game builds is read from its interface sources and shipped content: the names each source
area (src/<a>/<b>, its view templates, windows and panels) gives in its string literals and enum
members, and the names each content file gives (scenes, plans, the map, item ids), each dotted text
split into its parts. The scripted player (src/app) and the tutorial's own sources give none.

Rules, for a path split at its points (the leading "Root" and a trailing point left out):

unknown-part
    Every part is a name some interface source or content file gives; a numbered part ("Cell03",
    "UiButton0") counts by its stem; a part of digits alone ("BlueprintQueueContainer.0") is a slot
    built by its index, given where the part above it is.
unbuilt-child
    From the panel down (the third part on), each part and the part above it are given together by
    one source area or one content file: a panel's children are built where the panel is. The
    window and its panels are composed in code across areas, so that first pair is left to the
    step runner, which watches every pointed element while the chapter plays.

Exit status 0 when every step points at what can be built, 1 with one line per fault otherwise.
"""

import argparse
import json
import os
import re
import sys

TUTORIAL = os.path.join("src", "progression", "tutorial")
NOT_INTERFACE = (TUTORIAL, os.path.join("src", "app"))
CONTENT_LEFT_OUT = ("tutorial", "scripts")
SOURCE_SUFFIXES = (".h", ".cpp")

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ENUM = re.compile(r"\benum\s+class\s+\w+\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}")
NUMBERED = re.compile(r"(.*?[A-Za-z_])\d+")
BLOCK_HEAD = re.compile(r"^[ \t]*(?:class|struct)\s+(\w+)\b[^;{]*\{", re.M)
MEMBER_HEAD = re.compile(r"^[\w:<>,&*\s]*?\b(\w+)::~?\w+\s*\([^;]*?\)\s*(?:const\s*)?(?:override\s*)?\{", re.M)
STEP_ID = re.compile(r'\bStepId\s*=\s*"([^"]+)"')
# A step whose Id is its row of its chapter's table: the row, and the class head that names it.
STEP_ROW = re.compile(r'\bStepRow\s+(\w+)\s*\{\s*-?\d+\s*,\s*"([^"]+)"')
ROW_STEP = re.compile(r'\bclass\s+(\w+)\b[^{;]*?\bARowStep<[^{;]*,\s*(\w+)\s*>')
CONSTANT = re.compile(r'\b(\w+)\s*(?:\[[^\]]*\])?\s*=\s*(\{[^}]*\}|"[^"\n]*")')
QUALIFIED = re.compile(r"\b(\w+)::(\w+)\b")
WORD = re.compile(r"\b\w+\b")


def strip_comments(text):
    """The text with comments blanked (newlines kept); string literals stay."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text[i] in "\"'":
            quote = text[i]
            j = i + 1
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def parts(text):
    """The identifier parts of a dotted text."""
    return [part for part in text.split(".") if IDENT.fullmatch(part)]


def walk_files(root, folder, suffixes):
    base = os.path.join(root, folder)
    for directory, subfolders, names in os.walk(base):
        subfolders.sort()
        for name in sorted(names):
            if name.endswith(suffixes):
                yield os.path.join(directory, name)


def interface_names(root):
    """{group: set of names}: one group per source area and one per content file."""
    groups = {}
    for path in walk_files(root, "src", SOURCE_SUFFIXES):
        relative = os.path.relpath(path, root)
        if relative.startswith(NOT_INTERFACE):
            continue
        area = "/".join(relative.split(os.sep)[:3])
        names = groups.setdefault(area, set())
        with open(path, encoding="utf-8") as f:
            text = strip_comments(f.read())
        for literal in LITERAL.finditer(text):
            names.update(parts(literal.group(1)))
        for enum in ENUM.finditer(text):
            for member in enum.group(1).split(","):
                name = member.split("=")[0].strip()
                if IDENT.fullmatch(name):
                    names.add(name)
    content = os.path.join(root, "content")
    for path in walk_files(root, "content", (".json",)):
        if os.path.relpath(path, content).split(os.sep)[0] in CONTENT_LEFT_OUT:
            continue
        names = set()

        def gather(value):
            if isinstance(value, str):
                names.update(parts(value))
            elif isinstance(value, dict):
                for key, item in value.items():
                    gather(key)
                    gather(item)
            elif isinstance(value, list):
                for item in value:
                    gather(item)

        try:
            with open(path, encoding="utf-8") as f:
                gather(json.load(f))
        except (ValueError, UnicodeDecodeError):
            continue  # the content check names a file that does not read
        groups[os.path.relpath(path, root).replace(os.sep, "/")] = names
    return groups


def blocks(text):
    """[(owner, start, end)]: each class body, and each member definition of a class, of the text."""
    heads = [(m.start(), m.group(1)) for m in BLOCK_HEAD.finditer(text)]
    heads += [(m.start(), m.group(1)) for m in MEMBER_HEAD.finditer(text)]
    heads.sort()
    spans = []
    for i, (start, owner) in enumerate(heads):
        end = heads[i + 1][0] if i + 1 < len(heads) else len(text)
        spans.append((owner, start, end))
    return spans


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def pointed_paths(root):
    """[(owner, step id or None, path, file, line)]: every element path a step names."""
    files = []
    constants = []  # (name, file, block start or None, owner, path, line)
    written = set()  # (file, offset) of each literal that is a constant's value
    for path in walk_files(root, TUTORIAL, SOURCE_SUFFIXES):
        with open(path, encoding="utf-8") as f:
            text = strip_comments(f.read())
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        spans = blocks(text)
        files.append((relative, text, spans))
        for m in CONSTANT.finditer(text):
            block = next(((o, s) for o, s, e in spans if s <= m.start() < e), (None, None))
            for literal in LITERAL.finditer(m.group(2)):
                if literal.group(1).startswith("Root."):
                    offset = m.start(2) + literal.start()
                    written.add((relative, offset))
                    constants.append((m.group(1), relative, block[1], block[0], literal.group(1),
                                      line_of(text, offset)))

    step_ids = {}
    for relative, text, spans in files:
        for owner, start, end in spans:
            found = STEP_ID.search(text, start, end)
            if found and owner not in step_ids:
                step_ids[owner] = found.group(1)
    rows = {m.group(1): m.group(2) for _, text, _ in files for m in STEP_ROW.finditer(text)}
    for _, text, _ in files:
        for m in ROW_STEP.finditer(text):
            if m.group(2) in rows:
                step_ids.setdefault(m.group(1), rows[m.group(2)])

    uses = []
    seen = set()

    def use(owner, path, file, line):
        if (owner, path) not in seen:
            seen.add((owner, path))
            uses.append((owner, step_ids.get(owner), path, file, line))

    for relative, text, spans in files:
        for owner, start, end in spans:
            body = text[start:end]
            for literal in LITERAL.finditer(body):
                # A constant counts where a step uses it, not where it is written.
                if literal.group(1).startswith("Root.") and (relative, start + literal.start()) not in written:
                    use(owner, literal.group(1), relative, line_of(text, start + literal.start()))
            code = LITERAL.sub('""', body)
            named = {(m.group(1), m.group(2)) for m in QUALIFIED.finditer(code)}
            words = {}
            for word in WORD.findall(code):
                words[word] = words.get(word, 0) + 1
            for name, file, block, definer, path, line in constants:
                if file == relative and block == start:
                    used = words.get(name, 0) > 1 or owner in step_ids  # beyond its own definition
                elif definer is None:
                    # A namespace's constant: for its own file and the header or source beside it.
                    used = os.path.splitext(file)[0] == os.path.splitext(relative)[0] and name in words
                else:
                    used = (definer, name) in named or (definer == owner and name in words)
                if used:
                    use(owner, path, file, line)
    return uses


def step_numbers(root):
    """({step id: [index, ...]}, {step id that runs}) over every chapter of the shipped step list: a
    step runs when one of its records, and that record's block, is active."""
    numbers = {}
    running = set()
    path = os.path.join(root, "content", "tutorial", "tutorial_steps.json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    for scene in data.get("Scenes", []):
        for block in scene.get("Steps", []):
            for record in block.get("Steps", []):
                numbers.setdefault(record["Id"], []).append(record["Index"])
                if block.get("IsActive", True) and record.get("IsActive", True):
                    running.add(record["Id"])
    return numbers, running


def given(groups, name):
    """The groups that give the name, or its stem when it is numbered."""
    names = [name]
    numbered = NUMBERED.fullmatch(name)
    if numbered:
        names.append(numbered.group(1))
    return {key for key, group in groups.items() if any(n in group for n in names)}


def faults_of(path, groups):
    """The faults of one path: (rule, text)."""
    segments = [part for part in path.split(".")[1:] if part]
    found = []
    for part in segments:
        if not part.isdigit() and not given(groups, part):
            found.append(("unknown-part", "no view template or shipped scene builds \"" + part + "\""))
    if found:
        return found
    for above, part in list(zip(segments, segments[1:]))[1:]:
        if part.isdigit():
            continue
        if not (given(groups, above) & given(groups, part)):
            found.append(("unbuilt-child", "no view template or shipped scene builds \"" + part + "\" under \"" +
                          above + "\""))
    return found


def check(root):
    groups = interface_names(root)
    numbers, running = step_numbers(root)
    faults = []
    for owner, step, path, file, line in pointed_paths(root):
        # A step the list keeps switched off never points the player anywhere.
        if step is not None and step in numbers and step not in running:
            continue
        for rule, text in faults_of(path, groups):
            if step is not None and step in numbers:
                who = "step " + ", ".join(str(i) for i in numbers[step]) + " \"" + step + "\""
            elif step is not None:
                who = "step \"" + step + "\" (in no chapter)"
            else:
                who = "the steps of " + owner
            faults.append(file + ":" + str(line) + ": " + rule + ": " + who + " points at \"" + path + "\": " + text)
    return faults


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args(argv)
    faults = check(os.path.abspath(args.root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
