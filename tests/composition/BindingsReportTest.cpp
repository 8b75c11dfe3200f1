// The bindings report: per installer, the rows bound against the rows declared.

#include "composition/AllInstallerManifests.h"
#include "composition/InstallerManifest.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

using Composition::ERowKind;
using Composition::InstallerManifest;
using Zelk::InstallerGenerator::ExecutionPriority;

const Platform::Di::TypeInfo Bound{"Bound"};

TEST(BindingsReportTest, CountsPerInstallerAndGroupAndListsTheBoundClasses) {
    const InstallerManifest grouped{"SceneInstaller",
                                    "Scene.manifest",
                                    true,
                                    {{3, ERowKind::Bind, ExecutionPriority::High, 1, "", "A", "", &Bound},
                                     {4, ERowKind::Bind, ExecutionPriority::High, 2, "", "B", "", nullptr},
                                     {6, ERowKind::Factory, ExecutionPriority::None, 1, "", "C", "", nullptr}}};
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
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0]->installer, "GameplayInstaller");
    EXPECT_EQ(all[1]->installer, "AuraInstaller");
    EXPECT_EQ(all[2]->installer, "MapInstaller");
    const struct {
        const InstallerManifest* manifest;
        const char* declared;
    } lines[] = {{all[0], " / 2164 [Urgent "}, {all[1], " / 8 [None "}, {all[2], " / 845 [High "}};
    for (const auto& line : lines) {
        const std::string head = std::string(line.manifest->installer) + " (" + std::string(line.manifest->file) +
                                 "): " + std::to_string(line.manifest->BoundCount()) + line.declared;
        EXPECT_NE(report.find(head), std::string::npos) << head;
    }
}

} // namespace
