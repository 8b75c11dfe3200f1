// The systems around the player's body: where it starts, its inventory double, its last weapon,
// its combat flag, what stands in its action radius, and the footsteps of other humans.

#include "startup/scenes/PlayerBodySystems.h"
#include "creatures/IOnCreatePlayerListener.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SeededRandom.h"
#include "platform/physics/Collider.h"
#include "startup/scenes/PlayerStartedPositionProvider.h"
#include "support/physics/PhysicsWorlds.h"
#include "support/sound/SoundRequests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace G = Ecs::Games;
using Ecs::Structures::EStructureType;
using Platform::Vector3;
using testing::HasSubstr;

// Holds real entity contexts and one Shared player, with no scene or container around them. Google
// Test builds a new fixture for every test, so entities, flags and the random sequence never carry
// over from one test to the next.
struct PlayerBody : ::testing::Test {
    PlayerBody() {
        // The indices of these four contexts are set up here, before a test adds its first entity
        // to them.
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        canvas.InitializeEntityIndices();
        sharedPlayer->isPlayer(true);
        // The error about a missing starting position has to name this location; a test below
        // looks for the name in the log.
        sharedPlayer->AddLocation(Plan::LocationId("Location.City"));
    }

    // The context owns the entity and the caller gets a reference. The structure has no id, so a
    // test that matches by id adds one itself.
    StructureEntity& Structure(EStructureType type, const Vector3& position, float angle) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddStructure(type);
        structure.AddPosition(position);
        structure.AddRotation(angle);
        return structure;
    }
    // The id is chosen by the caller because other entities refer to a body by it, as a watcher's
    // target and a character sheet do.
    GameEntity& Body(const Vector3& position, int id) {
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(id));
        body.AddPosition(position);
        return body;
    }

    GameContext game;
    StructureContext structures;
    UmpireContext umpire;
    WorldCanvasContext canvas;
    SharedContext shared;
    // Members are initialised in the order they are declared, so this one and the provider below
    // must stay after the context they use.
    SharedEntity* sharedPlayer = shared.CreateEntity();
    Shared::SharedContextProvider sharedProvider{shared};
    // The fixed seed makes the draws the same in every run, so a failure can be repeated.
    Platform::Engine::SeededRandom random{3};
};

// Start position -----------------------------------------------------------------------------------

