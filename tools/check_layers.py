#!/usr/bin/env python3
"""Checks every quoted #include of the tree against the layer table (tools/layers.txt, then the tests'
and benchmarks' lines in tools/layers-tests.txt).

An area is a folder under src/ (the longest one listed wins, so an area may hold another). A file
of an area may include its own area and every area its table line reaches, directly or through
other lines. Tests are held to the area their folder mirrors (tests/support/<area> likewise), or to
their tests/... line of the table; benchmarks to their bench/... line; the executable (app/) to the
main job's area. The table itself must have no cycle. Every include names an area, a file beside
the including one, a test helper under tests/ (from tests and benchmarks), or a header the build
generates under a prefix the tree's CMake files give (varnholt_installers(... PREFIX <name>)); any
other, such as one written from the checkout's root ("src/..."), is a fault.

With --links FILE (written by CMake at configure time: "target: linked targets..."), the table is
also compared with the link graph: an area links only areas its line reaches, and every area its
line names is reached through what its targets link, so an allowed include always has its library.

With --compile-commands FILE (the build's compile_commands.json), the include folders of every
compile are checked: a file of an area may search src/ (each include through it names its area and
is checked above), folders inside its own area, the build folder (generated code) and folders outside
the checkout; tests and benchmarks also tests/. Any other folder of the checkout, the checkout itself
or a folder above it lets an include bypass its area, and is a fault naming the target.

Exit status 0 when the tree keeps its layers, 1 with one line per fault otherwise.
"""

import argparse
import json
import os
import re
import shlex
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".inc", ".cpp", ".cc")
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
# Folders of the tree whose files are checked.
CHECKED_ROOTS = ("src", "tests", "bench", "app")
# The prefix under which varnholt_installers(...) generates its headers.
INSTALLERS_CALL = re.compile(r"varnholt_installers\s*\(([^)]*)\)", re.S)
PREFIX_ARGUMENT = re.compile(r"\bPREFIX\s+([A-Za-z0-9_./-]+)")
# Compiler options that add an include folder, alone or with the folder joined.
INCLUDE_OPTIONS = ("-I", "-isystem", "-iquote", "-idirafter")


class Table:
    def __init__(self, areas, targets, deps, faults):
        self.areas = areas  # in table order
        self.targets = targets  # area -> [cmake target]
        self.deps = deps  # area -> [area], as written
        self.faults = faults
        self.reach = {a: self._closure(a) for a in areas}

    def _closure(self, area):
        seen, stack = set(), list(self.deps.get(area, []))
        while stack:
            a = stack.pop()
            if a in seen or a not in self.deps:
                continue
            seen.add(a)
            stack.extend(self.deps[a])
        return seen

    def area_of(self, path):
        """The longest area that holds path (a path relative to src/), or None."""
        best = None
        for a in self.areas:
            if (path == a or path.startswith(a + "/")) and (best is None or len(a) > len(best)):
                best = a
        return best

    def allows(self, source, target):
        return source == target or target in self.reach.get(source, ())


def read_lines(path, areas, targets, deps, faults):
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if ":" not in line:
                faults.append(f"{path}:{number}: expected '<area> <targets...> : <areas...>'")
                continue
            head, tail = line.split(":", 1)
            words = head.split()
            if not words:
                faults.append(f"{path}:{number}: a line without an area")
                continue
            area = words[0]
            if area in deps:
                faults.append(f"{path}:{number}: area {area} listed twice")
                continue
            areas.append(area)
            targets[area] = words[1:]
            deps[area] = tail.split()


def read_table(*paths):
    """One table from the files, read in order as if they were one."""
    areas, targets, deps, faults = [], {}, {}, []
    for path in paths:
        read_lines(path, areas, targets, deps, faults)
    path = " + ".join(paths)
    for area in areas:
        for dep in deps[area]:
            if dep not in deps:
                faults.append(f"{path}: area {area} names unknown area {dep}")
            elif dep == area:
                faults.append(f"{path}: area {area} names itself")
    table = Table(areas, targets, deps, faults)
    cycle = find_cycle(areas, deps)
    if cycle:
        faults.append(f"{path}: the table has a cycle: {' -> '.join(cycle)}")
    return table


