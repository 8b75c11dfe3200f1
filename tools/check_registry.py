#!/usr/bin/env python3
"""Checks the class registry against the installer manifests, both ways.

A manifest row binds its class only once the class's area registers it in its registry file
(`registry.Add<Type>("Name")` in `<Area>Registry.cpp`, or `AddPanel<Type>(registry, "Name")` for an
interface panel); a row whose class is missing there binds nothing and the build says nothing. So:

- every class that a manifest row names (bind, factory, install, the rows over a settings field,
  and the product= and into= classes) and that is defined under src/ must have a registry entry; the fault names the
  class and the manifest line of each row that names it;
- every registry entry must be named by some manifest row: an entry nothing names binds nothing
  and hides a misspelt or removed row.

A class that exists but can't be bound yet (a collaborator is missing) is listed, with what it
waits for, in src/composition/manifests/waiting.txt; a listed class that has an entry, or that no
row names, is a fault too, so the list only shrinks. Each line names its blockers after `needs`,
then its prose after `--`:

    PopupWindow  needs bound:IDraggableCellController template:"PopupUiPrefabs._popupPanelView" issue:W3-05  -- why

A blocker exists when
- class:Name: a class of that name is defined under src/ (as below);
- bound:Interface: something binds it: a class with a registry entry derives from it directly, or
  code binds a class as it by hand (`container.Bind<T>().As<Interface>()`);
- entry:Name: the registry has an entry of that name (the collaborator is bound);
- asset:"Id": the content ships it: an entry of that Id in content/scenes/settings_assets.json, or a
  project table the game names for the settings assets (`{"Id", Scenes::Named(...)}` under src/);
- asset:"Installer._field" or template:"Installer._field": the content fills that field of that
  settings installer: its entry in settings_assets.json gives the field a value, or, for a project
  installer, its `Fill<Name>` under src/ sets it (`.Set("_field", ...)`; ProjectSettings fills
  through FillSettings, Trade through FillTrade);
- template:"Address" (with a slash): a view template of that address is registered under src/ (an
  `...Address = "..."` constant or a `RegisterTemplate("...")` call);
- issue:CODE: never; the line waits until that work lands and rewrites it.
A line with no blocker, or whose blockers all exist while its class still has no entry, is a fault:
its reason is stale (bind the row, or name what it still waits for).

One kind is a lasting reason, not a missing piece: made:Factory says the line's class is made only
by that factory (from a parent or a template copy no binding gives), so its own bind row never binds.
It holds while a manifest row `factory Factory product=Class` names the line's class and the factory
has a registry entry or waits itself; otherwise the line is a fault naming what no longer holds.

A class is defined when a class or struct of its name has a body under src/, or an alias of that
name is declared there; a dotted name (`Pool.Factory`, `Ecs.Games.Settings`) is matched against the
enclosing namespaces and classes.

Exit status 0 when registry and manifests agree, 1 with one line per fault otherwise. With
--write-undefined FILE it also writes the names the manifest rows give that no class under src/
defines, one a line: the composition tests read it to tell a row whose class is still to be
written from one that is unbound with no reason.
"""

import argparse
import json
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
MANIFESTS = os.path.join("src", "composition", "manifests")
WAITING = os.path.join(MANIFESTS, "waiting.txt")
SETTINGS_ASSETS = os.path.join("content", "scenes", "settings_assets.json")
BLOCKER = re.compile(r'(class|bound|entry|asset|template|issue|made):(?:"([^"]+)"|(\S+))$')
NAMED_ASSET = re.compile(r'\{\s*"([^"]+)",\s*Scenes::Named\(')
BASES = re.compile(r"\b(?:class|struct)\s+([A-Za-z_]\w*)(?:\s+final)?\s*:([^;{}()]*)\{")
BOUND_AS = re.compile(r"\bBind<[^;]*?>\(\)\s*\.As<([^;]*?)>\(")
FILL = re.compile(r"::Fill(\w+)\([^)]*\)\s*(?:const\s*)?\{(.*?)\n\}", re.S)
SET_FIELD = re.compile(r'\.Set\(\s*"([^"]+)"')
TEMPLATE = re.compile(r'Address\s*=\s*"([^"]+)"|RegisterTemplate\(\s*"([^"]+)"')
ROW = re.compile(r"\s*(bind|factory|install)\s+(\S+)(.*)")
ASSET_ROW = re.compile(r"\s*(?:asset|field|panel|template|single|overlay|sub-installer)\s+\S+\s+(\S+)(.*)")
NAMED_OPTION = re.compile(r"\b(?:product|into)=([A-Za-z_][A-Za-z0-9_.]*)")
PRODUCT = re.compile(r"\bproduct=([A-Za-z_][A-Za-z0-9_.]*)")
ENTRY = re.compile(r'\b(?:registry\.Add|registry\.AddProduct|AddPanel)<[^;]*?>\(\s*(?:registry,\s*)?"([^"]+)"')
# What the scan of a source file needs: scopes opened and closed, classes with a body (a forward
# declaration has none) and aliases. Comments and literals go first, so their braces don't count.
NAME = r"[A-Za-z_][A-Za-z0-9_]*"
TOKEN = re.compile(
    rf"\bnamespace\s+({NAME}(?:::{NAME})*)\s*\{{"
    rf"|\bnamespace\s*\{{"
    rf"|(?<!enum )\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?({NAME})(?:\s+final)?\s*(?::[^;{{}}()]*)?\{{"
    rf"|\busing\s+({NAME})\s*="
    r"|[{}]"
)
NOT_CODE = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'', re.S
)


