#!/usr/bin/env python3
"""Gives the systems of the two common shapes the base that names their interfaces once.

A reactive system (`: public Platform::Ecs::ReactiveSystem<X>` with `using Injection =
Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;`, or a file's alias
of that list) derives from `Ecs::AReactiveSystem<X>` and loses the line; an execute system
(`Interfaces<ISystem, IExecuteSystem>` over `public Platform::Ecs::IExecuteSystem`) derives from
`Ecs::AExecuteSystem`. The reactive hook over the collected entities is `React`, so a system's own
hook no longer hides the framework's `Execute()` and the `using ...::Execute;` lines go. Kept in
tools/ while the tree still has systems of the old shape; run from the project's root.
"""
import os
import re
import sys

REACTIVE = r'(?:Platform::)?(?:Di::)?Interfaces<\s*(?:Platform::)?(?:Ecs::)?ISystem,\s*(?:Platform::)?(?:Ecs::)?IReactiveSystem\s*>'
EXECUTE = r'(?:Platform::)?(?:Di::)?Interfaces<\s*(?:Platform::)?(?:Ecs::)?ISystem,\s*(?:Platform::)?(?:Ecs::)?IExecuteSystem\s*>'
INCLUDE = '#include "ecs/Systems.h"\n'


ALIASES = {}


def aliases(text, pattern):
    """The aliases of the list the tree defines (a system may use one from another header)."""
    return ALIASES.get(pattern, [])


def collect_aliases(texts):
    for pattern in (REACTIVE, EXECUTE):
        ALIASES[pattern] = sorted({m.group(1) for t in texts for m in
                                   re.finditer(r'using\s+(\w+)\s*=\s*' + pattern + r'\s*;', t)})


CONVERTED = set()


def initializers(text):
    """A converted class's constructors name its new base in their initializer lists."""
    for name in CONVERTED:
        text = re.sub(r'(\b' + name + r'(?:::' + name + r')?\s*\((?:[^()]|\([^()]*\))*\)\s*:\s*)'
                      r'(?:Platform::Ecs::)?ReactiveSystem(?:<\w+>)?\s*\(', r'\1AReactiveSystem(', text)
    return text


def convert(text):
    changed = text
    # The reactive hook.
    changed = re.sub(r'\bvoid\s+Execute\s*\(\s*std::vector<', 'void React(std::vector<', changed)
    changed = re.sub(r'\bvoid\s+((?:\w+(?:<[^<>]*>)?::)+)Execute\s*\(\s*std::vector<', r'void \1React(std::vector<',
                     changed)
    changed = re.sub(r'^[ \t]*using\s+[\w:<>, ]*::Execute;[ \t]*\\?\n', '', changed, flags=re.M)
    for shape, pattern, old_base, new_base in (
            ('reactive', REACTIVE, r'public\s+(?:Platform::)?(?:Ecs::)?ReactiveSystem<(\w+)>', r'public Ecs::AReactiveSystem<\1>'),
            ('execute', EXECUTE, r'public\s+(?:virtual\s+)?(?:Platform::)?(?:Ecs::)?IExecuteSystem\b', 'public Ecs::AExecuteSystem')):
        names = [pattern] + [re.escape(a) + r'\b' for a in aliases(changed, pattern)]
        pos = 0
        while True:
            cls = re.compile(r'^[ \t]*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^{;]*)\{', re.M).search(changed, pos)
            if not cls:
                break
            pos = cls.end()
            bases = cls.group(2)
            if not re.search(old_base, bases):
                continue
            # The class's own Injection line, before the next class.
            body_start = cls.end()
            nxt = re.search(r'^[ \t]*(?:class|struct)\s+\w+[^;]*\{|^};', changed[body_start:], re.M)
            body_end = body_start + (nxt.start() if nxt else len(changed) - body_start)
            body = changed[body_start:body_end]
            line = None
            for n in names:
                line = re.search(r'^[ \t]*using\s+Injection\s*=\s*' + n + r'\s*;[ \t]*\\?\n', body, re.M)
                if line:
                    break
            if not line:
                continue
            new_bases = re.sub(old_base, new_base, bases, count=1)
            CONVERTED.add(cls.group(1))
            body = body[:line.start()] + body[line.end():]
            head = changed[cls.start():cls.start() + len(cls.group(0))].replace(bases, new_bases, 1)
            changed = changed[:cls.start()] + head + body + changed[body_end:]

    if 'Ecs::AReactiveSystem' in changed or 'Ecs::AExecuteSystem' in changed:
        if INCLUDE not in changed and not changed.startswith('// The bases'):
            first = changed.find('#include "')
            if first >= 0:
                changed = changed[:first] + INCLUDE + changed[first:]
    return changed


def main(roots):
    paths = []
    for root in roots:
        for folder, _, files in os.walk(root):
            for name in files:
                path = os.path.join(folder, name)
                if name.endswith(('.h', '.cpp')) and not path.endswith(os.path.join('src', 'ecs', 'Systems.h')):
                    paths.append(path)
    texts = {p: open(p, encoding='utf-8').read() for p in paths}
    collect_aliases(texts.values())
    changed = {p: (t if p.startswith(os.path.join('src', 'platform', 'ecs')) else convert(t)) for p, t in texts.items()}
    changed = {p: initializers(t) for p, t in changed.items()}
    # An alias no file uses any more goes.
    for pattern in (REACTIVE, EXECUTE):
        for a in aliases('', pattern):
            uses = sum(len(re.findall(r'\b' + a + r'\b', t)) for t in changed.values())
            if uses == 1:
                changed = {p: re.sub(r'^[ \t]*using\s+' + a + r'\s*=\s*' + pattern + r'\s*;[ \t]*\n', '', t,
                                     flags=re.M) for p, t in changed.items()}
    count = 0
    for p, t in changed.items():
        if t != texts[p]:
            open(p, 'w', encoding='utf-8').write(t)
            count += 1
    print(f'{len(CONVERTED)} systems on the base of their shape, {count} files rewritten')


if __name__ == '__main__':
    main(sys.argv[1:] or ['src', 'tests', 'bench'])
