#!/usr/bin/env python3
"""Writes the C++ code of the entity contexts from their schema files.

Usage:
  ecs_codegen.py --types TYPES [--types TYPES2 ...] --out DIR SCHEMA...
  ecs_codegen.py --types TYPES --list-outputs --out DIR SCHEMA...   (prints the files it would write)
  ecs_codegen.py ... --root LIST ...   (also writes the contexts root and its installer from LIST)

A schema file describes one context, one statement per line ('#' starts a comment):

  context <Name>                      the context's name, first
  expected <count>                    the number of components the finished context has
  order final|partial                 whether the component list is complete and in its true order
  component <Name> <Full.Class> <kind> [shared]
      field <Name> <type>             fields in declaration order (data components only)
      text "<literal>" | text custom  the display text: the name by default; custom: the members header has it
      members <header>                hand-written members: the header declares the class template
                                      <Short>Members<Fields>, deriving from Fields, that the class
                                      derives from (its fields are in <Short>Fields)
      include <header>                a header the class needs, included before it
      implements <Full.Class>         an interface the class also derives from (its header by include)
  index primary|multi <IndexName> <Full.Class> <KeyField>

Kinds are data, flag, unique (unique data) and unique-flag. A class used by several contexts is
defined once: later schemas may repeat its fields (they must agree) or leave them out.

A types file names the field types other than the built-in ones (int, uint, long, ulong, short,
ushort, byte, sbyte, float, double, bool, string), one per line:

  type <Name> <Full.Name> header=<path> [enum] [parts=<Part>:<type>,...]

'enum' types are passed by value; 'parts' types are passed to Add/Replace/Set as their parts.
Field types may also be list<T> (a std::vector), array<T> (a shared std::vector, compared by
identity when it is an index key), dict<K, V> (an insertion-ordered map) and set<T> (an
insertion-ordered set). Write them without spaces inside a field statement: dict<K,list<int>>.

Files under its output's ecs/ folder that a run does not write (say the header of a component taken
out of a schema) are deleted. Errors name the file and line and stop the build.
"""

import argparse
import re
import sys

from codegen_common import InputError, emit, fail, report

BUILTINS = {
    "int": ("std::int32_t", True),
    "uint": ("std::uint32_t", True),
    "long": ("std::int64_t", True),
    "ulong": ("std::uint64_t", True),
    "short": ("std::int16_t", True),
    "ushort": ("std::uint16_t", True),
    "byte": ("std::uint8_t", True),
    "sbyte": ("std::int8_t", True),
    "float": ("float", True),
    "double": ("double", True),
    "bool": ("bool", True),
    "string": ("std::string", False),
}

KINDS = ("data", "flag", "unique", "unique-flag")

CPP_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "class", "compl", "concept", "const", "consteval", "constexpr", "constinit", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "else", "enum", "explicit",
    "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
    "namespace", "new", "noexcept", "not", "nullptr", "operator", "or", "private", "protected", "public",
    "register", "requires", "return", "short", "signed", "sizeof", "static", "struct", "switch", "template",
    "this", "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual",
    "void", "volatile", "while", "xor",
}

# Members of the framework's entity and context that generated accessors must not hide.
RESERVED_ENTITY = {
    "creationIndex", "isEnabled", "totalComponents", "contextInfo", "componentCount", "retainCount",
    "entitySlot", "ToString", "Retain", "Release", "IsRetainedBy", "Destroy", "AddComponent",
    "RemoveComponent", "ReplaceComponent", "GetComponent", "TryGetComponent", "HasComponent", "HasComponents",
    "HasAnyComponent", "GetComponents", "GetComponentIndices", "RemoveAllComponents", "CreateComponent",
    "GetComponentPool", "OnComponentAdded", "OnComponentRemoved", "OnComponentReplaced", "OnDestroyEntity",
    "OnEntityReleased",
}
RESERVED_CONTEXT = {
    "contextInfo", "totalComponents", "count", "reusableEntitiesCount", "retainedEntitiesCount", "HasEntity",
    "DestroyAllEntities", "ResetCreationIndex", "Reset", "GetComponentPool", "ClearComponentPool",
    "ClearComponentPools", "AddEntityIndex", "GetEntityIndex", "ToString", "CreateEntity", "GetGroup",
    "CreateCollector", "begin", "end", "GetEntities", "InitializeEntityIndices",
}


