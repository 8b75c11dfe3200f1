#!/usr/bin/env python3
"""Checks the C++ tree for code shapes the house does not write, naming file and line for each.

Rules:

token-in-loop
    A cancellation token declared in a function's body (`CancellationToken name = ...`) and handed
    to a call inside a loop of a coroutine in that body (`co_await ...(..., name)`). GCC 12's
    optimiser builds such an argument, on a later pass of the loop, from registers that held the
    token before the coroutine was suspended: the wait reads a stale token, so the coroutine
    crashes or silently stops. Hand the wait the owner's token at each call (`Lifetime()`), take the
    token as a parameter, or declare it inside the loop.
kept-collaborator
    A class an area's registry registers that copies a collaborator its constructor takes by
    reference into a member of its own (a reference, or a pointer to it): the class writes what it
    needs four times. It keeps them in an aggregate through `Platform::Di::Keeps` instead
    (src/platform/di/README.md). Members made from a collaborator (`_group(game.GetGroup())`) are
    the class's own.
hand-system
    A system that names `Platform::Ecs::ISystem` among its interfaces by hand instead of deriving
    from the system base of src/ecs/Systems.h, which names it.
standard-exception
    A standard exception thrown by the game's code (src/, app/, bench/), or an exception class
    derived from a standard one other than the project's own (src/platform/core/Exception.h).
range-at
    An `at()` call in the game's code: it throws the standard range error. A broken precondition
    is an assert, an index from outside a Result or DataException.
swallowing-catch
    A `catch (...)` or `catch (const std::exception&)` in the game's code that neither rethrows
    nor ends the program: only the frame loop and the isolation points that the error rule of
    src/platform/core/README.md names go on after any failure.
bare-discard
    A result cast to void (or assigned to std::ignore) without a comment on its line or the line
    above (or above the run of discards it belongs to) that says why.

A shape that is meant stays allowed only on ALLOWED's list below, with its reason; the list may
only shrink: an entry whose shape is gone is a fault too.

Exit status 0 when the tree keeps its shapes, 1 with one line per fault otherwise.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".inc", ".cpp", ".cc")
CHECKED_ROOTS = ("src", "tests", "bench", "app")

# (rule, file relative to the root): why the shape stays.
ALLOWED = {
    ("token-in-loop", "tests/platform/tasks/SchedulerLoopTest.cpp"): "the test of the scheduler's side of the fault",
    ("hand-system", "src/progression/dialogues/runtime/DialogueExecuteSystem.h"): "the dialogue runtime may not "
    "include ecs/Systems.h under the layer table",
    ("kept-collaborator", "src/ui/guidance/help/HelpMessageHelper.h"): "nullable pointers: the test stand-ins build "
    "it without contexts through its protected default constructor",
    ("kept-collaborator", "src/ui/hud/tracking/TrackedQuestConditionDrawers.h"): "points at the drawer's own counter "
    "unless a derived drawer shares the default one's by hand; the container does not fill it",
    # The isolation points of src/platform/core/README.md: one broken piece must not take the rest down.
    ("swallowing-catch", "src/platform/engine/FrameLoop.h"): "the frame loop: logs the failure and goes on",
    ("swallowing-catch", "src/platform/engine/SceneObject.cpp"): "one behaviour's failing enable, disable or destroy "
    "must not keep its siblings from hearing it",
    ("swallowing-catch", "src/platform/engine/AssetSystem.cpp"): "a load that throws fails its handle, which the "
    "awaiter reads",
    ("swallowing-catch", "src/platform/di/Kernel.cpp"): "disposing after a failure must not throw over it",
    ("swallowing-catch", "src/platform/tasks/TaskErrors.cpp"): "names whatever failure a task ended with",
    ("swallowing-catch", "src/platform/http/HttpClient.cpp"): "no exception may leave the request thread: it is the "
    "request's connection failure",
    ("swallowing-catch", "src/services/analytics/ExceptionAnalytics.cpp"): "reporting a logged line must not fail "
    "the logging",
    ("swallowing-catch", "src/ui/framework/windows/AWindow.cpp"): "waits for a task whose failure hook has reported it",
    ("swallowing-catch", "src/startup/project/ContainerHost.cpp"): "every container is disposed though one fails; a "
    "scene that fails to start stops the run with its reason",
    ("swallowing-catch", "src/app/GameApplication.cpp"): "a start-up failure stops the game with its reason",
    ("swallowing-catch", "src/app/GameSession.cpp"): "a failing save or frame is that step's failure in the script's "
    "report",
    ("swallowing-catch", "src/app/script/ScriptPlayer.cpp"): "a failing script line is that line's failure in the "
    "report",
    ("swallowing-catch", "src/composition/validation/ContentValidator.cpp"): "a file that does not load is one "
    "problem in the list, and the other files are still checked",
}

TOKEN_DECLARATION = re.compile(r"\bCancellationToken\s+(\w+)\s*(?:=|\{|\()")
LOOP_HEAD = re.compile(r"\b(for|while)\s*\(|\bdo\s*\{")


LEXEMES = re.compile(
    r"//[^\n]*"  # a line comment
    r"|/\*.*?(?:\*/|\Z)"  # a block comment
    r'|\bR"([^(\s"\\]{0,16})\(.*?(?:\)\1"|\Z)'  # a raw string
    r'|"(?:[^"\\\n]|\\.)*(?:"|$)'  # a string
    r"|(?<![\w.])'(?:[^'\\\n]|\\.)*(?:'|$)",  # a character (not a digit separator)
    re.S | re.M,
)


def strip_comments_and_strings(text):
    """The text with comments and string or character literals blanked, newlines kept."""
    return LEXEMES.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def matching(text, start, opening, closing):
    """The index just past the bracket that closes the one at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def scope_end(text, start):
    """The index of the brace that closes the block holding start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            if depth == 0:
                return i
            depth -= 1
    return len(text)


def loop_bodies(text, start, end):
    """(begin, end) of each loop body between start and end."""
    for m in LOOP_HEAD.finditer(text, start, end):
        if m.group(0).startswith("do"):
            brace = m.end() - 1
            yield brace, matching(text, brace, "{", "}")
            continue
        after = matching(text, m.end() - 1, "(", ")")
        k = after
        while k < end and text[k].isspace():
            k += 1
        if k < end and text[k] == "{":
            yield k, matching(text, k, "{", "}")
        else:
            semicolon = text.find(";", k)
            yield k, (end if semicolon < 0 else semicolon + 1)


def token_in_loop(text):
    """Line numbers where a local token is handed to an awaited call inside a loop."""
    lines = set()
    for m in TOKEN_DECLARATION.finditer(text):
        name = m.group(1)
        statement_end = text.find(";", m.start())
        if statement_end < 0:
            continue
        end = scope_end(text, statement_end)
        use = re.compile(r"\bco_await\b[^;]*\b" + re.escape(name) + r"\b")
        for begin, body_end in loop_bodies(text, statement_end, end):
            for hit in use.finditer(text, begin, body_end):
                # The argument list of the awaited call holds the token: a check of it is fine.
                statement = hit.group(0)
                if re.search(r"\(\s*[^;]*\b" + re.escape(name) + r"\b", statement):
                    lines.add(text.count("\n", 0, hit.start()) + 1)
    return sorted(lines)


# --- kept-collaborator -------------------------------------------------------------------------

REGISTRATION = re.compile(r"\.Add<\s*(?:::)?([\w:]+)")
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\b\s*)?(?::[^;{()]*(?:\([^;{]*\)[^;{]*)*)?\{")
REFERENCE_MEMBER = re.compile(r"^[ \t]*(?:const\s+)?(?:[\w:]+(?:<[^;{}()]*>)?)(?:\s+const)?\s*&\s*(_\w+)\s*;", re.M)
POINTER_MEMBER = re.compile(r"^[ \t]*(?:const\s+)?(?:[\w:]+(?:<[^;{}()]*>)?)(?:\s+const)?\s*\*\s*(_\w+)\s*(?:=\s*nullptr\s*|\{\s*\}\s*)?;", re.M)


def registered_names(root):
    """The class names the areas' registry files register (the last part of a qualified name)."""
    names = set()
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for name in files:
            if name.endswith("Registry.cpp"):
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    names.update(m.group(1).split("::")[-1] for m in REGISTRATION.finditer(f.read()))
    return names


