#!/usr/bin/env python3
"""Moves the collaborators a class keeps into one aggregate it keeps through Di::Keeps.

A class whose constructor, written in its header, does nothing but copy each reference parameter into
a member of its own (`Foo(IBar& bar, const Settings& s) : _bar(bar), _s(s) {}`) has
its kept members moved, in parameter order, into `struct FooNeeds` just above it; the class derives
from `Platform::Di::Keeps<FooNeeds>` and inherits its constructor, so the collaborators are written
once and `Foo foo{bar, s};` still builds one.

With `--working`, a class the container builds whose constructor does more (in the header or in a
source file beside it) takes `const FooNeeds& needs` instead of its reference and list parameters and
hands it to `Keeps`; the callers that build one by hand are rewritten to give them as one braced
argument (`Foo foo{{bar, s}, 3};`). A parameter only handed to a base, or made into a member of
another name, stays the constructor's own. KEEP_RECORDS=<file> writes what was converted, for
mending the callers the compiler still names.

Classes that are templates, nested, bases of other classes, or that have several constructors are
left as they are. Kept in tools/ while the tree still has such constructors; run from the project's
root with the folders to walk.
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
            end = text.find('\n', i)
            i = end if end >= 0 else len(text)
            continue
        if ch == '/' and text.startswith('/*', i):
            end = text.find('*/', i)
            i = end + 2 if end >= 0 else len(text)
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
    for i, ch in enumerate(text):
        if ch in '<({[':
            depth += 1
        elif ch in '>)}]' and not (ch == '>' and i > 0 and text[i - 1] == '-'):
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


def with_needs(text, head, base, needs_name, fields, body, close_at):
    """text with the class whose head matched keeping its aggregate through base: the aggregate goes
    above the class and the comment block over it, the class's body becomes body."""
    bases = head.group(3)
    new_head = head.group(0)[:-1].rstrip() + (f', {base} {{' if bases else f' : {base} {{')
    lines_before = text[:head.start()].split('\n')
    insert_at = head.start()
    k = len(lines_before) - 2
    while k >= 0 and lines_before[k].lstrip().startswith('//'):
        insert_at -= len(lines_before[k]) + 1
        k -= 1
    needs = f'// What {head.group(2)} keeps.\nstruct {needs_name} {{\n{fields}}};\n\n'
    out = text[:insert_at] + needs + text[insert_at:head.start()] + new_head + body + text[close_at - 1:]
    if '#include "platform/di/Injection.h"' not in out:
        first = out.find('#include "')
        out = out[:first] + '#include "platform/di/Injection.h"\n' + out[first:]
    return out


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
        if tail.group(0).strip() == ';':
            continue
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
        replaced = with_needs(text, m, f'{inherit} {KEEPS}<{needs_name}>', needs_name, fields, new_body, close_at)
        # Apply to `out` by re-running on the replaced text: simplest is to restart with it.
        text = replaced
        out = replaced
        stats['converted'] += 1
        return out, changed_cpp, True
    return out, changed_cpp, False



# --- Constructors that do more than keep their collaborators -------------------------------------
#
# Such a constructor takes the aggregate instead of its collaborators: every reference parameter and
# every list (`std::vector<T*>`) becomes a member of `FooNeeds` (the member it was copied into, or one
# named after the parameter), the constructor takes `const FooNeeds& needs` before its other
# parameters and hands it to `Keeps`, and its body reads the members. Callers that build one by hand
# give the collaborators as one braced argument; the ones written `Foo foo{a, b, 3};`,
# `Foo foo(a, b, 3);`, `Foo{...}`, `Foo(...)` and `std::make_unique<Foo>(...)` are rewritten here.

LIST = re.compile(r'^(?:const\s+)?std::vector<[^<>]*\*\s*>\s*&?$')


def is_collaborator_param(ptype):
    ptype = ' '.join(ptype.split())
    if ptype.endswith('&&'):
        return False
    return ptype.endswith('&') or bool(LIST.match(ptype))


def needs_member_type(ptype):
    """A list is kept by value (the container builds it for the call); anything else by reference."""
    ptype = ' '.join(ptype.split())
    if LIST.match(ptype):
        return re.sub(r'^const\s+', '', ptype).rstrip('&').strip()
    return ptype


def strip_const(ptype):
    """A type as written, without its const and namespaces: the member a parameter was copied into."""
    return re.sub(r'(?:\w+::)+', '', re.sub(r'^const\s+', '', ' '.join(ptype.split())).lstrip(':'))


