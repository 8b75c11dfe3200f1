#!/usr/bin/env python3
"""Moves the collaborators a class only keeps into one aggregate it keeps through Di::Keeps.

A class whose constructor, written in its header, does nothing but copy each reference parameter into
a member of its own (`Foo(IBar& bar, const Settings& s) : _bar(bar), _s(s) {}`) has
its kept members moved, in parameter order, into `struct FooNeeds` just above it; the class derives
from `Platform::Di::Keeps<FooNeeds>` and inherits its constructor, so the collaborators are written
once and `Foo foo{bar, s};` still builds one. Classes that are templates, nested, bases of other
classes, or whose constructor does anything else are left as they are. Kept in tools/ while the tree
still has such constructors; run from the project's root with the folders to walk.
"""
import os
import re
import sys

KEEPS = 'Platform::Di::Keeps'


def matching(text, start, open_ch, close_ch):
    """Index just past the bracket that closes the one at start."""
    depth = 0
    i = start
    while i < len(text):
        ch = text[i]
        if ch == '/' and text.startswith('//', i):
            i = text.index('\n', i)
            continue
        if ch == '/' and text.startswith('/*', i):
            i = text.index('*/', i) + 2
            continue
        if ch == "'":
            literal = re.match(r"'(?:\\.|[^\\'])'", text[i:i + 4] + text[i + 4:i + 8])
            i += literal.end() if literal else 1
            continue
        if ch == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            i = j + 1
            continue
        if ch == open_ch:
            depth += 1
        elif ch == close_ch:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return -1


def split_top(text):
    parts, depth, current = [], 0, ''
    for ch in text:
        if ch in '<({[':
            depth += 1
        elif ch in '>)}]':
            depth -= 1
        if ch == ',' and depth == 0:
            parts.append(current.strip())
            current = ''
        else:
            current += ch
    if current.strip():
        parts.append(current.strip())
    return parts


def parse_params(text):
    params = []
    for part in split_top(' '.join(text.split())):
        if '=' in part:
            return None
        m = re.match(r'^(.*?[&*>\s])(\w+)$', part)
        if not m:
            return None
        params.append((' '.join(m.group(1).split()), m.group(2)))
    return params


def parse_inits(text):
    """[(member, argument)] of an initializer list, or None when an entry is not `_m(p)`."""
    entries = []
    for part in split_top(' '.join(text.split())):
        m = re.match(r'^(_\w+)\s*[({]\s*(?:std::move\(\s*(\w+)\s*\)|(\w+))\s*[)}]$', part)
        if not m:
            return None
        entries.append((m.group(1), m.group(2) or m.group(3)))
    return entries


CTOR_TAIL = re.compile(r'\s*(?::(?P<inits>[^{;]*))?\{\s*\}|\s*;', re.S)


def constructor_at(body, name):
    """The one constructor of the class body (depth one), as (start, end, params text, tail match)."""
    found = []
    depth = 0
    i = 0
    pattern = re.compile(r'(?:explicit\s+)?\b' + name + r'\s*\(')
    while i < len(body):
        ch = body[i]
        if ch == '{':
            depth += 1
        elif ch == '}':
            depth -= 1
        elif depth == 0:
            m = pattern.match(body, i)
            if m and (i == 0 or not (body[i - 1].isalnum() or body[i - 1] in '_:~')):
                close = matching(body, m.end() - 1, '(', ')')
                params = body[m.end():close - 1]
                rest = body[close:]
                if re.match(r'\s*=\s*delete', rest) or re.match(r'\s*(const\s+)?' + name + r'\s*&', params):
                    i = close
                    continue
                tail = CTOR_TAIL.match(rest)
                found.append((i, close + (tail.end() if tail else 0), params, tail))
                i = close
                continue
        i += 1
    return found


MEMBER = re.compile(r'^([ \t]*)((?:const[ \t]+)?[\w:<>, \t*&]+?[&>\w*])[ \t]+(_\w+)[ \t]*;[ \t]*\n', re.M)
DECLARED = re.compile(r'\b(?:enum(?:\s+class)?|struct|class|using)\s+(\w+)')


