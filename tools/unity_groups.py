#!/usr/bin/env python3
"""Forms the groups of sources that are compiled as one unit, from the sources each target has.

Input (--sources FILE, written by cmake/UnityGroups.cmake at configure time): one line per source
that may be grouped, `<target> <source>`, the source relative to --root. Output (--out FILE): one
line per group of two or more sources of one target, `<target> <source>...`; a source on no line
compiles alone. The output is written only when it changes. --alone FILE names sources that always
compile alone, one a line with the reason after it (`<source> <reason>`, `#` starts a comment): the
ones whose names at file scope clash with a neighbour's, as a unit shares one unnamed namespace.
--budgets FILE gives folders whose sources weigh more than their text shows a lower budget, one a
line with the reason after it (`<folder> <budget> <reason>`): it holds for the folder and the ones
below it (the nearest folder named wins), and a group's budget is the lowest of its sources'.
--generated FILE names the sources the build writes (`<target> <source>`, the source relative to
--root), which do not exist yet when the groups are formed: each weighs what its kind took to compile
(GENERATED_WEIGHTS); they are not read for names, as their generators keep each one's helpers in a
namespace of its own, and they are grouped only with their target's other generated sources.

A source's weight estimates its compile time alone from what the compiler reads: a second for the
start, a fifth of a second per header of ours it includes and a tenth per kilobyte of its own. A
registry file starts at REGISTRY_START instead, the container's registration header it reads before
its first binding; a test's weight counts half again (its cases and the scenes its fixtures build
instantiate more per header). A source heavier than HEAVY compiles alone. A group that holds a
registry has REGISTRY_BUDGET at most (a registry unit should stay under 10 s in a loaded sanitizer
build), and each registry heads a unit of its own that takes the lightest sources of its folder that
fit: gathered in path order, a folder's registries ended each other's groups and were left alone.
Two registries share a unit only when their weights fit that budget (each pays its registration
header). The others of a target are gathered in path order, so the sources of one folder share a
unit and the headers they share are read once, as long as their weights add up to at most BUDGET; a
group that has two sources ends where its folder does, so a source added to one folder moves the
groups of that folder only. A last source left alone joins the nearest group (or other source left
alone) of its target that has room and no clash, one of its folder first; one still alone then takes
from the nearest group of three or more the lightest source that fits beside it without a clash, so no
unit grows and one source fewer compiles alone.

A unit shares one unnamed namespace and its file-scope aliases, so a source that declares at file
scope a name a source of the group already declares or calls unqualified (a helper, a constant, a
fixture, an alias), or that calls one the group declares, starts the next group instead. A
using-directive at namespace scope reaches all the unit reads after it, headers too: a group holds
one source that has one, and includes it last. A source keeps its helpers and its using-directives to
itself in a namespace named after its file (`namespace CrouchTest {` in CrouchTest.cpp, or
`namespace Tests::CrouchTest {` inside a shared one), which no neighbour opens; such a source groups
freely; a neighbour that names its own namespace (`Utf8::Decode(` beside Utf8.cpp's `namespace Utf8 {`)
reaches the one the headers declare, and does not clash. An alias or a using-declaration that names
what a neighbour's names (`using Rules = HumanStateRules;` in two sources) is one name, and no clash;
a source that calls a name one of its group aliases, without aliasing it itself, clashes. The names
are read from each source's text (file_scope_names); a clash they miss is named in the --alone file.
"""

import argparse
import os
import re
import sys

