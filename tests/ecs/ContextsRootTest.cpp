// The contexts root and the table of entity indices of the whole game.

#include "ecs/AbilityState/AbilityStateContext.h"
#include "ecs/ContextSchemaReport.h"
#include "ecs/Contexts.h"
#include "ecs/ContextsInstaller.h"
#include "ecs/EntityExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"

#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The indices per context, and the component class and key field of each index name.
const char* const kIndexTable[] = {
    "AbilityState: primary Id; multi AbilityId Parent StateExecution Target",
    "AbilityStateComponent: primary Id; multi AbilityComponentId Parent Target",
    "Actions: primary Id Name; multi Action ActionTarget ConsumeParameters OwnerType Parent RewardParameters Structure",
    "Attack: multi Applicator Target",
    "Aura: multi Applicator Aura AuraState Owner",
    "Building: primary Id Name; multi BuildingConstruction BuildingId BuildingType Npc StructureTarget",
    "Combat: multi Aura Owner Target",
    "Command: primary Id; multi Batch Offspring Owner Target",
    "DeferredMessage: primary Id OfferId; multi OfferType Owner Target Type",
    "Dudero: primary CellId Id InstanceId Name; multi BlueprintId BuildingId ContainerId ItemId MutationId Parent "
    "PopupBlockType QuestIdValue StationId UiType",
    "Fsm: primary Id; multi Owner Parent",
    "FsmState: primary Id; multi Parent",
    "Game: primary Id Name; multi AttackTarget CharacterType Floor Npc Owner Parent SpawnGroup SpawnPoint Team",
    "Incident: primary IncidentId Name; multi IncidentResultType IncidentState Location Npc",
    "Items: primary CellId ItemInstanceId; multi ConsumeParameters ContainerId ItemId ItemType ModificationParameters "
    "Owner",
    "Lootbox: primary Id; multi ContainerId",
    "Map: primary Id Name; multi Incident Location MapPathType MapPointType Owner",
    "Npc: primary Name NpcId PetLocation; multi IncidentWhereabouts NpcState Whereabouts",
    "Offers: primary Id OfferId; multi OfferGroup OfferType ShopCohort",
    "Quest: primary QuestId; multi AdditionalValue ConditionOwner Incident Key QuestClaimer QuestType",
    "Radar: multi ActionTarget Owner",
    "Raid: multi Location Raid StationId",
    "ScenarioFsm: primary Id; multi Parent ScenarioType Target",
    "ScenarioFsmState: primary Id; multi Parent",
    "Scene: multi Location",
    "Shared: primary Id Name; multi Location ShopCohort",
    "Sound: primary Id; multi AudioSourceType Owner",
    "Storage: primary Id; multi ItemId StorageType TradeItemId",
    "Storekeeper: primary Container Name; multi Owner",
    "Structure: primary Id InstanceId Name Placeholder; multi ActionTarget Alias Level Npc Owner OwnerTeam Parent "
    "ResourceName SpawnGroup Station Structure Team",
    "Tutorial: primary Id Name",
    "Umpire: primary Id Name; multi Alias Npc Owner Team",
    "WorldCanvas: primary Name; multi ElementType Owner",
};

