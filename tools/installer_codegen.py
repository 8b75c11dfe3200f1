#!/usr/bin/env python3
"""Writes the C++ installers of the containers from their manifests.

Usage:
  installer_codegen.py --out DIR --prefix DIR --namespace NS --catalog FUNCTION --registry HEADER MANIFEST...
  installer_codegen.py ... --list-outputs MANIFEST...   (checks the manifests, prints the files it would write)

Binding order is run order, so an installer is an ordered list: one manifest per installer, its
rows in binding order. The generator never reorders rows; it checks the order and stops the build
with the file and line of the first row that breaks a rule.

A manifest, one statement per line ('#' starts a comment, values with spaces go in quotes):

  installer <Name>          first; the class is <Namespace>::<Name>Installer
  form <form>               groups (default): a static class with Install and one static operation
                              per non-empty group, run Urgent, High, Normal, Low, None, VeryLow
                            list: an installer object (Platform::Di::IInstaller), rows in order
                            sub: a sub-installer (ISubInstaller) with a static Install
                            settings: a settings-asset installer, asset rows only
                            prefabs: a generated settings-asset installer of object templates and
                              interface panels (GeneratedSettingsAssetInstaller), whose None
                              operation, which InstallBindings calls, performs its rows
  expect <Group> <count>    groups form: the number of rows the group must hold
  group <Group>             groups form: the rows that follow belong to the group; groups come in
                              the run order above, each at most once
  apart-from <Installer>... no class of this installer is a row of those installers (their
                              manifests must be in the same run): a location's or chapter's
                              bindings only add to the composition they join
  chapter                   groups form: a tutorial chapter; its None group starts with
                              TutorialLocationsProgressUpdatedSystem, has TutorialStatisticsSystem
                              last but one and ends with the chapter's one ...TutorialInitializer at
                              order 300000 (the step runner takes exactly one initializer)

Rows (a class is named as the lists name it, nested classes with a dot: `Pool.Factory`):

  bind <Class> [order=<n>] [label=<text>] [option...]
      a single instance under its own type and all its interfaces, created when first needed.
      Options: non-lazy (created when the container is built), transient (a new instance for
      every consumer), no-factory (a factory of our own kind, bound plainly), interfaces-only (not
      under its own type), new-object (made on a new scene object of its own), into=<Consumer>
      (visible to that consumer class only), debug | release (bound only in that kind of build).
  factory <Class> product=<Product> [params=<Type>[,<Type>]] [order=<n>] [label=<text>]
      a factory binding (a class derived from Platform::Di::Factory) making its product from 0 to
      2 creation parameters.
  install <Class> [order=<n>] [label=<text>]
      a sub-installer call; everything it binds lands at this position.
  asset <_field> <Class> [self-only]
      settings and prefabs forms: the asset held by the field, under its class and interfaces, or
      only under its class (self-only: an instance row of a prefabs installer).
  field <_field> <Class>
      settings form: a field the installer holds and never binds.

Rows of the prefabs form besides asset (the field's name first, as the asset's editor names it):

  panel <_field> <Class> [message]
      the panel builder under its class and interfaces with a factory of its own that loads the
      field's asset reference once, under the interface canvas, or the message canvas (message).
  template <_field> <Class> [no-callback]
      a new copy of the field's object template at every injection, the class's component taken
      from it; each copy handed to the container's Zelk::IPoolFactory right after it is made,
      unless no-callback.
  single <_field> <Class>
      one copy of the template, made when the class is first resolved and shared.
  overlay <_field> <Class>
      the template deactivated when the installer runs; one shared copy under the interface canvas.
  sub-installer <_field> <Class>
      the asset in the field (an installer) adds its own bindings at this position.
  bind <Class>
      a plain class, as in the other forms.

`order` (32-bit signed, default 100000) is the order the class declares; inside a group it never
decreases, and equal orders keep the list order. No class appears twice in one installer.

When a row binds: C++ has no reflection, so each area registers its bindable classes by name in
its registry file (`<Name>Registry.cpp`, see src/platform/di/catalog/Registration.h):

  registry.Add<Saves::SaveEnabler>("SaveEnabler");

which makes the class's binder once, in that area's translation unit. A generated installer is
data: its rows in one constant table (kind, class name, group, order, options, field, product),
walked in order when it runs; each row looks its class up in the catalog that --catalog names (a
function returning a Composition::ClassCatalog, declared by the --registry header) and binds
nothing while the name is not registered. So an installer includes no class header, and adding a
class costs its registry line; no manifest or generator change. Each installer's manifest as
data (rows, bound or not) comes from the same table, for the bindings report.

Files under <out>/<prefix> that a run does not write are deleted. Errors name the file and line
and stop the build.
"""

