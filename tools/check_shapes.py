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

A fault that is meant stays allowed only on ALLOWED's list below, with its reason; the list may
only shrink.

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
}

TOKEN_DECLARATION = re.compile(r"\bCancellationToken\s+(\w+)\s*(?:=|\{|\()")
LOOP_HEAD = re.compile(r"\b(for|while)\s*\(|\bdo\s*\{")


def strip_comments_and_strings(text):
    """The text with comments and string or character literals blanked, newlines kept."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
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
        elif c == "R" and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(" " * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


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


def files_under(root):
    for top in CHECKED_ROOTS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(folder, name)


def check(root):
    faults = []
    for path in sorted(files_under(root)):
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8", errors="replace") as f:
            raw = f.read()
        if "CancellationToken" not in raw or "co_await" not in raw:
            continue
        text = strip_comments_and_strings(raw)
        for line in token_in_loop(text):
            if ("token-in-loop", relative) in ALLOWED:
                continue
            faults.append(
                f"{relative}:{line}: token-in-loop: a local cancellation token is handed to a wait inside a "
                "loop; pass the owner's token at each wait (GCC 12 reads a stale copy on the next pass)"
            )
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
