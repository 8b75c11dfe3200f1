// The Radar context: its twenty components in their final order, the classes it shares, the text
// forms of the radar's own components, the unique settings and how icons are made and removed.

#include "ecs/Radar/RadarContext.h"
#include "ecs/ContextSchemaReport.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Radar/RadarExtensions.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/hud/radar/keys/RadarIconId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace {

// The vector is compared element by element, so both the names and their places count. Adding,
// removing or moving a component means changing this list, the two counts of 20 and the Radar row
// of the schema report together.
TEST(RadarContext, HoldsItsTwentyComponentsInTheirFinalOrder) {
    const std::vector<std::string> order = {"Destroyed",      "Owner",
                                            "CameraSettings", "Distance",
                                            "GameIcon",       "Level",
                                            "Pivot",          "PositionNormalized",
                                            "QuestArrow",     "RadarIconBehaviour",
                                            "RadarLayer",     "RadarSettings",
                                            "Rotatable",      "Scale",
                                            "Transparency",   "ActionTarget",
                                            "Icon",           "Active",
                                            "Position",       "Rotation"};
    EXPECT_EQ(RadarComponentsLookup::componentNames(), order);
    EXPECT_EQ(RadarComponentsLookup::TotalComponents, 20);
    RadarContext radar;
    EXPECT_EQ(radar.contextInfo().name, "Radar");
    // Without this flag a report that has no Radar row would pass, because the checks inside the
    // loop would simply not run.
    bool reported = false;
    for (const auto& row : kContextSchemaReport) {
        // Wrapping the literal in a string_view makes this a comparison of characters whatever
        // string type the row holds; two plain char pointers would be compared by address.
        if (row.name != std::string_view("Radar")) continue;
        reported = true;
        EXPECT_TRUE(row.final);
        EXPECT_EQ(row.declared, 20);
    }
    EXPECT_TRUE(reported);
}

// The static_asserts fail the build rather than the test run. They cover the seven shared
// components, which with the thirteen of the radar's own make up the twenty.
TEST(RadarContext, AnIconIsReadThroughTheInterfacesOfTheClassesItShares) {
    static_assert(std::is_base_of_v<Ecs::Structures::IActionTargetEntity, RadarEntity>);
    static_assert(std::is_base_of_v<Ecs::Views::IActiveEntity, RadarEntity>);
    static_assert(std::is_base_of_v<Ecs::Games::IDestroyedEntity, RadarEntity>);
    static_assert(std::is_base_of_v<Ecs::Structures::IIconEntity, RadarEntity>);
    static_assert(std::is_base_of_v<Ecs::Handlers::IOwnerEntity, RadarEntity>);
    static_assert(std::is_base_of_v<Ecs::Views::IPositionEntity, RadarEntity>);
    static_assert(std::is_base_of_v<Ecs::Views::IRotationEntity, RadarEntity>);
    RadarContext radar;
    RadarEntity& icon = *radar.CreateEntity();
    // Binding the reference needs a base that is accessible and unambiguous, which is_base_of
    // alone does not prove. The position is then written through the interface and read back
    // through the entity, so both must reach the same component.
    Ecs::Views::IPositionEntity& placed = icon;
    placed.AddPosition(Platform::Vector3(1, 2, 3));
    EXPECT_EQ(icon.position().Vector, Platform::Vector3(1, 2, 3));
}

TEST(RadarContext, TheRadarsOwnComponentsPrintTheirNamesButLevelAndQuestArrow) {
    RadarContext radar;
    RadarEntity& icon = *radar.CreateEntity();
    icon.AddDistance(3.0f, 0.3f);
    icon.isGameIcon(true);
    icon.AddLevel(2);
    icon.AddPivot(Platform::Vector2(0.5f, 0.37f));
    icon.AddPositionNormalized(Platform::Vector2(0.1f, 0.2f));
    icon.isQuestArrow(true);
    icon.AddRadarIconBehaviour(Ui::Hud::Radar::RadarIconBehaviourRef{});
    icon.AddRadarLayer("Foreground");
    icon.isRotatable(true);
    icon.AddScale(Platform::Vector2(1, 1));
    icon.AddTransparency(1.0f);
    // The two settings components sit on an entity of their own, added through the entity and not
    // through the context's Set methods.
    RadarEntity& settings = *radar.CreateEntity();
    settings.AddCameraSettings(InstanceId(1), InstanceId(2), 45.0f);
    settings.AddRadarSettings(10.0f, 120.0f, nullptr);
    const struct {
        int index;
        const char* text;
    } rows[] = {
        {RadarComponentsLookup::Distance, "Distance"},
        {RadarComponentsLookup::GameIcon, "GameIcon"},
        {RadarComponentsLookup::Level, "2"},
        {RadarComponentsLookup::Pivot, "Pivot"},
        {RadarComponentsLookup::PositionNormalized, "PositionNormalized"},
        {RadarComponentsLookup::QuestArrow, "QuestIsOut"},
        {RadarComponentsLookup::RadarIconBehaviour, "RadarIconBehaviour"},
        {RadarComponentsLookup::RadarLayer, "RadarLayer"},
        {RadarComponentsLookup::Rotatable, "Rotatable"},
        {RadarComponentsLookup::Scale, "Scale"},
        {RadarComponentsLookup::Transparency, "Transparency"},
    };
    // GetComponent is dereferenced without a check, so a new row also needs its component added to
    // the icon above. The streamed index tells which row failed.
    for (const auto& row : rows) {
        EXPECT_EQ(icon.GetComponent(row.index)->ToString(""), row.text) << row.index;
    }
    EXPECT_EQ(settings.GetComponent(RadarComponentsLookup::CameraSettings)->ToString(""), "CameraSettings");
    EXPECT_EQ(settings.GetComponent(RadarComponentsLookup::RadarSettings)->ToString(""), "RadarSettings");
    // Initialising an int32 straight from level() needs an implicit conversion, so a change of its
    // return type can stop this line from compiling.
    const std::int32_t floor = icon.level();
    EXPECT_EQ(floor, 2);
}