import argparse
import os
import re
import shlex
import sys

from codegen_common import InputError, emit, fail, report

GROUPS = ("Urgent", "High", "Normal", "Low", "None", "VeryLow")
FORMS = ("groups", "list", "sub", "settings", "prefabs")
# The row statements that name a field first, and the forms each belongs to.
FIELD_ROWS = {
    "asset": ("settings", "prefabs"),
    "field": ("settings",),
    "panel": ("prefabs",),
    "template": ("prefabs",),
    "single": ("prefabs",),
    "overlay": ("prefabs",),
    "sub-installer": ("prefabs",),
}
FIELD_FLAGS = {"asset": ("self-only",), "panel": ("message",), "template": ("no-callback",)}
BIND_FLAGS = ("non-lazy", "transient", "no-factory", "interfaces-only", "new-object", "debug", "release")
CONFLICTS = (
    ("transient", "non-lazy"),
    ("debug", "release"),
    ("new-object", "transient"),
)
DEFAULT_ORDER = 100000
INT32 = (-(2 ** 31), 2 ** 31 - 1)

CLASS_NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)*")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
NAMESPACE = re.compile(r"(::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*")
LABEL = re.compile(r"[ -~]*")  # printable ASCII


ManifestError = InputError


class Row:
    def __init__(self, kind, name, line):
        self.kind = kind  # bind, factory, install, or a field row of FIELD_ROWS
        self.name = name
        self.line = line
        self.group = "None"
        self.order = DEFAULT_ORDER
        self.label = ""
        self.flags = []
        self.into = ""
        self.product = ""
        self.params = []
        self.field = ""

    def detail(self):
        if self.kind == "factory":
            params = ", ".join(self.params) if self.params else "no parameters"
            return f"factory of {self.product}; {params}"
        if self.field:
            return " ".join([self.field] + self.flags)
        words = list(self.flags)
        if self.into:
            words.append(f"into={self.into}")
        return " ".join(words)


class Manifest:
    def __init__(self, path):
        self.path = path
        self.file = os.path.basename(path)
        self.name = None
        self.form = "groups"
        self.rows = []
        self.expected = {}  # group -> (count, line)
        self.apart = []  # (installer, line)
        self.chapter = 0  # the line of 'chapter', 0 when not a chapter

    @property
    def cls(self):
        return self.name + "Installer"

    def groups(self):
        return [g for g in GROUPS if any(r.group == g for r in self.rows)]


def class_name(path, line, text, what="class"):
    if not CLASS_NAME.fullmatch(text):
        fail(path, line, f"'{text}' is not a {what} name")
    return text


def parse_order(path, line, text):
    if not re.fullmatch(r"-?[0-9]+", text):
        fail(path, line, f"order '{text}' is not a whole number")
    value = int(text)
    if not INT32[0] <= value <= INT32[1]:
        fail(path, line, f"order {value} does not fit 32 bits")
    return value