def manifest_names(root):
    """Every class the manifests name: name -> [(file, line)] in file and line order."""
    names = {}
    folder = os.path.join(root, MANIFESTS)
    for file in sorted(f for f in os.listdir(folder) if f.endswith(".manifest")):
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            for number, text in enumerate(f, 1):
                text = text.split("#", 1)[0]
                row = ROW.match(text) or ASSET_ROW.match(text)
                if not row:
                    continue
                found = [row.group(row.lastindex - 1)] + NAMED_OPTION.findall(row.group(row.lastindex))
                for name in found:
                    names.setdefault(name, []).append((os.path.join(MANIFESTS, file), number))
    return names


def factory_products(root):
    """The products each manifest factory row names: factory -> {product}."""
    products = {}
    folder = os.path.join(root, MANIFESTS)
    for file in sorted(f for f in os.listdir(folder) if f.endswith(".manifest")):
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            for text in f:
                row = ROW.match(text.split("#", 1)[0])
                if row and row.group(1) == "factory":
                    products.setdefault(row.group(2), set()).update(PRODUCT.findall(row.group(3)))
    return products


def made_fault(name, factory, products, entries, waiting):
    """Why made:factory no longer holds for the class name, or None while it does."""
    if name not in products.get(factory, ()):
        return f"no manifest row factory {factory} product={name}: bind it, or name what it still waits for"
    if factory not in entries and factory not in waiting:
        return f"its factory {factory} has no registry entry and does not wait"
    return None


def source_files(root):
    for folder, dirs, files in os.walk(os.path.join(root, "src")):
        dirs.sort()
        for file in sorted(files):
            if file.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, file)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, root), f.read()


class Sources:
    """What src/ defines: class names (as tuples), registry entries (name -> file), the assets the
    game names for the settings assets and the addresses of the view templates it registers."""

    def __init__(self):
        self.defined, self.entries, self.assets, self.templates = set(), {}, set(), set()
        self.fields = set()  # "Installer._field" that a project installer's Fill function sets
        self.bound_as = set()  # interfaces code binds by hand (`container.Bind<T>().As<I>()`)
        self.bases = {}  # class -> the classes it derives from, all by their last name


def scan_sources(root):
    found = Sources()
    for path, text in source_files(root):
        for name in ENTRY.findall(text):
            found.entries.setdefault(name, path)
        found.assets.update(NAMED_ASSET.findall(text))
        found.templates.update(a or b for a, b in TEMPLATE.findall(text))
        for part, body in FILL.findall(text):
            for field in SET_FIELD.findall(body):
                found.fields.update({f"{part}.{field}", f"Project{part}.{field}"})
        code = NOT_CODE.sub(" ", text)
        found.defined.update(defined_names(code))
        for interfaces in BOUND_AS.findall(code):
            found.bound_as.update(i.strip().split("::")[-1] for i in interfaces.split(","))
        for name, bases in BASES.findall(code):
            for base in bases.split(","):
                base = re.sub(r"<.*", "", base).split()
                if base:
                    found.bases.setdefault(name, set()).add(base[-1].split("::")[-1])
    return found


def shipped_assets(root):
    """The ids of the settings assets the content ships, and "Id._field" for each field it fills."""
    path = os.path.join(root, SETTINGS_ASSETS)
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    shipped = {entry["Id"] for entry in entries}
    for entry in entries:
        shipped.update(f"{entry['Id']}.{field[0]}" for field in entry.get("Fields", []) if len(field) > 1)
    return shipped


def defined_names(code):
    """Every suffix of the qualified names (namespaces and enclosing classes) of the classes and
    aliases the code defines, as tuples: ("Ecs", "Pool", "Factory") gives ("Pool", "Factory") too."""
    names, scopes = set(), []  # scopes: the names each open brace adds ([] for a plain block)

    def add(qualified):
        for start in range(len(qualified)):
            names.add(tuple(qualified[start:]))

    for token in TOKEN.finditer(code):
        text = token.group(0)
        if text == "}":
            if scopes:
                scopes.pop()
            continue
        outer = [part for scope in scopes for part in scope]
        if token.group(1):
            scopes.append(token.group(1).split("::"))
        elif token.group(2):
            add(outer + [token.group(2)])
            scopes.append([token.group(2)])
        elif token.group(3):
            add(outer + [token.group(3)])
        else:
            scopes.append([])
    return names