def collaborator(member_type):
    """A reference to a collaborator: what the container hands a class. (A list stays a parameter:
    callers building one by hand give it as a braced list, which a forwarding constructor cannot take.)"""
    return member_type.endswith('&')


def comment_start(body, index):
    """Where the comment lines right above a member begin (the member itself when none)."""
    start = index
    while True:
        prev_end = body.rfind('\n', 0, start - 1) + 1 if start > 0 else 0
        line = body[prev_end:start]
        if start > 0 and line.strip().startswith('//'):
            start = prev_end
        else:
            return start


def comments(body, start, index):
    return ''.join('    ' + line.strip() + '\n' for line in body[start:index].splitlines() if line.strip())


def access_at(body, index):
    best = 'private'
    for m in re.finditer(r'^\s*(public|protected|private)\s*:', body[:index], re.M):
        best = m.group(1)
    return best


def used_as_base(name, roots_text):
    return re.search(r'(?:public|protected|private|virtual)\s+(?:[\w:]*::)?' + name + r'\b(?!Needs)', roots_text)


def find_definition(header, cls, namespace_hint):
    folder = os.path.dirname(header)
    stem = os.path.splitext(os.path.basename(header))[0]
    candidates = [os.path.join(folder, stem + '.cpp')] + sorted(
        os.path.join(folder, f) for f in os.listdir(folder) if f.endswith('.cpp'))
    pattern = re.compile(r'^' + cls + r'::' + cls + r'\s*\(', re.M)
    for path in candidates:
        if not os.path.exists(path):
            continue
        text = open(path, encoding='utf-8').read()
        m = pattern.search(text)
        if m:
            return path, text, m
    return None