def top_level(body):
    """The body with what its nested braces hold blanked, newlines kept."""
    out = []
    depth = 0
    for c in body:
        if c == "{":
            depth += 1
            out.append(" ")
        elif c == "}":
            depth -= 1
            out.append(" ")
        else:
            out.append(c if depth == 0 or c == "\n" else " ")
    return "".join(out)


def split_top(text, separator=","):
    """text split at the separators outside brackets."""
    parts = []
    depth = 0
    begin = 0
    for i, c in enumerate(text):
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        elif c == separator and depth == 0:
            parts.append(text[begin:i])
            begin = i + 1
    parts.append(text[begin:])
    return [part.strip() for part in parts if part.strip()]


def reference_parameters(parameters):
    """The names of the parameters taken by reference."""
    names = set()
    for parameter in split_top(parameters):
        parameter = parameter.split("=")[0].strip()
        m = re.search(r"&\s*(\w+)$", parameter)
        if m and "&&" not in parameter:
            names.add(m.group(1))
    return names


def initializers(text, after_parameters):
    """(member, argument) of each entry of the initializer list that follows a constructor's
    parameter list, if it has one."""
    m = re.compile(r"\s*(?:noexcept\s*)?:(?!:)").match(text, after_parameters)
    if not m:
        return []
    entries = []
    i = m.end()
    while True:
        name = re.compile(r"\s*([\w:]+(?:<[^(){};]*>)?)\s*([({])").match(text, i)
        if not name:
            return entries
        opening = name.group(2)
        close = matching(text, name.end() - 1, opening, ")" if opening == "(" else "}")
        entries.append((name.group(1), text[name.end():close - 1].strip()))
        rest = re.compile(r"\s*,").match(text, close)
        if not rest:
            return entries
        i = rest.end()