def parse_row(manifest, words, line):
    path = manifest.path
    kind = words[0]
    if kind in FIELD_ROWS:
        if len(words) < 3:
            flags = "".join(f" [{f}]" for f in FIELD_FLAGS.get(kind, ()))
            fail(path, line, f"expected '{kind} <_field> <Class>{flags}'")
        if not IDENTIFIER.fullmatch(words[1]):
            fail(path, line, f"'{words[1]}' is not a field name")
        row = Row(kind, class_name(path, line, words[2]), line)
        row.field = words[1]
        rest = words[3:]
    else:
        if len(words) < 2:
            fail(path, line, f"expected '{kind} <Class> ...'")
        row = Row(kind, class_name(path, line, words[1]), line)
        rest = words[2:]
    order_given = False
    for word in rest:
        key, has_value, value = word.partition("=")
        if has_value and key == "order" and kind not in FIELD_ROWS:
            row.order = parse_order(path, line, value)
            order_given = True
        elif has_value and key == "label" and kind not in FIELD_ROWS:
            if not LABEL.fullmatch(value):
                fail(path, line, f"label '{value}' holds characters other than printable ASCII")
            row.label = value
        elif has_value and key == "into" and kind == "bind":
            row.into = class_name(path, line, value, "consumer class")
        elif has_value and key == "product" and kind == "factory":
            row.product = class_name(path, line, value, "product class")
        elif has_value and key == "params" and kind == "factory":
            row.params = [class_name(path, line, p, "parameter type") for p in value.split(",")]
        elif not has_value and kind == "bind" and word in BIND_FLAGS:
            row.flags.append(word)
        elif not has_value and word in FIELD_FLAGS.get(kind, ()):
            row.flags.append(word)
        else:
            fail(path, line, f"unknown option '{word}' for a {kind} row")
    if len(set(row.flags)) != len(row.flags):
        fail(path, line, f"an option of '{row.name}' is given twice")
    for a, b in CONFLICTS:
        if a in row.flags and b in row.flags:
            fail(path, line, f"options '{a}' and '{b}' of '{row.name}' exclude each other")
    if kind == "factory":
        if not row.product:
            fail(path, line, f"factory '{row.name}' needs product=<Product>")
        if len(row.params) > 2:
            fail(path, line, f"factory '{row.name}' takes {len(row.params)} creation parameters; at most 2")
    if order_given and manifest.form != "groups":
        fail(path, line, f"order applies to rows of groups; '{manifest.name}' is a {manifest.form} installer")
    return row


def parse_manifest(path):
    manifest = Manifest(path)
    group = None
    seen_groups = []
    classes = {}
    fields = {}
    with open(path, encoding="utf-8") as f:
        for line, raw in enumerate(f, 1):
            try:
                words = shlex.split(raw, comments=True)
            except ValueError as error:
                fail(path, line, f"cannot read the line: {error}")
            if not words:
                continue
            head = words[0]
            if manifest.name is None and head != "installer":
                fail(path, line, "the manifest must start with 'installer <Name>'")
            if head == "installer":
                if manifest.name is not None:
                    fail(path, line, "'installer' is given twice")
                if len(words) != 2 or not IDENTIFIER.fullmatch(words[1]):
                    fail(path, line, "expected 'installer <Name>'")
                manifest.name = words[1]
            elif head == "form":
                if len(words) != 2 or words[1] not in FORMS:
                    fail(path, line, f"expected 'form {'|'.join(FORMS)}'")
                if manifest.rows or seen_groups or manifest.expected:
                    fail(path, line, "'form' comes before groups and rows")
                manifest.form = words[1]
            elif head == "apart-from":
                if len(words) < 2 or not all(IDENTIFIER.fullmatch(w) for w in words[1:]):
                    fail(path, line, "expected 'apart-from <Installer>...'")
                manifest.apart += [(w, line) for w in words[1:]]
            elif head == "chapter":
                if len(words) != 1 or manifest.form != "groups":
                    fail(path, line, "'chapter' stands alone and applies to groups installers")
                manifest.chapter = line
            elif head in ("group", "expect"):
                if manifest.form != "groups":
                    fail(path, line, f"'{head}' applies to groups installers; '{manifest.name}' is a {manifest.form} installer")
                if len(words) != (2 if head == "group" else 3) or words[1] not in GROUPS:
                    usage = "group <Group>" if head == "group" else "expect <Group> <count>"
                    fail(path, line, f"expected '{usage}' with a group of {', '.join(GROUPS)}")
                name = words[1]
                if head == "expect":
                    if not words[2].isdigit():
                        fail(path, line, f"count '{words[2]}' is not a whole number")
                    if name in manifest.expected:
                        fail(path, line, f"the count of group '{name}' is given twice")
                    manifest.expected[name] = (int(words[2]), line)
                    continue
                if name in seen_groups:
                    fail(path, line, f"group '{name}' appears twice")
                if seen_groups and GROUPS.index(name) < GROUPS.index(seen_groups[-1]):
                    fail(path, line, f"group '{name}' comes after group '{seen_groups[-1]}'; "
                                     f"groups run in the order {', '.join(GROUPS)}")
                seen_groups.append(name)
                group = name
            elif head in ("bind", "factory", "install") or head in FIELD_ROWS:
                if head in FIELD_ROWS and manifest.form not in FIELD_ROWS[head]:
                    first, *rest = FIELD_ROWS[head]
                    also = f" (and {' and '.join(rest)} installers)" if rest else ""
                    fail(path, line, f"{head} rows belong to {first} installers{also}")
                if manifest.form == "settings" and head not in FIELD_ROWS:
                    fail(path, line, f"a settings installer holds asset rows only, not '{head}'")
                if manifest.form == "prefabs" and head in ("factory", "install"):
                    fail(path, line, f"a prefabs installer holds field rows and plain classes, not '{head}'")
                if manifest.form == "groups" and group is None:
                    fail(path, line, "a row before the first 'group'")
                row = parse_row(manifest, words, line)
                if group is not None:
                    row.group = group
                if row.name in classes:
                    fail(path, line, f"class '{row.name}' appears twice (first on line {classes[row.name]})")
                classes[row.name] = line
                if row.field:
                    if row.field in fields:
                        fail(path, line, f"field '{row.field}' appears twice (first on line {fields[row.field]})")
                    fields[row.field] = line
                previous = manifest.rows[-1] if manifest.rows else None
                if previous is not None and previous.group == row.group and row.order < previous.order:
                    fail(path, line, f"order {row.order} of '{row.name}' is below order {previous.order} of "
                                     f"'{previous.name}' (line {previous.line}); rows are listed in binding order")
                manifest.rows.append(row)
            else:
                fail(path, line, f"unknown statement '{head}'")
    if manifest.name is None:
        fail(path, 1, "the manifest must start with 'installer <Name>'")
    for name, (count, line) in manifest.expected.items():
        held = sum(1 for r in manifest.rows if r.group == name)
        if held != count:
            fail(path, line, f"group '{name}' holds {held} rows, expected {count}")
    if manifest.chapter:
        check_chapter(manifest)
    return manifest


