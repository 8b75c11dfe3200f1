/*
 * Loads teleport actions from JSON, runs them on a new brain and compares where the entities stand
 * and face afterwards. The group and point actions are tested for how they choose NPCs, how they
 * share out lists of places and what they do with an empty list. The last test covers the actions
 * with a single target, whose values come from blackboard variables or straight from the action.
 */
#include "progression/dialogues/scenario/ScenarioActionsWorld.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "progression/dialogues/scenario/actions/TeleportScenarioActions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace ScenarioTests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TeleportTest : public ::testing::Test {
protected:
    // Position and rotation start at -1, which no test uses as a destination, so an NPC that
    // wasn't moved is easy to tell. An empty group or point leaves that component off altogether.
    GameEntity& Npc(int id, const std::string& group, const std::string& point = {}) {
        GameEntity& npc = world.Creature(id, {-1, -1, -1}, {});
        npc.ReplaceRotation(-1.0f);
        if (!group.empty()) npc.AddSpawnGroup(group);
        if (!point.empty()) npc.AddSpawnPoint(point);
        return npc;
    }

    // The positions and rotations of the entities, in the order given.
    static std::vector<Vector3> Positions(std::initializer_list<GameEntity*> npcs) {
        std::vector<Vector3> positions;
        for (GameEntity* npc : npcs) positions.push_back(npc->position().Vector);
        return positions;
    }
    static std::vector<float> Rotations(std::initializer_list<GameEntity*> npcs) {
        std::vector<float> rotations;
        for (GameEntity* npc : npcs) rotations.push_back(npc->rotation().Angle);
        return rotations;
    }

    ActionsWorld world;
};

// Each list is indexed by the NPC's place in the search result modulo that list's own length. The
// third NPC has index 2: 2 % 2 = 0 gives the first position again, and 2 % 1 = 0 gives the single
// rotation.
TEST_F(TeleportTest, ThreeNpcsTwoPositionsAndOneRotationCycleEachListByItsOwnLength) {
    GameEntity& a = Npc(1, "Pack");
    GameEntity& b = Npc(2, "Pack");
    GameEntity& c = Npc(3, "Pack");
    world.Load(R"([{"Kind": "TeleportNpcBySpawnGroupOrPointToPositionScenarioAction", "_searchBy": "SpawnGroup",
                    "_spawnGroup": "Pack", "_position": [[1, 0, 0], [2, 0, 0]], "_rotation": [30]}])");
    world.Run(world.NewBrain());
    EXPECT_THAT(Positions({&a, &b, &c}), ElementsAre(Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(1, 0, 0)));
    EXPECT_THAT(Rotations({&a, &b, &c}), ElementsAre(30.0f, 30.0f, 30.0f));
}

TEST_F(TeleportTest, TheStructureListCyclesToo) {
    // The two structures differ in both place and angle, so the checks show that an NPC takes its
    // position and rotation from the same one.
    world.Structure("Left", {-5, 0, 0}, 90.0f);
    world.Structure("Right", {5, 0, 0}, 270.0f);
    GameEntity& a = Npc(1, {}, "Yard");
    GameEntity& b = Npc(2, {}, "Yard");
    GameEntity& c = Npc(3, {}, "Yard");
    world.Load(R"([{"Kind": "TeleportNpcBySpawnGroupOrPointToStructureScenarioAction", "_searchBy": "SpawnPoint",
                    "_spawnPoint": "Yard", "_structure": ["Left", "Right"]}])");
    world.Run(world.NewBrain());
    EXPECT_THAT(Positions({&a, &b, &c}), ElementsAre(Vector3(-5, 0, 0), Vector3(5, 0, 0), Vector3(-5, 0, 0)));
    EXPECT_THAT(Rotations({&a, &b, &c}), ElementsAre(90.0f, 270.0f, 90.0f));

    // An unknown structure name is an error here because the Yard still has NPCs to place.
    world.Load(R"([{"Kind": "TeleportNpcBySpawnGroupOrPointToStructureScenarioAction", "_searchBy": "SpawnPoint",
                    "_spawnPoint": "Yard", "_structure": ["Nowhere"]}])");
    EXPECT_THROW(world.Run(world.NewBrain()), Platform::Exception);
}

