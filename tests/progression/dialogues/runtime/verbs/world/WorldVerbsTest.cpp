// The world verbs: rooms, the current location, a location's next preset, and structures' operate
// flags and signal.

#include "WorldVerbFixture.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/verbs/world/WorldTalmisFunctions.h"

#include <gtest/gtest.h>

namespace WorldVerbsTest {
namespace {

using namespace WorldVerbTests;
using Ecs::Structures::EStructureOperate;

struct WorldVerbs : ::testing::Test, World {
    // A structure starts with a name and an id but no operate flags or signal, so the first
    // SetOperate or SetSignal on it works without an earlier value.
    StructureEntity& Structure(const std::string& name, int id) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddName(name);
        structure.AddId(InstanceId(id));
        return structure;
    }

    Dialogs::IsInRoomTalmisFunction isInRoom{{game, structures}};
    Dialogs::IsCurrentLocationTalmisFunction isCurrentLocation{{sharedProvider}};
    Dialogs::ChangePresetTalmisFunction changePreset{{mapProvider}};
    Dialogs::SetOperateTalmisFunction setOperate{{structures}};
    Dialogs::SetSignalTalmisFunction setSignal{{structures}};
};

TEST_F(WorldVerbs, TheScriptNamesAreTheVerbs) {
    EXPECT_EQ(isInRoom.Name(), "IsInRoom");
    EXPECT_EQ(isCurrentLocation.Name(), "IsCurrentLocation");
    EXPECT_EQ(changePreset.Name(), "ChangePreset");
    EXPECT_EQ(setOperate.Name(), "SetOperate");
    EXPECT_EQ(setSignal.Name(), "SetSignal");
}

TEST_F(WorldVerbs, IsInRoomComparesTheNameOfTheRoomTheCreatureStandsIn) {
    Structure("Kitchen", 40);
    GameEntity& ivo = Creature("Ivo", 2);
    // A creature without a coordinate gives false, not an exception; so does the unknown name
    // further down.
    EXPECT_FALSE(isInRoom.Execute({Value("Ivo"), Value("Kitchen")}).AsBool()) << "standing nowhere yet";
    // The first id is the room: 40 leads to the structure named Kitchen, whose name is then
    // compared with the argument.
    ivo.AddCoordinate(InstanceId(40), InstanceId(0), 0);
    EXPECT_TRUE(isInRoom.Execute({Value("Ivo"), Value("Kitchen")}).AsBool());
    EXPECT_FALSE(isInRoom.Execute({Value("Ivo"), Value("Cellar")}).AsBool());
    EXPECT_FALSE(isInRoom.Execute({Value("Nobody"), Value("Kitchen")}).AsBool());
    // Kitchen's id now sits in the second place and the first is 41, which no structure has. The
    // answer is false, so the second id is not used as a fallback.
    ivo.ReplaceCoordinate(InstanceId(41), InstanceId(40), 0);
    EXPECT_FALSE(isInRoom.Execute({Value("Ivo"), Value("Kitchen")}).AsBool()) << "a room that is not there";
}

TEST_F(WorldVerbs, IsCurrentLocationComparesTheFullIdExactly) {
    SharedEntity& player = *shared.CreateEntity();
    player.isPlayer(true);
    player.AddCurrentLocation(Plan::LocationId("Location.Base"));
    EXPECT_TRUE(isCurrentLocation.Execute({Value("Location.Base")}).AsBool());
    // The short name is not completed here, in contrast to ChangePreset, which accepts "Forest"
    // for Location.Forest.
    EXPECT_FALSE(isCurrentLocation.Execute({Value("Base")}).AsBool());
}

TEST_F(WorldVerbs, ChangePresetSetsThePresetOrDefault) {
    MapEntity& forest = *map.CreateEntity();
    forest.AddName("Location.Forest");
    struct Case {
        Values values;
        const char* preset;
    };
    // The preset is taken only when there are exactly two values. One value or three give
    // "Default", so in the last row "Burnt" is ignored as well.
    const Case cases[] = {{{Value("Forest"), Value("Burnt")}, "Burnt"},
                          {{Value("Location.Forest"), Value("Wet")}, "Wet"},
                          {{Value("Forest")}, "Default"},
                          {{Value("Forest"), Value("Burnt"), Value("x")}, "Default"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.preset);
        (void)changePreset.Execute(k.values);
        EXPECT_EQ(forest.nextPreset().Name, k.preset);
    }
    // An unknown location is an error even though the number of values is right.
    EXPECT_THROW((void)changePreset.Execute({Value("Vault"), Value("x")}), Platform::Exception);
}

TEST_F(WorldVerbs, SetOperateSetsAndClearsTheNamedFlag) {
    StructureEntity& door = Structure("Door", 50);
    (void)setOperate.Execute({Value("Door"), Value("Locked"), Value(true)});
    (void)setOperate.Execute({Value("Door"), Value("Hidden"), Value(true)});
    // Flags accumulate: Locked 4 and Hidden 32 make 36, a value with no name of its own, hence the
    // cast. Clearing Locked below takes out the 4 and leaves 32.
    EXPECT_EQ(door.operate().Type, static_cast<EStructureOperate>(4 | 32));
    (void)setOperate.Execute({Value("Door"), Value("Locked"), Value(false)});
    EXPECT_EQ(door.operate().Type, EStructureOperate::Hidden);
    // Names and bits are matched by index, so a new flag needs an entry at the same position in
    // both arrays and a higher loop bound.
    const char* names[] = {"None", "Closed", "Blocked", "Locked", "Broken", "Used", "Hidden"};
    const int bits[] = {0, 1, 2, 4, 8, 16, 32};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(static_cast<int>(Dialogs::SetOperateTalmisFunction::GetOperateType(names[i])), bits[i]);
}

TEST_F(WorldVerbs, SetOperateLooksTheStructureUpBeforeTheName) {
    StructureEntity& door = Structure("Door", 50);
    // A known starting flag lets the last check of the loop show that a refused call changed
    // nothing.
    door.AddOperate(EStructureOperate::Closed);
    struct Case {
        const char* structure;
        const char* operate;
        const char* error;
    };
    // The first row is wrong in both arguments and reports the structure, which proves the order
    // of the checks. The last row shows that flag names are case-sensitive, unlike the NPC state
    // names.
    const Case cases[] = {{"Gate", "Incident", "[SetOperate] No structure with name Gate!"},
                          {"Door", "Incident", "No operate for [Incident]!"},
                          {"Door", "closed", "No operate for [closed]!"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.error);
        try {
            (void)setOperate.Execute({Value(k.structure), Value(k.operate), Value(true)});
            ADD_FAILURE() << "refused";
        } catch (const Platform::Exception& error) {
            // Both sides are C strings, so their characters must be compared and not their
            // pointers.
            EXPECT_STREQ(error.what(), k.error);
        }
        EXPECT_EQ(door.operate().Type, EStructureOperate::Closed);
    }
}

TEST_F(WorldVerbs, SetSignalReplacesTheSignal) {
    StructureEntity& lamp = Structure("Lamp", 60);
    (void)setSignal.Execute({Value("Lamp"), Value(0.5)});
    // 0.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(lamp.signal().Value, 0.5);
    // The unknown structure is what fails here; a whole number is passed where the call above
    // passed a fraction.
    EXPECT_THROW((void)setSignal.Execute({Value("Nothing"), Value(1)}), Platform::Exception);
}

} // namespace

} // namespace WorldVerbsTest