// Gives each index name one component class and key field, whatever the context: Owner in Game,
// Aura or Sound has to report "Ecs.Handlers.OwnerComponent Id". The value is class, one space,
// field, because the table test joins the report's two columns in just that way. A new index name
// needs an entry here as well as in kIndexTable, or the look-up by name fails. A name written
// twice would be dropped by std::map and show up as a size below 79.
const std::map<std::string, std::string> kIndexKeys = {
    {"AbilityComponentId", "Ecs.Abilities.AbilityComponentIdComponent Id"},
    {"AbilityId", "Ecs.Abilities.AbilityIdComponent Id"},
    {"Action", "Ecs.Structures.ActionComponent Type"},
    {"ActionTarget", "Ecs.Structures.ActionTargetComponent Id"},
    {"AdditionalValue", "Ecs.Quests.AdditionalValueComponent Value"},
    {"Alias", "Ecs.Umpire.AliasComponent Id"},
    {"Applicator", "Ecs.Attack.ApplicatorComponent Id"},
    {"AttackTarget", "Ecs.Games.AttackTargetComponent Id"},
    {"AudioSourceType", "Ecs.Sound.AudioSourceTypeComponent Type"},
    {"Aura", "Ecs.Auras.AuraComponent Id"},
    {"AuraState", "Ecs.Auras.AuraStateComponent Value"},
    {"Batch", "Ecs.Handlers.BatchComponent Id"},
    {"BlueprintId", "Ecs.Duderos.BlueprintIdComponent Value"},
    {"BuildingConstruction", "Ecs.Building.BuildingConstructionComponent Value"},
    {"BuildingId", "Ecs.Building.BuildingIdComponent Value"},
    {"BuildingType", "Ecs.Building.BuildingTypeComponent Value"},
    {"CellId", "Ecs.Storekeeper.CellIdComponent Id"},
    {"CharacterType", "Ecs.Games.CharacterTypeComponent Type"},
    {"ConditionOwner", "Ecs.Quests.ConditionOwnerComponent Quest"},
    {"ConsumeParameters", "Ecs.Structures.ConsumeParametersComponent Array"},
    {"Container", "Ecs.Storekeeper.ContainerComponent Id"},
    {"ContainerId", "Ecs.Storekeeper.ContainerIdComponent Id"},
    {"ElementType", "Ecs.WorldCanvas.ElementTypeComponent Value"},
    {"Floor", "Ecs.Games.FloorComponent FloorId"},
    {"Id", "Ecs.IdComponent Value"},
    {"Incident", "Ecs.Incidents.IncidentComponent Id"},
    {"IncidentId", "Ecs.Incidents.IncidentIdComponent Id"},
    {"IncidentResultType", "Ecs.Incidents.IncidentResultTypeComponent Value"},
    {"IncidentState", "Ecs.Incidents.IncidentStateComponent Current"},
    {"IncidentWhereabouts", "Ecs.Npc.IncidentWhereaboutsComponent Name"},
    {"InstanceId", "Ecs.Structures.InstanceIdComponent Value"},
    {"ItemId", "Ecs.Storekeeper.ItemIdComponent Id"},
    {"ItemInstanceId", "Ecs.Storekeeper.ItemInstanceIdComponent Value"},
    {"ItemType", "Ecs.Storekeeper.ItemTypeComponent Value"},
    {"Key", "Ecs.Quests.KeyComponent Value"},
    {"Level", "Ecs.Structures.LevelComponent Index"},
    {"Location", "Ecs.Maps.LocationComponent Name"},
    {"MapPathType", "Ecs.Maps.MapPathTypeComponent Type"},
    {"MapPointType", "Ecs.Maps.MapPointTypeComponent Type"},
    {"ModificationParameters", "Ecs.Structures.ModificationParametersComponent Array"},
    {"MutationId", "Ecs.Duderos.MutationIdComponent Id"},
    {"Name", "Ecs.NameComponent Value"},
    {"Npc", "Ecs.Structures.NpcComponent Id"},
    {"NpcId", "Ecs.Npc.NpcIdComponent Id"},
    {"NpcState", "Ecs.Npc.NpcStateComponent Value"},
    {"OfferGroup", "Ecs.Offers.OfferGroupComponent Value"},
    {"OfferId", "Ecs.Offers.OfferIdComponent Value"},
    {"OfferType", "Ecs.Offers.OfferTypeComponent Type"},
    {"Offspring", "Ecs.Handlers.OffspringComponent Id"},
    {"Owner", "Ecs.Handlers.OwnerComponent Id"},
    {"OwnerTeam", "Ecs.Structures.OwnerTeamComponent Flags"},
    {"OwnerType", "Ecs.Structures.OwnerTypeComponent Type"},
    {"Parent", "Ecs.Structures.ParentComponent Id"},
    {"PetLocation", "Ecs.Npc.PetLocationComponent Id"},
    {"Placeholder", "Ecs.Structures.PlaceholderComponent Value"},
    {"PopupBlockType", "Ecs.Duderos.PopupBlockTypeComponent Type"},
    {"QuestClaimer", "Ecs.Quests.QuestClaimerComponent Value"},
    {"QuestId", "Ecs.Quests.QuestIdComponent Value"},
    {"QuestIdValue", "Ecs.Duderos.QuestIdValueComponent Id"},
    {"QuestType", "Ecs.Quests.QuestTypeComponent Type"},
    {"Raid", "Ecs.Raids.RaidComponent Id"},
    {"ResourceName", "Ecs.Structures.ResourceNameComponent Value"},
    {"RewardParameters", "Ecs.Structures.RewardParametersComponent Array"},
    {"ScenarioType", "Ecs.Scenario.ScenarioTypeComponent Type"},
    {"ShopCohort", "Ecs.Shared.ShopCohortComponent Type"},
    {"SpawnGroup", "Ecs.Structures.SpawnGroupComponent Value"},
    {"SpawnPoint", "Ecs.Structures.SpawnPointComponent Value"},
    {"StateExecution", "Ecs.Abilities.StateExecutionComponent Id"},
    {"Station", "Ecs.Structures.StationComponent Id"},
    {"StationId", "Ecs.Duderos.StationIdComponent Value"},
    {"StorageType", "Ecs.Storekeeper.StorageTypeComponent Type"},
    {"Structure", "Ecs.Structures.StructureComponent Type"},
    {"StructureTarget", "Ecs.Building.StructureTargetComponent Id"},
    {"Target", "Ecs.Handlers.TargetComponent Id"},
    {"Team", "Ecs.Umpire.TeamComponent Value"},
    {"TradeItemId", "Ecs.Storekeeper.TradeItemIdComponent Id"},
    {"Type", "Ecs.DeferredMessage.TypeComponent Value"},
    {"UiType", "Ecs.Duderos.UiTypeComponent Value"},
    {"Whereabouts", "Ecs.Npc.WhereaboutsComponent Name"},
};