SchemaError = InputError


def split_arguments(text):
    """Splits "a, b<c, d>" at its top-level commas."""
    parts, depth, start = [], 0, 0
    for i, char in enumerate(text):
        if char == "<":
            depth += 1
        elif char == ">":
            depth -= 1
        elif char == "," and depth == 0:
            parts.append(text[start:i].strip())
            start = i + 1
    parts.append(text[start:].strip())
    return parts


def lower_first(name):
    return name[:1].lower() + name[1:]


def safe_member(name):
    return name + "_" if name in CPP_KEYWORDS else name


def cpp_name(full):
    return full.replace(".", "::")


class TypeInfo:
    def __init__(self, name, cpp, header=None, by_value=False, parts=None, element=None, identity=False):
        self.name = name
        self.cpp = cpp
        self.header = header
        self.by_value = by_value
        self.parts = parts or []  # [(part name, TypeInfo)]
        self.element = element
        self.identity = identity

    def param(self):
        return self.cpp if self.by_value else f"const {self.cpp}&"

    def headers(self):
        found = []
        if self.header:
            found.append(self.header)
        if self.element:
            found.extend(self.element.headers())
        for child in getattr(self, "children", []):
            found.extend(child.headers())
        for _, part in self.parts:
            found.extend(part.headers())
        return found


class Types:
    def __init__(self):
        self.named = {}

    def load(self, path):
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.split("#", 1)[0].strip()
                if not line:
                    continue
                words = line.split()
                if words[0] != "type" or len(words) < 3:
                    fail(path, number, "expected 'type <Name> <Full.Name> header=<path> [enum] [parts=...]'")
                name, full = words[1], words[2]
                if name in self.named or name in BUILTINS:
                    fail(path, number, f"type '{name}' is declared twice")
                header, by_value, parts_text = None, False, None
                for option in words[3:]:
                    if option.startswith("header="):
                        header = option[len("header="):]
                    elif option == "enum":
                        by_value = True
                    elif option.startswith("parts="):
                        parts_text = option[len("parts="):]
                    else:
                        fail(path, number, f"unknown option '{option}'")
                if not header:
                    fail(path, number, f"type '{name}' needs header=<path>")
                # Fully qualified: the component headers open namespaces of their own.
                info = TypeInfo(name, "::" + cpp_name(full), header, by_value)
                info.parts_text = (parts_text, path, number)
                self.named[name] = info
        return self

    def resolve_parts(self):
        for info in self.named.values():
            text, path, number = info.parts_text
            if not text:
                continue
            for item in text.split(","):
                if ":" not in item:
                    fail(path, number, f"part '{item}' must be <Name>:<type>")
                part_name, part_type = item.split(":", 1)
                info.parts.append((part_name, self.resolve(part_type, path, number)))

    def resolve(self, text, path, number):
        if text in BUILTINS:
            cpp, by_value = BUILTINS[text]
            return TypeInfo(text, cpp, None, by_value)
        if text in self.named:
            return self.named[text]
        m = re.fullmatch(r"dict<(.+)>", text)
        if m:
            parts = split_arguments(m.group(1))
            if len(parts) != 2:
                fail(path, number, f"'{text}' must be dict<key type, value type>")
            key = self.resolve(parts[0], path, number)
            value = self.resolve(parts[1], path, number)
            info = TypeInfo(text, f"Platform::InsertionOrderedMap<{key.cpp}, {value.cpp}>", None, False)
            info.header = "platform/core/InsertionOrderedMap.h"
            info.children = [key, value]
            return info
        m = re.fullmatch(r"set<(.+)>", text)
        if m:
            element = self.resolve(m.group(1), path, number)
            info = TypeInfo(text, f"Platform::InsertionOrderedSet<{element.cpp}>", None, False, element=element)
            info.header = "platform/core/InsertionOrderedSet.h"
            return info
        m = re.fullmatch(r"(list|array)<(.+)>", text)
        if m:
            element = self.resolve(m.group(2), path, number)
            if m.group(1) == "list":
                return TypeInfo(text, f"std::vector<{element.cpp}>", None, False, element=element)
            return TypeInfo(text, f"std::shared_ptr<std::vector<{element.cpp}>>", None, False, element=element,
                            identity=True)
        fail(path, number, f"unknown field type '{text}'")