CHAPTER_FIRST = "TutorialLocationsProgressUpdatedSystem"
CHAPTER_LAST_BUT_ONE = "TutorialStatisticsSystem"
CHAPTER_INITIALIZER = "TutorialInitializer"
CHAPTER_INITIALIZER_ORDER = 300000


def check_chapter(manifest):
    path = manifest.path
    rows = [r for r in manifest.rows if r.group == "None"]
    if not rows:
        fail(path, manifest.chapter, "a chapter needs a None group")
    initializers = [r for r in manifest.rows if r.name.endswith(CHAPTER_INITIALIZER)]
    if len(initializers) > 1:
        fail(path, initializers[1].line, f"'{initializers[1].name}' is a second initializer of the chapter "
                                         f"(the first is '{initializers[0].name}', line {initializers[0].line})")
    if rows[0].name != CHAPTER_FIRST:
        fail(path, rows[0].line, f"the chapter's None group starts with '{rows[0].name}', not '{CHAPTER_FIRST}'")
    last = rows[-1]
    if not last.name.endswith(CHAPTER_INITIALIZER):
        fail(path, last.line, f"the chapter's None group ends with '{last.name}', not with its "
                              f"...{CHAPTER_INITIALIZER}")
    if last.order != CHAPTER_INITIALIZER_ORDER:
        fail(path, last.line, f"the chapter's initializer '{last.name}' has order {last.order}, "
                              f"not {CHAPTER_INITIALIZER_ORDER}")
    if len(rows) < 2 or rows[-2].name != CHAPTER_LAST_BUT_ONE:
        at = rows[-2] if len(rows) >= 2 else last
        fail(path, at.line, f"the chapter's None group has '{at.name}' last but one, not '{CHAPTER_LAST_BUT_ONE}'")


def check_apart(manifests):
    by_name = {m.name: m for m in manifests}
    for m in manifests:
        for other_name, line in m.apart:
            other = by_name.get(other_name)
            if other is None:
                fail(m.path, line, f"installer '{other_name}' is not among the manifests of this run")
            held = {r.name: r for r in other.rows}
            for row in m.rows:
                if row.name in held:
                    fail(m.path, row.line, f"class '{row.name}' is also a row of installer '{other_name}' "
                                           f"({other.path}:{held[row.name].line}); it is bound there")


