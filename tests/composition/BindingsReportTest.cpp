// The bindings report: per installer, the rows bound against the rows declared.

#include "composition/AllInstallerManifests.h"
#include "composition/InstallerManifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Composition::ERowKind;
using Composition::InstallerManifest;
using Zelk::InstallerGenerator::ExecutionPriority;

// Checks the report text and the rule that an unbound manifest row needs a written reason. The two
// readers turn the waiting list and the list of undefined classes into lookups, and
// RowsUnboundWithoutReason holds the manifests against both. Each part is tried on small hand-made
// manifests first and then on the game's own. This object serves as the class of a bound row in
// the hand-made ones, where a null pointer means unbound.
const Platform::Di::TypeInfo Bound{"Bound"};

// The waiting list: class -> whether its line names a blocker (`needs kind:name ... -- why`).
std::map<std::string, bool> ReadWaiting(std::istream& in) {
    std::map<std::string, bool> waiting;
    for (std::string line; std::getline(in, line);) {
        // Cut at the first "--" so the prose after it cannot pass for a blocker: "Empty needs --
        // nothing named" leaves only "Empty needs".
        std::istringstream words(line.substr(0, line.find("--")));
        std::string name, needs, blocker;
        // Blank lines give no name and are skipped together with the # lines.
        if (!(words >> name) || name.starts_with('#')) continue;
        // Only the first word after "needs" is tested, and it must hold a colon.
        // template:"Ui.Popup" passes; in "Vague the prose only" the second word is not "needs", so
        // the class is kept with false.
        const bool named =
            words >> needs && needs == "needs" && words >> blocker && blocker.find(':') != std::string::npos;
        // If a class is listed twice, the later line wins.
        waiting[name] = named;
    }
    return waiting;
}

std::set<std::string> ReadNames(std::istream& in) {
    std::set<std::string> names;
    // Names are split at any whitespace; there is no comment syntax here, so every word counts as
    // a class.
    for (std::string name; in >> name;) names.insert(name);
    return names;
}

// Each row that binds nothing and says no why: its class is defined (not in `undefined`) yet has no
// waiting line that names a blocker. As "Installer (file:line): Class".
std::vector<std::string> RowsUnboundWithoutReason(const std::vector<const InstallerManifest*>& manifests,
                                                  const std::map<std::string, bool>& waiting,
                                                  const std::set<std::string>& undefined) {
    std::vector<std::string> found;
    for (const InstallerManifest* manifest : manifests) {
        for (const Composition::ManifestRow& row : manifest->rows) {
            const std::string name(row.className);
            // An undefined class is excused before the waiting list is looked at, so it needs no
            // line there.
            if (row.bound != nullptr || undefined.contains(name)) continue;
            // The iterator is kept because the message below tells a class that is absent from one
            // listed without a blocker.
            const auto wait = waiting.find(name);
            if (wait != waiting.end() && wait->second) continue;
            found.push_back(std::string(manifest->installer) + " (" + std::string(manifest->file) + ":" +
                            std::to_string(row.line) + "): " + name +
                            (wait == waiting.end() ? " is unbound and not on the waiting list"
                                                   : " is on the waiting list with no blocker"));
        }
    }
    return found;
}

TEST(BindingsReportTest, CountsPerInstallerAndGroupAndListsTheBoundClasses) {
    // Each row gives its manifest line, kind, group and order, then the class name, and last the
    // bound class or null. High holds A bound and B unbound, hence 1/2; None holds only C, hence
    // 0/1.
    const InstallerManifest grouped{"SceneInstaller",
                                    "Scene.manifest",
                                    true,
                                    {{3, ERowKind::Bind, ExecutionPriority::High, 1, "", "A", "", &Bound},
                                     {4, ERowKind::Bind, ExecutionPriority::High, 2, "", "B", "", nullptr},
                                     {6, ERowKind::Factory, ExecutionPriority::None, 1, "", "C", "", nullptr}}};
    // Ungrouped and without rows: its report line has neither the bracketed group counts nor a
    // list of bound classes.
    const InstallerManifest list{"ListInstaller", "List.manifest", false, {}};
    EXPECT_EQ(Composition::BindingsReport({&grouped, &list}),
              "Installer rows bound / declared\n"
              "  SceneInstaller (Scene.manifest): 1 / 3 [High 1/2, None 0/1]\n"
              "    bound: A\n"
              "  ListInstaller (List.manifest): 0 / 0\n"
              "  Total: 1 / 3\n");
}