# Fitted to the sanitizer build's compile times, one object at a time, four at once on a shared
# machine (seconds alone, mean of two runs; a unit's time per weight of its sources):
#   87 registries alone: 1.5 to 9.8 s, 3.5 + 0.19 s per include (rms 1.7 s), where a second per
#     include weighed them 3 to 24
#   36 heavy tests alone: 7.6 to 23.7 s, 1.17 times their weight before the test factor (0.7 to 1.8)
#   26 test units of 2 to 7 sources: 0.44 to 1.75 s per weight (the slowest in folders named in
#     tools/unity-budgets.txt): the test factor stays
#   17 game units of 3 to 10 sources: 0.27 to 0.63 s per weight (the sound systems' 0.88, a stash
#     unit of 7.5 1.24)
#   11 registry units of 2 to 6 sources: 0.32 to 0.86 s per weight, at most 10.9 s
HEAVY = 14.0
BUDGET = 24.0
REGISTRY_BUDGET = 10.0
REGISTRY_START = 3.5
TEST_FACTOR = 1.5
# A source's own headers: the system ones are mostly read through ours, or are the precompiled ones.
INCLUDE = re.compile(rb'^\s*#\s*include\s+"', re.M)
REGISTRY = re.compile(r"Registry[0-9]*\.cpp$")
COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
NAMESPACE = re.compile(r"\bnamespace\s*([\w:]*)\s*\{$")
# What a declaration at namespace scope names: a type, an alias, or the name before its first
# parenthesis, brace, bracket or equals sign (a function or a variable).
TYPE_NAME = re.compile(r"\b(?:struct|class|union|enum(?:\s+class)?)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)")
ALIAS_NAME = re.compile(r"^\s*using\s+(?:(\w+)\s*=|(?!namespace\b)[\w:]*::(\w+)\s*$)")
NAMESPACE_ALIAS = re.compile(r"^namespace\s+(\w+)\s*=\s*([\w:]+)$")
DECLARED_NAME = re.compile(r"(?:^|[\s\*&>])(~?\w+)\s*(?:\(|\{|\[|=(?!=))")
NOT_NAMES = {"operator", "return", "if", "for", "while", "switch", "sizeof", "decltype", "alignas", "static_assert",
             "noexcept", "requires", "template"}


# What a generated source of each kind took to compile alone in the sanitizer build, at most, by its
# file name's end (the first that matches): a context's groups and indices 1.4 to 8.0 s; a context's
# entity accessors, which the generator splits at 80 components a source, 0.5 to 7.7 s; an
# installer's table of rows 0.6 to 1.2 s. Another kind (the contexts' root) weighs
# DEFAULT_GENERATED_WEIGHT.
GENERATED_WEIGHTS = (
    (re.compile(r"Context(?:Indices[0-9]+)?\.cpp$"), 8.0),
    (re.compile(r"Entity[0-9]*\.cpp$"), 8.0),
    (re.compile(r"Installer\.cpp$"), 1.0),
)
DEFAULT_GENERATED_WEIGHT = 2.0


class InputError(Exception):
    pass


def weight(path, text):
    read = 0.2 * len(INCLUDE.findall(text)) + len(text) / 10000.0
    alone = (REGISTRY_START if REGISTRY.search(path) else 1.0) + read
    return alone * TEST_FACTOR if path.startswith("tests/") else alone


def generated_weight(path):
    """The weight of a source the build writes, by its kind (GENERATED_WEIGHTS)."""
    for pattern, weight_of_kind in GENERATED_WEIGHTS:
        if pattern.search(path):
            return weight_of_kind
    return DEFAULT_GENERATED_WEIGHT


def file_scope_names(text, own=None):
    """The names a source declares where a unit's other sources would see them: in its unnamed
    namespaces, `static` at namespace scope, and aliases and using-declarations at namespace scope.
    Macros (three capitals or more, such as the test macros) are left out; a name of a named
    namespace that is neither static nor an alias is left to the linker, which already refuses two
    of them. A namespace named `own` (the source's file name without its folder and suffix, alone or
    as the last part of a nested name) is the source's own: no neighbour or header opens it, so what
    it holds, a using-directive too, stays out of its neighbours' look-ups; only its name is shared,
    written twice: plain, and marked (OWN + name) so a neighbour's call of it is told apart. A named
    namespace inside an unnamed one is a name of it: what it holds is reached through its name only
    (a neighbour's namespace of that name would merge with it). A using-declaration is written
    `name=target`, an alias `name==target`."""
    if isinstance(text, bytes):
        text = text.decode("utf-8", errors="replace")
    text = COMMENT_OR_TEXT.sub(lambda m: " " if not m.group(0).startswith("/*") else "\n" * m.group(0).count("\n"), text)
    text = "\n".join(line for line in text.split("\n") if not line.lstrip().startswith("#"))
    names = set()
    scopes = []  # per open brace: "anon", "named", "own", "nested" (named, in an unnamed one) or "block"
    apart = ("own", "nested")
    statement = []
    for char in text:
        at_namespace_scope = "block" not in scopes
        if char == "{":
            head = "".join(statement).strip() if at_namespace_scope else ""
            match = NAMESPACE.search(head + "{") if head.startswith(("namespace", "inline namespace")) else None
            if match:
                if own and match.group(1).split("::")[-1] == own:
                    if "own" not in scopes:
                        names.update((own, OWN + own))
                    scopes.append("own")
                elif match.group(1) and "anon" in scopes and not head.startswith("inline"):
                    if not any(scope in apart for scope in scopes):
                        names.add(match.group(1).split("::")[0])
                    scopes.append("nested")
                else:
                    scopes.append("anon" if not match.group(1) else "named")
            else:
                if at_namespace_scope and not any(scope in apart for scope in scopes):
                    take_names(" ".join(head.split()) + " {", "anon" in scopes, names)
                scopes.append("block")
            statement = []
        elif char == "}":
            if scopes:
                scopes.pop()
            statement = []
        elif char == ";":
            if at_namespace_scope and not any(scope in apart for scope in scopes):
                take_names(" ".join("".join(statement).split()), "anon" in scopes, names)
            statement = []
        elif at_namespace_scope:
            statement.append(char)
    return names