TEST_F(TeleportTest, TheSearchPicksTheGroupThePointOrTheGroupsNpcsAtThePoint) {
    struct Case {
        std::string searchBy;
        std::vector<int> moved;
    };
    // Of the three NPCs, 1 is Pack at Den, 2 is Pack at Yard and 3 is Herd at Yard. Searching for
    // Pack and Yard, the group finds 1 and 2, the point finds 2 and 3, and both together leave 2.
    const Case cases[] = {
        {"SpawnGroup", {1, 2}},
        {"SpawnPoint", {2, 3}},
        {"SpawnGroupAndPoint", {2}},
    };
    for (const Case& search : cases) {
        // A new world for each case, since NPCs moved by one search would otherwise still stand at
        // the target in the next.
        ActionsWorld fresh;
        std::vector<GameEntity*> npcs;
        for (auto [id, group, point] :
             {std::tuple{1, "Pack", "Den"}, std::tuple{2, "Pack", "Yard"}, std::tuple{3, "Herd", "Yard"}}) {
            GameEntity& npc = fresh.Creature(id, {-1, -1, -1});
            npc.AddSpawnGroup(group);
            npc.AddSpawnPoint(point);
            npcs.push_back(&npc);
        }
        // Group and point are given in all the cases and just _searchBy changes, so a setting that
        // the search mode doesn't use must be ignored.
        fresh.Load(R"([{"Kind": "TeleportNpcBySpawnGroupOrPointToPositionScenarioAction", "_searchBy": ")" +
                   search.searchBy + R"(", "_spawnGroup": "Pack", "_spawnPoint": "Yard", "_position": [[7, 7, 7]],
                   "_rotation": [0]}])");
        fresh.Run(fresh.NewBrain());
        std::vector<int> moved;
        for (GameEntity* npc : npcs)
            if (npc->position().Vector == Vector3(7, 7, 7)) moved.push_back(static_cast<std::int32_t>(npc->id().Value));
        EXPECT_EQ(moved, search.moved) << search.searchBy;
    }
}

TEST_F(TeleportTest, AnEmptyListIsAnOutOfRangeErrorOnlyWhenThereIsAnNpcToPlace) {
    struct Case {
        std::string action;
        // The list that the action leaves out, which is also the parameter name the exception has
        // to carry.
        std::string setting;
    };
    const Case cases[] = {
        {R"({"Kind": "TeleportNpcBySpawnGroupOrPointToPositionScenarioAction", "_searchBy": "SpawnGroup",
             "_spawnGroup": "Pack", "_rotation": [0]})",
         "_position"},
        {R"({"Kind": "TeleportNpcBySpawnGroupOrPointToPositionScenarioAction", "_searchBy": "SpawnGroup",
             "_spawnGroup": "Pack", "_position": [[1, 1, 1]]})",
         "_rotation"},
        {R"({"Kind": "TeleportNpcBySpawnGroupOrPointToStructureScenarioAction", "_searchBy": "SpawnGroup",
             "_spawnGroup": "Pack"})",
         "_structure"},
    };
    for (const Case& empty : cases) {
        ActionsWorld fresh;
        fresh.Load("[" + empty.action + "]");
        // The list is read while placing an NPC, not while loading or starting the action, so an
        // empty one does no harm as long as the search finds nobody.
        fresh.Run(fresh.NewBrain()); // no NPC chosen: nothing happens

        // The same loaded action now finds someone to place, and this alone turns the empty list
        // into an error.
        GameEntity& npc = fresh.Creature(1, {-1, -1, -1});
        npc.AddSpawnGroup("Pack");
        try {
            fresh.Run(fresh.NewBrain());
            // Reached if Run returns normally. An exception of another type isn't caught below and
            // fails the test by itself.
            ADD_FAILURE() << "no throw for an empty " << empty.setting;
        } catch (const Platform::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), empty.setting);
            EXPECT_THAT(error.what(), HasSubstr("[TeleportNpcBySpawnGroupOrPoint")) << "names the action";
        }
        // Matters most for the case with a position but no rotation: both values must be looked up
        // before either is written, or the NPC would end up at (1, 1, 1) with its old facing.
        EXPECT_EQ(npc.position().Vector, Vector3(-1, -1, -1)) << "nobody moved";
    }
}

