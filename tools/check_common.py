"""What the tree checks share: the command line of a check that prints one fault a line."""

import argparse
import os


def run(check, description, argv=None):
    """Runs check(root) over --root (the tree this file sits in by default), prints each fault and
    gives the exit status: 0 with no fault, 1 otherwise."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args(argv)
    faults = check(os.path.abspath(args.root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0