# ---------------------------------------------------------------- writing

HEADER_NOTE = "// Generated by tools/installer_codegen.py from {file}; do not edit.\n"


def cpp_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def open_ns(ns):
    return f"namespace {ns} {{\n"


def close_ns(ns):
    return f"}} // namespace {ns}\n"


ROW_KINDS = {"bind": "Bind", "factory": "Factory", "install": "SubInstaller", "asset": "Asset", "panel": "Panel",
             "template": "Template", "single": "SingleTemplate", "overlay": "Overlay", "sub-installer": "AssetInstaller"}
# The bit of Composition::Rows::ERowFlag of each manifest option that changes the binding.
ROW_FLAGS = {
    "non-lazy": "Rows::NonLazy",
    "transient": "Rows::Transient",
    "interfaces-only": "Rows::InterfacesOnly",
    "self-only": "Rows::SelfOnly",
    "new-object": "Rows::NewObject",
    "debug": "Rows::DebugOnly",
    "release": "Rows::ReleaseOnly",
    "message": "Rows::Message",
    "no-callback": "Rows::NoCallback",
}
# What the field of each field row holds: the class itself unless the kind keeps a reference or a template.
FIELD_HOLDS = {"panel": "Reference", "template": "Template", "single": "Template", "overlay": "Template"}


def bound_rows(manifest):
    """The rows that bind something: a settings installer's plain fields bind nothing."""
    return [r for r in manifest.rows if r.kind != "field"]


def flags_cpp(row):
    bits = [cpp for flag, cpp in ROW_FLAGS.items() if flag in row.flags]
    return " | ".join(bits) if bits else "0"


def row_entry(r):
    return (f"    {{{r.line}, ERowKind::{ROW_KINDS[r.kind]}, ExecutionPriority::{r.group}, {r.order}, "
            f"{cpp_text(r.label)}, {cpp_text(r.name)}, {cpp_text(r.detail())}, {flags_cpp(r)}, {cpp_text(r.into)}, "
            f"{cpp_text(r.field)}, {cpp_text(r.product)}, {len(r.params)}}},\n")


def field_entry(r):
    holds = FIELD_HOLDS.get(r.kind, "Class")
    return f"    {{{cpp_text(r.field)}, {cpp_text(r.name)}, Rows::EFieldHolds::{holds}}},\n"


def write_header(manifest, ns):
    cls = manifest.cls
    out = ["#pragma once\n\n", HEADER_NOTE.format(file=manifest.file), "\n"]
    includes = ['"composition/InstallerManifest.h"', '"platform/di/Container.h"']
    if manifest.form == "sub":
        includes.append('"composition/ISubInstaller.h"')
    if manifest.form == "list":
        includes.append('"platform/di/Installer.h"')
    if manifest.form == "settings":
        includes.append('"composition/ASettingsAssetInstaller.h"')
    if manifest.form == "prefabs":
        includes.append('"composition/GeneratedSettingsAssetInstaller.h"')
    out += [f"#include {i}\n" for i in includes]
    out.append("\n#include <span>\n\nnamespace Composition::Rows {\nstruct Row;\n}\n")
    out.append("\n" + open_ns(ns) + "\n")
    if manifest.form == "groups":
        out.append(f"class {cls} {{\npublic:\n    {cls}() = delete;\n\n")
        out.append("    static void Install(Platform::Di::Container& container);\n")
        groups = manifest.groups()
        if groups:
            # Public: a location's component calls the group operations it needs directly.
            out.append("\n")
            out += [f"    static void {g}(Platform::Di::Container& container);\n" for g in groups]
    elif manifest.form == "sub":
        out.append(f"class {cls} final : public Zelk::InstallerGenerator::ISubInstaller {{\npublic:\n")
        out.append("    static void Install(Platform::Di::Container& container);\n")
        out.append("    void InstallBindings(Platform::Di::Container& container) override { Install(container); }\n")
    elif manifest.form == "list":
        out.append(f"class {cls} final : public Platform::Di::IInstaller {{\npublic:\n")
        out.append("    void InstallBindings(Platform::Di::Container& container) override;\n")
    elif manifest.form == "settings":
        out.append(f"class {cls} final : public Composition::ASettingsAssetInstaller {{\npublic:\n")
        out.append(f"    {cls}();\n")
        out.append("    void InstallBindings(Platform::Di::Container& container) override;\n")
    else:
        out.append(f"class {cls} final : public Composition::GeneratedSettingsAssetInstaller {{\npublic:\n")
        out.append(f"    {cls}();\n")
        out.append("    void InstallBindings(Platform::Di::Container& container) override { None(container); }\n")
        out.append("    // The rows, on the container given (the one the installer runs on).\n")
        out.append("    void None(Platform::Di::Container& container);\n")
    out.append("};\n\n")
    out.append(f"// The manifest as built: every row, bound or not.\nconst Composition::InstallerManifest& {cls}Manifest();\n\n")
    out.append(f"// The rows as data, in binding order (composition/InstallRows.h), for tests that bind a part of\n"
               f"// them.\nstd::span<const Composition::Rows::Row> {cls}Rows();\n\n")
    out.append(close_ns(ns))
    return "".join(out)


