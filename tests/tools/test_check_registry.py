"""The registry check on small planted trees: it passes a tree whose registry and manifests agree,
names the class and manifest line of a defined class with no entry, and the file of an entry that no
row names."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_registry  # noqa: E402
from planted import run_check, write_tree  # noqa: E402

MANIFEST = """\
installer Scene
form list
# Comment rows name nothing: bind Commented
bind Alpha
bind Beta.Pool label="a b"
factory Beta.Factory product=Beta params=Transform
install Ecs.Deep.GammaInstaller
bind Missing
"""

SOURCES = {
    "src/a/Alpha.h": "#pragma once\nnamespace A {\nclass Alpha final : public IAlpha<int> {\n};\n}\n",
    "src/b/Beta.h": (
        "#pragma once\nnamespace B {\nclass Beta {\npublic:\n    using Pool = Platform::Pool<Beta>;\n"
        '    struct Factory : Platform::Factory<Beta> {\n        const char* text = "{";\n    };\n};\n}\n'
    ),
    "src/c/GammaInstaller.h": "#pragma once\nnamespace Ecs::Deep {\nstruct GammaInstaller {};\n}\n",
    # Named but never defined: a forward declaration, a comment and a text are no definition.
    "src/d/Mentions.h": '#pragma once\nclass Missing;\n// class Missing {};\nconst char* t = "class Missing {";\n',
    "src/a/ARegistry.cpp": (
        'namespace Registries {\nvoid RegisterA(Composition::Registry& registry) {\n'
        '    registry.Add<A::Alpha>("Alpha");\n    Tarvesk::Windows::AddPanel<B::Beta>(registry, "Beta");\n'
        '    registry.Add<B::Beta::Pool>("Beta.Pool");\n    registry.Add<B::Beta::Factory>(\n        "Beta.Factory");\n'
        '    registry.Add<Ecs::Deep::GammaInstaller>("Ecs.Deep.GammaInstaller");\n}\n}\n'
    ),
}


def check(files, drop=(), waiting=None):
    with tempfile.TemporaryDirectory() as root:
        tree = dict(SOURCES, **{"src/composition/manifests/Scene.manifest": MANIFEST})
        tree.update(files)
        if waiting is not None:
            tree["src/composition/manifests/waiting.txt"] = waiting
        write_tree(root, {path: text for path, text in tree.items() if path not in drop})
        return run_check(check_registry.main, root)


REGISTRY = "src/a/ARegistry.cpp"
ROWS = "src/composition/manifests/Scene.manifest"


def without_entry(name):
    """The registry with the entry of name gone (its statement, on one line or two)."""
    text = SOURCES[REGISTRY]
    quoted = f'"{name}");'
    at = text.index(quoted)
    start = text.rindex("\n    ", 0, text.rindex("<", 0, at)) + 1
    return text[:start] + text[at + len(quoted) + 1 :]


class RegistryCheck(unittest.TestCase):
    def test_agreeing_tree_passes(self):
        self.assertEqual(check({}), (0, []))

    def test_defined_class_without_entry_names_class_and_row(self):
        cases = [
            ("Alpha", [4]),
            ("Beta.Pool", [5]),  # an alias inside a class
            ("Beta.Factory", [6]),  # a struct inside a class, behind a brace in a text
            ("Ecs.Deep.GammaInstaller", [7]),  # a full name through its namespaces
            ("Beta", [6]),  # named only as a factory's product
        ]
        for name, lines in cases:
            with self.subTest(name=name):
                registry = without_entry(name)
                status, out = check({REGISTRY: registry})
                self.assertEqual(status, 1)
                self.assertEqual(
                    out, [f"{ROWS}:{line}: class {name} is defined in src/ but has no registry entry" for line in lines]
                )

    def test_entry_no_row_names(self):
        registry = SOURCES[REGISTRY] + 'void More(Composition::Registry& registry) { registry.Add<A::Alpha>("Unnamed"); }\n'
        self.assertEqual(
            check({REGISTRY: registry}), (1, [f"{REGISTRY}: registry entry Unnamed is named by no manifest row"])
        )

    def test_a_class_of_another_scope_is_not_the_named_one(self):
        # Beta.Pool gone from Beta, and a Pool of another class exists: the row names no class.
        registry = without_entry("Beta.Pool")
        beta = SOURCES["src/b/Beta.h"].replace("using Pool =", "using Other =")
        holder = "namespace E {\nstruct Holder {\n    using Pool = int;\n};\n}\n"
        self.assertEqual(check({REGISTRY: registry, "src/b/Beta.h": beta, "src/e/Holder.h": holder}), (0, []))

    def test_waiting_list(self):
        registry = without_entry("Alpha")
        waiting = "# what each class waits for\nAlpha   needs class:IAlphaSource  -- nothing defines it yet\n"
        self.assertEqual(check({REGISTRY: registry}, waiting=waiting), (0, []))
        wait = "src/composition/manifests/waiting.txt"
        self.assertEqual(
            check({}, waiting=waiting), (1, [f"{wait}:2: Alpha has a registry entry now: remove its line"])
        )
        self.assertEqual(
            check({REGISTRY: registry}, waiting=waiting + "Gone  renamed long ago\n"),
            (1, [f"{wait}:3: Gone is named by no manifest row"]),
        )

    def test_waiting_line_passes_while_a_blocker_is_missing(self):
        # Alpha waits; each line names one blocker that exists and one that does not.
        registry = without_entry("Alpha")
        cases = [
            'class:Beta class:IAlphaSource',
            'bound:IAlpha bound:ISink',  # Alpha derives from IAlpha but has no entry; nothing derives from ISink
            'entry:Beta.Pool entry:Delta',
            'asset:"Shipped" asset:"Unshipped"',
            'asset:"Tabled" template:"Ui/Missing"',
            'template:"Ui/Shipped" template:"Ui/Registered" issue:W3-05',
        ]
        for needs in cases:
            with self.subTest(needs=needs):
                waiting = f"Alpha  needs {needs}  -- why\n"
                self.assertEqual(check(dict(self.EXTRAS, **{REGISTRY: registry}), waiting=waiting), (0, []))

    EXTRAS = {
        "content/scenes/settings_assets.json": '[{"Id": "Shipped", "Installer": "X", "Fields": []}]\n',
        "src/f/Content.cpp": (
            'NamedAssets Of() { return {{"Tabled", Scenes::Named(project.Table)}}; }\n'
            'inline constexpr std::string_view PanelAddress = "Ui/Shipped";\n'
            'void Register(AssetSystem& assets) { assets.RegisterTemplate("Ui/Registered", Build); }\n'
        ),
        "src/f/Sink.h": "struct ISink {};\nstruct Loose : ISink {};\n",  # derives, but has no entry
    }

    def test_stale_or_reasonless_line_is_named(self):
        registry = without_entry("Alpha")
        wait = "src/composition/manifests/waiting.txt"
        stale = (
            f"{wait}:1: Alpha waits for nothing that is missing, yet has no registry entry: "
            "bind it, or name what it still waits for"
        )
        cases = [
            ("class:Beta  -- Beta exists", [stale]),
            ('bound:IBeta entry:Beta.Pool asset:"Shipped" asset:"Tabled"', [stale]),
            ("bound:IClock  -- bound by hand", [stale]),
            ('template:"Ui/Shipped" template:"Ui/Registered"  -- both registered', [stale]),
            ("class:Ecs.Deep.GammaInstaller class:Beta.Factory  -- dotted names", [stale]),
            ("", [f"{wait}:1: Alpha names no blocker (needs kind:name ... -- why)"]),
            ("-- prose only", [f"{wait}:1: Alpha names no blocker (needs kind:name ... -- why)"]),
            ("a collaborator nothing binds yet", [f"{wait}:1: Alpha names no blocker (needs kind:name ... -- why)"]),
            ("needs -- nothing named", [f"{wait}:1: Alpha names no blocker (needs kind:name ... -- why)"]),
            ("needs class:Beta maybe", [f"{wait}:1: Alpha: maybe is no blocker (needs kind:name ... -- why)"]),
            ("needs widget:Beta", [f"{wait}:1: Alpha: widget:Beta is no blocker (needs kind:name ... -- why)"]),
        ]
        sources = dict(self.EXTRAS, **{REGISTRY: registry})
        sources["src/f/Sink.h"] += "struct IBeta {};\n"
        sources["src/f/Engine.cpp"] = "void Install(Container& c) {\n    c.Bind<Time::Clock>().As<Time::IClock>();\n}\n"
        sources["src/b/Beta.h"] = SOURCES["src/b/Beta.h"].replace("class Beta {", "class Beta : public IBeta {")
        for rest, expected in cases:
            with self.subTest(rest=rest):
                if rest and not rest.startswith(("needs", "-- ", "a ")):
                    rest = "needs " + rest
                self.assertEqual(check(sources, waiting=f"Alpha  {rest}\n"), (1, expected))

    def test_a_class_made_only_by_its_factory_waits_while_the_factory_makes_it(self):
        # Beta's own row is its factory's product only; its entry is gone, as such a row never binds.
        registry = without_entry("Beta")
        wait = "src/composition/manifests/waiting.txt"
        self.assertEqual(check({REGISTRY: registry}, waiting="Beta  needs made:Beta.Factory  -- why\n"), (0, []))
        # Neither Beta nor its factory has an entry: the line holds while the factory waits itself.
        neither = without_entry("Beta.Factory").replace('Tarvesk::Windows::AddPanel<B::Beta>(registry, "Beta");', "")
        waiting = "Beta  needs made:Beta.Factory  -- why\nBeta.Factory  needs class:IBetaSource  -- why\n"
        self.assertEqual(check({REGISTRY: neither}, waiting=waiting), (0, []))
        cases = [
            ("made:Alpha.Factory", registry,
             [f"{wait}:1: Beta made:Alpha.Factory holds no longer: no manifest row factory Alpha.Factory "
              "product=Beta: bind it, or name what it still waits for"]),
            ("made:Beta.Factory", neither,
             [f"{wait}:1: Beta made:Beta.Factory holds no longer: its factory Beta.Factory has no registry "
              "entry and does not wait",
              f"{ROWS}:6: class Beta.Factory is defined in src/ but has no registry entry"]),
            ("made:Beta.Factory class:Alpha", registry,
             [f"{wait}:1: Beta waits for nothing that is missing besides its factory: drop the blockers that exist"]),
        ]
        for needs, tree, expected in cases:
            with self.subTest(needs=needs):
                self.assertEqual(check({REGISTRY: tree}, waiting=f"Beta  needs {needs}  -- why\n"), (1, expected))

    def test_writes_the_named_classes_no_source_defines(self):
        # Missing is only declared, mentioned and quoted; Beta.Pool is gone from Beta with its entry.
        beta = SOURCES["src/b/Beta.h"].replace("using Pool =", "using Other =")
        with tempfile.TemporaryDirectory() as out:
            listed = os.path.join(out, "undefined.txt")
            with tempfile.TemporaryDirectory() as root:
                tree = dict(SOURCES, **{"src/composition/manifests/Scene.manifest": MANIFEST, "src/b/Beta.h": beta})
                for path, text in tree.items():
                    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(text)
                self.assertEqual(check_registry.main(["--root", root, "--write-undefined", listed]), 0)
            with open(listed, encoding="utf-8") as f:
                self.assertEqual(f.read(), "Beta.Pool\nMissing\n")


if __name__ == "__main__":
    unittest.main()
