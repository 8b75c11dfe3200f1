#!/usr/bin/env python3
"""Checks that what the READMEs name in backticks still exists, naming README and line for each.

Read: every README.md of the tree (outside build folders) and docs/*.md. Outside fenced code
blocks, each `span` in backticks is one of:

path
    It holds a slash or ends in a file suffix of the tree (`tools/layers.txt`, `GameSession.h`,
    `scenes/keys/`). It must exist, resolved against the README's folder, the root or src/; a
    bare file name (no slash) may also sit anywhere in the tree. `*` matches as in a shell.
code name
    An identifier that looks like a type or function name: PascalCase, or holding `::`
    (`GameSession`, `Composition::BuildProjectTemplate`, `Run()`). Each part must occur as a word
    in the sources (src/, app/, tests/, bench/, tools/, scripts/, the schemas and manifests) outside
    their comments, or be the name of a file of the tree (`LocationNavigators`).
anything else
    Left alone: words, values, commands, placeholders (`<Context>/`), lowercase names.

A README also keeps no list of what its area may include: that is its line in tools/layers.txt,
which the layer check holds. A README says so in these words:
"""

import fnmatch
import os
import re
import sys

import check_common

POINTER = "May include: what its lines in tools/layers.txt reach."
__doc__ += "\n    " + POINTER + "\n\nExit status 0 when every name holds, 1 with one line per fault otherwise.\n"

# What a name that is not a word of the sources may still be: (name): why.
ALLOWED = {
    "AttackEntity.h": "generated into the build folder from a context's name, as the README says",
    "AttackContext.h": "generated into the build folder from a context's name, as the README says",
    "RemoveX()": "the pattern of the generated accessors, X standing for a component's name",
}

SKIPPED_FOLDERS = {"build", ".git", "node_modules", "__pycache__", "third_party"}
INDEXED_ROOTS = ("src", "app", "tests", "bench", "tools", "cmake", "scripts")
INDEXED_SUFFIXES = (".h", ".hpp", ".inc", ".cpp", ".cc", ".py", ".schema", ".types", ".list",
                    ".manifest", ".cmake", ".txt", ".sh")
C_LIKE = (".h", ".hpp", ".inc", ".cpp", ".cc")
FILE_SUFFIXES = INDEXED_SUFFIXES + (".md", ".json", ".yml", ".yaml", ".sqlite", ".tal", ".csv",
                                    ".png", ".ini", ".cfg")

SPAN = re.compile(r"`([^`\n]+)`")
FENCE = re.compile(r"^\s*(```|~~~)")
FILE_NAME = re.compile(r"[A-Za-z_][\w-]*\.(?:h|cpp|json|sqlite|txt|script|talmis|schema|types|manifest)\b")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
CODE_NAME = re.compile(r"^(?:[A-Za-z_]\w*::)*[A-Za-z_]\w*(?:\(\))?$")
PATH_LIKE = re.compile(r"^[\w.*/-]+$")
MAY_INCLUDE = re.compile(r"\bmay\s+include\b(?!\s+which)", re.IGNORECASE)
# Comments, and the literals that may hold comment marks (kept: a text form is a name of the code).
C_NOISE = re.compile(
    r'(R"([^(\s]*)\((?:.|\n)*?\)\2"'
    r'|"(?:\\.|[^"\\\n])*"'
    r"|'(?:\\.|[^'\\\n])*')"
    r"|//[^\n]*"
    r"|/\*(?:.|\n)*?\*/")
PY_NOISE = re.compile(r"#[^\n]*")


def walk(root, top):
    start = os.path.join(root, top)
    for folder, folders, names in os.walk(start):
        # Build folders sit at the root (build/, build-asan/, ...).
        at_root = not top and folder == start
        folders[:] = sorted(f for f in folders
                            if f not in SKIPPED_FOLDERS and not (at_root and f.startswith("build")))
        for name in sorted(names):
            yield os.path.join(folder, name)


def readmes(root):
    found = [p for p in walk(root, "") if os.path.basename(p) == "README.md"]
    docs = os.path.join(root, "docs")
    if os.path.isdir(docs):
        found += [os.path.join(docs, n) for n in sorted(os.listdir(docs)) if n.endswith(".md")]
    return sorted(set(found))


