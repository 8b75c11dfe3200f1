#!/usr/bin/env python3
"""Rewrites `using Injection = Di::Injection<Di::Interfaces<...>, collaborators...>;` declarations to
name only the interfaces (`using Injection = Di::Interfaces<...>;`): the container reads a class's
collaborators from its constructor. A declaration without interfaces goes. Kept in tools/ while the
tree still has declarations of the old shape; run from the project's root with the folders to walk.
"""
import os
import re
import sys

DECL = re.compile(r'^([ \t]*)using\s+Injection\s*=\s*(.*?);[ \t]*\n', re.S | re.M)
INJECTION = re.compile(r'^((?:::)?(?:Platform::)?(?:Di::)?)Injection\s*<(.*)>$', re.S)


def split_top(text):
    parts, depth, current = [], 0, ''
    for ch in text:
        if ch in '<(':
            depth += 1
        elif ch in '>)':
            depth -= 1
        if ch == ',' and depth == 0:
            parts.append(current.strip())
            current = ''
        else:
            current += ch
    if current.strip():
        parts.append(current.strip())
    return parts


def is_interfaces(part):
    return re.match(r'^(?:::)?(?:[\w:]*::)?Interfaces\s*<', part) is not None or re.match(r'^[\w:]*Interfaces$', part)


def rewrite(match):
    indent, body = match.group(1), ' '.join(match.group(2).split())
    found = INJECTION.match(body)
    if not found:
        return match.group(0)  # an alias of another shape: left for a hand
    parts = split_top(found.group(2))
    if parts and is_interfaces(parts[0]):
        interfaces = parts[0]
        if re.match(r'^(?:::)?(?:[\w:]*::)?Interfaces\s*<\s*>$', interfaces):
            return ''
        return f'{indent}using Injection = {interfaces};\n'
    return ''


def convert(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    changed = DECL.sub(rewrite, text)
    if changed != text:
        with open(path, 'w', encoding='utf-8') as f:
            f.write(changed)
        return True
    return False


def main(roots):
    count = 0
    for root in roots:
        for folder, _, files in os.walk(root):
            for name in files:
                if name.endswith(('.h', '.cpp')) and convert(os.path.join(folder, name)):
                    count += 1
    print(f'{count} files rewritten')


if __name__ == '__main__':
    main(sys.argv[1:] or ['src', 'tests', 'bench'])