// One index as the table states it. The members are filled by position in ExpectedIndices, so
// their order matters; primary set to false stands for a multi index.
struct ExpectedIndex {
    std::string context, name;
    bool primary;
};

// Turns the text rows into one flat list, in row order. "Lootbox: primary Id; multi ContainerId"
// gives {Lootbox, Id, true} and {Lootbox, ContainerId, false}. Contexts without indices have no
// row: Executor and Input are the two of the 35 that are absent.
std::vector<ExpectedIndex> ExpectedIndices() {
    std::vector<ExpectedIndex> all;
    // A row written as two adjacent literals reaches this loop as one string. The space before the
    // first closing quote keeps the words apart; without it Dudero's Parent and PopupBlockType
    // would be read as a single name.
    for (const char* line : kIndexTable) {
        std::string text = line;
        // Each row needs its colon. Without one, find returns npos, the whole row becomes the
        // context name, and npos + 1 wraps to 0, so the context name would also be read as an
        // index.
        const std::string context = text.substr(0, text.find(':'));
        std::stringstream rest(text.substr(text.find(':') + 1));
        std::string word;
        bool primary = true;
        while (rest >> word) {
            // A keyword sets the kind for all names after it until the next keyword. Each row
            // opens with a keyword, so the initial value of primary is replaced before the first
            // name is stored.
            if (word == "primary" || word == "multi") {
                primary = word == "primary";
                continue;
            }
            // The semicolon sticks to the last primary name, so "Id;" has to become "Id" before it
            // can match the report. A semicolon standing alone would leave an empty word, which
            // the next line drops.
            if (word.back() == ';') word.pop_back();
            if (!word.empty()) all.push_back({context, word, primary});
        }
    }
    return all;
}

// Compares the hand-written table with the generated report in both directions: each report row
// must have a known key, each table row must be in the report with its kind, and the closing size
// check rules out extra report rows.
TEST(EntityIndexTable, EveryIndexWithItsKindComponentAndKey) {
    const auto expected = ExpectedIndices();
    // Checks the parsed table against fixed totals before it is used as the yardstick, so a row
    // lost or mistyped stops the test here. 169 indices with 47 primaries leaves 122 multi
    // indices. Adding an index means changing these numbers too.
    ASSERT_EQ(expected.size(), 169u);
    int primaries = 0;
    for (const auto& e : expected) primaries += e.primary ? 1 : 0;
    EXPECT_EQ(primaries, 47);
    EXPECT_EQ(kIndexKeys.size(), 79u);

    // Holds "Context.Name" pairs, since a name alone is not unique: Id occurs in many contexts.
    // The set counts distinct pairs.
    std::set<std::string> generated;
    for (const auto& row : kEntityIndexReport) {
        generated.insert(std::string(row.context) + "." + row.name);
        const auto key = kIndexKeys.find(row.name);
        // This has to be an ASSERT, because the next line reads key->second and the end iterator
        // must not be dereferenced.
        ASSERT_NE(key, kIndexKeys.end()) << row.name;
        EXPECT_EQ(std::string(row.component) + " " + row.field, key->second) << row.context << "." << row.name;
    }
    for (const auto& e : expected) {
        // The std::string on the left of each == makes the comparison one of characters, not of
        // addresses.
        const auto found = std::find_if(kEntityIndexReport.begin(), kEntityIndexReport.end(), [&](const auto& row) {
            return e.context == row.context && e.name == row.name;
        });
        ASSERT_NE(found, kEntityIndexReport.end()) << e.context << "." << e.name;
        EXPECT_EQ(found->primary, e.primary) << e.context << "." << e.name;
    }
    // The loop above has shown that each expected index is in the report, so equal sizes mean the
    // report holds nothing else. An index generated but not listed in the table would give 170
    // against 169.
    EXPECT_EQ(generated.size(), expected.size());
}