def find_cycle(areas, deps):
    state = {}

    def visit(a, trail):
        state[a] = 1
        trail.append(a)
        for b in deps.get(a, []):
            if b not in deps:
                continue
            if state.get(b) == 1:
                return trail[trail.index(b):] + [b]
            if b not in state:
                found = visit(b, trail)
                if found:
                    return found
        trail.pop()
        state[a] = 2
        return None

    for a in areas:
        if a not in state:
            found = visit(a, [])
            if found:
                return found
    return None


def owner_area(table, rel):
    """The area a checked file is held to (None: it may include any area), and whether it must have
    one."""
    root, _, rest = rel.partition("/")
    if root == "src":
        return table.area_of(rest), True
    if root == "app":
        # The executable runs the main job: it is held to the main job's area.
        return table.area_of("app"), False
    # A tests/... or bench/... line of the table, when there is one, says what those files reach.
    own = table.area_of(rel)
    if own is not None:
        return own, False
    if root == "tests":
        if rest.startswith("support/"):
            rest = rest[len("support/"):]
        return table.area_of(rest), False
    return None, False


def generated_prefixes(tree):
    """The first folders of the headers the build generates, as the tree's CMake files name them."""
    prefixes = set()
    for root in CHECKED_ROOTS + ("cmake",):
        for folder, subfolders, files in os.walk(os.path.join(tree, root)):
            subfolders.sort()
            for name in files:
                if name != "CMakeLists.txt" and not name.endswith(".cmake"):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for call in INSTALLERS_CALL.findall(text):
                    prefixes.update(p.split("/")[0] for p in PREFIX_ARGUMENT.findall(call))
    return prefixes


def check_tree(table, tree):
    faults = []
    prefixes = generated_prefixes(tree)
    for root in CHECKED_ROOTS:
        top = os.path.join(tree, root)
        for folder, subfolders, files in os.walk(top):
            subfolders.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, tree).replace(os.sep, "/")
                area, must_have_area = owner_area(table, rel)
                if area is None:
                    if must_have_area:
                        faults.append(f"{rel}: in no area of the layer table")
                    continue
                faults.extend(check_file(table, tree, path, rel, area, prefixes))
    return faults


def inside(path, folder):
    return path == folder or path.startswith(folder.rstrip(os.sep) + os.sep)


def resolve(table, tree, path, rel, included, prefixes):
    """The area an include names, or "" for a path of no area that is allowed; None when it reaches
    nothing it may."""
    target = table.area_of(included)
    if target is not None:
        return target
    root = rel.split("/", 1)[0]
    src = os.path.join(tree, "src")
    # A path beside the file (rare) belongs to wherever it resolves.
    local = os.path.normpath(os.path.join(os.path.dirname(path), included))
    if os.path.isfile(local):
        if inside(local, src):
            return table.area_of(os.path.relpath(local, src).replace(os.sep, "/"))
        return "" if inside(local, os.path.join(tree, root)) else None
    if root in ("tests", "bench") and os.path.isfile(os.path.join(tree, "tests", included)):
        return ""  # a test helper (tests/support/...)
    if included.split("/", 1)[0] in prefixes:
        return ""  # a generated header
    return None


def check_file(table, tree, path, rel, area, prefixes=frozenset()):
    faults = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            target = resolve(table, tree, path, rel, included, prefixes)
            if target is None:
                faults.append(f"{rel}:{number}: include {included} names no area of the layer table, "
                              "nor a file beside it")
            elif target and not table.allows(area, target):
                faults.append(f"{rel}:{number}: area {area} may not include area {target} ({included})")
    return faults


def read_links(path):
    links = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if ":" not in line:
                continue
            target, _, linked = line.partition(":")
            links.setdefault(target.strip(), set()).update(linked.split())
    return links