TEST_F(TeleportTest, AnEmptyGroupChoosesNobody) {
    GameEntity& outsider = Npc(1, "Herd", "Yard");
    // Neither _position nor _rotation is given, so choosing anyone would throw; that Run returns
    // is part of the check. _searchBy is left out too, and the outsider at Yard shows that the
    // default doesn't search by point alone.
    world.Load(R"([{"Kind": "TeleportNpcBySpawnGroupOrPointToPositionScenarioAction",
                    "_spawnGroup": "Pack", "_spawnPoint": "Yard"}])");
    world.Run(world.NewBrain());
    EXPECT_EQ(outsider.position().Vector, Vector3(-1, -1, -1));
}

TEST_F(TeleportTest, GameEntitiesAndThePlayerArePutAtTheirPlaceAndFacing) {
    GameEntity& bot = world.Creature(1, {}, "Bot");
    GameEntity& guard = world.Creature(2, {}, "Guard");
    GameEntity& player = world.Creature(3);
    // The player action finds its entity by this flag and not by a name.
    player.isPlayer(true);
    world.Structure("Gate", {0, 1, 8}, 180.0f);
    // In the first two actions the strings name blackboard variables, defined in the second
    // argument, which in turn find the entity or structure or hold the value. The player action
    // has its position and angle written in directly. The guard is given no angle and takes the
    // 180 of the gate.
    world.Load(R"([
        {"Kind": "TeleportGameEntityScenarioAction", "_target": "Bot", "_position": "Spot", "_rotation": "Facing"},
        {"Kind": "TeleportGameEntityToStructureEntityScenarioAction", "_target": "Guard", "_destination": "Gate"},
        {"Kind": "TeleportPlayerScenarioAction", "_position": [4, 0, 4], "_rotation": 45}
    ])",
               R"([{"Name": "Bot", "Kind": "FindGameEntityBlackboardVariableValue", "_name": "Bot"},
                   {"Name": "Guard", "Kind": "FindGameEntityBlackboardVariableValue", "_name": "Guard"},
                   {"Name": "Gate", "Kind": "StructureByNameBlackboardVariableValue", "_structureName": "Gate"},
                   {"Name": "Spot", "Kind": "Vector3BlackboardVariableValue", "_startValue": [2, 0, 3]},
                   {"Name": "Facing", "Kind": "FloatBlackboardVariableValue", "_startValue": 60.5}])");
    world.Run(world.NewBrain());
    EXPECT_EQ(bot.position().Vector, Vector3(2, 0, 3));
    EXPECT_EQ(bot.rotation().Angle, 60.5f);
    EXPECT_EQ(guard.position().Vector, Vector3(0, 1, 8));
    EXPECT_EQ(guard.rotation().Angle, 180.0f);
    EXPECT_EQ(player.position().Vector, Vector3(4, 0, 4));
    EXPECT_EQ(player.rotation().Angle, 45.0f);

    // With the flag gone there is no player to move, and the action must throw instead of passing
    // silently.
    player.isPlayer(false);
    world.Load(R"([{"Kind": "TeleportPlayerScenarioAction"}])");
    EXPECT_THROW(world.Run(world.NewBrain()), Platform::Exception);
}

} // namespace
} // namespace ScenarioTests
