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
              "  ListInstaller (List.manifest): 0 / 0\n");
}

TEST(BindingsReportTest, GameInstallers) {
    const auto& all = Ecs::AllInstallerManifests();
    const std::string report = Composition::BindingsReport(all);
    std::cout << report;
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0]->installer, "GameplayInstaller");
    EXPECT_NE(
        report.find("GameplayInstaller (Gameplay.manifest): " + std::to_string(all[0]->BoundCount()) + " / 222 ["),
        std::string::npos);
}

} // namespace