def check_links(table, links):
    faults = []
    area_of_target = {t: a for a in table.areas for t in table.targets[a]}
    for area in table.areas:
        for t in table.targets[area]:
            if t not in links:
                faults.append(f"layer table: area {area} names target {t}, which the build does not define")

    def linked_areas(area):
        seen, stack, found = set(), list(table.targets[area]), set()
        while stack:
            t = stack.pop()
            if t in seen:
                continue
            seen.add(t)
            if area_of_target.get(t) not in (None, area):
                found.add(area_of_target[t])
            stack.extend(links.get(t, ()))
        return found

    for area in table.areas:
        direct = set()
        for t in table.targets[area]:
            direct.update(area_of_target[d] for d in links.get(t, ()) if d in area_of_target)
        for other in sorted(direct - {area}):
            if not table.allows(area, other):
                faults.append(f"link graph: area {area} links area {other}, which its layer line does not reach")
        if not table.targets[area]:
            continue  # header-only folders and test folders: their users link what they need
        reached = linked_areas(area)
        for other in table.deps[area]:
            if table.targets[other] and other not in reached:
                faults.append(f"layer table: area {area} may include area {other}, but its targets do not link it")
    return faults


def read_compile_commands(path):
    """(folder, file, arguments) of every compile of a build's compile_commands.json."""
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    for e in entries:
        args = e.get("arguments") or shlex.split(e["command"])
        yield e["directory"], e["file"], args


def include_folders(args, directory):
    folders, i = [], 0
    while i < len(args):
        arg = args[i]
        for option in INCLUDE_OPTIONS:
            if arg == option and i + 1 < len(args):
                folders.append(args[i + 1])
                i += 1
                break
            if arg.startswith(option) and len(arg) > len(option):
                folders.append(arg[len(option):])
                break
        i += 1
    return [os.path.realpath(os.path.join(directory, f)) for f in folders]


def target_of(args):
    """The CMake target a compile belongs to, from its object's path (.../CMakeFiles/<target>.dir/...)."""
    if "-o" in args and args.index("-o") + 1 < len(args):
        match = re.search(r"CMakeFiles/([^/]+)\.dir/", args[args.index("-o") + 1])
        if match:
            return match.group(1)
    return None


def folder_allowed(table, tree, build, folder, area, root):
    src = os.path.join(tree, "src")
    if inside(folder, build):
        return True  # generated code; its includes name their areas
    if not inside(folder, tree) and not inside(tree, folder):
        return True  # system and third-party folders
    if folder == src:
        return True  # every include through it is written from src/ and checked against the table
    if inside(folder, src):
        return table.area_of(os.path.relpath(folder, src).replace(os.sep, "/")) == area
    return root in ("tests", "bench") and inside(folder, os.path.join(tree, "tests"))


def check_include_folders(table, tree, compile_commands):
    tree = os.path.realpath(tree)
    build = os.path.realpath(os.path.dirname(compile_commands))
    area_of_target = {t: a for a in table.areas for t in table.targets[a]}
    faults = set()
    for directory, name, args in read_compile_commands(compile_commands):
        target = target_of(args)
        path = os.path.realpath(os.path.join(directory, name))
        # The build folder mirrors the tree, so a generated file is held like one written there.
        base = build if inside(path, build) else tree
        rel = os.path.relpath(path, base).replace(os.sep, "/")
        area, root = area_of_target.get(target), "src"
        if area is None:
            area, _ = owner_area(table, rel)
            root = rel.split("/", 1)[0]
        if area is None:
            continue
        for folder in include_folders(args, directory):
            if not folder_allowed(table, tree, build, folder, area, root):
                shown = os.path.relpath(folder, tree) if inside(folder, tree) else folder
                faults.add(f"{target or rel}: include folder {shown} reaches outside area {area}")
    return sorted(faults)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here), help="the tree to check")
    parser.add_argument("--table", action="append",
                        help="a file of the layer table, in order (default: <root>/tools/layers.txt and, when"
                        " it exists, <root>/tools/layers-tests.txt)")
    parser.add_argument("--links", help="the link graph CMake wrote at configure time")
    parser.add_argument("--compile-commands", help="the build's compile_commands.json")
    args = parser.parse_args(argv)

    tables = args.table
    if not tables:
        tables = [os.path.join(args.root, "tools", "layers.txt")]
        tests = os.path.join(args.root, "tools", "layers-tests.txt")
        if os.path.exists(tests):
            tables.append(tests)
    table = read_table(*tables)
    faults = list(table.faults)
    faults.extend(check_tree(table, args.root))
    if args.links:
        faults.extend(check_links(table, read_links(args.links)))
    if args.compile_commands:
        faults.extend(check_include_folders(table, args.root, args.compile_commands))
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
