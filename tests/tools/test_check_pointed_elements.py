"""The pointed-element check on small planted trees: a step pointing at a part nothing builds, or at a
child built only away from its panel, is named with its number, id, path and place; what the
interface sources and shipped content build passes, however the step reaches the path."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_pointed_elements  # noqa: E402
from planted import run_check, write_tree  # noqa: E402

STEPS = """\
{"Scenes": [{"Name": "Location.Base", "Steps": [
  {"Id": "Arrival", "IsActive": true, "Steps": [
    {"Index": 1010, "Id": "BaseTakeAll", "IsActive": true},
    {"Index": 1020, "Id": "BaseCraft", "IsActive": true}]}]}]}
"""

# The interface: the crate window's panel with its button, and the station panel's children built
# in another area.
CRATE_TEMPLATE = """\
void BuildCratePanel(SceneObject& object) {
    Button(view, object, "TakeAllButton");
    for (int i = 0; i < 4; ++i) Child(object, "Cell" + std::to_string(i));
}
const char* Window = "Crate.CratePanel";
"""
STATION_TEMPLATE = """\
enum class EStationPart : std::int32_t { CraftButton = 0, QueueFirst = 1 };
std::string PanelName() const { return "StationPanel"; }
"""
OTHER_AREA = """\
// "BuildButton" in a comment builds nothing.
const char* Unrelated = "Station";
"""
TABLE = """\
struct DuderoUiElements {
    static constexpr const char* CrateTakeAll = "Root.Crate.CratePanel.TakeAllButton";
    static constexpr const char* Unused = "Root.Nowhere.Panel.Button";
};
"""
STEP_HEADER = """\
inline const std::string Shared = "Root.Crate.CratePanel.{shared}";

class BaseTakeAllTutorialStep final : public ATutorialStep {{
public:
    static inline const std::string StepId = "BaseTakeAll";
    std::vector<std::string> PointsAt() const override {{ return {{DuderoUiElements::CrateTakeAll}}; }}
}};