class Tree:
    """The words of the sources and the paths of the tree, gathered once."""

    def __init__(self, root):
        self.root = root
        self.words = set()
        # Every tail of every path of the tree ("a/b/c.h", "b/c.h", "c.h", and the folders'), so
        # that a path a README writes from its section's folder holds wherever that folder is.
        self.tails = set()
        self.stems = set()
        for path in walk(root, ""):
            parts = os.path.relpath(path, root).split(os.sep)
            self.stems.add(os.path.splitext(parts[-1])[0])
            for end in range(1, len(parts) + 1):
                for begin in range(end):
                    self.tails.add("/".join(parts[begin:end]))
        for top in INDEXED_ROOTS:
            for path in walk(root, top):
                name = os.path.basename(path)
                if not (name.endswith(INDEXED_SUFFIXES) or name == "CMakeLists.txt"):
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                if name.endswith(C_LIKE):
                    text = C_NOISE.sub(lambda m: m.group(1) or " ", text)
                elif not name.endswith(".py"):
                    text = PY_NOISE.sub(" ", text)
                self.words.update(WORD.findall(text))
                # The files the game and the generators write are named in their sources.
                self.tails.update(FILE_NAME.findall(text))

    def path_exists(self, readme_folder, span):
        name = span.rstrip("/")
        if "*" not in name:
            return (name in self.tails or name + ".h" in self.tails
                    or os.path.exists(os.path.normpath(os.path.join(readme_folder, name))))
        for base in (readme_folder, self.root, os.path.join(self.root, "src"), os.path.join(self.root, "content")):
            if glob_exists(os.path.normpath(os.path.join(base, name))):
                return True
        return False

    def code_exists(self, span):
        """The parts of a code name the sources lack."""
        parts = span.removesuffix("()").split("::")
        if len(parts) == 1 and parts[0] in self.stems:
            return []
        return [part for part in parts if part not in self.words]


def glob_exists(pattern):
    """Whether a path matching pattern exists (`*` within one folder name, as the shell)."""
    parts = pattern.split(os.sep)
    paths = [os.sep if pattern.startswith(os.sep) else ""]
    for part in parts:
        if not part:
            continue
        nxt = []
        for p in paths:
            if "*" in part:
                try:
                    nxt += [os.path.join(p, n) for n in os.listdir(p or ".") if fnmatch.fnmatch(n, part)]
                except OSError:
                    pass
            elif os.path.exists(os.path.join(p, part)):
                nxt.append(os.path.join(p, part))
        paths = nxt
    return bool(paths)


def kind(span):
    """'path', 'code' or None for a span in backticks."""
    if (any(c in span for c in "<>{}[] \"'$=,;#@%|") or "..." in span
            or span.startswith(("-", ".", "~"))):
        return None
    if "::" not in span and PATH_LIKE.match(span) and (
            "/" in span or span.endswith(FILE_SUFFIXES) or span == "CMakeLists.txt"):
        return "path"
    if CODE_NAME.match(span):
        # A type or function name: PascalCase or qualified. Names in capitals or with underscores
        # are placeholders, constants or object names, not the code's.
        last = span.removesuffix("()").split("::")[-1]
        if "::" in span or (last[:1].isupper() and "_" not in last and not last.isupper()):
            return "code"
    return None


def check_readme(tree, path, allowed, used):
    faults = []
    rel = os.path.relpath(path, tree.root)
    folder = os.path.dirname(path)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    fenced = False
    for number, line in enumerate(lines, 1):
        if FENCE.match(line):
            fenced = not fenced
            continue
        if fenced:
            continue
        for m in SPAN.finditer(line):
            span = m.group(1).strip()
            if span in allowed:
                used.add(span)
                continue
            what = kind(span)
            if what == "path" and not tree.path_exists(folder, span):
                faults.append(f"{rel}:{number}: `{span}` names no file or folder")
            elif what == "code":
                missing = tree.code_exists(span)
                if missing:
                    faults.append(f"{rel}:{number}: `{span}` names no code of the sources "
                                  f"({', '.join(missing)})")
    faults += may_include_lists(rel, "\n".join(lines))
    return faults


def may_include_lists(rel, text):
    """A fault for each 'may include' that is not the pointer to tools/layers.txt."""
    faults = []
    for m in MAY_INCLUDE.finditer(text):
        # The pointer itself, wrapped as its paragraph wraps.
        if " ".join(text[m.start():m.start() + 2 * len(POINTER)].split()).startswith(POINTER):
            continue
        line = text.count("\n", 0, m.start()) + 1
        faults.append(f'{rel}:{line}: a list of what the area may include; write "{POINTER}"')
    return faults


def check(root, allowed=None):
    allowed = ALLOWED if allowed is None else allowed
    tree = Tree(root)
    faults = []
    used = set()
    for path in readmes(root):
        faults += check_readme(tree, path, allowed, used)
    # The list only shrinks: an entry no README needs any more goes.
    faults += [f"tools/check_readmes.py: ALLOWED names `{name}`, which no README writes any more"
               for name in sorted(set(allowed) - used)]
    return faults


def main(argv=None):
    return check_common.run(check, __doc__.split("\n")[0], argv)


if __name__ == "__main__":
    sys.exit(main())