// Each game installer's line: rows bound against its declared rows, per group.
TEST(BindingsReportTest, GameInstallers) {
    const auto& all = Ecs::AllInstallerManifests();
    const std::string report = Composition::BindingsReport(all);
    std::cout << report;
    // Guards the three fixed indexes below.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0]->installer, "GameplayInstaller");
    EXPECT_EQ(all[1]->installer, "AuraInstaller");
    EXPECT_EQ(all[2]->installer, "MapInstaller");
    // Declared totals are written out, so adding or removing a manifest row means changing them
    // here. Each text stops after the first group's name, leaving that group's own counts
    // unchecked.
    const struct {
        const InstallerManifest* manifest;
        const char* declared;
    } lines[] = {{all[0], " / 2165 [Urgent "}, {all[1], " / 8 [None "}, {all[2], " / 845 [High "}};
    for (const auto& line : lines) {
        // The bound count comes from the manifest, so the test keeps passing as more classes get
        // bound.
        const std::string head = std::string(line.manifest->installer) + " (" + std::string(line.manifest->file) +
                                 "): " + std::to_string(line.manifest->BoundCount()) + line.declared;
        EXPECT_NE(report.find(head), std::string::npos) << head;
    }
}

// A row binds, waits with a named blocker, or names a class still to be written; anything else is
// unbound for no written reason.
TEST(BindingsReportTest, AnUnboundRowNeedsAWrittenReason) {
    std::istringstream list("# what each waits for\n"
                            "Waits     needs template:\"Ui.Popup\" issue:W3-05  -- a template\n"
                            "Vague     the prose only, no blocker\n"
                            "Empty     needs  -- nothing named\n");
    const auto waiting = ReadWaiting(list);
    const InstallerManifest scene{"SceneInstaller",
                                  "Scene.manifest",
                                  true,
                                  {{3, ERowKind::Bind, ExecutionPriority::High, 1, "", "Binds", "", &Bound},
                                   {4, ERowKind::Bind, ExecutionPriority::High, 2, "", "Waits", "", nullptr},
                                   {5, ERowKind::Factory, ExecutionPriority::None, 1, "", "Unwritten", "", nullptr},
                                   {6, ERowKind::Bind, ExecutionPriority::None, 2, "", "Forgotten", "", nullptr},
                                   {7, ERowKind::Template, ExecutionPriority::None, 3, "", "Vague", "", nullptr},
                                   {8, ERowKind::Bind, ExecutionPriority::None, 4, "", "Empty", "", nullptr}}};
    // Of the six rows, Binds has a class, Waits names a blocker and Unwritten is in the undefined
    // set. The other three are reported in row order, with the message depending on whether the
    // list mentions them.
    EXPECT_EQ(
        RowsUnboundWithoutReason({&scene}, waiting, {"Unwritten"}),
        (std::vector<std::string>{"SceneInstaller (Scene.manifest:6): Forgotten is unbound and not on the waiting list",
                                  "SceneInstaller (Scene.manifest:7): Vague is on the waiting list with no blocker",
                                  "SceneInstaller (Scene.manifest:8): Empty is on the waiting list with no blocker"}));
}

// Every row of every game installer binds, waits on the list with a blocker (the registry check
// says whether that blocker is still missing), or names a class nobody has written yet.
TEST(BindingsReportTest, EveryGameRowBindsOrWaitsForANamedBlocker) {
    std::ifstream list(VARNHOLT_WAITING_LIST);
    std::ifstream names(VARNHOLT_UNDEFINED_CLASSES);
    // A file that fails to open would read as an empty list, and the failures would then blame the
    // rows.
    ASSERT_TRUE(list) << VARNHOLT_WAITING_LIST;
    ASSERT_TRUE(names) << VARNHOLT_UNDEFINED_CLASSES;
    const auto waiting = ReadWaiting(list);
    const auto undefined = ReadNames(names);
    // Catches a list that opens but yields no entries, before every waiting row is reported as
    // missing from it.
    ASSERT_FALSE(waiting.empty());
    for (const InstallerManifest* manifest : Ecs::AllInstallerManifests()) {
        SCOPED_TRACE(std::string(manifest->installer));
        // ADD_FAILURE does not end the test, so one run names all offending rows of all
        // installers.
        for (const std::string& row : RowsUnboundWithoutReason({manifest}, waiting, undefined)) ADD_FAILURE() << row;
    }
}

} // namespace