class Field:
    def __init__(self, name, type_info):
        self.name = name
        self.type = type_info


class ComponentClass:
    """One component class, possibly shared by several contexts."""

    def __init__(self, full, name, path, line):
        self.full = full
        self.name = name
        self.fields = None
        self.text = None
        self.members = None
        self.includes = []
        self.bases = []
        self.where = (path, line)
        self.kinds = set()
        self.contexts = []
        self.shared = False

    @property
    def namespace(self):
        return "::".join(self.full.split(".")[:-1])

    @property
    def short(self):
        return self.full.split(".")[-1]

    @property
    def header(self):
        return "ecs/components/" + "/".join(self.full.split(".")) + ".h"

    @property
    def interface_name(self):
        return f"I{self.name}Entity"

    @property
    def interface_header(self):
        parts = self.full.split(".")[:-1] + [self.interface_name]
        return "ecs/components/" + "/".join(parts) + ".h"

    @property
    def interface_cpp(self):
        ns = self.namespace
        return f"{ns}::{self.interface_name}" if ns else self.interface_name


class Component:
    def __init__(self, name, cls, kind, path, line):
        self.name = name
        self.cls = cls
        self.kind = kind
        self.where = (path, line)

    @property
    def is_flag(self):
        return self.kind in ("flag", "unique-flag")

    @property
    def is_unique(self):
        return self.kind in ("unique", "unique-flag")


class EntityIndexDecl:
    def __init__(self, kind, name, cls_full, field, path, line):
        self.kind = kind
        self.name = name
        self.cls_full = cls_full
        self.field = field
        self.where = (path, line)
        self.component = None
        self.key = None


class ContextSchema:
    def __init__(self, path):
        self.path = path
        self.name = None
        self.expected = None
        self.final = False
        self.components = []
        self.indices = []