# A using-directive at namespace scope reaches every source and header the unit reads after it, where
# it can make a name ambiguous: a group holds one source with one, last.
USING_NAMESPACE = "using namespace"
# Marks the name of a source's own namespace among its names.
OWN = "own:"
CALL = re.compile(r"(?<![\w.:>])(\w+)(?:<[\w:, *&]*>)?\s*(?:\(|::)")


def called_names(text):
    """The names a source calls or qualifies with unqualified (`Name(`, `Name::`), which a helper or
    an alias of the same name in a neighbour would hide or make ambiguous."""
    if isinstance(text, bytes):
        text = text.decode("utf-8", errors="replace")
    return set(CALL.findall(COMMENT_OR_TEXT.sub(" ", text)))


def clash(names, calls, declared, called):
    """Whether a source of `names` and `calls` clashes with a group that declares `declared` and
    calls `called`. A using-declaration is written `name=target`, an alias `name==target`."""
    def split(found):
        plain = {n for n in found if "=" not in n}
        using = {}
        for n in found - plain:
            name, target = n.split("=", 1)
            using.setdefault(name, set()).add(target)
        return plain, using

    if USING_NAMESPACE in names and USING_NAMESPACE in declared:
        return True
    plain, using = split(names - {USING_NAMESPACE})
    group_plain, group_using = split(declared - {USING_NAMESPACE})
    # A call of a neighbour's own namespace reaches the one the headers declare (see the docstring).
    own = {n[len(OWN):] for n in plain if n.startswith(OWN)}
    group_own = {n[len(OWN):] for n in group_plain if n.startswith(OWN)}
    if plain & group_plain or (plain - own) & called or calls & (group_plain - group_own):
        return True
    if plain & set(group_using) or set(using) & group_plain:
        return True
    # `calls` leave out what their source aliases itself (unity_groups), so a call here is of another.
    aliases = {name for name, targets in using.items() if any(t.startswith("=") for t in targets)}
    group_aliases = {name for name, targets in group_using.items() if any(t.startswith("=") for t in targets)}
    if calls & group_aliases or aliases & called:
        return True
    return any(targets != group_using.get(name, targets) for name, targets in using.items())


