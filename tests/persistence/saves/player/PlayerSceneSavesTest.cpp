// What a gameplay scene copies into the Shared player before the record is written: the sheet, the
// containers of the player and of unique NPCs, and the walked position.

#include "persistence/saves/player/PlayerPositionSaveSystem.h"
#include "persistence/saves/player/PlayerSceneSaveProcessors.h"

#include "character/Character.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/PlayerSave.h"
#include "persistence/saves/PlayerSaveProcessor.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::EContainerType;

// The processors need a facade to be constructed, but the tests call their Save directly, so
// registration can be ignored.
struct NoFacade final : Saves::ISaveFacade {
    bool Save() override { return true; }
    void Register(Saves::ISaveProcess&) override {}
    void Unregister(Saves::ISaveProcess&) override {}
};

// Source and target of a save live in different contexts: the tests build bodies and containers in
// the scene's contexts, run a processor, and then read the result from the Shared player or the
// Npc entity.
struct SceneSaves : ::testing::Test {
    Support::Items::EntityContainerWorld world;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    GameContext game;
    UmpireContext umpire;
    ::Contexts contexts;
    // Taken from the same Contexts object the provider wraps, so entities a test creates here are
    // the ones the processor finds.
    NpcContext& npc = contexts.npc();
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    NoFacade facade;
    SharedEntity* player = nullptr;

    SceneSaves() {
        game.InitializeEntityIndices();
        player = shared.CreateEntity();
        player->isPlayer(true);
        // A known starting kind lets a test see whether a save without a weapon in hand left it
        // alone.
        player->AddLastWeaponType(EWeaponType::Fists);
    }

    // Container and body are joined only by number: the owner given here must equal the id passed
    // to Body, or the container belongs to nobody in the scene.
    StorekeeperEntity& Container(EContainerType type, std::int32_t owner) {
        StorekeeperEntity& container = *world.factory.CreateDynamic(4, 4, type);
        container.AddOwner(InstanceId(owner));
        return container;
    }
    GameEntity& Body(std::int32_t id) {
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(id));
        return body;
    }
};

TEST_F(SceneSaves, ThePlayersContainersButTheCompoundAndTheWeaponKindAreCopied) {
    Saves::PlayerInventorySaveProcessor processor{{world.storekeeper, game}, facade, sharedProvider};
    processor.Save();
    EXPECT_FALSE(player->hasInventory()) << "no player in the scene: nothing is copied";

    GameEntity& body = Body(7);
    body.isPlayer(true);
    StorekeeperEntity& backpack = Container(EContainerType::Backpack, 7);
    world.Put(backpack, 2, "Bread", 3);
    StorekeeperEntity& pockets = Container(EContainerType::Pockets, 7);
    world.Put(pockets, 0, "Bandage", 1);
    // Each excluded container gets an item too. If the Compound or the other owner's backpack were
    // copied, the size check below would see more than two entries.
    StorekeeperEntity& compound = Container(EContainerType::Compound, 7);
    world.Put(compound, 1, "Copy", 1);
    StorekeeperEntity& other = Container(EContainerType::Backpack, 8);
    world.Put(other, 0, "NotMine", 1);

    processor.Save();
    const auto& items = player->inventory().Items;
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Id.Value(), "Bread");
    EXPECT_EQ(items[0].Cell, 2);
    EXPECT_EQ(items[0].Container, EContainerType::Backpack);
    EXPECT_EQ(items[1].Id.Value(), "Bandage");
    EXPECT_EQ(player->lastWeaponType().Type, EWeaponType::Fists) << "no weapon in hand keeps the last kind";

    // The remembered kind comes from the active weapon component on the scene's body, so it
    // changes from Fists to Ranged with the next save.
    body.AddWeaponActive(3, Zelk::Storekeeper::ItemId("Pistol"), EWeaponType::Ranged);
    processor.Save();
    EXPECT_EQ(player->lastWeaponType().Type, EWeaponType::Ranged);
}