def parse_schema(path, types, classes):
    schema = ContextSchema(path)
    current = None  # (Component, fields list or None)
    pending_fields = {}
    with open(path, encoding="utf-8") as f:
        lines = list(enumerate(f, 1))
    for number, raw in lines:
        stripped = raw.split("#", 1)[0].rstrip()
        if not stripped.strip():
            continue
        indented = stripped[0] in " \t"
        words = stripped.split()
        keyword = words[0]
        if indented:
            if current is None:
                fail(path, number, f"'{keyword}' must follow a component")
            component = current
            if keyword == "field":
                if len(words) != 3:
                    fail(path, number, "expected 'field <Name> <type>'")
                fields = pending_fields.setdefault(component.name, [])
                if any(existing.name == words[1] for existing in fields):
                    fail(path, number, f"field '{words[1]}' appears twice in {component.name}")
                fields.append(Field(words[1], types.resolve(words[2], path, number)))
            elif keyword == "text":
                rest = stripped.strip()[len("text"):].strip()
                if rest == "custom":
                    text = ("custom", None)
                else:
                    m = re.fullmatch(r'"((?:[^"\\]|\\.)*)"', rest)
                    if not m:
                        fail(path, number, 'expected text "<literal>" or text custom')
                    text = ("literal", m.group(1))
                set_once(component.cls, "text", text, path, number)
            elif keyword == "members":
                if len(words) != 2:
                    fail(path, number, "expected 'members <header>'")
                set_once(component.cls, "members", words[1], path, number)
            elif keyword == "implements":
                if len(words) != 2:
                    fail(path, number, "expected 'implements <Full.Class>'")
                if words[1] not in component.cls.bases:
                    component.cls.bases.append(words[1])
            elif keyword == "include":
                if len(words) != 2:
                    fail(path, number, "expected 'include <header>'")
                if words[1] not in component.cls.includes:
                    component.cls.includes.append(words[1])
            else:
                fail(path, number, f"unknown component statement '{keyword}'")
            continue
        current = None
        if keyword == "context":
            if schema.name or len(words) != 2:
                fail(path, number, "expected one 'context <Name>' line")
            schema.name = words[1]
        elif schema.name is None:
            fail(path, number, "the schema must begin with 'context <Name>'")
        elif keyword == "expected":
            if len(words) != 2 or not words[1].isdigit():
                fail(path, number, "expected 'expected <count>'")
            schema.expected = int(words[1])
        elif keyword == "order":
            if len(words) != 2 or words[1] not in ("final", "partial"):
                fail(path, number, "expected 'order final' or 'order partial'")
            schema.final = words[1] == "final"
        elif keyword == "component":
            if len(words) not in (4, 5) or words[3] not in KINDS or (len(words) == 5 and words[4] != "shared"):
                fail(path, number, "expected 'component <Name> <Full.Class> data|flag|unique|unique-flag [shared]'")
            name, full, kind = words[1], words[2], words[3]
            if not re.fullmatch(r"[A-Z][A-Za-z0-9_]*", name):
                fail(path, number, f"component name '{name}' must be an identifier starting with a capital")
            if any(c.name == name for c in schema.components):
                fail(path, number, f"component '{name}' appears twice in context {schema.name}")
            if any(c.cls.full == full for c in schema.components):
                fail(path, number, f"class '{full}' appears twice in context {schema.name}")
            cls = classes.get(full)
            if cls is None:
                cls = classes[full] = ComponentClass(full, name, path, number)
            elif cls.name != name:
                fail(path, number, f"class '{full}' is named '{cls.name}' elsewhere, not '{name}'")
            if len(words) == 5:
                cls.shared = True
            current = Component(name, cls, kind, path, number)
            schema.components.append(current)
        elif keyword == "index":
            if len(words) != 5 or words[1] not in ("primary", "multi"):
                fail(path, number, "expected 'index primary|multi <IndexName> <Full.Class> <KeyField>'")
            if any(i.name == words[2] for i in schema.indices):
                fail(path, number, f"index '{words[2]}' appears twice in context {schema.name}")
            schema.indices.append(EntityIndexDecl(words[1], words[2], words[3], words[4], path, number))
        else:
            fail(path, number, f"unknown statement '{keyword}'")
    if schema.name is None:
        fail(path, 1, "the schema has no 'context <Name>' line")
    if schema.expected is None:
        schema.expected = len(schema.components)
    # Fields: defined once per class, repeated definitions must agree.
    for component in schema.components:
        fields = pending_fields.get(component.name)
        path_, line_ = component.where
        if fields is not None:
            if component.cls.fields is None:
                component.cls.fields = fields
                component.cls.where = component.where
            elif [(f.name, f.type.cpp) for f in fields] != [(f.name, f.type.cpp) for f in component.cls.fields]:
                fail(path_, line_, f"fields of '{component.cls.full}' differ from its definition at "
                                   f"{component.cls.where[0]}:{component.cls.where[1]}")
        component.cls.kinds.add("flag" if component.is_flag else "data")
        component.cls.contexts.append(schema.name)
    return schema


def set_once(cls, attribute, value, path, number):
    existing = getattr(cls, attribute)
    if existing is not None and existing != value:
        fail(path, number, f"'{attribute}' of '{cls.full}' differs from its earlier statement")
    setattr(cls, attribute, value)


