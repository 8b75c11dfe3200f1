// Loot and gathering in the City as the game starts it: a killed walker's loot lands around its body
// and is picked up into the player's inventory, a resource felled with an axe gives its items strike
// by strike, and what still lies on the ground comes back after a save and a new visit.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/CityScene.h"

#include "commands/keys/Plan/EActionType.h"
#include "commands/loot/LootBehaviours.h"
#include "commands/states/pickup/GatheringListener.h"
#include "core/ids/InstanceIdGenerator.h"
#include "core/strategies/OperateFlags.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "support/commands/StateBatches.h"
#include "support/engine/TempFolder.h"
#include "support/items/FakeItems.h"
#include "support/startup/CityWalkers.h"
#include "world/structures/containers/ContainerEntityFactory.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Zelk::Storekeeper::ItemId;

// The content's loot spawn settings: every pile lies this far from the body before the snap to the
// walkable ground.
constexpr float LootRadius = 1.5f;

// A running city with shortcuts to the contexts the tests read. It is created as a local object
// inside a test, so one test can start two cities one after the other, and a data folder passed in
// lets the second read what the first saved. If the city cannot be entered the pointers stay null,
// so a test has to check player before it uses anything else.
struct LootCity : Support::Startup::CityScene {
    explicit LootCity(const std::filesystem::path& data = {}) : CityScene(data) {
        // The walkers are put into the plan before the city is entered.
        Support::Startup::LoadCityPresetsWithWalkers(plans.at("City"));
        gameplay = EnterCity();
        // GoogleTest's fatal assertions cannot be used in a constructor, so a failed start is
        // passed on as a null player.
        if (gameplay == nullptr) return;
        engine.loop.RunFrames(3);
        game = &gameplay->Resolve<GameContext>();
        umpire = &gameplay->Resolve<UmpireContext>();
        structures = &gameplay->Resolve<StructureContext>();
        storekeeper = &gameplay->Resolve<StorekeeperContext>();
        actions = &gameplay->Resolve<ActionsContext>();
        inventory = &gameplay->Resolve<Ecs::Storekeeper::IPlayerInventory>();
        // Read once, after the three frames above; the tests keep using this same entity.
        player = game->playerEntity();
    }

    // The first walker standing, waiting for one at most ten seconds.
    GameEntity* Walker() {
        // The entities are searched before a frame is run, so a walker already standing costs no
        // time, and the frame runs outside the inner loop, so the entities do not change while
        // they are walked over. After 300 frames without a walker the result is null.
        for (int frame = 0; frame < 300; ++frame) {
            for (GameEntity* entity : game->GetEntities()) {
                if (entity->hasNpc() && entity->npc().Id == Support::Startup::StreetWalker && !entity->isDestroyed() &&
                    !entity->isDead())
                    return entity;
            }
            engine.loop.RunFrames(1);
        }
        return nullptr;
    }
    // A killing blow, as the damage rules leave the sheet; the death reaches the body meanwhile.
    void Kill(GameEntity& creature) {
        // The sheet in the umpire context and the body in the game context share one id. The
        // creature must have a sheet, as the result of the lookup is used unchecked.
        UmpireEntity& sheet = *GetEntityWithId(*umpire, creature.id().Value);
        sheet.ReplaceHealth(0.0f);
        sheet.isDead(true);
        // The loot is dropped and lands within these frames as well, so a test has to set the
        // creature's loot and copy its position before it calls Kill.
        engine.loop.RunFrames(30);
    }

    // Other structures may hold stored items too, so a pile is told apart by its behaviour being a
    // LootBehaviour. A behaviour whose component is gone gives a null pointer, which the cast
    // passes on as null, and the structure is left out.
    std::vector<StructureEntity*> Piles() {
        std::vector<StructureEntity*> piles;
        for (StructureEntity* structure : structures->GetEntities()) {
            if (!structure->isDestroyed() && structure->hasStoredItems() && structure->hasBehaviour() &&
                dynamic_cast<Ecs::Loot::LootBehaviour*>(structure->behaviour().Component.Get()) != nullptr)
                piles.push_back(structure);
        }
        return piles;
    }
    // Compares the first stack of each pile and returns the first match, so with two piles of one
    // item the other is not reported. Gives null when no pile matches.
    StructureEntity* PileOf(const std::string& item) {
        for (StructureEntity* pile : Piles()) {
            if (pile->storedItems().Items->front().Item == ItemId(item)) return pile;
        }
        return nullptr;
    }
    // Describes the visible cells as item and count, such as "Planks:2", with "_" for a cell that
    // holds nothing. A missing container, or an id that leads to none, gives "no container", so an
    // emptied pile can be told from one that lost its container.
    std::string Contents(const StructureEntity& structure) {
        if (!structure.hasContainer()) return "no container";
        StorekeeperEntity* container = GetEntityWithContainer(*storekeeper, structure.container().Id);
        if (container == nullptr) return "no container";
        return Support::Items::Describe(Zelk::Storekeeper::ContainerCells::Visible(*container));
    }
    // Actions refer to their structure by id, so this searches for the first one aimed at it. Null
    // means the structure offers nothing to do.
    ActionsEntity* ActionOn(const StructureEntity& structure) {
        for (ActionsEntity* action : actions->GetEntities()) {
            if (action->hasActionTarget() && action->actionTarget().Id == structure.id().Value) return action;
        }
        return nullptr;
    }

