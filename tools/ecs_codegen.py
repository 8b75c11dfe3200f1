#!/usr/bin/env python3
"""Writes the C++ code of the entity contexts from their schema files.

Usage:
  ecs_codegen.py --types TYPES [--types TYPES2 ...] --out DIR SCHEMA...
  ecs_codegen.py --types TYPES --list-outputs --out DIR SCHEMA...   (prints the files it would write)

A schema file describes one context, one statement per line ('#' starts a comment):

  context <Name>                      the context's name, first
  expected <count>                    the number of components the finished context has
  order final|partial                 whether the component list is complete and in its true order
  component <Name> <Full.Class> <kind> [shared]
      field <Name> <type>             fields in declaration order (data components only)
      text "<literal>" | text custom  the display text: the name by default; custom: the members header has it
      members <header>                hand-written members, included inside the class body
      include <header>                a header those members need, included before the class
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

Errors name the file and line and stop the build.
"""

import argparse
import os
import re
import sys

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


class SchemaError(Exception):
    pass


def fail(path, line, message):
    raise SchemaError(f"{path}:{line}: {message}")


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


# ---- writing ----------------------------------------------------------------------------------

HEADER_NOTE = "// Generated by tools/ecs_codegen.py from the context schemas. Do not edit.\n"


def params(cls):
    out = []
    for field in cls.fields:
        if field.type.parts:
            for part_name, part in field.type.parts:
                out.append(f"{part.param()} new{field.name}{part_name}")
        else:
            out.append(f"{field.type.param()} new{field.name}")
    return ", ".join(out)


def args(cls):
    out = []
    for field in cls.fields:
        if field.type.parts:
            out.extend(f"new{field.name}{part_name}" for part_name, _ in field.type.parts)
        else:
            out.append(f"new{field.name}")
    return ", ".join(out)


def assignments(cls, target):
    lines = []
    for field in cls.fields:
        if field.type.parts:
            parts = ", ".join(f"new{field.name}{part_name}" for part_name, _ in field.type.parts)
            lines.append(f"{target}->{field.name} = {field.type.cpp}({parts});")
        else:
            lines.append(f"{target}->{field.name} = new{field.name};")
    return lines


def open_namespace(ns):
    return f"namespace {ns} {{\n" if ns else ""


def close_namespace(ns):
    return f"}} // namespace {ns}\n" if ns else ""


def write_component(cls):
    includes = {"platform/ecs/Component.h", "<string>", "<string_view>"} | set(cls.includes)
    for field in cls.fields:
        for header in field.type.headers():
            includes.add(header)
        if field.type.cpp.startswith("std::int") or field.type.cpp.startswith("std::uint"):
            includes.add("<cstdint>")
        if "std::vector" in field.type.cpp:
            includes.add("<vector>")
        if "std::shared_ptr" in field.type.cpp:
            includes.add("<memory>")
    out = ["#pragma once\n", HEADER_NOTE]
    for include in sorted(includes):
        out.append(f"#include {include}\n" if include.startswith("<") else f'#include "{include}"\n')
    out.append("\n" + open_namespace(cls.namespace))
    bases = ", ".join(["Platform::Ecs::IComponent"] + [f"public ::{cpp_name(base)}" for base in cls.bases])
    out.append(f"\nstruct {cls.short} : {bases} {{\n")
    for field in cls.fields:
        out.append(f"    {field.type.cpp} {field.name}{{}};\n")
    kind, literal = cls.text or ("name", None)
    if kind == "literal":
        out.append(f'\n    std::string ToString(std::string_view) const override {{ return "{literal}"; }}\n')
    elif kind == "name":
        out.append(f'\n    std::string ToString(std::string_view) const override {{ return "{cls.name}"; }}\n')
    if cls.members:
        out.append(f'\n#include "{cls.members}"\n')
    out.append("};\n\n" + close_namespace(cls.namespace))
    return "".join(out)


