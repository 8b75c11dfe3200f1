#!/usr/bin/env python3
"""Checks that no class of src/ keeps an entity in a raw pointer member, naming file and line.

A member outlives the frame that set it: a raw entity pointer kept there dangles once the entity is
destroyed and goes back to its context's pool, which hands the same object out again as another
entity. A member that keeps an entity is a `Platform::Ecs::EntityRef` (one entity) or an
`EntityRefList` (several): it retains the entity under its own owner name, and a destroyed entity
reads as gone (null, with EOnDestroyed::LetGo; disabled, with Keep) instead of dangling.

What counts: a private data member (named `_camelCase`, as the house names the state a class keeps)
declared in the body of a class, struct or union (not a function's local or parameter), whose type is a pointer to an entity type (a context's `<Context>Entity`, a
shared-component interface `I<Name>Entity`, `Platform::Ecs::Entity` or `IEntity`). A container of
such pointers is left alone: it is a scratch buffer a system refills each frame, or an EntityRefList;
so is a record's public field (`Target`, `entity`), a value handed along within a call.

A member that stays a raw pointer on purpose is on ALLOWED below with its reason (the list may only
shrink); an entry that no longer matches a member is a fault too.

Exit status 0 when no class keeps a raw entity pointer, 1 with one line per fault otherwise.
"""

import os
import re
import sys

import check_common

SOURCE_SUFFIXES = (".h", ".hpp", ".inc", ".cpp", ".cc")

# (file relative to the root, member name): why it stays a raw pointer.
ALLOWED = {
    ("src/ecs/views/EntityLink.h", "_entity"): "the link is the owner that retains its entity",
    ("src/ecs/views/AEcsBehaviour.h", "_entity"): "lets the entity go on its destruction, by its own subscription",
    ("src/ui/elements/ElementHandle.h", "_element"): "forgets the element on its destruction, by its own subscription",
    ("src/ui/hud/worldcanvas/LinkedElement.h", "_element"): "forgets the element on its destruction, by its own subscription",
    ("src/world/map/markers/MapListenerGuard.h", "_entity"): "forgets the entity on its destruction, by its own subscription",
    ("src/world/map/ui/MapPointViews.h", "_entity"): "LinkedPoint forgets the element on its destruction, by its own subscription",
    ("src/items/entities/containers/CellEntityModel.h", "_entity"): "read only while the entity keeps the creation index it was held with",
}

COMMENTS_AND_LITERALS = re.compile(
    r'R"([^(\s]*)\((?:.|\n)*?\)\1"'
    r"|//[^\n]*"
    r"|/\*(?:.|\n)*?\*/"
    r'|"(?:\\.|[^"\\\n])*"'
    r"|'(?:\\.|[^'\\\n])*'")
CLASS_HEAD = re.compile(r"\b(?:class|struct|union)\b(?:\s+(?:alignas\s*\([^)]*\)|\[\[[^\]]*\]\]))*\s*(\w*)[^;(){}]*$")
ACCESS = re.compile(r"^\s*(?:(?:public|private|protected)\s*:\s*)+")
TEMPLATE_HEAD = re.compile(r"^\s*template\s*<")
ENTITY_TYPE = r"(?:::)?(?:\w+::)*(?:Entity|IEntity|I[A-Z]\w*Entity|[A-Z]\w*Entity)"
POINTER = re.compile(r"\b" + ENTITY_TYPE + r"\s*(?:const\s*)?\*")
# The declared name: the last identifier before an initializer or the end of the statement.
DECLARED = re.compile(r"(\w+)\s*(?:\[[^\]]*\]\s*)?(?:=.*|\{.*\})?$", re.S)


def blank(text):
    """Comments and literals blanked, newlines kept, so offsets still give lines."""
    return COMMENTS_AND_LITERALS.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def entity_types(root):
    """The entity type names of the tree's contexts, from src/ecs/Contexts.list."""
    names = {"Entity", "IEntity"}
    listing = os.path.join(root, "src", "ecs", "Contexts.list")
    if os.path.exists(listing):
        with open(listing, encoding="utf-8") as f:
            for line in f:
                word = line.split("#")[0].strip()
                if re.fullmatch(r"[A-Z]\w*", word):
                    names.add(word + "Entity")
    return names


def members(text):
    """(offset, class name, statement) of each data member statement at class-body level."""
    out = []
    # Each open brace: "class" for a class body, "other" for everything else.
    stack = []
    names = []
    statement_start = 0
    nested_function = False
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "{":
            head = CLASS_HEAD.search(text[statement_start:i])
            kind = "class" if head else "other"
            if head:
                names.append(head.group(1))
            if stack and stack[-1] == "class" and kind == "other":
                # A function body or a member's brace initializer at class level.
                nested_function = "(" in text[statement_start:i] and "=" not in text[statement_start:i]
            stack.append(kind)
            if kind == "class":
                statement_start = i + 1
        elif c == "}":
            closed = stack.pop() if stack else "other"
            if closed == "class":
                names.pop()
            if closed == "class" or not stack or stack[-1] != "class":
                statement_start = i + 1
            elif nested_function:
                # A function defined in the class: the next statement starts after its body.
                statement_start = i + 1
                nested_function = False
        elif c == ";" and (not stack or stack[-1] != "other"):
            if stack and stack[-1] == "class":
                out.append((statement_start, names[-1], text[statement_start:i]))
            statement_start = i + 1
        elif c == ":" and stack and stack[-1] == "class" and ACCESS.match(text[statement_start:i + 1] + " "):
            statement_start = i + 1
        i += 1
    return out


def entity_member(statement, types):
    """The member name when the statement declares a data member that holds raw entity pointers."""
    body = ACCESS.sub("", statement).strip()
    if not body or TEMPLATE_HEAD.match(body) or body.startswith(("using ", "typedef ", "friend ", "#")):
        return None
    head = re.split(r"[={]", body, maxsplit=1)[0]
    if "(" in head or "operator" in head:
        return None
    # A plain pointer member: the entity type leads the declaration (a container of pointers is a
    # scratch buffer refilled each frame, or an EntityRefList).
    lead = re.match(r"\s*(?:(?:static|mutable|inline|constexpr)\s+)*(?:const\s+)?(" + ENTITY_TYPE + r")\s*(?:const\s*)?\*",
                    head)
    if not lead:
        return None
    short = lead.group(1).split("::")[-1]
    if short not in types and not re.fullmatch(r"I[A-Z]\w*Entity", short):
        return None
    name = DECLARED.search(head.strip())
    return name.group(1) if name else None


def check(root, allowed=None):
    allowed = ALLOWED if allowed is None else allowed
    types = entity_types(root)
    faults = []
    seen = set()
    for folder, _, names in os.walk(os.path.join(root, "src")):
        for name in sorted(names):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                text = blank(f.read())
            if "Entity" not in text:
                continue
            for offset, owner, statement in members(text):
                member = entity_member(statement, types)
                if member is None or not member.startswith("_"):
                    continue
                seen.add((rel, member))
                if (rel, member) in allowed:
                    continue
                line = text.count("\n", 0, offset + len(statement) - len(statement.lstrip())) + 1
                faults.append(f"{rel}:{line}: {owner}'s `{member}` keeps an entity in a raw pointer; "
                              "hold it in an EntityRef")
    faults += [f"tools/check_entity_members.py: ALLOWED names {rel}'s `{member}`, which no longer "
               "keeps a raw entity pointer" for rel, member in sorted(set(allowed) - seen)]
    return sorted(faults)


def main(argv=None):
    return check_common.run(check, __doc__.split("\n")[0], argv)


if __name__ == "__main__":
    sys.exit(main())