TEST_F(PlayerBody, TheStartIsTheSavedPlaceUnlessThereIsNoneOrItIsInAnExit) {
    Support::Physics::TestWorld world;
    Platform::Physics::BoxCollider& door = world.Box("Exit", Vector3{10.0f, 1.0f, 0.0f}, Vector3{2.0f, 2.0f, 2.0f});
    StructureEntity& exit = Structure(EStructureType::Exit, Vector3{10.0f, 0.0f, 0.0f}, 0.0f);
    // Ties the box in the physics world to the exit structure, which is what lets a saved place be
    // found inside the exit.
    exit.AddCollider(door.Owner().GetBehaviourRefTo<Platform::Physics::ACollider>(door));
    StructureEntity& start = Structure(EStructureType::StartingPosition, Vector3{2.0f, 0.0f, 2.0f}, 90.0f);

    // The angle tells which source won: 45 belongs to the saved place and 90 to the starting
    // position. The third case lies 0.5 along z from the centre of the exit's box and is turned
    // down; the fourth lies 2 along x from it and is kept.
    struct Case {
        const char* name;
        Vector3 saved;
        Vector3 position;
        float angle;
    };
    const Case cases[] = {
        {"(0, 0, 0) is no saved place", Vector3{0.0f, 0.0f, 0.0f}, Vector3{2.0f, 0.0f, 2.0f}, 90.0f},
        {"a saved place", Vector3{5.0f, 0.0f, -3.0f}, Vector3{5.0f, 0.0f, -3.0f}, 45.0f},
        {"a saved place inside an exit", Vector3{10.0f, 0.0f, 0.5f}, Vector3{2.0f, 0.0f, 2.0f}, 90.0f},
        {"a saved place just outside it", Vector3{12.0f, 0.0f, 0.0f}, Vector3{12.0f, 0.0f, 0.0f}, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same Shared player serves all the cases, so its values are replaced. On the first
        // pass it has no position yet, and the call has to add one.
        sharedPlayer->ReplacePosition(c.saved);
        sharedPlayer->ReplaceRotation(45.0f);
        // Clears the mark left by the previous case, so the last check of the loop speaks for this
        // case alone.
        start.isOccupied(false);
        G::PlayerStartedPositionProvider provider(sharedProvider, structures, random);
        const G::StartPoint point = provider.StartPositionAndRotation();
        EXPECT_EQ(point.Position, c.position);
        EXPECT_EQ(point.Rotation, c.angle);
        // Holds in all four cases: the starting position is taken even when the player ends up at
        // its saved place.
        EXPECT_TRUE(start.isOccupied());
    }
}

TEST_F(PlayerBody, ALocationWithoutStartingPositionStartsAtTheSavedPlaceOrTheOriginWithAnError) {
    G::PlayerStartedPositionProvider provider(sharedProvider, structures, random);
    Platform::LogCapture log;
    // No structure exists and the player has no position yet, so the origin is the last resort.
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(provider.StartPositionAndRotation().Position, (Vector3{0.0f, 0.0f, 0.0f}));
    sharedPlayer->AddPosition(Vector3{1.0f, 0.0f, 1.0f});
    EXPECT_EQ(provider.StartPositionAndRotation().Position, (Vector3{1.0f, 0.0f, 1.0f}));
    // Two calls, two errors: having a saved place to fall back on does not silence the second one.
    // The assertion also guards the access to the first line below.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("Location.City"));
}

TEST_F(PlayerBody, TheStartIsDrawnAmongTheStartingPositions) {
    StructureEntity& first = Structure(EStructureType::StartingPosition, Vector3{1.0f, 0.0f, 0.0f}, 0.0f);
    StructureEntity& second = Structure(EStructureType::StartingPosition, Vector3{2.0f, 0.0f, 0.0f}, 0.0f);
    G::PlayerStartedPositionProvider provider(sharedProvider, structures, random);
    // A draw may pick the same place again, so up to 32 calls are allowed for both to be taken,
    // and the loop ends as soon as they are.
    for (int i = 0; i < 32 && !(first.isOccupied() && second.isOccupied()); ++i)
        (void)provider.StartPositionAndRotation();
    EXPECT_TRUE(first.isOccupied());
    EXPECT_TRUE(second.isOccupied());
}

// The inventory double -----------------------------------------------------------------------------

TEST_F(PlayerBody, ThePlayerGetsItsInventoryDoubleHighAboveTheOrigin) {
    G::CreateInventoryPlayerSystem system({game});
    GameEntity& player = Body(Vector3{3.0f, 0.0f, 3.0f}, 1);
    // Prefab and skin must be on the player before the system runs, since the double takes both
    // from it.
    player.AddPrefab("Player");
    player.AddSkin(true, 2, 3, Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}, Platform::Color{});
    player.isPlayer(true);
    system.Execute();

    GameEntity* body = game.inventoryPlayerEntity();
    ASSERT_NE(body, nullptr);
    // The player stands at (3, 0, 3), so this also shows that the double's place does not depend
    // on the player's.
    EXPECT_EQ(body->position().Vector, (Vector3{0.0f, 100.0f, 0.0f}));
    EXPECT_EQ(body->rotation().Angle, 0.0f);
    EXPECT_TRUE(body->isVisible());
    EXPECT_TRUE(body->isShowInventoryPlayerClothes());
    EXPECT_TRUE(body->hasId());
    EXPECT_NE(body->id().Value, player.id().Value);
    EXPECT_EQ(body->prefab().Name, "Player");
    EXPECT_EQ(body->animationWeapon().Current, G::EWeaponAnimationType::Fists);
    // Compares addresses: the double has a skin component of its own, with the values repeated in
    // it, as the next two checks show.
    EXPECT_NE(&body->skin(), &player.skin()) << "a copy, not the player's own";
    EXPECT_TRUE(body->skin().IsFemale);
    EXPECT_EQ(body->skin().Hair, 2);
    EXPECT_EQ(body->clothes().BodyMask, Ecs::Shared::EBodyMask::None);
    EXPECT_EQ(body->visibility().Amount, 1.0f);
    EXPECT_TRUE(body->animationExecuteEvent().List.empty());
}

// An empty behaviour, needed because a scene object is referred to through a behaviour on it.
struct Marker final : Platform::Engine::ABehaviour {};

TEST_F(PlayerBody, TheDoublesObjectTreeGoesOnItsLayer) {
    Platform::Physics::LayerTable layers;
    // The system is handed this table, and the number defined here under the name is the one the
    // three objects must end on.
    layers.Define(13, "InventoryPlayer");
    G::InventoryPlayerChangeLayerSystem system({layers}, game);
    Support::Physics::TestWorld world;
    Platform::Engine::SceneObject& root = world.Object("Double");
    // The hand sits two levels below the root, so changing the root and its direct children would
    // not be enough.
    Platform::Engine::SceneObject& leaf = root.CreateChild("Body").CreateChild("Hand");
    auto& view = root.AddBehaviour<Marker>();
    GameEntity& body = *game.CreateEntity();
    body.isInventoryPlayer(true);
    body.AddBehaviour(Ecs::Games::SceneBehaviourRef(root.GetBehaviourRefTo(view)));
    system.Execute();
    EXPECT_EQ(root.Layer(), 13);
    EXPECT_EQ(root.Child(0).Layer(), 13);
    EXPECT_EQ(leaf.Layer(), 13);
}