def accessor_declarations(component):
    """(signature, body) pairs of the entity accessors of a component, in interface slot order."""
    cls = component.cls
    cpp = cpp_name(cls.full)
    name = component.name
    lookup = f"{{lookup}}::{name}"
    if component.is_flag:
        return [
            (f"bool is{name}() const", f"return HasComponent({lookup});"),
            (f"void is{name}(bool value)",
             f"if (value == HasComponent({lookup})) return;\n"
             f"        if (value) {{\n"
             f"            auto& pool = GetComponentPool({lookup});\n"
             f"            AddComponent({lookup}, pool.FreeCount() > 0 ? CreateComponent<{cpp}>({lookup})\n"
             f"                                                     : Platform::Ecs::FlagInstance<{cpp}>());\n"
             f"        }} else {{\n"
             f"            RemoveComponent({lookup});\n"
             f"        }}"),
        ]
    lower = safe_member(lower_first(name))
    body_lines = "\n        ".join(assignments(cls, "component"))
    make = f"auto* component = CreateComponent<{cpp}>({lookup});\n        {body_lines}\n        "
    return [
        (f"{cpp}& {lower}() const", f"return *static_cast<{cpp}*>(GetComponent({lookup}));"),
        (f"bool has{name}() const", f"return HasComponent({lookup});"),
        (f"void Add{name}({params(cls)})", make + f"AddComponent({lookup}, component);"),
        (f"void Replace{name}({params(cls)})", make + f"ReplaceComponent({lookup}, component);"),
        (f"void Remove{name}()", f"RemoveComponent({lookup});"),
        (f"bool TryRemove{name}()",
         f"if (!HasComponent({lookup})) return false;\n        RemoveComponent({lookup});\n        return true;"),
    ]


def write_interface(cls):
    component = Component(cls.name, cls, "flag" if "flag" in cls.kinds else "data", *cls.where)
    out = ["#pragma once\n", HEADER_NOTE, f'#include "{cls.header}"\n\n', open_namespace(cls.namespace)]
    out.append(f"\n// What every entity that can have {cls.name} offers, whatever its context.\n")
    out.append(f"class {cls.interface_name} {{\npublic:\n    virtual ~{cls.interface_name}() = default;\n")
    for signature, _ in accessor_declarations(component):
        sig = signature.replace(f"{cpp_name(cls.full)}&", f"{cls.short}&")
        out.append(f"    virtual {sig} = 0;\n")
    out.append("};\n\n" + close_namespace(cls.namespace))
    return "".join(out)


def write_lookup(schema):
    n = schema.name
    out = ["#pragma once\n", HEADER_NOTE]
    out.append("#include <string>\n#include <typeinfo>\n#include <vector>\n\n")
    for component in schema.components:
        out.append(f'#include "{component.cls.header}"\n')
    out.append(f"\nstruct {n}ComponentsLookup {{\n")
    for i, component in enumerate(schema.components):
        out.append(f"    static constexpr int {component.name} = {i};\n")
    out.append(f"\n    static constexpr int TotalComponents = {len(schema.components)};\n\n")
    names = ", ".join(f'"{c.name}"' for c in schema.components)
    types = ", ".join(f"&typeid({cpp_name(c.cls.full)})" for c in schema.components)
    out.append("    static const std::vector<std::string>& componentNames() {\n")
    out.append(f"        static const std::vector<std::string> names{{{names}}};\n        return names;\n    }}\n")
    out.append("    static const std::vector<const std::type_info*>& componentTypes() {\n")
    out.append(f"        static const std::vector<const std::type_info*> types{{{types}}};\n        return types;\n    }}\n")
    out.append("};\n")
    return "".join(out)


def write_matcher(schema):
    n = schema.name
    out = ["#pragma once\n", HEADER_NOTE, f'#include "ecs/{n}/{n}ComponentsLookup.h"\n',
           '#include "platform/ecs/Matcher.h"\n\n#include <functional>\n#include <initializer_list>\n\n']
    out.append(f"class {n}Matcher {{\npublic:\n")
    for component in schema.components:
        out.append(f"    static const Platform::Ecs::Matcher& {component.name}() {{\n"
                   f"        static const Platform::Ecs::Matcher matcher = Platform::Ecs::Matcher()\n"
                   f"                                                         .AllOf({{{n}ComponentsLookup::{component.name}}})\n"
                   f"                                                         .WithComponentNames(&{n}ComponentsLookup::componentNames());\n"
                   f"        return matcher;\n    }}\n")
    out.append("\n")
    for combinator in ("AllOf", "AnyOf"):
        out.append(f"    static Platform::Ecs::Matcher {combinator}(std::initializer_list<int> indices) {{\n"
                   f"        return Platform::Ecs::Matcher().{combinator}(indices).WithComponentNames(&{n}ComponentsLookup::componentNames());\n    }}\n")
        out.append(f"    static Platform::Ecs::Matcher {combinator}(\n"
                   f"        std::initializer_list<std::reference_wrapper<const Platform::Ecs::Matcher>> matchers) {{\n"
                   f"        return Platform::Ecs::Matcher().{combinator}(matchers).WithComponentNames(&{n}ComponentsLookup::componentNames());\n    }}\n")
    out.append("};\n")
    return "".join(out)