def write_source(manifest, options):
    """The installer as data: its rows in one table, each operation a walk over its slice of it."""
    cls = manifest.cls
    ns = options.namespace
    catalog = f"{options.catalog}()"
    rows = bound_rows(manifest)
    out = [HEADER_NOTE.format(file=manifest.file), "\n"]
    out.append(f'#include "{options.prefix}/{cls}.h"\n\n')
    out.append(f'#include "{options.registry}"\n#include "composition/InstallRows.h"\n\n#include <array>\n#include <span>\n#include <vector>\n\n')
    # The build compiles a few installers as one unit: their tables stand in a namespace of their own,
    # so two installers' kRows do not meet in the unit's one unnamed namespace.
    table = f"{cls}Table"
    out.append(open_ns(ns) + "\n")
    out.append("namespace {\n\nnamespace Rows = Composition::Rows;\nusing Composition::ERowKind;\n"
               "using Zelk::InstallerGenerator::ExecutionPriority;\n\n")
    out.append(f"namespace {table} {{\n\n")
    out.append(f"constexpr Rows::Source kSource{{{cpp_text(cls)}, {cpp_text(manifest.file)}}};\n\n")
    out.append(f"constexpr std::array<Rows::Row, {len(rows)}> kRows{{{{\n")
    out += [row_entry(r) for r in rows]
    out.append("}};\n")
    fields = [r for r in manifest.rows if r.field]
    if manifest.form in ("settings", "prefabs"):
        out.append(f"\nconstexpr std::array<Rows::FieldRow, {len(fields)}> kFields{{{{\n")
        out += [field_entry(r) for r in fields]
        out.append("}};\n")
    out.append(f"\n// The rows' binders, found once: the installer runs at every load of its scene.\n"
               f"[[maybe_unused]] std::span<const Composition::ClassBinder* const> Binders() {{\n"
               f"    static const std::vector<const Composition::ClassBinder*> binders = Rows::Resolve({catalog}, kRows);\n"
               f"    return binders;\n}}\n")
    out.append(f"\n}} // namespace {table}\n\n}} // namespace\n\n")

    param = "Platform::Di::Container& container"
    if manifest.form == "groups":
        groups = manifest.groups()
        unused = "" if groups else "[[maybe_unused]] "
        out.append(f"void {cls}::Install({unused}{param}) {{\n")
        out += [f"    {g}(container);\n" for g in groups]
        out.append("}\n")
        # A group's rows stand together in the table, in the groups' run order.
        first = 0
        for g in groups:
            count = sum(1 for r in rows if r.group == g)
            out.append(f"\nvoid {cls}::{g}({param}) {{\n"
                       f"    Rows::Run(container, {catalog}, {table}::kSource, std::span({table}::kRows).subspan({first}, {count}),\n"
                       f"              {table}::Binders().subspan({first}, {count}));\n}}\n")
            first += count
    elif manifest.form in ("sub", "list"):
        operation = "Install" if manifest.form == "sub" else "InstallBindings"
        out.append(f"void {cls}::{operation}({param}) {{\n    Rows::Run(container, {catalog}, {table}::kSource, {table}::kRows, {table}::Binders());\n}}\n")
    else:
        base = "ASettingsAssetInstaller" if manifest.form == "settings" else "GeneratedSettingsAssetInstaller"
        operation = "InstallBindings" if manifest.form == "settings" else "None"
        out.append(f"{cls}::{cls}() : {base}({cpp_text(cls)}, Rows::MakeFields({catalog}, {table}::kFields)) {{}}\n\n")
        out.append(f"void {cls}::{operation}({param}) {{\n    Rows::Run(container, {catalog}, {table}::kSource, {table}::kRows, {table}::Binders(), this);\n}}\n")

    grouped = "true" if manifest.form == "groups" else "false"
    out.append(f"\nstd::span<const Composition::Rows::Row> {cls}Rows() {{\n    return {table}::kRows;\n}}\n")
    out.append(f"\nconst Composition::InstallerManifest& {cls}Manifest() {{\n")
    out.append(f"    static const Composition::InstallerManifest manifest = Rows::MakeManifest({catalog}, {table}::kSource, "
               f"{grouped}, {table}::kRows);\n    return manifest;\n}}\n\n")
    out.append(close_ns(ns))
    return "".join(out)


