"""What the checks' tests share: a planted tree of files, and a check's main run on it."""

import io
import os
from contextlib import redirect_stdout


def write_tree(root, files):
    """Writes each path of files (relative to root) with its text."""
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run_check(main, root):
    """A check's exit status and printed lines over the tree at root."""
    out = io.StringIO()
    with redirect_stdout(out):
        status = main(["--root", root])
    return status, out.getvalue().splitlines()