def write_entity(schema):
    n = schema.name
    lookup = f"{n}ComponentsLookup"
    shared = [c for c in schema.components if c.cls.shared]
    out = ["#pragma once\n", HEADER_NOTE, f'#include "ecs/{n}/{lookup}.h"\n', '#include "platform/ecs/Entity.h"\n']
    for component in shared:
        out.append(f'#include "{component.cls.interface_header}"\n')
    bases = ["public Platform::Ecs::Entity"] + [f"public {c.cls.interface_cpp}" for c in shared]
    out.append(f"\nclass {n}Entity : {', '.join(bases)} {{\npublic:\n")
    for component in schema.components:
        override = " override" if component.cls.shared else ""
        out.append(f"    // {component.name}\n")
        for signature, body in accessor_declarations(component):
            if is_reader(signature):
                body = body.replace("{lookup}", lookup)
                out.append(f"    {signature}{override} {{\n        {body}\n    }}\n")
            else:
                out.append(f"    {signature}{override};\n")
    out.append("};\n")
    return "".join(out)


def is_reader(signature):
    """Readers stay inline in the header; the changing accessors are compiled once, in the .cpp."""
    return signature.endswith(" const")


def write_entity_source(schema):
    n = schema.name
    lookup = f"{n}ComponentsLookup"
    out = [HEADER_NOTE, f'#include "ecs/{n}/{n}Entity.h"\n']
    for component in schema.components:
        for signature, body in accessor_declarations(component):
            if is_reader(signature):
                continue
            m = re.match(r"(\S+) (\w+)\((.*)\)$", signature)
            returns, name, parameters = m.group(1), m.group(2), m.group(3)
            body = body.replace("{lookup}", lookup)
            out.append(f"\n{returns} {n}Entity::{name}({parameters}) {{\n    {body.replace(chr(10) + '        ', chr(10) + '    ')}\n}}\n")
    return "".join(out)


def key_cpp(index):
    return index.key.type.cpp


def index_type(schema, index):
    kind = "PrimaryEntityIndex" if index.kind == "primary" else "EntityIndex"
    return f"Platform::Ecs::{kind}<{schema.name}Entity, {key_cpp(index)}>"