def take_names(statement, in_unnamed, names):
    statement = statement.rstrip(";").strip()
    if not statement or statement.startswith(("}", "friend ", "extern ")):
        return
    if re.match(r"using\s+namespace\b", statement):
        names.add(USING_NAMESPACE)
        return
    namespace_alias = NAMESPACE_ALIAS.match(statement)
    if namespace_alias:
        names.add(namespace_alias.group(1) + "==" + namespace_alias.group(2).lstrip(":"))
        return
    alias = ALIAS_NAME.match(statement)
    if alias:
        if alias.group(1):
            names.add(alias.group(1) + "==" + " ".join(statement.split("=", 1)[1].split()).lstrip(":"))
        else:
            # The same using-declaration in two sources names one thing: only another target clashes.
            names.add(alias.group(2) + "=" + statement.split(None, 1)[1].strip().lstrip(":"))
        return
    if not in_unnamed and not re.match(r"(?:template\s*<[^{]*>\s*)?(?:inline\s+|constexpr\s+)*static\b", statement):
        return
    found = TYPE_NAME.search(statement)
    if found and "(" not in statement[: found.start()]:
        names.add(found.group(1))
        return
    found = DECLARED_NAME.search(re.sub(r"<[^<>]*>", " ", statement))
    if found and found.group(1) not in NOT_NAMES and not (found.group(1).isupper() and len(found.group(1)) > 2) and "::" not in statement[max(0, found.start() - 2): found.start() + 1]:
        names.add(found.group(1))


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


def read_budgets(path):
    """{folder: budget} of the folders grouped to a lower budget."""
    budgets = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split(None, 2)
            try:
                budget = float(fields[1]) if len(fields) == 3 else None
            except ValueError:
                budget = None
            if budget is None or budget <= 0:
                raise InputError(f"{path}:{number}: expected <folder> <budget> <reason>, the budget above 0")
            budgets[fields[0].rstrip("/")] = budget
    return budgets


def budget_of(source, budgets, budget):
    """The budget of a source's group: its nearest folder's in `budgets`, else `budget`."""
    folder = folder_of(source)
    while folder:
        if folder in budgets:
            return min(budgets[folder], budget)
        folder = folder_of(folder)
    return budget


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


def group(weighted, heavy=HEAVY, budget=BUDGET, budgets=None, registry_budget=REGISTRY_BUDGET):
    """Groups of one target from [(source, weight, declared names, called names)]: lists of two or
    more sources, in path order. `budgets` gives folders a lower budget (read_budgets); a group that
    holds a registry has `registry_budget` at most, and holds one."""
    def room(sources):
        lowest = min(budget_of(source, budgets or {}, budget) for source in sources)
        registries = sum(1 for source in sources if REGISTRY.search(source))
        # Two registries' bindings in one unit took 12 s where each alone took 6 or 7.
        return min(lowest, registry_budget) if registries else lowest

    light = [s for s in sorted(weighted, key=lambda s: s[0]) if s[1] <= heavy]
    directed = {source for source, _, names, _ in weighted if USING_NAMESPACE in names}
    # A registry heads a unit of its own, which takes the lightest sources of its folder that fit its
    # budget: in path order, a folder's registries would end each other's groups, or start one where
    # little room is left, and be left alone.
    groups, taken = [], set()
    by_weight = sorted(light, key=lambda s: (s[1], s[0]))
    for source, w, names, calls in light:
        if not REGISTRY.search(source):
            continue
        unit = ([source], w, set(names), set(calls))
        taken.add(source)
        for other, other_w, other_names, other_calls in by_weight:
            if other in taken or REGISTRY.search(other) or folder_of(other) != folder_of(source):
                continue
            if unit[1] + other_w > room(unit[0] + [other]):
                break
            if not clash(other_names, other_calls, unit[2], unit[3]):
                unit = (sorted(unit[0] + [other]), unit[1] + other_w, unit[2] | other_names, unit[3] | other_calls)
                taken.add(other)
        groups.append(unit)
    current, total, declared, called = [], 0.0, set(), set()
    for source, w, names, calls in light:
        if source in taken:
            continue
        ends_folder = len(current) >= 2 and folder_of(current[-1]) != folder_of(source)
        clashes = clash(names, calls, declared, called)
        if current and (total + w > room(current + [source]) or ends_folder or clashes):
            groups.append((current, total, declared, called))
            current, total, declared, called = [], 0.0, set(), set()
        current.append(source)
        total += w
        declared |= names
        called |= calls
    if current:
        groups.append((current, total, declared, called))
    groups.sort(key=lambda g: g[0][0])
    # A source left alone (its group ended at a clash, at the budget or at the end) joins the nearest
    # group, or source left alone, that has room and no clash, one of its own folder first.
    kept = []
    for index, (sources, total, declared, called) in enumerate(groups):
        if len(sources) == 1:
            source, home = sources[0], folder_of(sources[0])
            order = sorted(range(len(groups)), key=lambda other: (
                not groups[other][0] or folder_of(groups[other][0][0]) != home, abs(other - index)))
            for other in order:
                taker = groups[other]
                if other == index or not taker[0] or taker[1] + total > room(taker[0] + sources):
                    continue
                if clash(declared, called, taker[2], taker[3]):
                    continue
                groups[other] = (sorted(taker[0] + sources), taker[1] + total, taker[2] | declared, taker[3] | called)
                groups[index] = ([], 0.0, set(), set())
                break
    # A source still alone takes from a group of three or more the lightest member that fits beside it
    # without a clash (from a group of its own folder first), which leaves that group two or more:
    # packed in path order, a folder's last source was often left out of groups that were full.
    measures = {source: (w, names, calls) for source, w, names, calls in weighted}
    for index, (sources, total, declared, called) in enumerate(groups):
        if len(sources) != 1:
            continue
        home = folder_of(sources[0])
        order = sorted(range(len(groups)), key=lambda other: (
            not groups[other][0] or folder_of(groups[other][0][0]) != home, abs(other - index)))
        for other in order:
            giver = groups[other][0]
            if other == index or len(giver) < 3:
                continue
            taken = next((member for member in sorted(giver, key=lambda m: (measures[m][0], m))
                          if total + measures[member][0] <= room(sources + [member])
                          and not clash(measures[member][1], measures[member][2], declared, called)), None)
            if taken is None:
                continue
            kept = [member for member in giver if member != taken]
            groups[other] = (kept, sum(measures[m][0] for m in kept), set().union(*(measures[m][1] for m in kept)),
                             set().union(*(measures[m][2] for m in kept)))
            groups[index] = (sorted(sources + [taken]), total + measures[taken][0], declared | measures[taken][1],
                             called | measures[taken][2])
            break
    # The source with a using-directive comes last, so the others are read before it.
    return [sorted(sources, key=lambda source: (source in directed, source)) for sources, *_ in groups
            if len(sources) >= 2]