// Last weapon ----------------------------------------------------------------------------------------

struct FakeWeapons final : G::Weapons::IWeaponChangeHelper {
    void SwitchToAny(GameEntity& /*agent*/) override {}
    // Records the request and leaves the agent's active weapon as it is, so the list's size is the
    // number of switches asked for.
    void SwitchToOther(GameEntity& /*agent*/, Ecs::Shared::EWeaponType type) override { switched.push_back(type); }
    // The agent owns exactly one type, set by the test. With Melee owned, a question about Ranged
    // gets false.
    bool Has(const GameEntity& /*agent*/, Ecs::Shared::EWeaponType type) override { return type == owned; }
    Zelk::Storekeeper::ItemId GetNextWeaponItem(const GameEntity& /*agent*/) override { return {}; }
    Zelk::Storekeeper::ItemId GetWeaponItem(const GameEntity& /*agent*/, Ecs::Shared::EWeaponType /*type*/) override {
        return {};
    }
    Ecs::Shared::EWeaponType owned = Ecs::Shared::EWeaponType::None;
    std::vector<Ecs::Shared::EWeaponType> switched;
};

TEST_F(PlayerBody, ThePlayerTakesUpItsLastWeaponTypeWhenItHasOneAndHoldsAnother) {
    using Ecs::Shared::EWeaponType;
    // The last type is Ranged throughout. Owning only Melee stops the switch, as does having
    // Ranged active already; owning Ranged with Fists active gives one switch.
    struct Case {
        const char* name;
        EWeaponType owned;
        EWeaponType active;
        bool switches;
    };
    const Case cases[] = {
        {"no weapon of the type", EWeaponType::Melee, EWeaponType::Fists, false},
        {"the type already active", EWeaponType::Ranged, EWeaponType::Ranged, false},
        {"another type active", EWeaponType::Ranged, EWeaponType::Fists, true},
    };
    sharedPlayer->AddLastWeaponType(EWeaponType::Ranged);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWeapons weapons;
        weapons.owned = c.owned;
        G::SetPlayerLastWeaponTypeSystem system({sharedProvider, weapons}, game);
        GameEntity& player = *game.CreateEntity();
        player.isPlayer(true);
        player.AddWeaponActive(0, Zelk::Storekeeper::ItemId("Gun"), c.active);
        // Added last, when the player flag and the active weapon are already in place. An empty
        // reference is enough, as no scene object is needed here.
        player.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
        system.Execute();
        EXPECT_EQ(weapons.switched.size(), c.switches ? 1u : 0u);
        // The next case makes its own player in the same context, so this one has to go first.
        player.Destroy();
    }
}

// In combat ------------------------------------------------------------------------------------------

TEST_F(PlayerBody, OnlyALivingWatcherWithHealthPutsThePlayerInCombat) {
    // Each watcher differs from the first case in one respect. Health of 0.005 is above zero and
    // still counts as too little.
    struct Case {
        const char* name;
        float health;
        bool dead;
        bool hasSheet;
        bool watchesCompanion;
        bool inCombat;
    };
    const Case cases[] = {
        {"health 1", 1.0f, false, true, false, true},
        {"health 0.005", 0.005f, false, true, false, false},
        {"a dead watcher", 1.0f, true, true, false, false},
        {"no character sheet", 1.0f, false, false, false, false},
        {"watching the player's companion", 1.0f, false, true, true, true},
    };
    GameEntity& player = Body(Vector3{}, 1);
    player.isPlayer(true);
    GameEntity& companion = Body(Vector3{}, 2);
    companion.isControlledByPlayer(true);
    G::UpdatePlayerInCombatSystem system({game, umpire});
    // Watchers get ids from 11 up, clear of the player's 1 and the companion's 2.
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& watcher = Body(Vector3{}, ++id);
        // Health lives in the Umpire context, on an entity with the watcher's id. Without that
        // entity the watcher has no health to count.
        if (c.hasSheet) {
            UmpireEntity& sheet = *umpire.CreateEntity();
            sheet.AddId(InstanceId(id));
            sheet.AddHealth(c.health);
        }
        watcher.isDead(c.dead);
        watcher.AddVigilantTarget(InstanceId(c.watchesCompanion ? 2 : 1));
        system.Execute();
        // The flag is read from the player even when the companion is the one being watched.
        EXPECT_EQ(player.isInCombat(), c.inCombat);
        // Earlier watchers stay in the context, so dropping the target keeps them out of the later
        // cases. It also shows that combat ends once nobody watches.
        watcher.RemoveVigilantTarget();
        system.Execute();
        EXPECT_FALSE(player.isInCombat());
    }
}

// Action radius --------------------------------------------------------------------------------------