def identifier_pattern(name):
    return re.compile(r'(?<![\w.:>])' + re.escape(name) + r'\b(?!\s*::)')


def lambda_spans(text):
    """(capture start, capture end, body start, body end) of each lambda in text."""
    spans = []
    for m in re.finditer(r'\[', text):
        i = m.start()
        if i > 0 and (text[i - 1].isalnum() or text[i - 1] in '_])'):
            continue  # a subscript
        close = matching(text, i, '[', ']')
        if close < 0:
            continue
        rest = text[close:]
        intro = re.match(r'\s*(?:\((?:[^()]|\([^()]*\))*\))?\s*(?:mutable\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>&*\s]+?)?\s*\{', rest)
        if not intro:
            continue
        body_open = close + intro.end() - 1
        body_close = matching(text, body_open, '{', '}')
        if body_close < 0:
            continue
        spans.append((i, close, body_open, body_close))
    return spans


def rename_in(text, renames):
    """Renames parameters to what now holds them in text (an initializer or a body). A lambda that
    captured a parameter captures the member under the parameter's name instead, so its body is
    left as it was."""
    if not renames:
        return text
    spans = lambda_spans(text)
    keep = []  # spans of lambda bodies that keep the parameter's name
    edits = []
    for cs, ce, bs, be in spans:
        caps = split_top(text[cs + 1:ce - 1])
        new_caps = []
        touched = False
        for c in caps:
            name = c.lstrip('&').strip()
            if name in renames:
                new_caps.append(('&' if c.startswith('&') else '') + f'{name} = {renames[name]}')
                touched = True
            else:
                new_caps.append(c)
        if touched:
            edits.append((cs, ce, '[' + ', '.join(new_caps) + ']'))
            keep.append((bs, be, {c.lstrip('&').strip() for c in caps} & set(renames)))
    out = []
    pos = 0
    for cs, ce, rep in sorted(edits):
        out.append((pos, cs, None))
        out.append((cs, ce, rep))
        pos = ce
    out.append((pos, len(text), None))
    result = ''
    for s, e, rep in out:
        if rep is not None:
            result += rep
            continue
        chunk = text[s:e]
        # rename outside the kept bodies (for the names they keep)
        pieces = []
        cursor = s
        for bs, be, names in sorted(keep):
            if be <= s or bs >= e:
                continue
            lo, hi = max(bs, s), min(be, e)
            pieces.append((cursor, lo, set()))
            pieces.append((lo, hi, names))
            cursor = hi
        pieces.append((cursor, e, set()))
        for ps, pe, kept in pieces:
            seg = text[ps:pe]
            for old, new in renames.items():
                if old in kept:
                    continue
                seg = identifier_pattern(old).sub(new, seg)
            result += seg
    return result


def class_members(body):
    return {mm.group(3): mm for mm in MEMBER.finditer(body)}


def definitions_in(path, name):
    text = open(path, encoding='utf-8').read()
    return [m for m in re.finditer(r'^(?:[\w:]*::)?' + name + r'::' + name + r'\s*\(', text, re.M)]


def definition_tail(text, close):
    """(inits text or None, body open index) after a definition's parameter list."""
    m = re.match(r'\s*(?:noexcept\s*)?(?::(?P<inits>.*?))?\{', text[close:], re.S)
    if not m:
        return None
    inits = m.group('inits')
    # an initializer list holds braces of its own: find the body's brace at depth zero
    if inits is not None:
        i = close + text[close:].index(':') + 1
        depth = 0
        while i < len(text):
            ch = text[i]
            if ch in '({':
                if ch == '{' and depth == 0:
                    # `_m{...}` starts a braced initializer when it follows a name
                    before = text[close:i].rstrip()
                    if before and (before[-1].isalnum() or before[-1] in '_>'):
                        j = matching(text, i, '{', '}')
                        i = j
                        continue
                    return text[text.index(':', close) + 1:i], i
                depth += 1
            elif ch in ')}':
                depth -= 1
            i += 1
        return None
    return None, close + m.end() - 1


BINDS = re.compile(r'\b(?:Add|Bind\w*|Instantiate|WithCollaborators|Factory)<\s*(?:[\w]+::)*(\w+)')
SYSTEM_BASES = re.compile(r'\b(?:AReactiveSystem|AExecuteSystem|ISystem|IExecuteSystem|IInitializable|ITickable|'
                          r'ILateTickable|IDisposable|ICleanupSystem|ITearDownSystem)\b')