def write_context(schema):
    n = schema.name
    lookup = f"{n}ComponentsLookup"
    out = ["#pragma once\n", HEADER_NOTE, f'#include "ecs/{n}/{n}Entity.h"\n', f'#include "ecs/{n}/{n}Matcher.h"\n',
           '#include "platform/core/Exception.h"\n#include "platform/di/Injection.h"\n#include "platform/ecs/Context.h"\n',
           '#include "platform/ecs/EntityIndex.h"\n\n#include <memory>\n\n']
    out.append(f"// The context attribute: its name.\nstruct {n}Attribute {{\n"
               f'    static constexpr const char* name = "{n}";\n}};\n\n')
    out.append(f"class {n}Context : public Platform::Ecs::Context<{n}Entity> {{\npublic:\n")
    out.append("    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Platform::Ecs::IContext>>;\n\n")
    out.append(f"    {n}Context()\n        : Context({lookup}::TotalComponents, 0,\n"
               f'                  Platform::Ecs::ContextInfo{{"{n}", {lookup}::componentNames(), {lookup}::componentTypes()}}) {{}}\n\n')
    uniques = [c for c in schema.components if c.is_unique]
    for component in uniques:
        name = component.name
        lower = lower_first(name)
        cls = component.cls
        cpp = cpp_name(cls.full)
        group = f"_{lower}Group"
        out.append(f"    // {name}\n")
        out.append(f"    {n}Entity* {lower}Entity() {{\n"
                   f"        if (!{group}) {group} = &GetGroup({n}Matcher::{name}());\n"
                   f"        return {group}->GetSingleEntity();\n    }}\n")
        if component.is_flag:
            out.append(f"    bool is{name}() {{ return {lower}Entity() != nullptr; }}\n")
            out.append(f"    void is{name}(bool value) {{\n"
                       f"        {n}Entity* entity = {lower}Entity();\n"
                       f"        if (value == (entity != nullptr)) return;\n"
                       f"        if (value) {{\n            CreateEntity()->is{name}(true);\n"
                       f"        }} else {{\n            entity->Destroy();\n        }}\n    }}\n\n")
            continue
        missing = (f'throw Platform::Exception("Cannot get {name}: context {n} has no entity with {cls.full}!", '
                   f'"Check has{name}() first.");')
        out.append(f"    {cpp}& {safe_member(lower)}() {{\n"
                   f"        {n}Entity* entity = {lower}Entity();\n"
                   f"        if (!entity) {missing}\n"
                   f"        return entity->{safe_member(lower)}();\n    }}\n")
        out.append(f"    bool has{name}() {{ return {lower}Entity() != nullptr; }}\n")
        out.append(f"    {n}Entity* Set{name}({params(cls)}) {{\n"
                   f"        if (has{name}()) {{\n"
                   f'            throw Platform::Exception("Could not set {name}!\\n" + contextInfo().name + '
                   f'" already has an entity with {cls.full}!",\n'
                   f'                                      "You should check if the context already has a {lower}Entity '
                   f'before setting it or use context.Replace{name}().");\n'
                   f"        }}\n"
                   f"        {n}Entity* entity = CreateEntity();\n"
                   f"        entity->Add{name}({args(cls)});\n"
                   f"        return entity;\n    }}\n")
        out.append(f"    void Replace{name}({params(cls)}) {{\n"
                   f"        {n}Entity* entity = {lower}Entity();\n"
                   f"        if (!entity) {{\n            Set{name}({args(cls)});\n        }} else {{\n"
                   f"            entity->Replace{name}({args(cls)});\n        }}\n    }}\n")
        out.append(f"    void Remove{name}() {{\n"
                   f"        {n}Entity* entity = {lower}Entity();\n"
                   f'        if (!entity) throw Platform::Exception("Cannot remove {name}: context {n} has no entity with {cls.full}!", '
                   f'"Check has{name}() first.");\n'
                   f"        entity->Destroy();\n    }}\n\n")
    # Entity indices, built in alphabetical order of their names.
    out.append("    // Builds the entity indices of this context; once, right after construction.\n")
    out.append("    void InitializeEntityIndices();\n\n")
    initialize = [f"void {n}Context::InitializeEntityIndices() {{\n"]
    for index in sorted(schema.indices, key=lambda i: i.name):
        component = index.component
        cpp = cpp_name(component.cls.full)
        member = f"_index{index.name}"
        initialize.append(f"    {{\n        auto made = std::make_unique<{index_type(schema, index)}>(\n"
                   f'            "{index.name}", GetGroup({n}Matcher::{component.name}()),\n'
                   f"            []({n}Entity* entity, Platform::Ecs::IComponent* component) {{\n"
                   f"                if (!component) component = entity->GetComponent({lookup}::{component.name});\n"
                   f"                return static_cast<{cpp}*>(component)->{index.key.name};\n"
                   f"            }});\n"
                   f"        {member} = made.get();\n"
                   f"        AddEntityIndex(std::move(made));\n    }}\n")
    initialize.append("}\n")
    schema.initialize_source = "".join(initialize)
    for index in sorted(schema.indices, key=lambda i: i.name):
        out.append(f"    {index_type(schema, index)}& entityIndex{index.name}() {{\n"
                   f"        if (!_index{index.name}) {{\n"
                   f'            _index{index.name} = &dynamic_cast<{index_type(schema, index)}&>(GetEntityIndex("{index.name}"));\n'
                   f"        }}\n        return *_index{index.name};\n    }}\n")
    out.append("\nprivate:\n")
    for component in uniques:
        out.append(f"    Platform::Ecs::Group<{n}Entity>* _{lower_first(component.name)}Group = nullptr;\n")
    for index in schema.indices:
        out.append(f"    {index_type(schema, index)}* _index{index.name} = nullptr;\n")
    if not uniques and not schema.indices:
        out.append("    // no cached groups or indices\n")
    out.append("};\n\n")
    # The look-ups.
    for index in sorted(schema.indices, key=lambda i: i.name):
        key = index.key.type.param()
        if index.kind == "primary":
            out.append(f"// The {n} entity filed under the key, or null.\n"
                       f"inline {n}Entity* GetEntityWith{index.name}({n}Context& context, {key} {index.key.name}) {{\n"
                       f"    return context.entityIndex{index.name}().GetEntity({index.key.name});\n}}\n")
        else:
            out.append(f"// The live set of {n} entities filed under the key; never null.\n"
                       f"inline const Platform::Ecs::EntitySet<{n}Entity>& GetEntitiesWith{index.name}({n}Context& context, "
                       f"{key} {index.key.name}) {{\n"
                       f"    return context.entityIndex{index.name}().GetEntities({index.key.name});\n}}\n")
    return "".join(out)