class BaseCraftTutorialStep final : public ATutorialStep {{
public:
    static inline const std::string StepId = "BaseCraft";
    static inline const std::string Button = "{button}";
    std::vector<std::string> PointsAt() const override {{ return {{Button}}; }}
}};
"""
STEP_SOURCE = """\
EPathProcessResult BaseTakeAllTutorialStep::Execute() {
    return Find(_dudero, Shared) != nullptr ? Success : InProgress;
}
"""


def tree(button="Root.Crate.CratePanel.TakeAllButton", shared="Cell03", table=TABLE, plan="{}", script=""):
    return {
        "content/tutorial/tutorial_steps.json": STEPS,
        "content/locations/Base/Base.plan.json": plan,
        "content/scripts/base.script": script,
        "src/ui/inventory/crate/CratePanelTemplate.cpp": CRATE_TEMPLATE,
        "src/ui/stations/StationPanelTemplates.cpp": STATION_TEMPLATE,
        "src/world/map/Unrelated.cpp": OTHER_AREA,
        "src/app/script/ScriptPlayer.cpp": 'const char* Seen = "Root.Crate.CratePanel.Ghost";\n',
        "src/progression/tutorial/DuderoUiElements.h": table,
        "src/progression/tutorial/chapters/base/BaseSteps.h": STEP_HEADER.format(button=button, shared=shared),
        "src/progression/tutorial/chapters/base/BaseSteps.cpp": STEP_SOURCE,
    }


class PointedElements(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            return run_check(check_pointed_elements.main, root)

    def test_what_the_interface_builds_passes_however_the_step_reaches_it(self):
        cases = [
            ("a table's constant, its own constant, a numbered child by its stem", {}),
            ("an enum member names a child", {"button": "Root.Station.StationPanel.CraftButton"}),
            ("a shipped plan names a child", {"button": "Root.Scene.Station.Campfire",
                                              "plan": '{"Objects": [{"Name": "Scene.Station.Campfire"}]}'}),
            ("a window and its panel from different areas", {"button": "Root.Station.CratePanel.TakeAllButton"}),
            ("a slot by its index under its panel", {"button": "Root.Crate.CratePanel.2"}),
        ]
        for name, edits in cases:
            with self.subTest(name):
                status, lines = self.check(tree(**edits))
                self.assertEqual((status, lines), (0, []))

    def test_a_step_pointing_at_what_nothing_builds_is_named_with_its_number_and_the_part(self):
        cases = [
            ("each part no source gives", {"button": "Root.Crate.Build.BuildButton"},
             'src/progression/tutorial/chapters/base/BaseSteps.h:12: unknown-part: step 1020 "BaseCraft" points at '
             '"Root.Crate.Build.BuildButton": no view template or shipped scene builds "Build"',
             'src/progression/tutorial/chapters/base/BaseSteps.h:12: unknown-part: step 1020 "BaseCraft" points at '
             '"Root.Crate.Build.BuildButton": no view template or shipped scene builds "BuildButton"'),
            ("an index under a part nothing builds", {"button": "Root.Crate.Build.0"},
             'src/progression/tutorial/chapters/base/BaseSteps.h:12: unknown-part: step 1020 "BaseCraft" points at '
             '"Root.Crate.Build.0": no view template or shipped scene builds "Build"'),
            ("a child built away from its panel", {"button": "Root.Crate.CratePanel.QueueFirst"},
             'src/progression/tutorial/chapters/base/BaseSteps.h:12: unbuilt-child: step 1020 "BaseCraft" points at '
             '"Root.Crate.CratePanel.QueueFirst": no view template or shipped scene builds "QueueFirst" under '
             '"CratePanel"'),
            ("a table's constant, where it is written", {"table": TABLE.replace("TakeAllButton", "TakeAll")},
             'src/progression/tutorial/DuderoUiElements.h:2: unknown-part: step 1010 "BaseTakeAll" points at '
             '"Root.Crate.CratePanel.TakeAll": no view template or shipped scene builds "TakeAll"'),
            ("a namespace's constant the source beside it uses", {"shared": "Shelf"},
             'src/progression/tutorial/chapters/base/BaseSteps.h:1: unknown-part: step 1010 "BaseTakeAll" points at '
             '"Root.Crate.CratePanel.Shelf": no view template or shipped scene builds "Shelf"'),
        ]
        for name, edits, *faults in cases:
            with self.subTest(name):
                status, lines = self.check(tree(**edits))
                self.assertEqual((status, lines), (1, faults))

    def test_names_only_the_tutorial_the_scripts_or_a_comment_give_build_nothing(self):
        # The scripted player and the scripts name elements too; they build none of them.
        status, lines = self.check(tree(button="Root.Crate.CratePanel.Ghost",
                                        script="tap Root.Crate.CratePanel.Ghost\n"))
        self.assertEqual(status, 1)
        self.assertEqual(len(lines), 1)
        self.assertIn('builds "Ghost"', lines[0])
        status, lines = self.check(tree(button="Root.Crate.CratePanel.BuildButton"))
        self.assertEqual(status, 1)
        self.assertIn('builds "BuildButton"', lines[0])

    def test_a_step_the_list_switches_off_is_not_checked(self):
        for record, block, expected in [(False, True, 0), (True, False, 0), (True, True, 1)]:
            with self.subTest(record=record, block=block):
                files = tree(button="Root.Crate.CratePanel.Nothing")
                steps = STEPS.replace('"Id": "Arrival", "IsActive": true', '"Id": "Arrival", "IsActive": %s'
                                      % ("true" if block else "false"))
                steps = steps.replace('"Id": "BaseCraft", "IsActive": true', '"Id": "BaseCraft", "IsActive": %s'
                                      % ("true" if record else "false"))
                files["content/tutorial/tutorial_steps.json"] = steps
                status, lines = self.check(files)
                self.assertEqual(status, expected, lines)

    def test_a_step_missing_from_the_step_list_is_named_so(self):
        files = tree(button="Root.Crate.CratePanel.Nothing")
        files["content/tutorial/tutorial_steps.json"] = '{"Scenes": []}'
        status, lines = self.check(files)
        self.assertEqual(status, 1)
        self.assertIn('step "BaseCraft" (in no chapter) points at', lines[0])


if __name__ == "__main__":
    unittest.main()