TEST_F(PlayerBody, ThingsStrictlyWithinTheirRadiusAreInIt) {
    // With the player at the origin, the length of a thing's position is its distance.
    Body(Vector3{0.0f, 0.0f, 0.0f}, 1).isPlayer(true);
    GameEntity& near = Body(Vector3{1.9f, 0.0f, 0.0f}, 2);
    near.AddActionRadius(2.0f);
    GameEntity& edge = Body(Vector3{0.0f, 0.0f, 2.0f}, 3);
    edge.AddActionRadius(2.0f);
    // The distance in 3D is the square root of 1 + 9, about 3.16, which is beyond the radius of 2.
    // On the ground plane the height drops out and 1 is left, which is within it.
    StructureEntity& above = Structure(EStructureType::Exit, Vector3{1.0f, 3.0f, 0.0f}, 0.0f);
    above.AddActionRadius(2.0f);

    G::PlayerInGameRadiusSystem creatures({game});
    G::PlayerInStructureRadiusSystem things({game, structures});
    creatures.Execute();
    things.Execute();
    EXPECT_TRUE(near.isInActionRadius());
    EXPECT_FALSE(edge.isInActionRadius()) << "exactly at the radius";
    EXPECT_FALSE(above.isInActionRadius()) << "the 3D distance by default";
    things.UseGroundPlaneDistance(true);
    things.Execute();
    EXPECT_TRUE(above.isInActionRadius());
}

TEST_F(PlayerBody, AStructuresAliasesFollowItsActionRadius) {
    G::StructureAliasEnableSystem system({canvas}, structures);
    StructureEntity& structure = Structure(EStructureType::Exit, Vector3{}, 0.0f);
    structure.AddId(InstanceId(7));
    WorldCanvasEntity& alias = *canvas.CreateEntity();
    // An alias belongs to a structure through its owner id: 7 matches the structure above, while 8
    // matches none in this test.
    alias.AddOwner(InstanceId(7));
    WorldCanvasEntity& other = *canvas.CreateEntity();
    other.AddOwner(InstanceId(8));

    structure.isInActionRadius(true);
    system.Execute();
    ASSERT_TRUE(alias.hasFlags());
    EXPECT_TRUE(alias.flags().IsSet(1));
    EXPECT_FALSE(other.hasFlags());
    structure.isInActionRadius(false);
    system.Execute();
    // The flags component stays on the alias when the structure leaves the radius; just the flag
    // is cleared.
    EXPECT_FALSE(alias.flags().IsSet(1));
}

// Footsteps and the player's arrival -----------------------------------------------------------------

TEST_F(PlayerBody, OtherHumansStepAloudAndOnlyFootstepsAreKnown) {
    ::Contexts contexts;
    Shared::SoundContextProvider soundProvider{contexts};
    G::PlayerCharacterState state(soundProvider);
    GameEntity& npc = Body(Vector3{1.0f, 0.0f, 2.0f}, 2);
    state.Process(npc, "Footstep");
    npc.isCrouch(true);
    state.Process(npc, "Footstep");
    GameEntity& player = Body(Vector3{}, 1);
    player.isPlayer(true);
    // The player's own step makes no sound request here: three footsteps are processed and two
    // requests are counted.
    state.Process(player, "Footstep");
    ASSERT_EQ(Support::Sound::Requests(contexts.sound()).size(), 2u);
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[0].Clip.Value(), "Footstep");
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[0].Delay, 0.0f);
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[1].Clip.Value(), "FootstepCrouch");
    // Caught by hand because the message is checked too: it has to name the unknown key.
    try {
        state.Process(npc, "Jump");
        ADD_FAILURE() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Animation key 'Jump' not found");
    }
}

// Keeps a reference to the caller's list, which must outlive the listener. Listeners sharing one
// list show the order of their calls.
struct RecordingArrival final : G::IOnCreatePlayerListener {
    RecordingArrival(std::vector<int>& calls, int id) : _calls(calls), _id(id) {}
    void OnCreatePlayer() override { _calls.push_back(_id); }
    std::vector<int>& _calls;
    int _id;
};

TEST_F(PlayerBody, ThePlayersArrivalIsToldInBindingOrder) {
    std::vector<int> calls;
    RecordingArrival first(calls, 1);
    RecordingArrival second(calls, 2);
    G::OnCreatePlayerSystem system({{&first, &second}}, game);
    GameEntity& npc = Body(Vector3{}, 5);
    // A body that is not the player gets its behaviour first, and no listener may hear of it.
    npc.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
    system.Execute();
    EXPECT_TRUE(calls.empty());
    GameEntity& player = Body(Vector3{}, 1);
    // The flag goes on before the behaviour, so the body is already the player's when its
    // behaviour arrives.
    player.isPlayer(true);
    player.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
    system.Execute();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

} // namespace