def constructors(text, name, begin, end, qualified):
    """(parameters, initializer entries) of each constructor of the class `name` between begin and end."""
    head = re.compile((r"\b" + name + r"::" if qualified else r"(?<![\w:~])") + name + r"\s*\(")
    for m in head.finditer(text, begin, end):
        close = matching(text, m.end() - 1, "(", ")")
        yield text[m.end():close - 1], initializers(text, close)


def kept_collaborators(sources, registered):
    """(file, line, class, member) of each reference member of a registered class that one of its
    constructors fills straight from a parameter taken by reference (or a pointer member from its
    address)."""
    classes = []
    for source in sources:
        if not source.relative.startswith("src/"):
            continue
        text = source.text
        for m in CLASS_HEAD.finditer(text):
            name = m.group(1)
            if name not in registered:
                continue
            brace = m.end() - 1
            body = top_level(text[brace + 1:matching(text, brace, "{", "}") - 1])
            members = {}
            for pattern, kind in ((REFERENCE_MEMBER, "&"), (POINTER_MEMBER, "*")):
                for member in pattern.finditer(body):
                    members[member.group(1)] = (kind, text.count("\n", 0, brace + 1 + member.start(1)) + 1)
            if members:
                inline = list(constructors(text, name, brace, matching(text, brace, "{", "}"), False))
                classes.append((source, name, members, inline))
    out_of_class = {}
    names = {name for _, name, _, _ in classes}
    for source in sources:
        if source.relative.startswith("src/") and source.relative.endswith(".cpp"):
            for name in names & set(re.findall(r"\b(\w+)::\1\s*\(", source.text)):
                out_of_class.setdefault(name, []).extend(constructors(source.text, name, 0, len(source.text), True))
    found = []
    for source, name, members, inline in classes:
        kept = set()
        for parameters, entries in inline + out_of_class.get(name, []):
            by_reference = reference_parameters(parameters)
            for member, argument in entries:
                if member not in members:
                    continue
                kind = members[member][0]
                if (kind == "&" and argument in by_reference) or (kind == "*" and argument.lstrip("&").strip() in by_reference and argument.startswith("&")):
                    kept.add(member)
        for member in sorted(kept, key=lambda k: members[k][1]):
            found.append((source.relative, members[member][1], f"{name}::{member}"))
    return found


# --- the rules read line by line ---------------------------------------------------------------

HAND_SYSTEM = re.compile(r"\bInterfaces<[^;]*\bEcs::ISystem\b")
STANDARD_THROW = re.compile(r"\bthrow\s+(?:::)?std::\w+")
STANDARD_BASE = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+|private\s+|protected\s+)?(?:::)?std::(?:exception|runtime_error|logic_error|out_of_range|invalid_argument|range_error|overflow_error|domain_error|length_error)\b")
RANGE_AT = re.compile(r"(?:\.|->)at\s*\(")
CATCH_ALL = re.compile(r"\bcatch\s*\(\s*(?:\.\.\.|(?:const\s+)?(?:::)?std::exception\s*&[^)]*)\)\s*\{")
DISCARD = re.compile(r"\(void\)\s*[\w:(*&!]|\bstatic_cast<void>\s*\(|\bstd::ignore\s*=")


def line_of(text, index):
    return text.count("\n", 0, index) + 1


def statement_from(text, index):
    end = text.find(";", index)
    return text[index:(len(text) if end < 0 else end)]


def hand_systems(source):
    if "ISystem" in source.raw and source.relative.startswith(("src/", "app/")) and source.relative != "src/ecs/Systems.h":
        for m in HAND_SYSTEM.finditer(source.text):
            yield line_of(source.text, m.start()), ""


def standard_exceptions(source):
    if "std::" not in source.raw or not source.relative.startswith(("src/", "app/", "bench/")):
        return
    for m in STANDARD_THROW.finditer(source.text):
        yield line_of(source.text, m.start()), "a standard exception thrown"
    if source.relative != "src/platform/core/Exception.h" and ("exception" in source.raw or "_error" in source.raw):
        for m in STANDARD_BASE.finditer(source.text):
            yield line_of(source.text, m.start()), f"`{m.group(1)}` derives from a standard exception"