def check(schemas, classes):
    names = {}
    for schema in schemas:
        if schema.name in names:
            fail(schema.path, 1, f"context '{schema.name}' is also described in {names[schema.name]}")
        names[schema.name] = schema.path
        if schema.final and len(schema.components) != schema.expected:
            fail(schema.path, 1, f"order is final but {len(schema.components)} components are declared, "
                                 f"not {schema.expected}")
    for cls in classes.values():
        path, line = cls.where
        if len(cls.kinds) > 1:
            fail(path, line, f"class '{cls.full}' is a flag in one context and data in another")
        if cls.fields is None:
            cls.fields = []
        if len(set(cls.contexts)) > 1:
            cls.shared = True
    for schema in schemas:
        for component in schema.components:
            path, line = component.where
            cls = component.cls
            if component.is_flag and cls.fields:
                fail(path, line, f"flag component '{component.name}' must not have fields")
            if component.kind == "unique" and not cls.fields:
                fail(path, line, f"unique data component '{component.name}' has no fields")
            if component.kind == "data" and not cls.fields:
                fail(path, line, f"data component '{component.name}' has no fields (declare them, or make it a flag)")
            lower = lower_first(component.name)
            entity_names = {lower, "has" + component.name, "Add" + component.name, "Replace" + component.name,
                            "Remove" + component.name, "TryRemove" + component.name, "is" + component.name}
            clash = entity_names & RESERVED_ENTITY
            if clash:
                fail(path, line, f"accessor '{sorted(clash)[0]}' of '{component.name}' would hide a framework member")
            if component.is_unique:
                context_names = {lower + "Entity", lower, "has" + component.name, "Set" + component.name,
                                 "Replace" + component.name, "Remove" + component.name, "is" + component.name}
                clash = context_names & RESERVED_CONTEXT
                if clash:
                    fail(path, line, f"context accessor '{sorted(clash)[0]}' would hide a framework member")
        for index in schema.indices:
            path, line = index.where
            component = next((c for c in schema.components if c.cls.full == index.cls_full), None)
            if component is None:
                fail(path, line, f"index '{index.name}' is on '{index.cls_full}', which context {schema.name} "
                                 f"does not have")
            field = next((f for f in component.cls.fields if f.name == index.field), None)
            if field is None:
                fail(path, line, f"index '{index.name}': '{index.cls_full}' has no field '{index.field}'")
            index.component = component
            index.key = field


class RootList:
    """The contexts of one container's world in the root's three orders."""

    SECTIONS = ("declaration", "binding", "arguments")

    def __init__(self, path):
        self.path = path
        self.holder = None
        self.declaration, self.binding, self.arguments = [], [], []


def parse_root(path, schemas):
    root = RootList(path)
    section = None
    with open(path, encoding="utf-8") as f:
        lines = list(enumerate(f, 1))
    for number, raw in lines:
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        m = re.fullmatch(r"\[(\w+)\]", line)
        if m:
            if m.group(1) not in RootList.SECTIONS:
                fail(path, number, f"unknown section '{m.group(1)}'")
            if getattr(root, m.group(1)):
                fail(path, number, f"section '{m.group(1)}' appears twice")
            section = getattr(root, m.group(1))
            continue
        words = line.split()
        if words[0] == "holder":
            if len(words) != 3 or section is not None:
                fail(path, number, "expected 'holder <Type> <header>' before the sections")
            root.holder = (words[1], words[2])
        elif section is None or len(words) != 1:
            fail(path, number, "expected one context name per line inside a section")
        elif words[0] in section:
            fail(path, number, f"context '{words[0]}' appears twice in its section")
        else:
            section.append(words[0])
    if root.holder is None:
        fail(path, 1, "the list has no 'holder <Type> <header>' line")
    names = sorted(schema.name for schema in schemas)
    for name in RootList.SECTIONS:
        listed = getattr(root, name)
        if sorted(listed) != names:
            missing = sorted(set(names) - set(listed))
            unknown = sorted(set(listed) - set(names))
            detail = f"missing {', '.join(missing)}" if missing else f"no schema for {', '.join(unknown)}"
            fail(path, 1, f"section '{name}' does not list every context once: {detail}")
    return root


def main(argv):
    parser = argparse.ArgumentParser(description="Generate the entity contexts' C++ code from their schemas.")
    parser.add_argument("--types", action="append", default=[], help="a types file (repeatable)")
    parser.add_argument("--out", required=True, help="output folder")
    parser.add_argument("--root", help="the list of contexts the contexts root is generated from")
    parser.add_argument("--list-outputs", action="store_true", help="print the files that would be written")
    parser.add_argument("schemas", nargs="+")
    options = parser.parse_args(argv)
    try:
        types = Types()
        for path in options.types:
            types.load(path)
        types.resolve_parts()
        classes = {}
        schemas = [parse_schema(path, types, classes) for path in sorted(options.schemas)]
        schemas.sort(key=lambda s: s.name)
        check(schemas, classes)
        root = parse_root(options.root, schemas) if options.root else None
        import ecs_codegen_writers  # the writing half lives beside this file

        files = ecs_codegen_writers.outputs(schemas, classes, root)
    except SchemaError as error:
        return report(error)
    return emit(options.out, "ecs", files, options.list_outputs)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