// Asks live contexts instead of the report. No InitializeEntityIndices call is made here: the
// indices are expected to exist as soon as the root is constructed, unlike on a context built on
// its own.
TEST(EntityIndexTable, EveryIndexExistsOnTheRootsContexts) {
    Contexts root;
    std::map<std::string, Platform::Ecs::IContext*> byName;
    for (Platform::Ecs::IContext* context : root.allContexts()) byName[context->contextInfo().name] = context;
    for (const auto& e : ExpectedIndices()) {
        // Stops before the next line, where operator[] would insert a null pointer for an unknown
        // context name and then call through it.
        ASSERT_TRUE(byName.count(e.context)) << e.context;
        EXPECT_EQ(byName[e.context]->GetEntityIndex(e.name).name(), e.name);
    }
    // The constants on Contexts must spell the index names exactly, as they serve as look-up keys.
    // Wrapping them in std::string compares the text.
    EXPECT_EQ(std::string(Contexts::ConsumeParameters), "ConsumeParameters");
    EXPECT_EQ(std::string(Contexts::Id), "Id");
}

// Pins positions in the list, because Reset works through the contexts in this order and stops at
// the first failure, as a later test shows.
TEST(ContextsRoot, DeclarationOrderOfAllContexts) {
    Contexts root;
    const auto first = root.allContexts();
    const auto second = root.allContexts();
    ASSERT_EQ(first.size(), 35u);
    // Equal vectors of pointers mean that both calls list the same context objects. Both lists are
    // alive at this point, so the differing data addresses below do prove separate buffers.
    EXPECT_EQ(first, second);
    EXPECT_NE(first.data(), second.data()); // a fresh list each call
    EXPECT_EQ(first.front()->contextInfo().name, "AbilityState");
    // Dudero comes before Combat, so the list is not in plain alphabetical order and positions
    // must not be worked out from the names.
    EXPECT_EQ(first[6]->contextInfo().name, "Dudero");
    EXPECT_EQ(first[7]->contextInfo().name, "Combat");
    EXPECT_EQ(first.back()->contextInfo().name, "WorldCanvas");
    EXPECT_EQ(first[13], &root.game());
}

// Covers one primary look-up (Id) and one multi look-up (Owner) in Game, plus a primary one (Name)
// in a second context, to show that Reset clears the indices together with the entities.
TEST(ContextsRoot, ResetEmptiesEveryContextAndItsLookUps) {
    Contexts root;
    GameEntity* rat = root.game().CreateEntity();
    rat->AddId(InstanceId(1001));
    rat->AddOwner(InstanceId(5));
    root.shared().CreateEntity()->AddName("FreeRevive");

    root.Reset();
    EXPECT_EQ(root.game().count(), 0);
    EXPECT_EQ(GetEntityWithId(root.game(), InstanceId(1001)), nullptr);
    // A multi look-up with no match gives an empty set, where a primary look-up gives null.
    EXPECT_TRUE(GetEntitiesWithOwner(root.game(), InstanceId(5)).Empty());
    EXPECT_EQ(GetEntityWithName(root.shared(), "FreeRevive"), nullptr);

    GameEntity* again = root.game().CreateEntity(); // and they work again afterwards
    // Reuses key 1001 on purpose. A primary index refuses a second entity under a taken key, so
    // this line would throw if Reset had left the old entry behind. The look-up that follows shows
    // that the index still follows the context.
    again->AddId(InstanceId(1001));
    EXPECT_EQ(GetEntityWithId(root.game(), InstanceId(1001)), again);
}