class WaitingLine:
    def __init__(self, number, blockers, bad):
        self.number, self.blockers, self.bad = number, blockers, bad


def parse_line(text):
    """The blockers of a line's text after its class, as (kind, name), and the words that are none."""
    words = text.split("--", 1)[0].split()
    if not words or words[0] != "needs":
        return [], []
    blockers, bad = [], []
    for word in re.findall(r'\S+?:"[^"]*"|\S+', " ".join(words[1:])):
        match = BLOCKER.match(word)
        if match:
            blockers.append((match.group(1), match.group(2) or match.group(3)))
        else:
            bad.append(word)
    return blockers, bad


def waiting_names(root):
    """The classes that wait for what they need before they get an entry: name -> WaitingLine."""
    waiting = {}
    path = os.path.join(root, WAITING)
    if not os.path.exists(path):
        return waiting
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            text = text.rstrip("\n")
            if text.lstrip().startswith("#") or not text.strip():
                continue
            name, _, rest = text.strip().partition(" ")
            waiting[name] = WaitingLine(number, *parse_line(rest))
    return waiting


def blocker_exists(kind, name, sources, assets):
    if kind == "class":
        return tuple(name.split(".")) in sources.defined
    if kind == "bound":
        by_entry = (sources.bases.get(entry.split(".")[-1], ()) for entry in sources.entries)
        return name in sources.bound_as or any(name in bases for bases in by_entry)
    if kind == "entry":
        return name in sources.entries
    if kind in ("asset", "template") and "/" not in name and "." in name:
        return name in assets or name in sources.fields
    if kind == "asset":
        return name in assets or name in sources.assets
    if kind == "template":
        return name in sources.templates
    return False  # a later piece of work exists only once it lands and rewrites the line


def faults(root):
    names = manifest_names(root)
    sources = scan_sources(root)
    defined, entries = sources.defined, sources.entries
    assets = shipped_assets(root)
    waiting = waiting_names(root)
    products = factory_products(root)
    found = []
    for name, wait in waiting.items():
        line = wait.number
        made = [blocker for kind, blocker in wait.blockers if kind == "made"]
        others = [(kind, blocker) for kind, blocker in wait.blockers if kind != "made"]
        if name in entries:
            found.append(f"{WAITING}:{line}: {name} has a registry entry now: remove its line")
        elif name not in names:
            found.append(f"{WAITING}:{line}: {name} is named by no manifest row")
        elif wait.bad:
            found.append(f"{WAITING}:{line}: {name}: {' '.join(wait.bad)} is no blocker (needs kind:name ... -- why)")
        elif not wait.blockers:
            found.append(f"{WAITING}:{line}: {name} names no blocker (needs kind:name ... -- why)")
        elif made:
            for factory in made:
                why = made_fault(name, factory, products, entries, waiting)
                if why:
                    found.append(f"{WAITING}:{line}: {name} made:{factory} holds no longer: {why}")
            if others and all(blocker_exists(kind, blocker, sources, assets) for kind, blocker in others):
                found.append(
                    f"{WAITING}:{line}: {name} waits for nothing that is missing besides its factory: "
                    "drop the blockers that exist"
                )
        elif all(blocker_exists(kind, blocker, sources, assets) for kind, blocker in wait.blockers):
            found.append(
                f"{WAITING}:{line}: {name} waits for nothing that is missing, yet has no registry entry: "
                "bind it, or name what it still waits for"
            )
    for name, rows in sorted(names.items(), key=lambda item: item[1][0]):
        if name in entries or name in waiting or tuple(name.split(".")) not in defined:
            continue
        for file, line in rows:
            found.append(f"{file}:{line}: class {name} is defined in src/ but has no registry entry")
    for name, path in sorted(entries.items(), key=lambda item: (item[1], item[0])):
        if name not in names:
            found.append(f"{path}: registry entry {name} is named by no manifest row")
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--write-undefined", metavar="FILE")
    args = parser.parse_args(argv)
    if args.write_undefined:
        defined = scan_sources(args.root).defined
        undefined = sorted(n for n in manifest_names(args.root) if tuple(n.split(".")) not in defined)
        text = "".join(f"{name}\n" for name in undefined)
        # Rewritten only when it changes, so its time stamp says when the list last moved.
        old = None
        if os.path.exists(args.write_undefined):
            with open(args.write_undefined, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(args.write_undefined, "w", encoding="utf-8") as f:
                f.write(text)
        return 0
    found = faults(args.root)
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