def bound_names(texts):
    """The classes the container builds: bound or registered somewhere, or declaring an Injection."""
    names = set()
    for text in texts:
        names.update(BINDS.findall(text))
        for m in re.finditer(r'^\s*(?:class|struct)\s+(\w+)\b(?:\s+final)?\s*(:[^;{]*)?\{', text, re.M):
            if m.group(2) and SYSTEM_BASES.search(m.group(2)):
                names.add(m.group(1))
            close = matching(text, m.end() - 1, '{', '}')
            if re.search(r'using Injection\s*=', text[m.end():close]):
                names.add(m.group(1))
    return names


def convert_working(path, all_text, stats, records, unique_names):
    text = open(path, encoding='utf-8').read()
    for m in list(re.finditer(r'^(class|struct) (\w+)(?: final)?\s*(:[^{;]*)?\{', text, re.M)):
        kind, name, bases = m.group(1), m.group(2), m.group(3)
        if name in records or name not in unique_names:
            continue
        before = text[:m.start()].rstrip()
        if before.endswith('>') or re.search(r'template\s*<[^;{]*$', before.splitlines()[-1] if before else ''):
            continue
        if bases and 'Platform::Di::Keeps<' in bases:
            continue
        open_at = m.end() - 1
        close_at = matching(text, open_at, '{', '}')
        body = text[open_at + 1:close_at - 1]
        if re.search(r'using Injection\s*=\s*(?:Platform::)?Di::Injection<', body):
            continue
        ctors = constructor_at(body, name)
        if len(ctors) != 1:
            continue
        start, end, params_text, tail = ctors[0]
        params = parse_params(params_text)
        if not params or not any(is_collaborator_param(t) for t, _ in params):
            continue
        if used_as_base(name, all_text):
            stats['bases'] += 1
            continue
        inner = set(DECLARED.findall(body))
        if any(set(re.findall(r'\w+', t)) & inner for t, _ in params):
            continue
        # Where the constructor is defined: in the class or in a source file beside the header.
        after = body[matching(body, body.index('(', start), '(', ')'):]
        inline = bool(re.match(r'\s*(?:noexcept\s*)?[:{]', after))
        if inline:
            def_text = body
            def_open = body.index('(', start)
        else:
            cpp = os.path.splitext(path)[0] + '.cpp'
            found = None
            folder = os.path.dirname(path)
            for candidate in [cpp] + sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith('.cpp')):
                if os.path.exists(candidate):
                    ds = definitions_in(candidate, name)
                    if len(ds) == 1:
                        found = (candidate, ds[0])
                        break
                    if len(ds) > 1:
                        break
            if not found:
                continue
            cpp_path, dm = found
            def_text = open(cpp_path, encoding='utf-8').read()
            def_open = dm.end() - 1
        close = matching(def_text, def_open, '(', ')')
        def_params = parse_params(def_text[def_open + 1:close - 1])
        if not def_params or len(def_params) != len(params):
            continue
        tail2 = definition_tail(def_text, close)
        if tail2 is None:
            continue
        inits_text, body_open = tail2
        body_close = matching(def_text, body_open, '{', '}')
        inits = split_top(' '.join(inits_text.split())) if inits_text else []
        members = class_members(body)
        copies = {}
        for e in inits:
            x = re.match(r'^(_\w+)\s*[({]\s*(?:std::move\(\s*(\w+)\s*\)|(\w+))\s*[)}]$', e)
            if x:
                copies[x.group(2) or x.group(3)] = (x.group(1), e)
        fields = []  # (member name, type, comment span or None)
        renames = {}
        dropped_inits = set()
        moved = []
        ok = True
        positions = []
        for index, ((htype, hname), (dtype, dname)) in enumerate(zip(params, def_params)):
            if not is_collaborator_param(dtype):
                continue
            positions.append(index)
            wanted = needs_member_type(htype)
            member = None
            if dname in copies and copies[dname][0] in members:
                mname = copies[dname][0]
                mtype = ' '.join(members[mname].group(2).split())
                if strip_const(mtype) == strip_const(wanted) and (mtype.endswith('&') or LIST.match(mtype)):
                    member = (mname, mtype)
                    dropped_inits.add(copies[dname][1])
                    moved.append(members[mname])
            if member is None:
                mname = '_' + dname
                used = identifier_pattern(dname)
                later = [e for e in inits if e.startswith('_')] + [def_text[body_open:body_close]]
                if not any(used.search(x) for x in later):
                    # Only handed to a base: it stays a parameter of the constructor's own.
                    positions.pop()
                    stats['kept parameters'] += 1
                    continue
                if re.search(r'\b' + re.escape(mname) + r'\b', body) or mname in [f[0] for f in fields]:
                    # Made into a member of another name (a context from its provider, say): it stays a
                    # parameter of the constructor's own.
                    positions.pop()
                    stats['kept parameters'] += 1
                    continue
                member = (mname, wanted)
            fields.append(member)
            renames[dname] = member[0]
        if not positions:
            continue
        if any(set(re.findall(r'\w+', mm.group(2))) & inner for mm in moved):
            continue
        others_h = [(t, n) for i, (t, n) in enumerate(params) if i not in positions]
        others_d = [(t, n) for i, (t, n) in enumerate(def_params) if i not in positions]
        needs_name = name + 'Needs'
        # The definition: parameters, initializers and body.
        new_params_d = ', '.join([f'const {needs_name}& needs'] + [f'{t} {n}' for t, n in others_d])
        kept_inits = [e for e in inits if e not in dropped_inits]
        base_entries = [e for e in kept_inits if not e.startswith('_')]
        member_entries = [e for e in kept_inits if e.startswith('_')]
        init_renames = {k: 'needs.' + v for k, v in renames.items()}
        new_inits = [rename_in(e, init_renames) for e in base_entries] + ['Keeps(needs)'] + \
                    [rename_in(e, init_renames) for e in member_entries]
        new_body = rename_in(def_text[body_open:body_close], renames)
        head_end = def_open + 1
        new_def = def_text[:head_end] + new_params_d + ')' + ' : ' + ', '.join(new_inits) + ' ' + new_body
        tail_text = def_text[body_close:]
        # Class body edits (header side).
        spans = [comment_start(body, mm.start()) for mm in moved]
        access = {access_at(body, mm.start()) for mm in moved}
        inherit = 'public' if 'public' in access else ('protected' if 'protected' in access else 'private')
        comments_of = {mm.group(3): comments(body, sp, mm.start()) for sp, mm in zip(spans, moved)}
        field_text = ''.join(comments_of.get(n, '') + f'    {t} {n};\n' for n, t in fields)
        if inline:
            # the constructor's new text replaces its old one inside the class body
            ctor_start = start
            explicit = 'explicit ' if len(others_d) == 0 else ''
            line_start = body.rfind('\n', 0, ctor_start) + 1
            prefix = body[line_start:ctor_start]
            if prefix.strip():
                continue
            ctor_new = f'{explicit}{name}(' + new_params_d + ') : ' + ', '.join(new_inits) + ' ' + new_body
            cls_body = body[:line_start] + prefix + ctor_new + body[body_close:]
        else:
            explicit = 'explicit ' if len(others_h) == 0 else ''
            decl_close = matching(body, body.index('(', start), '(', ')')
            line_start = body.rfind('\n', 0, start) + 1
            prefix = body[line_start:start]
            if prefix.strip():
                continue
            new_params_h = ', '.join([f'const {needs_name}& needs'] + [f'{t} {n}' for t, n in others_h])
            cls_body = body[:line_start] + prefix + f'{explicit}{name}({new_params_h})' + body[decl_close:]
        # drop the moved members (offsets: moved members sit in the class body; recompute by text)
        for mm in sorted(moved, key=lambda x: -x.start()):
            seg = body[comment_start(body, mm.start()):mm.end()]
            idx = cls_body.find(seg)
            if idx < 0:
                ok = False
                break
            cls_body = cls_body[:idx] + cls_body[idx + len(seg):]
        if not ok:
            continue
        cls_body = re.sub(r'^[ \t]*(?:private|protected):[ \t]*\n(?=\s*(?:(?:public|protected|private):|\Z))', '',
                          cls_body, flags=re.M)
        new_text = with_needs(text, m, f'{inherit} {KEEPS}<{needs_name}>', needs_name, field_text, cls_body, close_at)
        if not inline:
            with open(cpp_path, 'w', encoding='utf-8') as f:
                f.write(new_def + tail_text)
        records[name] = (positions, len(params), needs_name)
        stats['working'] += 1
        return new_text, True
    return text, False