// Reset is not all or nothing. It throws at the context that still has a retained entity, keeps
// the work done before it and skips the rest. Game is at position 13, between AbilityState at the
// front and WorldCanvas at the end, so one entity in each shows both sides.
TEST(ContextsRoot, AResetStopsAtAContextWithRetainedEntities) {
    Contexts root;
    root.abilityState().CreateEntity();
    GameEntity* held = root.game().CreateEntity();
    root.worldCanvas().CreateEntity();
    Platform::Ecs::EntityOwner owner("test");
    held->Retain(&owner);
    EXPECT_THROW(root.Reset(), Platform::Exception);
    EXPECT_EQ(root.abilityState().count(), 0); // before Game in the order: reset
    EXPECT_EQ(root.worldCanvas().count(), 1);  // after it: untouched
    // owner is declared after root and so is destroyed first. The hold has to be given back here,
    // while both still exist.
    held->Release(&owner);
}

// The two helpers are opposites for the same pointer, and null counts as disabled, so callers can
// pass a look-up result without testing it first.
TEST(EntityExtensions, NullDisabledAndEnabled) {
    GameContext game;
    GameEntity* e = game.CreateEntity();
    EXPECT_TRUE(Ecs::EntityExtensions::IsNotNullAndEnabled(e));
    EXPECT_FALSE(Ecs::EntityExtensions::IsNullOrDisabled(e));
    Platform::Ecs::EntityOwner owner("test");
    // The hold is taken before Destroy so that e can still be asked about afterwards. It is
    // released after the last use of e.
    e->Retain(&owner);
    e->Destroy();
    EXPECT_FALSE(Ecs::EntityExtensions::IsNotNullAndEnabled(e));
    EXPECT_TRUE(Ecs::EntityExtensions::IsNullOrDisabled(e));
    EXPECT_TRUE(Ecs::EntityExtensions::IsNullOrDisabled(nullptr));
    e->Release(&owner);
}

} // namespace

namespace {

// The container's order differs from the root's own list: Game is at 4 here and at 13 in
// allContexts, Combat at 26 here and at 7 there. Code that depends on order has to know which of
// the two lists it was given.
TEST(ContextsInstaller, BindsTheContextsInRunnerOrderAndBuildsTheRootWithTheContainer) {
    Platform::Di::Container container("Project");
    Ecs::Bootstrap::ContextsInstaller::InstallBindings(container, "ProjectEcsInstaller");
    container.Build(); // the root is non-lazy: it and every context exist now

    const auto contexts = container.ResolveAll<Platform::Ecs::IContext>();
    // The name loop reads positions 0 to 34, so a shorter list has to stop the test here.
    // runnerOrder must keep 35 entries for the same reason.
    ASSERT_EQ(contexts.size(), 35u);
    const char* const runnerOrder[] = {"Input",
                                       "Command",
                                       "Umpire",
                                       "Attack",
                                       "Game",
                                       "Map",
                                       "Storekeeper",
                                       "Structure",
                                       "Executor",
                                       "Quest",
                                       "Items",
                                       "Actions",
                                       "Shared",
                                       "Dudero",
                                       "Npc",
                                       "Building",
                                       "Sound",
                                       "Offers",
                                       "Radar",
                                       "Tutorial",
                                       "Lootbox",
                                       "AbilityState",
                                       "AbilityStateComponent",
                                       "WorldCanvas",
                                       "Incident",
                                       "Raid",
                                       "Combat",
                                       "Aura",
                                       "Fsm",
                                       "FsmState",
                                       "Scene",
                                       "DeferredMessage",
                                       "ScenarioFsm",
                                       "ScenarioFsmState",
                                       "Storage"};
    for (std::size_t i = 0; i < 35; ++i) EXPECT_EQ(contexts[i]->contextInfo().name, runnerOrder[i]) << i;

    Contexts& root = container.Resolve<Contexts>();
    EXPECT_EQ(&root.game(), &container.Resolve<GameContext>()); // the very objects the container holds
    // The cast turns the root into its interface part before the addresses are compared. Resolving
    // by interface or by class must lead to the one object.
    EXPECT_EQ(&container.Resolve<Platform::Ecs::IContexts>(), static_cast<Platform::Ecs::IContexts*>(&root));
    EXPECT_EQ(root.shared().GetEntityIndex("Name").name(), "Name");

    // A scene container gets a world of its own.
    Platform::Di::Container& scene = container.CreateChild("Scene");
    Ecs::Bootstrap::ContextsInstaller::InstallBindings(scene, "EcsInstaller");
    scene.Build();
    EXPECT_NE(&scene.Resolve<Contexts>().shared(), &root.shared());
    // The scene holds 35 contexts, not 70: resolving all from a child does not add those of its
    // parent.
    EXPECT_EQ(scene.ResolveAll<Platform::Ecs::IContext>().size(), 35u);
}

} // namespace
