"""What the build's code generators share: input errors, writing their outputs, and clearing away
the files an earlier run wrote that this run no longer makes.

Python 3 standard library only, like the generators.
"""

import os
import sys


class InputError(Exception):
    """A malformed input file; the message names the file and line."""


def fail(path, line, message):
    raise InputError(f"{path}:{line}: {message}")


def write_if_changed(path, text):
    """Writes only when the text differs, so unchanged outputs keep their time and rebuild nothing."""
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


def remove_stale(out, folder, written):
    """Deletes the files under out/folder that this run did not write, and the folders it empties.

    Each generator sweeps only the folder it owns (say `ecs` or an installer prefix), so generators
    sharing one output folder never delete each other's files.
    """
    keep = {os.path.normpath(os.path.join(out, name)) for name in written}
    top = os.path.normpath(os.path.join(out, folder))
    for here, _, files in os.walk(top, topdown=False):
        for name in files:
            path = os.path.normpath(os.path.join(here, name))
            if path not in keep:
                os.remove(path)
        if here != top and not os.listdir(here):
            os.rmdir(here)


def emit(out, folder, files, list_only):
    """Prints the output paths (list_only) or writes every file of {name: make()}, all of them under
    out/folder, and removes the stale ones there."""
    if list_only:
        print(";".join(os.path.join(out, name) for name in sorted(files)))
        return 0
    for name, make in sorted(files.items()):
        write_if_changed(os.path.join(out, name), make())
    remove_stale(out, folder, files)
    return 0


def report(error):
    print(f"error: {error}", file=sys.stderr)
    return 1