def convert_header(path, all_text, stats):
    text = open(path, encoding='utf-8').read()
    out = text
    changed_cpp = {}
    for m in list(re.finditer(r'^(class|struct) (\w+)(?: final)?\s*(:[^{;]*)?\{', text, re.M)):
        kind, name, bases = m.group(1), m.group(2), m.group(3)
        before = text[:m.start()].rstrip()
        if before.endswith('>') or re.search(r'template\s*<[^;{]*$', before.splitlines()[-1] if before else ''):
            continue
        open_at = m.end() - 1
        close_at = matching(text, open_at, '{', '}')
        body = text[open_at + 1:close_at - 1]
        ctors = constructor_at(body, name)
        if len(ctors) != 1:
            continue
        start, end, params_text, tail = ctors[0]
        params = parse_params(params_text)
        if not params:
            continue
        if tail is None:
            continue
        definition = None
        if tail.group(0).strip() == ';':
            # Defined out of line, the constructor sees members of types the header only declares;
            # inherited, it would be made wherever the class is built.
            continue
            found = find_definition(path, name, None)
            if not found:
                continue
            cpp_path, cpp_text, dm = found
            if cpp_path in changed_cpp:
                cpp_text = changed_cpp[cpp_path]
                dm = re.compile(r'^' + name + r'::' + name + r'\s*\(', re.M).search(cpp_text)
            close = matching(cpp_text, dm.end() - 1, '(', ')')
            cpp_params = parse_params(cpp_text[dm.end():close - 1])
            dtail = CTOR_TAIL.match(cpp_text, close)
            if not cpp_params or len(cpp_params) != len(params) or not dtail or dtail.group(0).strip() == ';':
                continue
            inits = parse_inits(dtail.group('inits') or '') if dtail.group('inits') else None
            names = [n for _, n in cpp_params]
            definition = (cpp_path, cpp_text, dm.start(), dtail.end())
        else:
            inits = parse_inits(tail.group('inits')) if tail.group('inits') else None
            names = [n for _, n in params]
        if not inits or len(inits) != len(params):
            continue
        by_param = {arg: member for member, arg in inits}
        if sorted(by_param) != sorted(names) or len(set(by_param.values())) != len(inits):
            continue
        members = {}
        for mm in MEMBER.finditer(body):
            members[mm.group(3)] = mm
        if any(by_param[n] not in members for n in names):
            continue
        if used_as_base(name, all_text):
            stats['bases'] += 1
            continue
        # The members in parameter order, with the access they had.
        moved = [members[by_param[n]] for n in names]
        if not all(collaborator(' '.join(mm.group(2).split())) for mm in moved):
            continue
        inner = set(DECLARED.findall(body))
        if any(set(re.findall(r'\w+', mm.group(2))) & inner for mm in moved):
            continue
        spans = [comment_start(body, mm.start()) for mm in moved]
        access = {access_at(body, mm.start()) for mm in moved}
        inherit = 'public' if 'public' in access else ('protected' if 'protected' in access else 'private')
        needs_name = name + 'Needs'
        fields = ''.join(comments(body, sp, mm.start()) + f'    {" ".join(mm.group(2).split())} {mm.group(3)};\n'
                         for sp, mm in zip(spans, moved))
        new_body = body
        for sp, mm in sorted(zip(spans, moved), key=lambda x: -x[0]):
            new_body = new_body[:sp] + new_body[mm.end():]
        # The constructor becomes the inherited one (its offsets moved only after it when members
        # sat below it, which they usually do; recompute on the edited body).
        ctor2 = constructor_at(new_body, name)
        if len(ctor2) != 1:
            continue
        s2, e2, _, _ = ctor2[0]
        line_start = new_body.rfind('\n', 0, s2) + 1
        indent = new_body[line_start:s2]
        if indent.strip():
            continue
        new_body = new_body[:line_start] + f'{indent}using Keeps::Keeps;' + new_body[e2:]
        # Drop access labels left with nothing under them.
        new_body = re.sub(r'^[ \t]*(?:private|protected):[ \t]*\n(?=\s*(?:(?:public|protected|private):|\Z))', '',
                          new_body, flags=re.M)
        base = f'{inherit} {KEEPS}<{needs_name}>'
        head = m.group(0)
        if bases:
            new_head = head[:-1].rstrip() + f', {base} {{'
        else:
            new_head = head[:-1].rstrip() + f' : {base} {{'
        # The aggregate goes above the class and the comment block over it.
        lines_before = text[:m.start()].split('\n')
        insert_at = m.start()
        k = len(lines_before) - 2
        while k >= 0 and lines_before[k].lstrip().startswith('//'):
            insert_at -= len(lines_before[k]) + 1
            k -= 1
        needs = f'// What {name} keeps.\nstruct {needs_name} {{\n{fields}}};\n\n'
        replaced = text[:insert_at] + needs + text[insert_at:m.start()] + new_head + new_body + text[close_at - 1:]
        if '#include "platform/di/Injection.h"' not in replaced:
            first = replaced.find('#include "')
            replaced = replaced[:first] + '#include "platform/di/Injection.h"\n' + replaced[first:]
        # Apply to `out` by re-running on the replaced text: simplest is to restart with it.
        text = replaced
        out = replaced
        if definition:
            cpp_path, cpp_text, ds, de = definition
            cpp_text = cpp_text[:ds] + cpp_text[de:].lstrip('\n')
            changed_cpp[cpp_path] = cpp_text
        stats['converted'] += 1
        return out, changed_cpp, True
    return out, changed_cpp, False


def main(roots):
    files = []
    for root in roots:
        for folder, _, names in os.walk(root):
            for n in names:
                if n.endswith(('.h', '.cpp')):
                    files.append(os.path.join(folder, n))
    all_text = '\n'.join(open(f, encoding='utf-8').read() for f in files)
    stats = {'converted': 0, 'bases': 0}
    for path in files:
        if not path.endswith('.h'):
            continue
        for _ in range(50):  # one class per pass, until none is left in the file
            out, cpps, changed = convert_header(path, all_text, stats)
            if not changed:
                break
            with open(path, 'w', encoding='utf-8') as f:
                f.write(out)
            for cpp, t in cpps.items():
                with open(cpp, 'w', encoding='utf-8') as f:
                    f.write(t)
    print(f"{stats['converted']} classes keep their collaborators in one aggregate; "
          f"{stats['bases']} left as bases of others")


if __name__ == '__main__':
    main(sys.argv[1:] or ['src'])