def own_namespace(source):
    """The name of a source's own namespace: its file name without the folder and the suffix."""
    return os.path.splitext(os.path.basename(source))[0]


def unity_groups(sources, read, alone=(), heavy=HEAVY, budget=BUDGET, budgets=None, generated=(),
                 registry_budget=REGISTRY_BUDGET):
    """[(target, [source, ...])] for [(target, source)]; read(source) gives a source's bytes. The
    sources of `alone` are left out; `budgets` gives folders a lower budget, `registry_budget` a
    group that holds a registry. `generated` are the [(target, source)] the build writes, which are
    not read: each weighs its kind's weight."""
    by_target = {}
    for target, source in sources:
        if source in alone:
            continue
        text = read(source)
        names = file_scope_names(text, own_namespace(source))
        # What a source aliases itself it calls as its own: only a call of a neighbour's alias clashes.
        aliased = {name.split("==", 1)[0] for name in names if "==" in name}
        by_target.setdefault((target, False), {})[source] = (weight(source, text), names, called_names(text) - aliased)
    for target, source in generated:
        if source not in alone:
            by_target.setdefault((target, True), {})[source] = (generated_weight(source), set(), set())
    groups = []
    for key in sorted(by_target):
        weighted = [(source, *measures) for source, measures in sorted(by_target[key].items())]
        groups.extend((key[0], g) for g in group(weighted, heavy, budget, budgets, registry_budget))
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
    parser.add_argument("--budgets", help="the folders grouped to a lower budget, with their reasons")
    parser.add_argument("--generated", help="the sources the build writes that may be grouped")
    args = parser.parse_args(argv)

    def read(source):
        with open(os.path.join(args.root, source), "rb") as f:
            return f.read()

    try:
        alone = read_alone(args.alone) if args.alone else {}
        budgets = read_budgets(args.budgets) if args.budgets else {}
        generated = read_sources(args.generated) if args.generated else []
        groups = unity_groups(read_sources(args.sources), read, alone, budgets=budgets, generated=generated)
        text = "".join(" ".join([target, *sources]) + "\n" for target, sources in groups)
        write_if_changed(args.out, text)
    except (OSError, InputError) as e:
        print(f"unity_groups: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