TEST_F(SceneSaves, TheSheetAndMutationsComeFromTheUmpirePlayer) {
    Saves::PlayerCharacterSaveProcessor processor{{umpire}, facade, sharedProvider};
    // Without a player in the Umpire context the save must return without adding the component, so
    // no sheet of default values is written.
    processor.Save();
    EXPECT_FALSE(player->hasSaveCharacter());

    UmpireEntity& body = *umpire.CreateEntity();
    body.isPlayer(true);
    auto sheet = std::make_shared<Ecs::Umpire::Character>();
    // Every value on the sheet is different, so two fields swapped while copying would show up.
    sheet->Level = 6;
    body.AddCharacter(sheet);
    body.AddHealth(55.0f);
    body.AddExperience(12.5f);
    body.AddHunger(40.0f);
    body.AddPsyche(30.0f);
    body.AddStamina(20.0f);
    body.AddThirst(10.0f);
    auto mutations = std::make_shared<std::vector<Ecs::Shared::MutationElement>>(
        1, Ecs::Shared::MutationElement{Ecs::Umpire::MutationId("Thick"), 2});
    body.AddCurrentMutations(mutations);

    processor.Save();
    const auto& saved = player->saveCharacter();
    EXPECT_EQ(saved.Level, 6);
    EXPECT_EQ(saved.Health, 55.0f);
    EXPECT_EQ(saved.Experience, 12.5f);
    EXPECT_EQ(saved.Hunger, 40.0f);
    EXPECT_EQ(saved.Psyche, 30.0f);
    EXPECT_EQ(saved.Stamina, 20.0f);
    EXPECT_EQ(saved.Thirst, 10.0f);
    // The levels are kept in the Shared player's own mutations component, and the sheet's list
    // stays empty, so they are not stored twice.
    EXPECT_TRUE(saved.Mutations.empty());
    ASSERT_NE(player->mutations().List, nullptr);
    EXPECT_EQ(*player->mutations().List, *mutations);
    // A list of its own: the held one changes in place as levels come and go.
    EXPECT_NE(player->mutations().List, mutations);
}