// Set refuses when the component is already present, while Replace covers both cases: the first
// call finds nothing and creates, the later one overwrites.
TEST(RadarContext, ASecondSetOfTheUniqueSettingsFailsAndReplaceCreatesOrReplaces) {
    RadarContext radar;
    EXPECT_FALSE(radar.hasRadarSettings());
    radar.ReplaceRadarSettings(10.0f, 120.0f, nullptr);
    ASSERT_TRUE(radar.hasRadarSettings());
    EXPECT_THROW(radar.SetRadarSettings(20.0f, 60.0f, nullptr), Platform::Exception);
    // The refused Set asked for a radius of 20, so reading 10 shows that it left the stored values
    // alone.
    EXPECT_EQ(radar.radarSettings().Radius, 10.0f);
    radar.ReplaceRadarSettings(20.0f, 60.0f, nullptr);
    EXPECT_EQ(radar.radarSettings().UiRadius, 60.0f);

    radar.SetCameraSettings(InstanceId(1), InstanceId(2), 45.0f);
    EXPECT_THROW(radar.SetCameraSettings(InstanceId(3), InstanceId(2), 180.0f), Platform::Exception);
    radar.ReplaceCameraSettings(InstanceId(3), InstanceId(2), 180.0f);
    EXPECT_EQ(radar.cameraSettings().Target, InstanceId(3));
    EXPECT_EQ(radar.cameraSettings().AngleOffset, 180.0f);
    radar.RemoveCameraSettings();
    EXPECT_FALSE(radar.hasCameraSettings());
}

TEST(RadarContext, CreateAddsTheIconsComponentsInItsOrderAndRemoveFlagsOnlyTheOwnersIcons) {
    RadarContext radar;
    // The indices are set up once, before the first icon exists. This is the one test here that
    // looks icons up by owner.
    radar.InitializeEntityIndices();
    RadarEntity& icon =
        Ecs::Radar::RadarExtensions::Create(radar, Platform::Vector3(1, 0, 2), InstanceId(7), {}, false);
    EXPECT_EQ(icon.position().Vector, Platform::Vector3(1, 0, 2));
    EXPECT_EQ(icon.rotation().Angle, 0.0f);
    EXPECT_EQ(icon.owner().Id, InstanceId(7));
    EXPECT_EQ(icon.transparency().Value, 1.0f);
    EXPECT_TRUE(icon.hasIcon());
    // The last argument of Create was false, which is why the flag is off and why Active is
    // missing from the expected indices below.
    EXPECT_FALSE(icon.isActive());
    const std::vector<int> order = {RadarComponentsLookup::Position, RadarComponentsLookup::Rotation,
                                    RadarComponentsLookup::Owner, RadarComponentsLookup::Transparency,
                                    RadarComponentsLookup::Icon};
    // Both lists are sorted before they are compared, so the check is about which components the
    // icon has, with none missing and none extra, whatever order GetComponentIndices returns them
    // in.
    std::vector<int> indices = icon.GetComponentIndices();
    std::sort(indices.begin(), indices.end());
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(indices, sorted);

    RadarEntity& second = Ecs::Radar::RadarExtensions::Create(radar, {}, InstanceId(7), {}, true);
    RadarEntity& other = Ecs::Radar::RadarExtensions::Create(radar, {}, InstanceId(8), {}, true);
    // Removal marks the icons with the Destroyed flag and leaves the entities in place, so they
    // can still be read below. Owner 7 has two icons and both must be marked; the icon of owner 8
    // must not be.
    Ecs::Radar::RadarExtensions::RemoveRadarIcons(radar, InstanceId(7));
    EXPECT_TRUE(icon.isDestroyed());
    EXPECT_TRUE(second.isDestroyed());
    EXPECT_FALSE(other.isDestroyed());
    // An owner without icons must be accepted quietly; the test passes here as long as nothing is
    // thrown.
    Ecs::Radar::RadarExtensions::RemoveRadarIcons(radar, InstanceId(99));
}

TEST(RadarIconId, ComparesHashesAndPrintsAsItsString) {
    const Ecs::Radar::RadarIconId player(std::string("Radar.Player"));
    EXPECT_EQ(player, Ecs::Radar::RadarIconId(std::string("Radar.Player")));
    EXPECT_NE(player, Ecs::Radar::RadarIconId(std::string("Radar.Npc")));
    EXPECT_EQ(player.ToString(), "Radar.Player");
    // The id converts to a string implicitly, but the static_assert below keeps the other
    // direction explicit, so a plain string cannot slip in where an icon id is expected.
    const std::string& text = player;
    EXPECT_EQ(text, "Radar.Player");
    static_assert(!std::is_convertible_v<std::string, Ecs::Radar::RadarIconId>);
    // Equal ids must also hash equally, or the set would keep both copies and its size would be 2.
    std::unordered_set<Ecs::Radar::RadarIconId> names{player, player};
    EXPECT_EQ(names.size(), 1u);
}

} // namespace
