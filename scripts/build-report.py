#!/usr/bin/env python3
"""Where a build's time went, from its folder's .ninja_log.

Prints the compile time (the sum of the object files' build times, about the CPU time the compilers
took), the slowest translation units, the share of each part of the tree and the link steps apart.
With --unity-groups FILE it writes the table of light sources that are compiled together instead
(tools/unity-groups.txt; see cmake/UnityGroups.cmake), measured from a build with VARNHOLT_UNITY=OFF.
usage: scripts/build-report.py <build folder or .ninja_log> [--top N] [--unity-groups FILE]
"""

import argparse
import os
import sys

# The parts of the tree a translation unit is counted under, in the order they are printed.
AREAS = (
    "generated installers",
    "generated contexts",
    "game",
    "tests",
    "benchmarks",
    "other",
)
OBJECT_SUFFIXES = (".o", ".obj")
LIBRARY_SUFFIXES = (".a", ".so")


class LogError(Exception):
    pass


def read_log(path):
    """The last entry of each output: {output: (start ms, end ms, command hash)}. Ninja appends an entry
    each time it builds an output, so a later one replaces an earlier."""
    steps = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        header = f.readline().strip()
        if header != "# ninja log v5":
            raise LogError(f"{path}: not a ninja log of format v5 (first line: {header!r})")
        for number, line in enumerate(f, 2):
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 5:
                raise LogError(f"{path}:{number}: expected 5 tab-separated fields")
            try:
                start, end = int(fields[0]), int(fields[1])
            except ValueError:
                raise LogError(f"{path}:{number}: start and end are not whole milliseconds") from None
            steps[fields[3]] = (start, end, fields[4])
    return steps


def source_of(output):
    """The file an object was compiled from, relative to the source or build tree: CMake names an
    object <folder>/CMakeFiles/<target>.dir/<source>.o, with "__" for each step up."""
    folder, marker, rest = output.partition("/CMakeFiles/")
    if not marker:
        if output.startswith("CMakeFiles/"):
            folder, rest = "", output[len("CMakeFiles/"):]
        else:
            return output
    rest = rest.split("/", 1)[1] if "/" in rest else rest
    for suffix in OBJECT_SUFFIXES:
        if rest.endswith(suffix):
            rest = rest[: -len(suffix)]
            break
    parts = [".." if p == "__" else p for p in rest.split("/")]
    return os.path.normpath(os.path.join(folder, *parts)).replace(os.sep, "/")


def target_of(output):
    """The target an object was compiled for: the <target> of <folder>/CMakeFiles/<target>.dir/..."""
    _, marker, rest = output.rpartition("CMakeFiles/")
    name = rest.split("/", 1)[0] if marker else ""
    return name[: -len(".dir")] if name.endswith(".dir") else ""


def area_of(source):
    # A unit of sources compiled together (cmake/UnityGroups.cmake) stands under unity/ at its target's folder.
    if source.startswith("unity/"):
        source = source[len("unity/"):]
    if source.startswith("src/composition/") and "/generated/" in source:
        return "generated installers"
    if source.startswith("generated/ecs/"):
        return "generated contexts"
    if source.startswith("tests/"):
        return "tests"
    if source.startswith("bench/"):
        return "benchmarks"
    if source.startswith(("src/", "app/")):
        return "game"
    return "other"


def kind_of(output):
    name = os.path.basename(output)
    if name.endswith(OBJECT_SUFFIXES):
        return "object"
    if name.endswith(LIBRARY_SUFFIXES) or ".so." in name or "." not in name:
        return "link"
    return "other"