def range_checked_reads(source):
    if "at" in source.raw and source.relative.startswith(("src/", "app/")):
        for m in RANGE_AT.finditer(source.text):
            yield line_of(source.text, m.start()), ""


def swallowing_catches(source):
    if "catch" not in source.raw or not source.relative.startswith(("src/", "app/")):
        return
    text = source.text
    for m in CATCH_ALL.finditer(text):
        block = text[m.end() - 1:matching(text, m.end() - 1, "{", "}")]
        if not re.search(r"\bthrow\b|\bstd::rethrow_exception\b|\bstd::current_exception\b|\bstd::terminate\b|\bstd::abort\b", block):
            yield line_of(text, m.start()), ""


def discarded_expression(text, match):
    """What a cast to void (or an assignment to std::ignore) discards."""
    if match.group(0).startswith("static_cast"):
        opening = match.end() - 1
        return text[opening + 1:matching(text, opening, "(", ")") - 1]
    rest = statement_from(text, match.start() + (6 if match.group(0).startswith("(void)") else len(match.group(0))))
    return re.split(r"[,;]\s*$", rest)[0] if rest else rest


def bare_discards(source):
    if ("void" not in source.raw and "ignore" not in source.raw) or not source.relative.startswith(("src/", "app/")):
        return
    raw_lines = source.raw.split("\n")
    said = set()
    for m in DISCARD.finditer(source.text):
        if "(" not in discarded_expression(source.text, m):
            continue  # a name set aside, not a result
        line = line_of(source.text, m.start())
        above = raw_lines[line - 2].strip() if line > 1 else ""
        # A comment says why on the line, above it, or above the run of discards it ends.
        if "//" in raw_lines[line - 1] or above.startswith("//") or (line - 1) in said:
            said.add(line)
        else:
            yield line, ""


def local_token_in_loop(source):
    if "CancellationToken" in source.raw and "co_await" in source.raw:
        for line in token_in_loop(source.text):
            yield line, ""


LINE_RULES = (
    ("token-in-loop", local_token_in_loop,
     "a local cancellation token is handed to a wait inside a loop; pass the owner's token at each wait "
     "(GCC 12 reads a stale copy on the next pass)"),
    ("hand-system", hand_systems,
     "a system names its interfaces by hand; derive from ASystem<...> or AReactiveSystem<...> of ecs/Systems.h"),
    ("standard-exception", standard_exceptions,
     "throw the project's Exception or DataException (platform/core/Exception.h), or return a Result"),
    ("range-at", range_checked_reads,
     "`at()` throws the standard range error; assert the index, or return a Result or DataException where it "
     "comes from outside"),
    ("swallowing-catch", swallowing_catches,
     "a catch of everything that goes on; only the frame loop and the isolation points of "
     "src/platform/core/README.md catch everything"),
    ("bare-discard", bare_discards, "a discarded result says why in a comment on its line or the one above"),
)


class Source:
    def __init__(self, root, path):
        self.relative = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8", errors="replace") as f:
            self.raw = f.read()
        self.text = strip_comments_and_strings(self.raw)


def files_under(root):
    for top in CHECKED_ROOTS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(folder, name)


def check(root):
    sources = [Source(root, path) for path in sorted(files_under(root))]
    found = []  # (rule, file, line, detail, message)
    for rule, find, message in LINE_RULES:
        for source in sources:
            for line, detail in find(source):
                found.append((rule, source.relative, line, detail, message))
    for relative, line, member in kept_collaborators(sources, registered_names(root)):
        found.append(("kept-collaborator", relative, line, "`" + member + "`",
                      "a registered class copies a collaborator into a member of its own; keep it in an "
                      "aggregate through Di::Keeps (src/platform/di/README.md)"))
    faults = []
    used = set()
    for rule, relative, line, detail, message in sorted(found, key=lambda f: (f[1], f[2], f[0])):
        if (rule, relative) in ALLOWED:
            used.add((rule, relative))
            continue
        faults.append(f"{relative}:{line}: {rule}: " + (detail + ": " if detail else "") + message)
    for rule, relative in sorted(set(ALLOWED) - used):
        if os.path.exists(os.path.join(root, relative)):
            faults.append(f"{relative}: {rule}: allowed, but the shape is gone; take it off the list")
    return faults


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--count", action="store_true", help="print the faults per rule and top folder")
    args = parser.parse_args(argv)
    faults = check(os.path.abspath(args.root))
    if args.count:
        import collections
        counts = collections.Counter((f.split(": ")[1], "/".join(f.split(":")[0].split("/")[:3])) for f in faults)
        for (rule, folder), n in sorted(counts.items()):
            print(f"{n:5} {rule} {folder}")
        return 1 if faults else 0
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