def write_context_source(schema):
    if not hasattr(schema, "initialize_source"):
        write_context(schema)
    return HEADER_NOTE + f'#include "ecs/{schema.name}/{schema.name}Context.h"\n\n' + schema.initialize_source


def write_report(schemas):
    out = ["#pragma once\n", HEADER_NOTE, "\n#include <array>\n\n"]
    out.append("// Per context: components declared in its schema, components of the finished context, and\n"
               "// whether the declared list is complete and in its true order.\n")
    out.append("struct ContextSchemaRow {\n    const char* name;\n    int declared;\n    int expected;\n"
               "    bool final;\n    int indices;\n};\n\n")
    rows = ",\n".join(f'    ContextSchemaRow{{"{s.name}", {len(s.components)}, {s.expected}, '
                      f'{"true" if s.final else "false"}, {len(s.indices)}}}' for s in schemas)
    out.append(f"inline constexpr std::array<ContextSchemaRow, {len(schemas)}> kContextSchemaReport{{{{\n{rows}\n}}}};\n")
    out.append("\n// Every entity index: its context, name, kind, key component class and key field.\n")
    out.append("struct EntityIndexRow {\n    const char* context;\n    const char* name;\n    bool primary;\n"
               "    const char* component;\n    const char* field;\n};\n\n")
    index_rows = [f'    EntityIndexRow{{"{s.name}", "{i.name}", {"true" if i.kind == "primary" else "false"}, '
                  f'"{i.cls_full}", "{i.field}"}}' for s in schemas for i in sorted(s.indices, key=lambda i: i.name)]
    out.append(f"inline constexpr std::array<EntityIndexRow, {len(index_rows)}> kEntityIndexReport{{{{\n"
               + ",\n".join(index_rows) + "\n}};\n")
    return "".join(out)


def write_all_header(schemas):
    out = ["#pragma once\n", HEADER_NOTE]
    for schema in schemas:
        out.append(f'#include "ecs/{schema.name}/{schema.name}Context.h"\n')
    return "".join(out)


def outputs(schemas, classes):
    files = {}
    for cls in classes.values():
        files[cls.header] = lambda cls=cls: write_component(cls)
        if cls.shared:
            files[cls.interface_header] = lambda cls=cls: write_interface(cls)
    for schema in schemas:
        base = f"ecs/{schema.name}/{schema.name}"
        files[base + "ComponentsLookup.h"] = lambda s=schema: write_lookup(s)
        files[base + "Matcher.h"] = lambda s=schema: write_matcher(s)
        files[base + "Entity.h"] = lambda s=schema: write_entity(s)
        files[base + "Context.h"] = lambda s=schema: write_context(s)
        files[base + "Entity.cpp"] = lambda s=schema: write_entity_source(s)
        files[base + "Context.cpp"] = lambda s=schema: write_context_source(s)
    files["ecs/ContextSchemaReport.h"] = lambda: write_report(schemas)
    files["ecs/AllContexts.h"] = lambda: write_all_header(schemas)
    files["ecs/AllContexts.cpp"] = lambda: HEADER_NOTE + '#include "ecs/AllContexts.h"\n'
    return files


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv):
    parser = argparse.ArgumentParser(description="Generate the entity contexts' C++ code from their schemas.")
    parser.add_argument("--types", action="append", default=[], help="a types file (repeatable)")
    parser.add_argument("--out", required=True, help="output folder")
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
        files = outputs(schemas, classes)
    except SchemaError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    if options.list_outputs:
        print(";".join(os.path.join(options.out, name) for name in sorted(files)))
        return 0
    for name, make in sorted(files.items()):
        write_if_changed(os.path.join(options.out, name), make())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