def report(steps, top=20):
    objects, links, others = [], [], []
    # A step with several outputs (a code generator's) has one entry per output, all alike: count it once.
    seen = set()
    for output, (start, end, command) in sorted(steps.items()):
        if (start, end, command) in seen:
            continue
        seen.add((start, end, command))
        seconds = (end - start) / 1000.0
        kind = kind_of(output)
        if kind == "object":
            objects.append((seconds, source_of(output)))
        elif kind == "link":
            links.append((seconds, output))
        else:
            others.append((seconds, output))
    objects.sort(key=lambda o: (-o[0], o[1]))
    links.sort(key=lambda o: (-o[0], o[1]))
    total = sum(s for s, _ in objects)

    lines = [f"compile time: {total:.1f} s over {len(objects)} translation units (sum of their build times)"]
    lines.append(f"slowest {min(top, len(objects))}:")
    lines.extend(f"  {s:8.1f} s  {source}" for s, source in objects[:top])
    lines.append("by area:")
    for area in AREAS:
        times = [s for s, source in objects if area_of(source) == area]
        if not times:
            continue
        share = 100.0 * sum(times) / total if total else 0.0
        lines.append(f"  {area:22s} {sum(times):9.1f} s  {share:5.1f} %  {len(times):5d} units")
    link_total = sum(s for s, _ in links)
    lines.append(f"link steps: {link_total:.1f} s over {len(links)} libraries and programs")
    lines.extend(f"  {s:8.1f} s  {output}" for s, output in links[:5])
    if others:
        lines.append(f"other steps (code generation, copies): {sum(s for s, _ in others):.1f} s over {len(others)}")
    return lines


# A source is light when it compiles alone in under LIGHT_SECONDS; the light sources of a target are
# compiled together, in path order, as long as their times alone add up to at most GROUP_SECONDS.
# Together they take about two thirds of that (each reads the headers they share once), which keeps
# a group well under the heaviest single units.
LIGHT_SECONDS = 10.0
GROUP_SECONDS = 20.0


def unity_groups(steps, light=LIGHT_SECONDS, limit=GROUP_SECONDS):
    """[(target, [source, ...])]: the light sources of the source tree's targets (not the generated
    ones, which are split to size already, nor the benchmarks') gathered into groups of two or more."""
    # Generated sources are written into the build folder, which a group's unit does not name.
    by_target = {}
    for output, (start, end, _) in steps.items():
        if kind_of(output) != "object":
            continue
        source, target = source_of(output), target_of(output)
        generated = source.startswith("unity/") or "/generated/" in source
        if not target or generated or area_of(source) not in ("game", "tests"):
            continue
        seconds = (end - start) / 1000.0
        if seconds < light:
            by_target.setdefault(target, []).append((source, seconds))
    groups = []
    for target in sorted(by_target):
        group, total = [], 0.0
        for source, seconds in sorted(by_target[target]) + [(None, limit + 1.0)]:
            if group and total + seconds > limit:
                if len(group) > 1:
                    groups.append((target, group))
                group, total = [], 0.0
            if source is not None:
                group.append(source)
                total += seconds
    return groups


def write_unity_groups(groups, path):
    lines = [
        "# Light sources compiled together, one group of one target per line: <target> <source>...",
        "# Written by scripts/build-report.py --unity-groups from a build with VARNHOLT_UNITY=OFF; a source",
        "# that is not here compiles alone.",
    ]
    lines.extend(" ".join([target, *sources]) for target, sources in groups)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="a build folder, or its .ninja_log")
    parser.add_argument("--top", type=int, default=20, help="how many of the slowest units to name")
    parser.add_argument("--unity-groups", metavar="FILE", help="write the table of sources compiled together")
    args = parser.parse_args(argv)
    path = os.path.join(args.build, ".ninja_log") if os.path.isdir(args.build) else args.build
    try:
        steps = read_log(path)
    except (OSError, LogError) as e:
        print(f"build-report: {e}", file=sys.stderr)
        return 1
    if args.unity_groups:
        groups = unity_groups(steps)
        try:
            write_unity_groups(groups, args.unity_groups)
        except OSError as e:
            print(f"build-report: {e}", file=sys.stderr)
            return 1
        print(f"{sum(len(s) for _, s in groups)} sources in {len(groups)} groups: {args.unity_groups}")
        return 0
    print("\n".join(report(steps, args.top)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