def write_all_header(manifests, ns):
    out = ["#pragma once\n\n", HEADER_NOTE.format(file="every manifest"), "\n"]
    out.append('#include "composition/InstallerManifest.h"\n\n#include <vector>\n\n')
    out.append(open_ns(ns) + "\n")
    out.append("// Every generated installer's manifest, in manifest file order.\n")
    out.append("const std::vector<const Composition::InstallerManifest*>& AllInstallerManifests();\n\n")
    out.append(close_ns(ns))
    return "".join(out)


def write_all_source(manifests, options):
    out = [HEADER_NOTE.format(file="every manifest"), "\n"]
    out.append(f'#include "{options.prefix}/AllInstallerManifests.h"\n\n')
    out += [f'#include "{options.prefix}/{m.cls}.h"\n' for m in manifests]
    out.append("\n" + open_ns(options.namespace) + "\n")
    out.append("const std::vector<const Composition::InstallerManifest*>& AllInstallerManifests() {\n")
    out.append("    static const std::vector<const Composition::InstallerManifest*> all{\n")
    out += [f"        &{m.cls}Manifest(),\n" for m in manifests]
    out.append("    };\n    return all;\n}\n\n")
    out.append(close_ns(options.namespace))
    return "".join(out)


def outputs(manifests, options):
    files = {}
    for m in manifests:
        files[f"{options.prefix}/{m.cls}.h"] = lambda m=m: write_header(m, options.namespace)
        files[f"{options.prefix}/{m.cls}.cpp"] = lambda m=m: write_source(m, options)
    files[f"{options.prefix}/AllInstallerManifests.h"] = lambda: write_all_header(manifests, options.namespace)
    files[f"{options.prefix}/AllInstallerManifests.cpp"] = lambda: write_all_source(manifests, options)
    return files


def main(argv):
    parser = argparse.ArgumentParser(description="Generate the installers' C++ code from their manifests.")
    parser.add_argument("--out", required=True, help="output folder (an include root)")
    parser.add_argument("--prefix", default="composition", help="folder of the files under the output folder")
    parser.add_argument("--namespace", default="Ecs", help="namespace of the installers")
    parser.add_argument("--catalog", default="::Composition::GameCatalog", help="function returning the classes' catalog")
    parser.add_argument("--registry", default="composition/GameCatalog.h", help="header declaring the catalog function")
    parser.add_argument("--list-outputs", action="store_true", help="print the files that would be written")
    parser.add_argument("manifests", nargs="+")
    options = parser.parse_args(argv)
    try:
        if not IDENTIFIER.fullmatch(options.prefix.replace("/", "_")):
            raise ManifestError(f"prefix '{options.prefix}' is not a folder name")
        for what, value in (("namespace", options.namespace), ("catalog", options.catalog)):
            if not NAMESPACE.fullmatch(value):
                raise ManifestError(f"{what} '{value}' is not a C++ name")
        manifests = [parse_manifest(path) for path in options.manifests]
        names = {}
        for m in manifests:
            if m.name in names:
                raise ManifestError(f"{m.path}:1: installer '{m.name}' is also made by {names[m.name]}")
            names[m.name] = m.path
        check_apart(manifests)
        files = outputs(manifests, options)
    except (ManifestError, OSError) as error:
        return report(error)
    return emit(options.out, options.prefix, files, options.list_outputs)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