CALL_FORMS = [
    # Foo foo{...};  Foo foo(...);  (a declaration: the name is followed by a variable)
    r'(?P<type>(?<![\w:])(?:[\w]+::)*{name})(?P<decl>\s+\w+\s*)(?P<open>[({])',
    # std::make_unique<Foo>(...), make_shared, emplace_back<Foo>
    r'(?P<make>(?:std::)?make_(?:unique|shared)<\s*(?P<mtype>(?:[\w]+::)*{name})\s*>\s*)(?P<open>\()',
    # Foo{...} / Foo(...) as a temporary
    r'(?<![\w:.>~])(?P<temp>(?:[\w]+::)*{name})(?P<open>[({])',
]


def rewrite_calls(text, records):
    changed = False
    for name, (positions, count, needs_name) in records.items():
        if name not in text:
            continue
        for form in CALL_FORMS:
            pattern = re.compile(form.replace('{name}', re.escape(name)) if '{name}' in form else form)
            pos = 0
            while True:
                m = pattern.search(text, pos)
                if not m:
                    break
                open_at = m.start('open')
                closer = ')' if text[open_at] == '(' else '}'
                close = matching(text, open_at, text[open_at], closer)
                if close < 0:
                    pos = m.end()
                    continue
                inner_text = text[open_at + 1:close - 1]
                args = split_top(inner_text)
                # a definition or declaration of the constructor itself is no call
                prefix = text[max(0, m.start() - 2):m.start()]
                if len(args) != count or prefix.endswith('::') or re.match(r'\s*(?:const\s+)?\w', inner_text) and \
                        parse_params(inner_text) and all(re.search(r'[&*>]\s*\w+$|\s\w+$', a) and ' ' in a.strip()
                                                         for a in args if a):
                    pos = m.end()
                    continue
                if args and args[0].startswith('{') and len(args) == count - len(positions) + 1:
                    pos = m.end()
                    continue
                grouped = [args[i] for i in positions]
                rest = [a for i, a in enumerate(args) if i not in positions]
                qualifier = ''
                typed = m.groupdict().get('mtype')
                if typed:
                    qualifier = typed[:len(typed) - len(name)]
                    first = f'{qualifier}{needs_name}{{{", ".join(grouped)}}}'
                else:
                    first = '{' + ', '.join(grouped) + '}'
                new_inner = ', '.join([first] + rest)
                text = text[:open_at + 1] + new_inner + text[close - 1:]
                changed = True
                pos = open_at + 1 + len(new_inner)
    return text, changed


