#!/usr/bin/env python3
"""One-off conversion, kept while the tree moves to it: each area's registry header
(<Name>Installables.h, template specialisations the composition included) becomes its registry file
<Name>Registry.cpp, a function that registers the same classes into the catalog at start-up.

  tools/convert_registries.py [ROOT]

Rewrites the files in place and adds each new file to its folder's library in CMakeLists.txt.
"""

import os
import re
import sys

ENTRY = re.compile(r'VARNHOLT_INSTALLABLE\(\s*"([^"]+)"\s*,\s*(.*?)\)\s*;', re.S)
INCLUDE = re.compile(r'^#include\s+"([^"]+)"\s*$', re.M)
PANEL_ROW = re.compile(r"^\s*panel\s+\S+\s+(\S+)", re.M)


def panel_names(root):
    names = set()
    folder = os.path.join(root, "src", "composition", "manifests")
    for file in os.listdir(folder):
        if file.endswith(".manifest"):
            with open(os.path.join(folder, file), encoding="utf-8") as f:
                names.update(PANEL_ROW.findall(f.read()))
    return names


def leading_comment(text):
    lines = []
    for line in text.splitlines():
        if line.startswith("#pragma"):
            continue
        if line.startswith("//"):
            lines.append(line)
        elif line.strip() == "" and not lines:
            continue
        else:
            break
    kept = []
    for line in lines:
        # The old wiring note: the composition no longer includes the file.
        if "InstallableClasses" in line or "includes this file" in line:
            break
        kept.append(line)
    return kept


def convert(root, header, panels):
    with open(header, encoding="utf-8") as f:
        text = f.read()
    folder = os.path.dirname(header)
    stem = os.path.basename(header)[: -len("Installables.h")]
    area = os.path.relpath(folder, os.path.join(root, "src"))
    entries = [(name, " ".join(kind.split())) for name, kind in ENTRY.findall(text)]
    includes = [i for i in INCLUDE.findall(text) if i != "composition/catalog/Installable.h"]
    uses_panels = any(name in panels for name, _ in entries)
    includes.append("composition/catalog/Registration.h")
    if uses_panels:
        includes.append("ui/framework/windows/panels/PanelRegistration.h")
    out = []
    comment = leading_comment(text)
    out += comment
    if comment:
        out.append("")
    for include in sorted(set(includes)):
        out.append(f'#include "{include}"')
    out.append("")
    out.append(f"void Registries::Register{stem}(Composition::Registry& registry) {{")
    for name, kind in entries:
        if name in panels:
            out.append(f'    Tarvesk::Windows::AddPanel<{kind}>(registry, "{name}");')
        else:
            out.append(f'    registry.Add<{kind}>("{name}");')
    out.append("}")
    target = os.path.join(folder, f"{stem}Registry.cpp")
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    os.remove(header)
    return target, area


def add_to_cmake(folder, source):
    cmake = os.path.join(folder, "CMakeLists.txt")
    if not os.path.exists(cmake):
        return False
    with open(cmake, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"add_library\((\S+)[ \t]*\n", text)
    if match is not None:
        text = text[: match.end()] + f"  {source}\n" + text[match.end() :]
    else:
        match = re.search(r"add_library\((\S+)", text)
        if match is None:
            return False
        text = text[: match.end()] + f"\n  {source}" + text[match.end() :]
    with open(cmake, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def main(argv):
    root = argv[0] if argv else "."
    panels = panel_names(root)
    headers = []
    for here, _, files in os.walk(os.path.join(root, "src")):
        headers += [os.path.join(here, f) for f in files if f.endswith("Installables.h")]
    for header in sorted(headers):
        target, area = convert(root, header, panels)
        if not add_to_cmake(os.path.dirname(target), os.path.basename(target)):
            print(f"no library in {os.path.dirname(target)}: add {os.path.basename(target)} by hand")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
