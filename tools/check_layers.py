#!/usr/bin/env python3
"""Checks every quoted #include of the tree against the layer table (tools/layers.txt).

An area is a folder under src/ (the longest one listed wins, so an area may hold another). A file
of an area may include its own area and every area its table line reaches, directly or through
other lines. Tests are held to the area their folder mirrors (tests/support/<area> likewise), or to
their tests/... line of the table; benchmarks to their bench/... line; the executable (app/) to the
main job's area. The table itself must have no cycle.

With --links FILE (written by CMake at configure time: "target: linked targets..."), the table is
also compared with the link graph: an area links only areas its line reaches, and every area its
line names is reached through what its targets link, so an allowed include always has its library.

Exit status 0 when the tree keeps its layers, 1 with one line per fault otherwise.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".inc", ".cpp", ".cc")
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
# Folders of the tree whose files are checked.
CHECKED_ROOTS = ("src", "tests", "bench", "app")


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


def read_table(path):
    areas, targets, deps, faults = [], {}, {}, []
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


def check_tree(table, tree):
    faults = []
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
                faults.extend(check_file(table, tree, path, rel, area))
    return faults


def check_file(table, tree, path, rel, area):
    faults = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            target = table.area_of(included)
            if target is None:
                # A path beside the file (rare) belongs to wherever it resolves.
                local = os.path.normpath(os.path.join(os.path.dirname(path), included))
                src = os.path.join(tree, "src")
                if os.path.exists(local) and local.startswith(src + os.sep):
                    target = table.area_of(os.path.relpath(local, src).replace(os.sep, "/"))
            if target is not None and not table.allows(area, target):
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


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here), help="the tree to check")
    parser.add_argument("--table", help="the layer table (default: <root>/tools/layers.txt)")
    parser.add_argument("--links", help="the link graph CMake wrote at configure time")
    args = parser.parse_args(argv)

    table = read_table(args.table or os.path.join(args.root, "tools", "layers.txt"))
    faults = list(table.faults)
    faults.extend(check_tree(table, args.root))
    if args.links:
        faults.extend(check_links(table, read_links(args.links)))
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