    // Creating an object of a GoogleTest fixture directly needs this method defined; the checks
    // stand in the TEST bodies instead.
    void TestBody() override {}

    // Null until the city is entered. The objects belong to the running city, so none of these
    // pointers may be used after SaveAndQuit.
    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    UmpireContext* umpire = nullptr;
    StructureContext* structures = nullptr;
    StorekeeperContext* storekeeper = nullptr;
    ActionsContext* actions = nullptr;
    Ecs::Storekeeper::IPlayerInventory* inventory = nullptr;
    GameEntity* player = nullptr;
};

// Distance on the ground plane, with height left out, so that a slope or a step does not count:
// from (0, 0, 0) to (3, 9, 4) it is 5.
float Horizontal(const Platform::Vector3& a, const Platform::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(LootCity, AKilledWalkersLootLandsAroundItsBodyAndIsPickedUpIntoTheInventory) {
    LootCity city;
    ASSERT_NE(city.player, nullptr);
    GameEntity* walker = city.Walker();
    ASSERT_NE(walker, nullptr);
    // Sets the loot by hand, so the expected piles do not depend on what the walker would carry
    // otherwise.
    walker->ReplaceLoot(std::vector<::Blueprints::Ingredient>{{ItemId("Planks"), 2}, {ItemId("Bandage"), 1}});
    // A copy, taken before the kill, since the body may change during the frames that Kill runs.
    const Platform::Vector3 body = walker->position().Vector;
    city.Kill(*walker);

    // One pile per entry, around the body, landed and holding its stack.
    const std::vector<StructureEntity*> piles = city.Piles();
    ASSERT_EQ(piles.size(), 2u);
    StructureEntity* planks = city.PileOf("Planks");
    StructureEntity* bandage = city.PileOf("Bandage");
    ASSERT_NE(planks, nullptr);
    ASSERT_NE(bandage, nullptr);
    for (StructureEntity* pile : piles) {
        SCOPED_TRACE(pile->name().Value);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with, say, "Planks.EnemyLoot.#"; whatever follows the sign is left open.
        EXPECT_EQ(pile->name().Value.rfind(pile->storedItems().Items->front().Item.Value() + ".EnemyLoot.#", 0), 0u);
        // The snap to walkable ground and the pushing apart can move a pile off the circle, so the
        // limit is 1.5 + 1.0 = 2.5 from the body.
        EXPECT_LT(Horizontal(pile->position().Vector, body), LootRadius + 1.0f) << "near the body";
        EXPECT_GT(Horizontal(pile->position().Vector, body), 0.1f) << "not on it";
        EXPECT_FALSE(pile->isLocked()) << "landed";
    }
    EXPECT_GE(Horizontal(planks->position().Vector, bandage->position().Vector), 0.99f) << "pushed apart";
    EXPECT_EQ(city.Contents(*planks), "Planks:2");
    EXPECT_EQ(city.Contents(*bandage), "Bandage:1");

    // The player, beside the planks, takes them: the pile's pick-up batch after the walk.
    ActionsEntity* take = city.ActionOn(*planks);
    ASSERT_NE(take, nullptr) << "the pile offers its pick-up";
    EXPECT_EQ(take->action().Type, Plan::EActionType::PickUpFloor);
    // The player may own planks already, so the pick-up is measured as a difference.
    const std::int32_t before = city.inventory->Count(ItemId("Planks"));
    // Takes the place of the walk: the player is put one unit beside the pile, and the batch
    // starts with the check for space.
    city.player->ReplacePosition(planks->position().Vector + Platform::Vector3{-1.0f, 0.0f, 0.0f});
    const InstanceId target = take->id().Value;
    // The order matters: space is checked before anything is taken, and the container is cleared
    // last. All four commands aim at the pick-up action's id, not at the pile's own.
    Support::Commands::MakeBatch(city.gameplay->Resolve<CommandContext>(),
                                 city.gameplay->Resolve<Ecs::Handlers::CommandBatchState>(), city.player->id().Value,
                                 {EHumanState::CheckInventorySpace, EHumanState::PickUp, EHumanState::StatisticsPickup,
                                  EHumanState::ClearContainer},
                                 [&](CommandEntity& command) {
                                     command.AddTarget(target);
                                     if (command.action().Type == EHumanState::CheckInventorySpace)
                                         command.AddIndex(-1);
                                 });
    // Stops as soon as the player has no current command. A batch that hangs is given up after 60
    // frames, and the counts below then show what is missing.
    for (int frame = 0; frame < 60 && city.player->hasCurrentCommand(); ++frame) city.engine.loop.RunFrames(1);
    city.engine.loop.RunFrames(5);
    EXPECT_EQ(city.inventory->Count(ItemId("Planks")), before + 2);
    EXPECT_EQ(city.Contents(*planks), "_") << "the pile is emptied";
    EXPECT_EQ(city.Contents(*bandage), "Bandage:1") << "the other pile stays";
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

// Two cities run one after the other on the same data folder, which outlives both. The first is
// destroyed at the end of its block, so the pile's position is kept outside it.
TEST(LootCity, LootOnTheGroundComesBackAfterASaveAndANewVisit) {
    Support::Engine::TempFolder data;
    Platform::Vector3 where{};
    {
        LootCity first(data.Path());
        ASSERT_NE(first.player, nullptr);
        GameEntity* walker = first.Walker();
        ASSERT_NE(walker, nullptr);
        walker->ReplaceLoot(std::vector<::Blueprints::Ingredient>{{ItemId("Planks"), 3}});
        first.Kill(*walker);
        ASSERT_EQ(first.Piles().size(), 1u);
        where = first.Piles().front()->position().Vector;
        first.SaveAndQuit();
        EXPECT_EQ(first.engine.loop.UnhandledErrorCount(), 0);
    }
    LootCity second(data.Path());
    ASSERT_NE(second.player, nullptr);
    second.engine.loop.RunFrames(5);
    const std::vector<StructureEntity*> piles = second.Piles();
    // Exactly one pile also means that the save does not bring the loot back twice.
    ASSERT_EQ(piles.size(), 1u);
    EXPECT_LT(Horizontal(piles.front()->position().Vector, where), 0.01f) << "where it lay";
    EXPECT_EQ(second.Contents(*piles.front()), "Planks:3");
    EXPECT_NE(second.ActionOn(*piles.front()), nullptr) << "and can be picked up again";
    EXPECT_EQ(second.engine.loop.UnhandledErrorCount(), 0);
}

// A felled trunk of three planks by the street, with its felling action, as a tree's structure is.
struct GatherCity : LootCity {
    // Runs after LootCity has entered the city and leaves trunk and fell null if that failed. The
    // trunk stands one unit from the player, and its container holds a single stack.
    GatherCity() {
        if (gameplay == nullptr) return;
        StructureEntity& outdoor = *GetEntityWithName(*structures, "Outdoor");
        trunk = &Ecs::Structures::StructureContextExtension::Create(*structures, "Trunk", outdoor,
                                                                    Ecs::Structures::EStructureType::Resource);
        trunk->AddPosition(player->position().Vector + Platform::Vector3{1.0f, 0.0f, 0.0f});
        trunk->AddStructureState(Ecs::Structures::EStructureState::Idle);
        StorekeeperEntity& container = gameplay->Resolve<Ecs::Structures::IContainerEntityFactory>().Create(
            *trunk, Ecs::Storekeeper::EContainerType::Resource, 1, false);
        ItemsEntity& wood = gameplay->Resolve<Ecs::Storekeeper::IStorekeeperItemsFactory>().Create(ItemId("Planks"));
        // The cell refers to the item by its instance id, so the item entity has to be created
        // first. Three planks make three strikes, the number the test counts through.
        container.cells().Array->front()->Set(wood.itemInstanceId().Value, 3);
        fell = actions->CreateEntity();
        fell->AddId(Gaming::InstanceIdGenerator::GetNext());
        fell->AddActionTarget(trunk->id().Value);
        // What one strike costs the tool: three strikes take 3.0 off the axe's durability.
        fell->AddDurabilityPrice(1.0f);
        fell->AddSignal(0.0);
    }

    // Builds a running command by hand, outside any batch, because the test calls the listener's
    // Enter, UntilComplete and Exit itself. The target is the felling action's id, through which
    // the trunk is reached.
    CommandEntity& FellCommand() {
        CommandEntity& command = *gameplay->Resolve<CommandContext>().CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddOwner(player->id().Value);
        command.AddTarget(fell->id().Value);
        command.AddParentInteractAction(Plan::EActionType::FellingTrees);
        command.AddDuration(3.0f);
        command.AddStateStatus(EStateStatus::Running);
        return command;
    }

    StructureEntity* trunk = nullptr;
    ActionsEntity* fell = nullptr;
};

TEST(GatherCity, ATrunkFelledWithAnAxeGivesItsPlanksStrikeByStrike) {
    GatherCity city;
    ASSERT_NE(city.player, nullptr);
    ASSERT_NE(city.trunk, nullptr);
    auto& listener = city.gameplay->Resolve<Ecs::Handlers::GatheringListener>();
    ASSERT_TRUE(city.inventory->Add(ItemId("Axe"), 1).Fits());
    ASSERT_TRUE(city.inventory->Has(ItemId("Axe")));
    ItemsEntity* axe =
        GetEntityWithItemInstanceId(city.gameplay->Resolve<ItemsContext>(), city.inventory->Find(ItemId("Axe")));
    ASSERT_NE(axe, nullptr);
    ASSERT_TRUE(axe->hasDurability());
    // Taken before the first strike, as the axe's wear is checked against it at the end.
    const float fresh = axe->durability().Value;
    UmpireEntity& sheet = *city.umpire->playerEntity();
    const float additional =
        sheet.hasCharacter() && sheet.character().Reference ? sheet.character().Reference->AdditionalResources : 0.0f;
    // A strike gives one plank plus the character's bonus, cut to a whole number: a bonus of 0.5
    // gives trunc(1.5) = 1, a bonus of 1.0 gives 2. The trunk still loses one plank per strike, so
    // with 2 the player gains six from its three.
    const auto perStrike = static_cast<std::int32_t>(std::trunc(additional + 1.0f));
    const std::int32_t before = city.inventory->Count(ItemId("Planks"));

    CommandEntity& command = city.FellCommand();
    listener.Enter(*city.player, command);
    ASSERT_EQ(command.stateStatus().Value, EStateStatus::Running);
    ASSERT_TRUE(command.hasPerformedByTool());
    EXPECT_EQ(command.performedByTool().Id, ItemId("Axe"));
    // The three planks put into the trunk's cell.
    EXPECT_EQ(command.index().Value, 3);
    EXPECT_EQ(city.trunk->structureState().State, Ecs::Structures::EStructureState::PickUp);
    EXPECT_TRUE(city.fell->isUsed());

    // Frames without a strike give nothing; each strike gives its share and takes one plank.
    const std::vector<double> progress{1.0 / 3.0, 2.0 / 3.0, 0.0};
    // Each round calls the listener once without a hit and once with one. At strike 0 the count
    // goes from before to before + perStrike and the progress to 1/3. At strike 2 the call returns
    // true, and the progress is back at 0 instead of reaching 1.
    for (std::size_t strike = 0; strike < progress.size(); ++strike) {
        SCOPED_TRACE(strike);
        city.engine.loop.RunFrames(1);
        ASSERT_FALSE(listener.UntilComplete(*city.player, command, false, 0.0));
        EXPECT_EQ(city.inventory->Count(ItemId("Planks")), before + static_cast<std::int32_t>(strike) * perStrike);
        // Raised by hand to mark a strike. The listener has to lower it again, or the next call
        // would count the same strike twice.
        city.player->isGatherHit(true);
        const bool done = listener.UntilComplete(*city.player, command, false, 0.0);
        EXPECT_EQ(done, strike + 1 == progress.size());
        EXPECT_FALSE(city.player->isGatherHit());
        EXPECT_EQ(city.inventory->Count(ItemId("Planks")), before + static_cast<std::int32_t>(strike + 1) * perStrike);
        EXPECT_NEAR(command.signal().Value, progress[strike], 1e-6);
        EXPECT_NEAR(city.fell->signal().Value, progress[strike], 1e-6);
    }
    EXPECT_EQ(city.Contents(*city.trunk), "_") << "the trunk is used up";
    EXPECT_FLOAT_EQ(axe->durability().Value, fresh - 3.0f) << "the axe wears by each strike";
    // The end of the work is told by the return value alone; the status stays as it was.
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Running);

    listener.Exit(*city.player, command, true);
    EXPECT_FALSE(city.fell->isUsed());
    EXPECT_EQ(city.trunk->structureState().State, Ecs::Structures::EStructureState::PickUpEnd);
    EXPECT_FALSE(city.player->isBlockCrouch());
    city.engine.loop.RunFrames(2);
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

// With the player's four crate slots held, a burglar's chest is refused with its message at the check
// before the work and at the pick-up itself.
TEST(LootCity, ABurglarsChestIsRefusedForWantOfAFreeLootboxSlot) {
    LootCity city;
    ASSERT_NE(city.player, nullptr);
    // Fills only the slots that are still free and leaves the others as they are. The slots come
    // from the project's contexts, not from the gameplay container.
    for (LootboxEntity* slot : city.Project().Resolve<::Contexts>().lootbox())
        if (!slot->hasProductAlias()) slot->AddProductAlias(Trade::ProductAliasId("Alias.Held"));
    ActionsEntity* burgle = GetEntityWithName(*city.actions, "Bar.Ground.Counter#BurglarOpen");
    ASSERT_NE(burgle, nullptr) << "the bar's counter is a burglar's chest";
    StructureEntity* chest = GetEntityWithId(*city.structures, burgle->actionTarget().Id);
    ASSERT_NE(chest, nullptr);
    auto& commands = city.gameplay->Resolve<CommandContext>();
    auto& batches = city.gameplay->Resolve<Ecs::Handlers::CommandBatchState>();
    // The lines over the player's head that say there is no room, as the speech system shows them
    // (the key itself: the test city has no text for it).
    auto& worldCanvas = city.gameplay->Resolve<WorldCanvasContext>();
    // Counts the lines present at this moment, so the tests compare with the count taken before.
    // The later before + 2 holds only while the first line is still shown, which limits how many
    // frames may run in between.
    const auto noRoomLines = [&] {
        std::size_t lines = 0;
        for (const WorldCanvasEntity* element : GetEntitiesWithOwner(worldCanvas, city.player->id().Value)) {
            if (element->hasLabel() &&
                element->label().Value.find("Burglar.Message.NoEnoughSpace") != std::string::npos)
                ++lines;
        }
        return lines;
    };
    const std::size_t before = noRoomLines();
    // True if either flag is set, whatever other bits are present. A chest without an operate
    // component counts as neither locked nor used.
    const auto lockedOrUsed = [&] {
        if (!chest->hasOperate()) return false;
        const auto bits = static_cast<std::int32_t>(chest->operate().Type);
        return (bits & (static_cast<std::int32_t>(Ecs::Structures::EStructureOperate::Locked) |
                        static_cast<std::int32_t>(Ecs::Structures::EStructureOperate::Used))) != 0;
    };
    // The later checks that the chest is untouched mean something only if it starts out that way.
    ASSERT_FALSE(lockedOrUsed());

    // The check ends the batch: the pick-up after it never runs.
    const double signal = chest->hasSignal() ? chest->signal().Value : 0.0;
    // The two commands take different targets: the check gets the chest itself, the pick-up gets
    // the action on it.
    Support::Commands::MakeBatch(
        commands, batches, city.player->id().Value,
        {Ecs::Humans::Enums::EHumanState::LootboxCheck, Ecs::Humans::Enums::EHumanState::LootboxPickup},
        [&](CommandEntity& command) {
            command.AddTarget(command.action().Type == Ecs::Humans::Enums::EHumanState::LootboxCheck
                                  ? chest->id().Value
                                  : burgle->id().Value);
        });
    city.engine.loop.RunFrames(5);
    EXPECT_EQ(noRoomLines(), before + 1);
    // The pick-up sets the chest's signal even when it is refused, as the second half shows, so an
    // unchanged signal means it was never reached.
    EXPECT_EQ(chest->hasSignal() ? chest->signal().Value : 0.0, signal) << "the pick-up did not run";
    EXPECT_FALSE(lockedOrUsed());

    // The pick-up on its own signals the chest and still takes nothing.
    Support::Commands::MakeBatch(commands, batches, city.player->id().Value,
                                 {Ecs::Humans::Enums::EHumanState::LootboxPickup},
                                 [&](CommandEntity& command) { command.AddTarget(burgle->id().Value); });
    city.engine.loop.RunFrames(5);
    EXPECT_EQ(noRoomLines(), before + 2);
    EXPECT_DOUBLE_EQ(chest->signal().Value, 1.0);
    EXPECT_FALSE(lockedOrUsed());
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

} // namespace
