#!/usr/bin/env python3
"""Where a build's time went, from its folder's .ninja_log.

Prints the compile time (the sum of the object files' build times, about the CPU time the compilers
took), the slowest translation units, the units over the budget of one (OVER_SECONDS), the time of
each part of the tree (game, tests, benchmarks, generated), the share of objects compiled alone
rather than in a group of sources (cmake/UnityGroups.cmake), and the link steps apart.
usage: scripts/build-report.py <build folder or .ninja_log> [--top N]
"""

import argparse
import os
import sys

# The parts of the tree a translation unit is counted under, in the order they are printed.
AREAS = (
    "game",
    "tests",
    "benchmarks",
    "generated",
    "other",
)
# A unit that takes longer than this to compile holds up a cold build's last minutes.
OVER_SECONDS = 20.0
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


def is_group(source):
    """Whether a unit is a group of sources compiled together (cmake/UnityGroups.cmake), which stands
    under unity/ at its target's folder."""
    return source.startswith("unity/")


def area_of(source):
    if is_group(source):
        source = source[len("unity/"):]
    # The code the build writes: the installers, the contexts and the tests' contexts.
    if source.startswith("generated/") or "/generated/" in source:
        return "generated"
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


def alone_by_cause(objects, targets):
    """Why the objects compiled alone are: the only source of their program or library, generated code
    its target's groups do not hold, benchmark sources (each benchmark a program of its own where it is
    measured, and the container benchmark's blocks written as units), or left out of the groups; the share of the last among the objects that could group; and the share
    compiled alone of the objects a group could hold at all, which leaves out the only source of a
    target: a unit of one source is that source compiled alone."""
    per_target = {}
    for target in targets:
        per_target[target] = per_target.get(target, 0) + 1
    sole = generated = benchmarks = left = groupable = 0
    for (_, source), target in zip(objects, targets):
        area = area_of(source)
        if area == "generated" and not is_group(source):
            generated += 1
        elif area == "benchmarks":
            benchmarks += not is_group(source)
        elif per_target.get(target, 0) <= 1 and target:
            sole += not is_group(source)
        else:
            groupable += 1
            left += not is_group(source)
    share = 100.0 * left / groupable if groupable else 0.0
    alone = generated + benchmarks + left
    holdable = len(objects) - sole
    holdable_share = 100.0 * alone / holdable if holdable else 0.0
    return [
        f"  of them: {sole} the only source of their target, {generated} generated, "
        f"{benchmarks} benchmarks, {left} left out of groups",
        f"  left out of groups: {left} of {groupable} objects that could group ({share:.1f} %)",
        f"  compiled alone of the objects a group could hold (not the only source of their target): "
        f"{alone} of {holdable} ({holdable_share:.1f} %)",
    ]


def report(steps, top=20):
    objects, links, others = [], [], []
    targets = []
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
            targets.append(target_of(output))
        elif kind == "link":
            links.append((seconds, output))
        else:
            others.append((seconds, output))
    # Sorted with their targets, which say whether an object was the only source of its target.
    ordered = sorted(zip(objects, targets), key=lambda pair: (-pair[0][0], pair[0][1]))
    objects = [o for o, _ in ordered]
    targets = [t for _, t in ordered]
    links.sort(key=lambda o: (-o[0], o[1]))
    total = sum(s for s, _ in objects)

    lines = [f"compile time: {total:.1f} s over {len(objects)} translation units (sum of their build times)"]
    lines.append(f"slowest {min(top, len(objects))}:")
    lines.extend(f"  {s:8.1f} s  {source}" for s, source in objects[:top])
    over = [(s, source) for s, source in objects if s > OVER_SECONDS]
    lines.append(f"units over {OVER_SECONDS:.0f} s: {len(over)}")
    lines.extend(f"  {s:8.1f} s  {source}" for s, source in over)
    lines.append("by area:                   time    share    units  alone")
    for area in AREAS:
        units = [(s, source) for s, source in objects if area_of(source) == area]
        if not units:
            continue
        seconds = sum(s for s, _ in units)
        share = 100.0 * seconds / total if total else 0.0
        alone = sum(1 for _, source in units if not is_group(source))
        lines.append(f"  {area:16s} {seconds:9.1f} s  {share:5.1f} %  {len(units):5d}  {alone:5d}")
    alone = sum(1 for _, source in objects if not is_group(source))
    share = 100.0 * alone / len(objects) if objects else 0.0
    lines.append(f"compiled alone: {alone} of {len(objects)} objects ({share:.1f} %)")
    lines.extend(alone_by_cause(objects, targets))
    link_total = sum(s for s, _ in links)
    lines.append(f"link steps: {link_total:.1f} s over {len(links)} libraries and programs")
    lines.extend(f"  {s:8.1f} s  {output}" for s, output in links[:5])
    if others:
        lines.append(f"other steps (code generation, copies): {sum(s for s, _ in others):.1f} s over {len(others)}")
    return lines


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="a build folder, or its .ninja_log")
    parser.add_argument("--top", type=int, default=20, help="how many of the slowest units to name")
    args = parser.parse_args(argv)
    path = os.path.join(args.build, ".ninja_log") if os.path.isdir(args.build) else args.build
    try:
        steps = read_log(path)
    except (OSError, LogError) as e:
        print(f"build-report: {e}", file=sys.stderr)
        return 1
    print("\n".join(report(steps, args.top)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