// The merge keeps one entry for each id, in the place where the id first appeared, with the level
// that came later. Held levels are read first, then the requests: with A1 and B1 held and A2
// requested, the result is A2, B1.
TEST_F(SceneSaves, TheStoredMutationsAreTheHeldLevelsWithTheRequestsNotInForceYet) {
    using Element = Ecs::Shared::MutationElement;
    using List = std::vector<Element>;
    const auto E = [](const char* id, std::int32_t level) { return Element{Ecs::Umpire::MutationId(id), level}; };
    struct Case {
        const char* name;
        List held;
        List requested;
        List stored;
    };
    const Case cases[] = {
        {"held only", {E("A", 1), E("B", 2)}, {}, {E("A", 1), E("B", 2)}},
        // In the frame of an upgrade both levels are held: the later one is stored, once.
        {"upgrade frame", {E("A", 2), E("B", 1), E("A", 3)}, {}, {E("A", 3), E("B", 1)}},
        // A point spent or a purchase paid just before the save: the level comes back.
        {"new request", {E("A", 1)}, {E("B", 1)}, {E("A", 1), E("B", 1)}},
        {"upgrade requested", {E("A", 1), E("B", 1)}, {E("A", 2)}, {E("A", 2), E("B", 1)}},
        {"a first start's requests", {}, {E("A", 2), E("B", 1)}, {E("A", 2), E("B", 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UmpireEntity& body = *umpire.CreateEntity();
        // The lists are copied into new shared vectors, so the table stays constant and no case
        // can alter another's input.
        body.AddCurrentMutations(std::make_shared<List>(c.held));
        body.AddImposedMutations(std::make_shared<List>(c.requested));
        // The vectors are compared element by element, so the order of the result is checked along
        // with the levels.
        EXPECT_EQ(*Saves::PlayerCharacterSaveProcessor::StoredMutations(body), c.stored);
        // Each case has its own entity, destroyed at the end, so nothing held or requested carries
        // over into the next.
        body.Destroy();
    }
}

TEST_F(SceneSaves, UniqueNpcsKeepTheirContainersInTheirNpcEntities) {
    Saves::UniqueNpcInventorySaveProcessor processor{{world.storekeeper, game}, facade, npcProvider};
    // The Npc entity and the scene body are separate and are matched by their Npc id, "Trader" on
    // both sides.
    NpcEntity& trader = *npc.CreateEntity();
    trader.AddNpcId(Ecs::Npc::NpcId("Trader"));
    GameEntity& traderBody = Body(21);
    traderBody.AddNpc(Ecs::Npc::NpcId("Trader"));
    traderBody.AddWeaponActive(1, Zelk::Storekeeper::ItemId("Axe"), EWeaponType::Melee);
    world.Put(Container(EContainerType::Backpack, 21), 1, "Rope", 2);
    world.Put(Container(EContainerType::Compound, 21), 0, "Copy", 1);
    // This body has an id and a filled backpack but no matching Npc entity, so its items have
    // nowhere to go and are skipped.
    GameEntity& stranger = Body(22);
    stranger.AddNpc(Ecs::Npc::NpcId("Stranger"));
    world.Put(Container(EContainerType::Backpack, 22), 0, "Lost", 1);

    processor.Save();
    ASSERT_EQ(trader.inventory().Items.size(), 1u);
    EXPECT_EQ(trader.inventory().Items[0].Id.Value(), "Rope");
    EXPECT_EQ(trader.lastWeaponType().Type, EWeaponType::Melee);
    EXPECT_EQ(npc.count(), 1) << "a creature without an Npc entity gets none";
}

struct Position : SceneSaves {
    // The project's map, which the gameplay scene reaches through its provider.
    MapContext& map = contexts.map();
    ::Shared::MapContextProvider mapProvider{contexts};
    SceneContext scenes;
    MapEntity* location = nullptr;
    GameEntity* body = nullptr;
    GameEntity* camera = nullptr;
    std::unique_ptr<Saves::PlayerPositionSaveSystem> system;

    Position() {
        player->AddCurrentLocation(Plan::LocationId("Location.Farm"));
        player->AddPosition(Platform::Vector3{0, 0, 0});
        player->AddRotation(0.0f);
        location = map.CreateEntity();
        // The name has to equal the player's current location, since that is how the system finds
        // the map entity whose flag decides whether positions are kept.
        location->AddName("Location.Farm");
        location->isAvaibleSavePosition(true);
        camera = game.CreateEntity();
        camera->isCamera(true);
        // The camera's angle differs from the body's 180, so the test can tell which of the two
        // was copied.
        camera->AddRotation(45.0f);
        // The system is made before the body is given its position, so it is already watching when
        // Walk changes it.
        system = std::make_unique<Saves::PlayerPositionSaveSystem>(Saves::PlayerPositionSaveSystemNeeds{game},
                                                                   sharedProvider, mapProvider);
        body = &Body(1);
        body->isPlayer(true);
        body->AddPosition(Platform::Vector3{0, 0, 0});
        body->AddRotation(180.0f);
    }
    // One step of walking: the replaced position is the change the system reacts to, and running
    // it at once stands for the frame that follows.
    void Walk(Platform::Vector3 to) {
        body->ReplacePosition(to);
        static_cast<Platform::Ecs::IReactiveSystem&>(*system).Execute();
    }
    void Unload() { system->OnSceneStateChanged(*scenes.CreateEntity(), Zelk::Scenes::ESceneState::PrepareToUnload); }
};

TEST_F(Position, TheWalkedPositionAndTheCamerasAngleAreKept) {
    Walk({3, 0, 4});
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{3, 0, 4}));
    EXPECT_EQ(player->rotation().Angle, 45.0f) << "the camera's angle, not the body's";
}

// The location's forced save runs first and stores the last walked position; the next save stores
// none, and walking on changes nothing.
TEST_F(Position, LeavingTheLocationClearsThePositionAfterTheForcedSave) {
    Walk({3, 0, 4});
    // Built before the unload because the order is what is being tested: taken afterwards, this
    // save would hold the cleared position too.
    const Saves::PlayerSave forced = Saves::PlayerSaveProcessor::Build(shared, *player);
    Unload();
    const Saves::PlayerSave next = Saves::PlayerSaveProcessor::Build(shared, *player);
    EXPECT_EQ(forced.Position, (Platform::Vector3{3, 0, 4}));
    EXPECT_EQ(next.Position, (Platform::Vector3{0, 0, 0}));
    EXPECT_EQ(next.Rotation, 0.0f);
    // The body can still move while the scene is going away. If the system kept copying, this step
    // would put a position back after it was cleared.
    Walk({9, 9, 9});
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{0, 0, 0}));
}

TEST_F(Position, NothingIsCopiedWhereTheLocationKeepsNoPositionOrThereIsNoCamera) {
    // The Shared player starts at the origin and every walk here goes elsewhere, so a position
    // that is still zero proves nothing was copied.
    location->isAvaibleSavePosition(false);
    Walk({3, 0, 4});
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{0, 0, 0}));

    // The flag is restored first, so that the missing camera is the only reason left for the
    // second walk to copy nothing.
    location->isAvaibleSavePosition(true);
    camera->Destroy();
    Walk({5, 0, 5});
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{0, 0, 0}));

    // No map entity has this name, so there is no flag to read. The walk has to end quietly, with
    // the position unchanged.
    player->ReplaceCurrentLocation(Plan::LocationId("Location.Nowhere"));
    Walk({6, 0, 6});
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{0, 0, 0}));
}

} // namespace
