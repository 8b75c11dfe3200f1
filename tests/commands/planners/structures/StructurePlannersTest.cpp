// The batches the planners of work on structures make of each request, dispatched as the scene
// does it.

#include "StructurePlannerWorld.h"

#include "commands/CommandContextExtensions.h"
#include "commands/planners/InteractCommandSystem.h"
#include "commands/planners/structures/PickUpPlanners.h"
#include "commands/planners/structures/StationPlanners.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Incident/IncidentEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/core/TypeText.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <typeinfo>

namespace CommandsTest {
namespace {

using Ecs::Humans::Enums::EHumanState;
using Plan::EActionType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Zelk::Storekeeper::EGrade;

using StructurePlanners = StructurePlannerWorld;

// How the structure behind the action is dressed for a row.
struct Dress {
    // Gives the structure the station id "Workbench", which is where the extra "Workbench.Opened"
    // count in the station rows comes from.
    bool station = false;
    // None means no resource name is added at all, and such rows expect no "Analytics Loot" lines.
    Ecs::Structures::EResourceName resource = Ecs::Structures::EResourceName::None;
    // Puts a signal of 1.0 on the structure; otherwise it has no signal component.
    bool searched = false;
    // Points the action at a newly made creature instead of its structure, as the talking verbs
    // need.
    bool creature = false;
};

constexpr Ecs::Structures::EResourceName Ore = Ecs::Structures::EResourceName::Ore;
constexpr Ecs::Structures::EResourceName Tree = Ecs::Structures::EResourceName::Tree;

// One request and the exact batch it must produce. The commands are compared as a whole vector, so
// a changed order fails just as a missing command does.
struct Golden {
    const char* name;
    EActionType type;
    Dress dress;
    std::vector<std::string> commands;
};

// Each planner the world wires has at least one row here, except the incident planner, which has
// its own tests. The shelf, the body and the loot box have a second row for the searched state,
// where the check, the completion and the action's count drop out.
const std::vector<Golden>& GoldenBatches() {
    // Built on the first call and shared afterwards. Each row starts with "Goto", "FaceAt", and
    // the test relies on that when it reads the position from the first command and the angle from
    // the second.
    static const std::vector<Golden> rows{
        {"a ready station",
         EActionType::StationReady,
         {.station = true},
         {"Goto", "FaceAt", "CheckAction @action", "Animation short", "Open @action", "FastUnlock @action",
          "SoundOneShot @action Open", "CompleteAction @action", "LogAction @action",
          "IncrementStatistics Action.StationReady", "IncrementStatistics Workbench.Opened"}},
        {"a station",
         EActionType::StationOpen,
         {.station = true},
         {"Goto", "FaceAt", "CheckAction @action", "Open @action", "SoundOneShot @action Open",
          "CompleteAction @action", "LogAction @action", "IncrementStatistics Action.StationOpen",
          "IncrementStatistics Workbench.Opened"}},
        {"a chest that is no station",
         EActionType::ChestOpen,
         {},
         {"Goto", "FaceAt", "CheckAction @action", "Open @action", "SoundOneShot @action Open",
          "CompleteAction @action", "LogAction @action", "IncrementStatistics Action.ChestOpen"}},
        {"a dialogue",
         EActionType::Dialogue,
         {.creature = true},
         {"Goto", "FaceAt", "CheckAction @action", "Animation short", "Open @action", "CompleteAction @action",
          "LogAction @action", "IncrementStatistics Action.Dialogue"}},
        {"the pet",
         EActionType::Pet,
         {.creature = true},
         {"Goto", "FaceAt", "CheckAction @action", "SoundAgentName @action Accept", "Animation short", "Open @action",
          "CompleteAction @action", "LogAction @action", "IncrementStatistics Action.Pet"}},
        {"a pick-up from the floor",
         EActionType::PickUpFloor,
         {.resource = Ore},
         {"Goto", "FaceAt", "Analytics Loot/ResourceHolderStart/Ore", "CheckAction @action",
          "CheckInventorySpace @action index -1", "SoundOneShot @action GatherStart", "Animation short",
          "PickUp @action", "StatisticsPickup @action", "SoundOneShot @action PickUpWithWeapon",
          "ClearContainer @action", "IncrementStatistics Action.PickUpFloor", "CompleteAction @action",
          "Analytics Loot/ResourceHolderDone/Ore"}},
        {"berries by hand",
         EActionType::GatherBerries,
         {},
         {"Goto", "FaceAt", "CheckAction @action", "CheckInventorySpace @action index -1", "VisualDisarm @action",
          "SoundOneShot @action GatherStart", "LongAnimation @action", "PickUp @action", "StatisticsPickup @action",
          "SoundOneShot @action PickUp for 0.5", "ClearContainer @action", "IncrementStatistics Action.GatherBerries",
          "CompleteAction @action", "VisualArm"}},
        {"digging",
         EActionType::Dig,
         {.resource = Tree},
         {"Goto", "FaceAt", "Analytics Loot/ResourceHolderStart/Tree", "CheckAction @action",
          "CheckInventorySpace @action index -1", "VisualDisarm @action", "SoundOneShot @action GatherStart",
          "LongAnimation @action continue by unlock", "PickUp @action", "StatisticsPickup @action",
          "SoundOneShot @action PickUpWithTool for 0.5", "ClearContainer @action",
          "IncrementStatistics Action.Dig in City", "CompleteAction @action", "Analytics Loot/ResourceHolderDone/Tree",
          "VisualArm"}},
        {"mining",
         EActionType::MiningOreVein,
         {.resource = Ore},
         {"Goto", "FaceAt", "Analytics Loot/ResourceHolderStart/Ore", "CheckResourceStructureUsed @action",
          "CheckAction @action", "CheckInventorySpace @action index 1 from MiningOreVein", "VisualDisarm @action",
          "SoundOneShot @action GatherStart", "LongAnimation @action continue by gathering facing 30 keep-facing",
          "GatherEnd @action", "StatisticsPickup @action", "SoundOneShot @action PickUpWithTool for 0.5",
          "CreateNoiseSource", "IncrementStatistics Action.MiningOreVein in City",
          "Analytics Loot/ResourceHolderDone/Ore", "VisualArm"}},
        {"a shelf",
         EActionType::SearchShelf,
         {},
         {"Goto", "FaceAt", "VisualDisarm @action", "CheckAction @action", "SoundOneShot @action GatherStart",
          "LongAnimation @action continue", "CompleteAction @action", "LogAction @action",
          "SoundOneShot @action PickUp", "Wait for 0.75", "IncrementStatistics Action.SearchShelf", "Open @action",
          "VisualArm"}},
        {"a shelf searched before",
         EActionType::PickUpShelf,
         {.searched = true},
         {"Goto", "FaceAt", "VisualDisarm @action", "Animation short", "SoundOneShot @action PickUp", "Wait for 0.75",
          "Open @action", "VisualArm"}},
        {"a body",
         EActionType::SearchLootEnemy,
         {},
         {"Goto", "FaceAt", "CheckAction @action", "VisualDisarm @action", "LongAnimation @action continue",
          "CompleteAction @action", "LogAction @action", "Wait for 0.75", "IncrementStatistics Action.SearchLootEnemy",
          "Open @action", "SoundOneShot @action PickUp", "VisualArm"}},
        {"a body searched before",
         EActionType::PickUpLootEnemy,
         {.searched = true},
         {"Goto", "FaceAt", "VisualDisarm @action", "Animation short", "Open @action", "SoundOneShot @action PickUp",
          "VisualArm"}},
        {"a loot box",
         EActionType::LootboxPickup,
         {},
         {"Goto", "FaceAt", "LootboxCheck @structure", "CheckAction @action", "SoundOneShot @action GatherStart",
          "VisualDisarm @action", "Animation short continue", "CompleteAction @action", "LogAction @action",
          "Wait for 0.5", "VisualArm", "IncrementStatistics Action.LootboxPickup", "LootboxPickup @action",
          "SoundOneShot @action PickUp", "Analytics Chests/Get/Rare"}},
        {"a loot box searched before",
         EActionType::LootboxPickup,
         {.searched = true},
         {"Goto", "FaceAt", "LootboxCheck @structure", "Animation short", "VisualDisarm @action", "Wait for 0.75",
          "VisualArm", "LootboxPickup @action", "SoundOneShot @action PickUp", "Analytics Chests/Get/Rare"}},
        {"a lock",
         EActionType::LockpickDoor,
         {},
         {"Goto", "FaceAt", "CheckAction @action", "SoundOneShot @action GatherStart",
          "LongAnimation @action continue by unlock", "SoundOneShot @action Unlock for 0.5", "CompleteAction @action",
          "LogAction @action", "IncrementStatistics Action.LockpickDoor"}},
        {"a barricade and the spade",
         EActionType::RemoveBarricadeBySpade,
         {},
         {"Goto", "FaceAt", "CheckAction @action", "VisualDisarm @action", "SoundOneShot @action GatherStart",
          "LongAnimation @action continue by unlock", "SoundOneShot @action UnlockWithTool for 0.5",
          "CompleteAction @action", "LogAction @action", "IncrementStatistics Action.RemoveBarricadeBySpade",
          "VisualArm @action"}},
        {"a door kicked in",
         EActionType::KickDoor,
         {},
         {"Goto", "FaceAt", "CheckAction @action", "SoundOneShot @action GatherStart",
          "LongAnimation @action continue by hand", "SoundOneShot @action UnlockWithoutTool for 0.5",
          "CompleteAction @action", "LogAction @action", "IncrementStatistics Action.KickDoor"}},
        {"a stash",
         EActionType::Stash,
         {},
         {"Goto", "FaceAt", "CheckAction @action", "SoundOneShot @action GatherStart",
          "LongAnimation @action continue by hand", "SoundOneShot @action UnlockWithoutTool for 0.5", "Open @action",
          "CompleteAction @action", "LogAction @action", "IncrementStatistics Action.Stash"}},
        {"a door",
         EActionType::DoorOpening,
         {},
         {"Goto", "FaceAt", "CheckAction @action", "SoundOneShot @action GatherStart",
          "LongAnimation @action continue by structure", "CompleteAction @action", "LogAction @action",
          "SoundOneShot @action UnlockWithoutTool", "IncrementStatistics Action.DoorOpening"}},
        {"a turret",
         EActionType::Turret,
         {},
         {"Goto",
          "FaceAt",
          "CheckAction @action",
          "VisualDisarm @action",
          "CheckStationBuilt @action",
          "EmptyWindow on",
          "Goto",
          "FaceAt",
          "SetPushForce @structure off",
          "ActivateStructureCamera @structure for 0.5 'Outdoor.TurretCamera'",
          "SwitchCrouch off",
          "ActivateStructureIkHands @structure",
          "HardSetRotation facing 0",
          "Turret @action",
          "EmptyWindow off",
          "DeactivateStructureCamera",
          "DeactivateStructureIkHands",
          "VisualArm @action",
          "SetPushForce @structure on",
          "SoundOneShot @action Open",
          "CompleteAction @action",
          "LogAction @action"}},
    };
    return rows;
}

// Runs the rows through one world, with a new agent, action and structure for each, so the
// commands read back by owner belong to that row alone. Besides the text it checks what Describe
// leaves out: batch ids, positions, the FaceAt angle and the link to the request.
TEST_F(StructurePlanners, EachRequestBecomesItsGoldenBatchClosedAndMarked) {
    // Supplies the " in City" at the end of the counts for digging and mining; the other rows
    // carry no scene prefix.
    analytics.StoreValue("SceneName", "City");
    for (const Golden& row : GoldenBatches()) {
        SCOPED_TRACE(row.name);
        // The world outlives the row, so marks left by the previous row would break the count of
        // one below.
        marks.clear();
        const GameEntity& agent = Agent({-2.0f, 0.0f, 1.0f});
        ActionsEntity& action = WorkAt(row.type);
        // Fetched before the creature case redirects the action's target, after which StructureOf
        // could no longer find it.
        StructureEntity& structure = StructureOf(action);
        // Every row gets a grade, but it shows only in the loot box rows, as the last part of
        // "Chests/Get/Rare".
        structure.AddGrade(EGrade::Rare);
        if (row.dress.station) structure.AddStation(Stations::StationId(std::string("Workbench")));
        if (row.dress.resource != Ecs::Structures::EResourceName::None) structure.AddResourceName(row.dress.resource);
        if (row.dress.searched) structure.AddSignal(1.0);
        // Only the action's target changes; the structure still exists but is no longer what the
        // action refers to.
        if (row.dress.creature) action.ReplaceActionTarget(Agent({5.0f, 0.0f, 3.0f}).id().Value);
        // Made after the dressing is finished, so the planner sees the final state of both
        // entities.
        CommandEntity& request = Request(agent, row.type, action);
        dispatch->Execute();

        EXPECT_EQ(Described(agent.id().Value, action), row.commands);
        EXPECT_FALSE(batches.Dirty()) << "every batch is closed";
        const auto made = Batched(agent.id().Value);
        // An assertion rather than an expectation, because front() and the indexing below need a
        // filled vector.
        ASSERT_FALSE(made.empty());
        for (const CommandEntity* command : made) {
            // Covers the agent's commands only. In the talking rows the creature's turn belongs to
            // another owner and has its own batch.
            EXPECT_EQ(command->batch().Id, made.front()->batch().Id) << "one batch";
            EXPECT_TRUE(command->isInterruptible()) << "as the action is";
        }
        // No action radius is set here, so the walk ends exactly on the action at (4, 0, 3). With
        // a radius it may stop short, as the turret seat test shows.
        EXPECT_EQ(made[0]->position().Vector, (Platform::Vector3{4.0f, 0.0f, 3.0f}));
        // The first command carries the id of the request it came from.
        EXPECT_EQ(made[0]->offspring().Id, request.id().Value);
        EXPECT_FLOAT_EQ(made[1]->rotation().Angle, 30.0f);
        // This holds for the turret row too, although its batch walks and turns twice.
        ASSERT_EQ(marks.size(), 1u) << "the agent's work place is marked once";
        EXPECT_EQ(marks[0].Position, (Platform::Vector3{4.0f, 0.0f, 3.0f}));
        EXPECT_FLOAT_EQ(marks[0].Angle, 30.0f);
        EXPECT_TRUE(request.isDestroyed());
    }
}

// The verbs each planner takes, as the dispatcher's table lists them; every other verb and a
// command that is no request are refused.
TEST_F(StructurePlanners, EachPlannerAcceptsItsVerbsOnly) {
    // Keyed by class name without the namespace. A verb missing from a set and a verb too many
    // both fail, since the whole maps are compared.
    const std::map<std::string, std::set<EActionType>> expected{
        {"UnlockAndOpenStationPlanner", {EActionType::StationReady}},
        {"PickUpWithoutWeaponPlanner", {EActionType::GatherBrushwood, EActionType::GatherBerries}},
        {"PickUpWithWeaponPlanner", {EActionType::PickUpFloor}},
        {"PickUpFromShelfPlanner", {EActionType::SearchShelf, EActionType::PickUpShelf}},
        {"UnlockPlanner",
         {EActionType::LockpickDoor, EActionType::Breaking, EActionType::RemovePile, EActionType::RemovePlanks,
          EActionType::CutWire, EActionType::BreakingDoorByCrowbar, EActionType::BreakingDoorByPickaxe,
          EActionType::UnblockByCrowbar, EActionType::UnblockByPickaxe, EActionType::UnblockByPicklock,
          EActionType::UnblockByWirecutter, EActionType::UnblockByAxe, EActionType::GatherScrapMetal,
          EActionType::BreakingGateByCrowbar}},
        {"PickUpFromEnemyPlanner", {EActionType::SearchLootEnemy, EActionType::PickUpLootEnemy}},
        {"OpenStationPlanner",
         {EActionType::StationOpen, EActionType::StationRepair, EActionType::DialogueBlocker,
          EActionType::DialogueQuest, EActionType::DailyDropOpen, EActionType::DailyDropUnavailable,
          EActionType::MailboxOpen, EActionType::Sleep, EActionType::ScoutOpen, EActionType::ScoutInMap,
          EActionType::ScoutNotReady, EActionType::ScoutReady, EActionType::BurglarOpen, EActionType::ChestOpen,
          EActionType::OpenRaids, EActionType::RepairMotorcycle, EActionType::OpenMotorcycle}},
        {"OpenStashPlanner", {EActionType::Stash}},
        {"OpenPetPlanner", {EActionType::Pet}},
        {"OpenDoorPlanner", {EActionType::DoorOpening}},
        {"OpenDialogPlanner", {EActionType::Dialogue, EActionType::Quest, EActionType::Task, EActionType::Heal}},
        {"LootboxPickupPlanner", {EActionType::LootboxPickup}},
        {"UnlockWithToolPlanner", {EActionType::RemoveBarricadeBySpade}},
        {"UnlockWithoutToolPlanner",
         {EActionType::KickDoor, EActionType::RemovePileHand, EActionType::RemovePlanksHand, EActionType::DisableTrap}},
        {"GatherResourcesWithToolPlanner", {EActionType::Dig}},
        {"GatherOneResourceWithToolPlanner", {EActionType::MiningOreVein, EActionType::FellingTrees}},
        {"ActivateTurretPlanner", {EActionType::Turret, EActionType::Repair}},
    };
    const GameEntity& agent = Agent();
    std::map<std::string, std::set<EActionType>> accepted;
    // Walks raw values instead of listing verbs, so a planner that takes a verb absent from the
    // table is caught. The upper bound has to cover the highest verb in use: one above 120 would
    // never be tried.
    for (std::int32_t value = 0; value <= 120; ++value) {
        const auto type = static_cast<EActionType>(value);
        CommandEntity& request =
            Ecs::Handlers::CommandContextExtensions::CreateCommand(commands, agent.id().Value, type);
        for (const auto& planner : planners) {
            // Dereferencing inside typeid yields the planner's real class, not the interface. The
            // map entry is created only on acceptance, so a planner that takes nothing does not
            // appear at all.
            if (planner->Accepts(request)) accepted[Platform::TypeText(typeid(*planner))].insert(type);
        }
    }
    std::map<std::string, std::set<EActionType>> named;
    // Keeps what follows the last colon: in "Ecs::Handlers::OpenPetPlanner" that colon is at index
    // 14, so the name starts at 15. Without a colon, npos + 1 wraps to 0 and the whole text is
    // kept.
    for (auto& [type, verbs] : accepted) named[type.substr(type.rfind(':') + 1)] = verbs;
    EXPECT_EQ(named, expected) << "the incident planner takes nothing while no incident is current";

    // Has an id and an owner but no interact action, so each planner, the incident one included,
    // must refuse it for lack of a verb.
    CommandEntity& bare = *commands.CreateEntity();
    bare.AddId(Gaming::InstanceIdGenerator::GetNext());
    bare.AddOwner(agent.id().Value);
    for (const auto& planner : planners) EXPECT_FALSE(planner->Accepts(bare));
}

// The verb does have a planner, so the empty result comes from the used flag and not from a failed
// lookup. The request is still consumed; otherwise the next Execute would meet it again.
TEST_F(StructurePlanners, AUsedResourcePlansNothing) {
    const GameEntity& agent = Agent();
    ActionsEntity& action = WorkAt(EActionType::FellingTrees);
    action.isUsed(true);
    CommandEntity& request = Request(agent, EActionType::FellingTrees, action);
    dispatch->Execute();

    EXPECT_TRUE(Batched(agent.id().Value).empty());
    EXPECT_TRUE(marks.empty());
    EXPECT_FALSE(batches.Dirty());
    EXPECT_TRUE(request.isDestroyed());
}

// A shelf's signal is on at 1 within a rounding error; anything less is progress, not a search.
TEST_F(StructurePlanners, AShelfAndABodyCountAsSearchedOnlyWhenTheirSignalIsOn) {
    struct Case {
        const char* name;
        // No value means the component is absent, which is a different case from a component
        // holding 0.
        std::optional<double> signal;
        bool searched;
    };
    // The cases bracket the tolerance: a gap of 5e-8 from 1 still counts as on, on either side,
    // while a gap of 1e-6 does not.
    const Case cases[] = {
        {"no signal", std::nullopt, false},
        {"signal off", 0.0, false},
        {"half searched", 0.5, false},
        {"just short of on", 1.0 - 1e-6, false},
        {"on", 1.0, true},
        {"on within rounding", 1.0 - 5e-8, true},
        {"on within rounding above", 1.0 + 5e-8, true},
    };
    // Both are the searching verbs, so a searched result can come only from the signal and not
    // from the request's type.
    for (const EActionType type : {EActionType::SearchShelf, EActionType::SearchLootEnemy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // A new agent for each case keeps the lines of earlier cases out of Described.
            const GameEntity& agent = Agent();
            ActionsEntity& action = WorkAt(type);
            if (c.signal) StructureOf(action).AddSignal(*c.signal);
            Request(agent, type, action);
            dispatch->Execute();
            const auto lines = Described(agent.id().Value, action);
            // Three traces of a first search are looked for: the check, the count and the long
            // animation. They must appear together or be missing together.
            const bool checked = std::find(lines.begin(), lines.end(), "CheckAction @action") != lines.end();
            const bool counted =
                std::find(lines.begin(), lines.end(),
                          "IncrementStatistics " + Ecs::Handlers::StructureWork::ActionKey(action)) != lines.end();
            EXPECT_EQ(checked, !c.searched) << "a search costs only the first time";
            EXPECT_EQ(counted, !c.searched);
            EXPECT_EQ(std::find(lines.begin(), lines.end(), "LongAnimation @action continue") != lines.end(),
                      !c.searched);
        }
    }
}

// Calls a planner made for the test instead of the dispatcher, so that each round has an analytics
// controller of its own. A scene name stored in the shared one would carry over into the next
// round.
TEST_F(StructurePlanners, TheSceneCountsCarryTheStoredSceneNameOrNoPrefix) {
    for (const char* scene : {"Forest", ""}) {
        SCOPED_TRACE(scene);
        Zelk::Analytics::AnalyticsController fresh{provider, time};
        Ecs::Handlers::GatherResourcesWithToolPlanner planner({structures, unlock, fresh}, builder);
        // When this is skipped the controller never receives a "SceneName", and the planner has to
        // cope with the missing value.
        if (*scene != '\0') fresh.StoreValue("SceneName", scene);
        const GameEntity& agent = Agent();
        ActionsEntity& action = WorkAt(EActionType::Dig);
        CommandEntity& request = Request(agent, EActionType::Dig, action);
        planner.Plan(request, &action);

        std::vector<std::vector<std::string>> prefixes;
        for (const CommandEntity* command : Batched(agent.id().Value)) {
            // Only commands with a statistic key are collected. Digging makes one of them, so
            // exactly one prefix list is expected in either branch.
            if (command->hasStatisticKey()) prefixes.push_back(command->statisticKey().Prefix);
        }
        if (*scene != '\0') {
            EXPECT_THAT(prefixes, ElementsAre(std::vector<std::string>{scene}));
        } else {
            // This matches one element that is itself empty: the count is still planned, only
            // without a prefix. It would fail if no count were made.
            EXPECT_THAT(prefixes, ElementsAre(std::vector<std::string>{})) << "never an empty scene name";
        }
    }
}

// What the agent does at an action that ignores rotation: there is no angle to keep facing, so the
// work has no facing to lose, and the turret seat takes no second turn.
TEST_F(StructurePlanners, WorkThatIgnoresRotationKeepsNoFacingAndMarksAngleZero) {
    struct Case {
        EActionType type;
        // The full sequence of turning commands expected, in order; walks are counted separately.
        std::vector<std::string> turns;
    };
    const Case cases[] = {
        {EActionType::MiningOreVein, {"LongAnimation @action continue by gathering"}},
        {EActionType::Turret, {"HardSetRotation facing 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        marks.clear();
        const GameEntity& agent = Agent();
        ActionsEntity& action = WorkAt(c.type);
        // WorkAt gives the action a rotation of 30 degrees, so the flag must make the planner
        // disregard an angle that is present.
        action.isIgnoreRotation(true);
        Request(agent, c.type, action);
        dispatch->Execute();

        std::vector<std::string> turns;
        std::size_t walks = 0;
        for (const CommandEntity* command : Batched(agent.id().Value)) {
            const EHumanState state = command->action().Type;
            // Neither expected list contains "FaceAt", so a single turn of this kind makes the
            // comparison fail.
            if (state == EHumanState::FaceAt) turns.emplace_back("FaceAt");
            if (state == EHumanState::Goto) ++walks;
            if (state == EHumanState::LongAnimation || state == EHumanState::HardSetRotation) {
                turns.push_back(Describe(*command, action));
            }
            // The flag is what Describe shows as "keep-facing" or "may-turn"; no command of these
            // batches may carry it.
            EXPECT_FALSE(command->hasFlag());
        }
        EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(walks, c.type == EActionType::Turret ? 2u : 1u) << "the turret seat is still walked to";
        ASSERT_EQ(marks.size(), 1u);
        // Zero and not the action's 30 degrees, since the marked place has no facing of its own.
        EXPECT_FLOAT_EQ(marks[0].Angle, 0.0f);
        EXPECT_FALSE(batches.Dirty());
    }
}

// Compares the turret's second walk and turn with the first pair instead of with fixed numbers, so
// it does not depend on where exactly the approach point falls.
TEST_F(StructurePlanners, TheTurretSeatIsWalkedToAgainAndFacedAsTheApproach) {
    // The agent starts 6 away from the action, at x = 10 against x = 4, well outside the radius of
    // 2 set below, so it really has to walk.
    const GameEntity& agent = Agent({10.0f, 0.0f, 3.0f});
    ActionsEntity& action = WorkAt(EActionType::Repair);
    action.AddActionRadius(2.0f);
    Request(agent, EActionType::Repair, action);
    dispatch->Execute();

    std::vector<const CommandEntity*> walks;
    std::vector<const CommandEntity*> turns;
    for (const CommandEntity* command : Batched(agent.id().Value)) {
        if (command->action().Type == EHumanState::Goto) walks.push_back(command);
        if (command->action().Type == EHumanState::FaceAt) turns.push_back(command);
    }
    // Asserted before indexing: the approach and the seat each need a walk and a turn.
    ASSERT_EQ(walks.size(), 2u);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(walks[1]->position().Vector, walks[0]->position().Vector);
    EXPECT_FLOAT_EQ(turns[1]->rotation().Angle, turns[0]->rotation().Angle);
    // The point lies strictly inside the radius, measured from the action's own position.
    EXPECT_LT((walks[0]->position().Vector - action.position().Vector).Magnitude(), 2.0f) << "within the reach";
    ASSERT_EQ(marks.size(), 1u);
    // The mark is the approach point, which need not be the action's position once a radius is
    // set.
    EXPECT_EQ(marks[0].Position, walks[0]->position().Vector);
    EXPECT_FLOAT_EQ(marks[0].Angle, turns[0]->rotation().Angle);
}

// Looks at the commands owned by the creature, not by the agent. The turn is recognised by its
// owner, and its link to the same request shows where it came from.
TEST_F(StructurePlanners, ATalkTurnsTheCreatureToTheAgentUnlessItIsTheDeadDog) {
    struct Case {
        const char* name;
        EActionType type;
        bool deadDog;
    };
    const Case cases[] = {
        {"a dialogue", EActionType::Dialogue, false},
        {"the pet", EActionType::Pet, false},
        {"the dead dog", EActionType::Pet, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameEntity& agent = Agent();
        // Created through Agent like the acting one, so it can own commands and Batched can find
        // them by its id.
        GameEntity& creature = Agent({4.0f, 0.0f, 6.0f});
        // The dog's NPC id and a "Death" clip are set together; neither is tried alone here.
        if (c.deadDog) {
            creature.AddNpc(Ecs::Npc::NpcIdConstant::Dog());
            creature.AddAnimationClip("Death", Ecs::Games::AnimationClipRef{});
        }
        ActionsEntity& action = WorkAt(c.type);
        // Replaces the structure WorkAt put behind the action, so the talk is with this creature.
        action.ReplaceActionTarget(creature.id().Value);
        CommandEntity& request = Request(agent, c.type, action);
        dispatch->Execute();

        const auto turned = Batched(creature.id().Value);
        EXPECT_FALSE(batches.Dirty());
        if (c.deadDog) {
            EXPECT_TRUE(turned.empty());
            // The remaining checks need the turn command, which this case must not have.
            continue;
        }
        ASSERT_EQ(turned.size(), 1u);
        EXPECT_EQ(turned[0]->action().Type, EHumanState::FaceAt);
        EXPECT_EQ(turned[0]->offspring().Id, request.id().Value);
        EXPECT_NE(turned[0]->batch().Id, Batched(agent.id().Value).front()->batch().Id) << "a batch of its own";
    }
}

// With no incident current a Quest goes to the dialogue; the incident's own verb finds no planner.
TEST_F(StructurePlanners, WithNoIncidentAQuestIsADialogueAndTheIncidentVerbIsDropped) {
    IncidentEntity& running = *incidents.CreateEntity();
    // The incident is in progress but not flagged as current. The state alone must not bring the
    // incident planner into play.
    running.AddIncidentState(Ecs::Incidents::EIncidentState::InProgress, Ecs::Incidents::EIncidentState::InProgress);
    const GameEntity& agent = Agent();
    ActionsEntity& quest = WorkAt(EActionType::Quest);
    // The dialogue needs a creature behind the action, not the structure from WorkAt.
    quest.ReplaceActionTarget(Agent({4.0f, 0.0f, 6.0f}).id().Value);
    Request(agent, EActionType::Quest, quest);
    dispatch->Execute();
    const auto lines = Described(agent.id().Value, quest);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Open @action"), lines.end()) << "the dialogue opens";
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "IncidentInProgress @action"), lines.end());

    // A second agent, so the commands of the Quest do not count against the empty result below.
    const GameEntity& other = Agent();
    ActionsEntity& talk = WorkAt(EActionType::IncidentInProgress);
    // Has to exist before the dispatch, or the message would be written before anything captures
    // it.
    Platform::LogCapture log;
    CommandEntity& dropped = Request(other, EActionType::IncidentInProgress, talk);
    dispatch->Execute();
    EXPECT_TRUE(Batched(other.id().Value).empty());
    // A request without a planner is still consumed, just like one that was planned.
    EXPECT_TRUE(dropped.isDestroyed());
    bool logged = false;
    // The message may be in any captured line, so the results are combined over all of them.
    for (const auto& line : log.Lines()) logged |= line.text.find("Planner was not found!") != std::string::npos;
    EXPECT_TRUE(logged);

    // Built by hand with a null context, which must mean a refusal and not a failed access.
    Ecs::Handlers::IncidentInProgressHumanPlanner without(builder, nullptr);
    EXPECT_FALSE(without.Accepts(dropped)) << "a project without incidents has none current";
}

// The planner takes the incident's verbs exactly while the Incident context flags an incident as current.
TEST_F(StructurePlanners, TheCurrentIncidentFlagOpensTheIncidentPlanner) {
    IncidentEntity& nest = *incidents.CreateEntity();
    const GameEntity& agent = Agent();
    ActionsEntity& talk = WorkAt(EActionType::IncidentInProgress);
    // The same request is asked about before and after the flag is set. Nothing else changes in
    // between, so the flag alone decides.
    CommandEntity& request = Request(agent, EActionType::IncidentInProgress, talk);
    EXPECT_FALSE(incident->Accepts(request));
    nest.isCurrentIncident(true);
    EXPECT_TRUE(incident->Accepts(request));
    dispatch->Execute();
    const auto lines = Described(agent.id().Value, talk);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "IncidentInProgress @action"), lines.end());
    nest.isCurrentIncident(false);
    const GameEntity& other = Agent();
    // Needs a new request because the dispatcher has used up the first one. Clearing the flag must
    // close the planner again.
    EXPECT_FALSE(incident->Accepts(Request(other, EActionType::IncidentInProgress, talk)));
}

// The batch the incident planner makes once an incident is current.
TEST_F(StructurePlanners, TheIncidentTalkIsPlannedAsTheIncidentsStep) {
    const GameEntity& agent = Agent();
    ActionsEntity& action = WorkAt(EActionType::IncidentInProgress);
    CommandEntity& request = Request(agent, EActionType::IncidentInProgress, action);
    {
        // The dispatcher is bypassed, so the test holds the batch scope itself. The block ends it
        // before the batch is read and Dirty is checked.
        Ecs::Handlers::CommandBatchScope scope(batches);
        incident->Plan(request, &action);
    }
    EXPECT_EQ(Described(agent.id().Value, action),
              (std::vector<std::string>{"Goto", "FaceAt", "CheckAction @action", "Animation short",
                                        "IncidentInProgress @action", "CompleteAction @action", "LogAction @action",
                                        "IncrementStatistics Action.IncidentInProgress"}));
    EXPECT_FALSE(batches.Dirty());
    ASSERT_EQ(marks.size(), 1u);
}

TEST_F(StructurePlanners, ALootBoxWithoutAGradeIsTakenWithoutItsEvent) {
    const GameEntity& agent = Agent();
    // WorkAt sets no grade, and unlike the golden rows this test adds none.
    ActionsEntity& action = WorkAt(EActionType::LootboxPickup);
    Request(agent, EActionType::LootboxPickup, action);
    dispatch->Execute();
    const auto lines = Described(agent.id().Value, action);
    // Guards the back() below, which must not be called on an empty vector.
    ASSERT_FALSE(lines.empty());
    // With a grade the batch would end in "Analytics Chests/Get/Rare"; without one, the sound
    // before it is the last command.
    EXPECT_EQ(lines.back(), "SoundOneShot @action PickUp");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LootboxPickup @action"), lines.end());
}

// A request whose action or structure is gone is refused by the planner's name before any batch
// is open, so the next request plans as usual.
TEST_F(StructurePlanners, AMissingActionOrStructureIsRefusedByNameAndLeavesNoBatchOpen) {
    struct Case {
        const char* name;
        EActionType type;
        // True when the action exists and only its structure is missing; false when the request
        // points at no action.
        bool action;
        // The name in brackets that the exception text must contain, so the message tells which
        // planner refused.
        const char* planner;
    };
    const Case cases[] = {
        {"a stash without its action", EActionType::Stash, false, "[OpenStashPlanner]"},
        {"a shelf without its structure", EActionType::SearchShelf, true, "[PickUpFromShelfPlanner]"},
        {"a loot box without its structure", EActionType::LootboxPickup, true, "[LootboxPickupPlanner]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameEntity& agent = Agent();
        ActionsEntity& action = WorkAt(c.type);
        CommandEntity& request = Request(agent, c.type, action);
        if (c.action) {
            // The new id was never given to an entity, so the lookup finds nothing while the
            // request itself still looks complete.
            action.ReplaceActionTarget(Gaming::InstanceIdGenerator::GetNext());
        } else {
            request.ReplaceTarget(Gaming::InstanceIdGenerator::GetNext());
        }
        try {
            dispatch->Execute();
            // Reached only if Execute returns normally, which is the failure here: the refusal has
            // to arrive as an exception.
            ADD_FAILURE() << "refused";
        } catch (const Platform::Exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.planner));
        }
        // The exception must leave nothing half done: no commands for the agent, no open batch and
        // no request waiting.
        EXPECT_TRUE(Batched(agent.id().Value).empty());
        EXPECT_FALSE(batches.Dirty());
        EXPECT_TRUE(request.isDestroyed());

        // Uses the same agent and dispatcher. Had the refused request survived, this Execute would
        // run into it again and throw instead of planning the door.
        ActionsEntity& next = WorkAt(EActionType::KickDoor);
        Request(agent, EActionType::KickDoor, next);
        dispatch->Execute();
        EXPECT_FALSE(Batched(agent.id().Value).empty()) << "the next request is planned";
    }
}

} // namespace
} // namespace CommandsTest
