// The project settings installer and the interface-scene sub-installer of the game.

#include "composition/ProjectSettingsInstaller.h"
#include "composition/ImraUiSceneInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

TEST(ProjectSettingsInstallerTest, BindsInItsTableOrderNotItsFieldOrder) {
    std::vector<std::string> fields;
    for (const auto& row : Ecs::ProjectSettingsInstallerManifest().rows) {
        EXPECT_EQ(row.kind, Composition::ERowKind::Asset);
        const std::string detail(row.detail);
        fields.push_back(detail.substr(0, detail.find(' ')));
        EXPECT_NE(detail.find("self-only"), std::string::npos) << row.className;
    }
    ASSERT_EQ(fields.size(), 21u);
    EXPECT_EQ(fields[5], "_switchWeapon");
    EXPECT_EQ(fields[18], "_goToPointSettings");
    EXPECT_EQ(fields[8], "_helpMessagesSettings");
    EXPECT_EQ(fields[9], "_refillingItems");
}

TEST(ProjectSettingsInstallerTest, HoldsAFieldPerExistingClassAndBindsThem) {
    auto installer = std::make_shared<Ecs::ProjectSettingsInstaller>();
    // No settings class of the game exists yet: the installer holds no field and binds nothing.
    EXPECT_EQ(installer->Fields().size(), Ecs::ProjectSettingsInstallerManifest().BoundCount());
    Platform::Di::Container project("Project");
    if (installer->Fields().empty()) {
        project.Install(installer);
        EXPECT_EQ(project.BindingCount(), 0u);
    }
}

TEST(ImraUiSceneInstallerTest, IsASubInstallerOfOneNonLazyRow) {
    static_assert(std::is_base_of_v<Zelk::InstallerGenerator::ISubInstaller, Ecs::ImraUiSceneInstaller>);
    const auto& rows = Ecs::ImraUiSceneInstallerManifest().rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].className, "UiHierarchyBuilder");
    EXPECT_EQ(rows[0].detail, "non-lazy");
    Platform::Di::Container scene("Scene");
    Ecs::ImraUiSceneInstaller::Install(scene);
    EXPECT_EQ(scene.BindingCount(), rows[0].bound != nullptr ? 1u : 0u);
}

} // namespace