def defined_once(texts):
    counts = {}
    for text in texts:
        for m in re.finditer(r'^\s*(?:class|struct)\s+(\w+)\b(?!::)[^;]*$', text, re.M):
            counts[m.group(1)] = counts.get(m.group(1), 0) + 1
    return {n for n, c in counts.items() if c == 1}


def walk(roots):
    files = []
    for root in roots:
        for folder, _, names in os.walk(root):
            for n in names:
                if n.endswith(('.h', '.cpp')):
                    files.append(os.path.join(folder, n))
    return sorted(files)


def main(args):
    working = '--working' in args
    roots = [a for a in args if not a.startswith('--')] or ['src']
    files = walk(roots)
    all_text = '\n'.join(open(f, encoding='utf-8').read() for f in files)
    stats = {'converted': 0, 'bases': 0, 'working': 0, 'kept parameters': 0}
    if not working:
        for path in files:
            if not path.endswith('.h'):
                continue
            for _ in range(50):  # one class per pass, until none is left in the file
                out, cpps, changed = convert_header(path, all_text, stats)
                if not changed:
                    break
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(out)
        print(f"{stats['converted']} classes keep their collaborators in one aggregate; "
              f"{stats['bases']} left as bases of others")
        return
    callers = walk(roots + [r for r in ('tests', 'bench') if r not in roots])
    texts = [open(f, encoding='utf-8').read() for f in callers]
    unique = defined_once(texts) & bound_names(texts)
    records = {}
    for path in files:
        if not path.endswith('.h'):
            continue
        for _ in range(50):
            out, changed = convert_working(path, all_text, stats, records, unique)
            if not changed:
                break
            with open(path, 'w', encoding='utf-8') as f:
                f.write(out)
    if os.environ.get('KEEP_RECORDS'):
        import json
        with open(os.environ['KEEP_RECORDS'], 'w', encoding='utf-8') as f:
            json.dump(records, f)
    for path in callers:
        text = open(path, encoding='utf-8').read()
        out, changed = rewrite_calls(text, records)
        if changed:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(out)
    print(f"{stats['working']} constructors take the aggregate they keep; {stats['bases']} left as bases of "
          f"others; {stats['kept parameters']} parameters stay the constructor's own")


if __name__ == '__main__':
    main(sys.argv[1:])
