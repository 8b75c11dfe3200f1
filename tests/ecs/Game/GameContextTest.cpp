// The Game context: its component order, the entity accessors, the unique-entity helpers, the
// members the components carry and the change-listener components.

#include "ecs/Game/GameContext.h"
#include "ecs/Shared/SharedContext.h"

#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "support/ecs/EventCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Ecs::Umpire::ETeam;
using Platform::Vector2;
using Platform::Vector3;

// The component names in index order, as the catalogue lists them.
const std::vector<std::string> kOrder = {"Float",
                                         "Index",
                                         "FsmBrain",
                                         "Action",
                                         "ActivatedWeapons",
                                         "ActivateWeapon",
                                         "ActiveIK",
                                         "AgentSounds",
                                         "AgentSoundType",
                                         "AlwaysVisible",
                                         "Angry",
                                         "AnimationPlayer",
                                         "AnimationBlocked",
                                         "AnimationClip",
                                         "AnimationClipLoop",
                                         "AnimationClipWithDuration",
                                         "Animation",
                                         "AnimationEvents",
                                         "AnimationExecuteEvent",
                                         "AnimationLong",
                                         "AnimationState",
                                         "AnimationTriggerEvents",
                                         "AnimationWeapon",
                                         "AnimationWeaponState",
                                         "AttackMomentum",
                                         "Attacks",
                                         "AttackSeniorRange",
                                         "AttackTarget",
                                         "AttackTargetsInRadius",
                                         "AutoAttack",
                                         "AutoCrouch",
                                         "BehaviourTree",
                                         "Blackboard",
                                         "BlockCrouch",
                                         "CameraTarget",
                                         "Capturer",
                                         "ChangedToolToWeapon",
                                         "CharacterAnimationExecuteEvent",
                                         "CharacterAnimationType",
                                         "Character",
                                         "CharacterEffect",
                                         "CharacterEffectsBehaviour",
                                         "CharacterStance",
                                         "CharacterType",
                                         "ControlledByPlayer",
                                         "CooldownAttack",
                                         "Crouch",
                                         "CurrentCharacterStance",
                                         "CurrentCommand",
                                         "CurrentPursueWeight",
                                         "Damageable",
                                         "Destination",
                                         "DestinationReached",
                                         "Destroyed",
                                         "Executed",
                                         "ExitCollisions",
                                         "ExitDestination",
                                         "Floor",
                                         "FoundPlayer",
                                         "Fsm",
                                         "GatherHit",
                                         "HealthBar",
                                         "Hearing",
                                         "HearingList",
                                         "HearingWariness",
                                         "HiddenForever",
                                         "Hostile",
                                         "HostileTeams",
                                         "IgnoreNpcPushForce",
                                         "IkActiveFists",
                                         "IkFists",
                                         "IkHands",
                                         "IkHandTargets",
                                         "Immobilized",
                                         "InCombat",
                                         "InspectedNoiseSources",
                                         "InteractableMode",
                                         "LastCommand",
                                         "LastWeapon",
                                         "Level",
                                         "LocationCreatures",
                                         "LookAt",
                                         "Loot",
                                         "Loudness",
                                         "Minions",
                                         "MinionsPosition",
                                         "MoveAxis",
                                         "MovementDesire",
                                         "MovementDesireLerp",
                                         "MovementInterrupted",
                                         "MovementParameters",
                                         "MovementTangentSpeed",
                                         "NavigationAgent",
                                         "NearestEnemies",
                                         "NextAnimationWeaponState",
                                         "NoiseSource",
                                         "NoiseSourceCreatorTeam",
                                         "NpcDefaultWeapons",
                                         "NpcPaused",
                                         "NpcPursueTarget",
                                         "ObsoleteAiType",
                                         "OnAnimationClipChangedListener",
                                         "OnAnimationClipLoopChangedListener",
                                         "OnAnimationClipWithDurationChangedListener",
                                         "OnAttackMomentumChangedListener",
                                         "OnCharacterStanceChangedListener",
                                         "OnClothesChangedListener",
                                         "OnCrouchChangedListener",
                                         "OnDeadChangedListener",
                                         "OnFloatChangedListener",
                                         "OnIndexChangedListener",
                                         "OnMovementTangentSpeedChangedListener",
                                         "OnPetClothesChangedListener",
                                         "OnRagdollChangedListener",
                                         "OnRotationChangedListener",
                                         "OnSkinChangedListeners",
                                         "OnVisibleChangedListener",
                                         "Operate",
                                         "Overlord",
                                         "Path",
                                         "PathInterpolator",
                                         "Patrol",
                                         "Prefab",
                                         "PreviousPosition",
                                         "PursueWeight",
                                         "PushForce",
                                         "PushRadius",
                                         "QuestTarget",
                                         "Ragdoll",
                                         "RagdollForce",
                                         "RagdollTargetPosition",
                                         "ReactOnlyToHostileNoises",
                                         "Retreat",
                                         "RunAway",
                                         "Scared",
                                         "Senior",
                                         "Size",
                                         "Sleeping",
                                         "SpawnRadius",
                                         "Speak",
                                         "SpeakLoot",
                                         "StartLongAnimationOnSpawn",
                                         "Stealth",
                                         "Structure",
                                         "SubordinateFightDistance",
                                         "SubordinateOffset",
                                         "Subordinates",
                                         "Suspected",
                                         "TargetPoints",
                                         "TargetPointType",
                                         "Vigilant",
                                         "VigilantTarget",
                                         "VirtualCameras",
                                         "VirtualContainer",
                                         "Visibility",
                                         "Vision",
                                         "VisionList",
                                         "VisionWariness",
                                         "Waypoint",
                                         "WaypointPause",
                                         "WaypointType",
                                         "WeaponActive",
                                         "WeaponChangingState",
                                         "WeaponEquippedState",
                                         "WeaponNext",
                                         "WeaponParameters",
                                         "WeaponPositions",
                                         "WeaponPrevious",
                                         "WeaponReloading",
                                         "Weapons",
                                         "WokeUp",
                                         "Owner",
                                         "Id",
                                         "Name",
                                         "RadarChangeIcon",
                                         "Clothes",
                                         "PetClothes",
                                         "Skin",
                                         "ActionIconOffset",
                                         "ActionRadius",
                                         "Backlight",
                                         "Behaviour",
                                         "Coordinate",
                                         "CurrentDialogue",
                                         "Duration",
                                         "DurationPrice",
                                         "FaceAt",
                                         "InActionRadius",
                                         "LastCollisionEnter",
                                         "LastCollisionExit",
                                         "Npc",
                                         "Parent",
                                         "Pause",
                                         "RadarIcon",
                                         "Radius",
                                         "References",
                                         "SpawnGroup",
                                         "SpawnPoint",
                                         "Dead",
                                         "Team",
                                         "Active",
                                         "ActualCamera",
                                         "Camera",
                                         "CameraFrustum",
                                         "InCameraFrustum",
                                         "InventoryPlayer",
                                         "OrganizerCamera",
                                         "Player",
                                         "Position",
                                         "Rotation",
                                         "RotationLocked",
                                         "ShowInventoryPlayerClothes",
                                         "SmoothSpeed",
                                         "Visible",
                                         "ZoomLocked"};

using Support::Ecs::EventCounter;

// Google Test builds a new fixture object for each test, so each TEST_F starts with an empty
// context. The exact entity counts checked below, such as count() being 0 before the first unique
// flag is set, rely on that.
class GameContextTest : public ::testing::Test {
protected:
    // The indices are set up before any test body can create an entity, so lookups by id, team or
    // character type see each entity from its first component on. The contexts that tests build
    // for themselves skip this call, as they look nothing up by key.
    GameContextTest() { game.InitializeEntityIndices(); }

    GameContext game;
};

// The order is part of the contract, not only the set of names. A component inserted in the middle
// moves the ones after it: one placed before Vision would turn its 155 into 156 and break code
// that holds the number.
TEST_F(GameContextTest, ComponentsStandInTheirIndexOrder) {
    EXPECT_EQ(GameComponentsLookup::TotalComponents, 215);
    // Comparing whole vectors checks length, spelling and position together, so a new component
    // needs its entry in kOrder at the same place as in the lookup.
    EXPECT_EQ(GameComponentsLookup::componentNames(), kOrder);
    // This one is an ASSERT because the vector is subscripted further down, up to 207. Going on
    // with a shorter vector would read past its end.
    ASSERT_EQ(GameComponentsLookup::componentTypes().size(), 215u);

    // Other code addresses these by number.
    EXPECT_EQ(GameComponentsLookup::Float, 0);
    EXPECT_EQ(GameComponentsLookup::AnimationPlayer, 11);
    EXPECT_EQ(GameComponentsLookup::Vision, 155);
    EXPECT_EQ(GameComponentsLookup::Id, 172);
    EXPECT_EQ(GameComponentsLookup::Name, 173);
    EXPECT_EQ(GameComponentsLookup::Clothes, 175);
    EXPECT_EQ(GameComponentsLookup::Skin, 177);
    EXPECT_EQ(GameComponentsLookup::Position, 208);
    // Indices start at 0, so the last one is the total minus one: 215 - 1 = 214.
    EXPECT_EQ(GameComponentsLookup::ZoomLocked, 214);

    // The table holds pointers to type_info, which cannot be copied. The checks dereference them,
    // since equality of type_info objects is the defined way to compare types, while their
    // addresses may differ for the same type.
    const auto& types = GameComponentsLookup::componentTypes();
    EXPECT_EQ(*types[175], typeid(Ecs::Shared::ClothesComponent));
    EXPECT_EQ(*types[177], typeid(Ecs::Shared::SkinComponent));
    // The spot checks take components from three namespaces, Shared, Games and Views, which share
    // one index range in this context.
    EXPECT_EQ(*types[53], typeid(Ecs::Games::DestroyedComponent));
    EXPECT_EQ(*types[207], typeid(Ecs::Views::PlayerComponent));
    EXPECT_EQ(game.totalComponents(), 215);
    EXPECT_EQ(game.contextInfo().name, "Game");
}

// Walks one data component through its whole life: absent, added by a replace, replaced with equal
// values, removed. The event counts are checked along the way, because systems react to the events
// and not only to the stored values.
TEST_F(GameContextTest, DataAccessorsAddReplaceAndRemove) {
    GameEntity* wolf = game.CreateEntity();
    // The counter is attached before the first change, so its totals cover all that happens to
    // this entity's components in the test.
    EventCounter events(*wolf);

    EXPECT_FALSE(wolf->hasVision());
    // Absence is handled in two ways: the Try form answers false, while the plain getter and the
    // plain remove throw. Callers that do not know whether the component is there need hasVision()
    // or the Try form.
    EXPECT_FALSE(wolf->TryRemoveVision());
    EXPECT_THROW(wolf->vision(), Platform::Exception);
    EXPECT_THROW(wolf->RemoveVision(), Platform::Exception);
    // Neither the refused TryRemove nor the throwing Remove may signal a removal, or listeners
    // would react to a component that was never there.
    EXPECT_EQ(events.removed, 0);

    // Replacing an absent component adds it: an added event, not a replaced one.
    wolf->ReplaceVision(90.0f, 12.0f, 0.5f, 2.0f);
    EXPECT_EQ(events.added, 1);
    EXPECT_EQ(events.replaced, 0);
    // The second argument ends up in Distance. All four parameters are floats, so swapped
    // arguments would compile without a word; this check ties the position to the field.
    EXPECT_EQ(wolf->vision().Distance, 12.0f);
    // Add is strict and refuses a component that is already present. Replace is the call that
    // works in both states.
    EXPECT_THROW(wolf->AddVision(1.0f, 1.0f, 1.0f, 1.0f), Platform::Exception);

    // Equal values still signal the replacement; the object this entity alone holds takes them.
    const Ecs::Games::VisionComponent* before = &wolf->vision();
    wolf->ReplaceVision(90.0f, 12.0f, 0.5f, 2.0f);
    EXPECT_EQ(events.replaced, 1);
    // The address is compared, not the values, which would be equal either way. It shows that the
    // replace wrote into the existing object instead of swapping in another one.
    EXPECT_EQ(&wolf->vision(), before);

    // This time the component exists, so the Try form answers true and the removed count goes from
    // 0 to 1. The two failed attempts at the start left no trace in it.
    EXPECT_TRUE(wolf->TryRemoveVision());
    EXPECT_FALSE(wolf->hasVision());
    EXPECT_EQ(events.removed, 1);
}

// Component objects are reused after removal, so a container member has to be emptied or
// overwritten before its next owner reads it.
TEST_F(GameContextTest, PooledObjectsCarryNothingOfTheirLastUse) {
    GameEntity* first = game.CreateEntity();
    // Two ids are stored and the component is taken off again, which frees the object for reuse.
    // The first entity itself stays alive, so only the component is up for recycling.
    first->AddNearestEnemies({InstanceId(1), InstanceId(2)});
    first->RemoveNearestEnemies();

    GameEntity* second = game.CreateEntity();
    second->AddNearestEnemies({InstanceId(9)});
    // Only 9 may be in the list. A 1 or 2 next to it would be left over from the first entity's
    // component.
    EXPECT_EQ(second->nearestEnemies().List, std::vector<InstanceId>{InstanceId(9)});
    EXPECT_TRUE(Ecs::Games::NearestEnemiesComponent().List.empty());
}

// Flags differ from data components here: replacing data with equal values still signals, whereas
// writing a flag the value it already has is silent. Code can therefore write a flag on each tick
// without waking listeners.
TEST_F(GameContextTest, WritingAFlagsCurrentValueChangesNothing) {
    GameEntity* rat = game.CreateEntity();
    EventCounter events(*rat);

    // The flag is absent at first, which reads as false, so this write has nothing to remove and
    // must not raise an event.
    rat->isCrouch(false);
    EXPECT_EQ(events.removed, 0);
    rat->isCrouch(true);
    rat->isCrouch(true);
    EXPECT_TRUE(rat->isCrouch());
    // Two writes of true give one added event and no replaced event, because the second write
    // finds the flag already set.
    EXPECT_EQ(events.added, 1);
    EXPECT_EQ(events.replaced, 0);
    rat->isCrouch(false);
    EXPECT_FALSE(rat->isCrouch());
    EXPECT_EQ(events.removed, 1);

    // Every entity with a flag holds the flag's one shared object.
    GameEntity* dog = game.CreateEntity();
    rat->isStealth(true);
    dog->isStealth(true);
    // The component pointers themselves are compared. Since the object is shared between entities,
    // a flag component has no room for data belonging to one entity.
    EXPECT_EQ(rat->GetComponent(GameComponentsLookup::Stealth), dog->GetComponent(GameComponentsLookup::Stealth));
}

// A unique component may sit on one entity per context at most. Setting it again must throw, and
// both the message and the hint are compared word for word, so rewording either means changing
// this table too.
TEST_F(GameContextTest, SettingAUniqueDataComponentTwiceFails) {
    // The setters take different argument types, so each is wrapped in a function that needs only
    // the context. That lets one loop run them all.
    struct Case {
        const char* name;
        std::function<void(GameContext&)> set;
        const char* message;
        const char* hint;
    };
    // The values passed are empty lists or null on purpose. What blocks the second set is that the
    // component is present, not what it holds: CameraFrustum set to nullptr still counts as set.
    const Case cases[] = {
        {"ActualCamera", [](GameContext& c) { c.SetActualCamera({}); },
         "Could not set ActualCamera!\nGame already has an entity with Ecs.Views.ActualCameraComponent!",
         "You should check if the context already has a actualCameraEntity before setting it or use "
         "context.ReplaceActualCamera()."},
        {"CameraFrustum", [](GameContext& c) { c.SetCameraFrustum(nullptr); },
         "Could not set CameraFrustum!\nGame already has an entity with Ecs.Views.CameraFrustumComponent!",
         "You should check if the context already has a cameraFrustumEntity before setting it or use "
         "context.ReplaceCameraFrustum()."},
        {"LocationCreatures", [](GameContext& c) { c.SetLocationCreatures({}); },
         "Could not set LocationCreatures!\nGame already has an entity with Ecs.Games.LocationCreaturesComponent!",
         "You should check if the context already has a locationCreaturesEntity before setting it or use "
         "context.ReplaceLocationCreatures()."},
        {"VirtualCameras", [](GameContext& c) { c.SetVirtualCameras({}); },
         "Could not set VirtualCameras!\nGame already has an entity with Ecs.Games.VirtualCamerasComponent!",
         "You should check if the context already has a virtualCamerasEntity before setting it or use "
         "context.ReplaceVirtualCameras()."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own context, so a component set by one case cannot affect the next.
        GameContext context;
        // The first set runs outside the try block. If it threw, the exception would fail the test
        // instead of being mistaken for the expected refusal.
        c.set(context);
        try {
            c.set(context);
            // Reached only when the second set returns normally. Without it the try block would
            // end quietly and the case would pass with no exception at all. ADD_FAILURE records
            // the failure and lets the remaining cases run.
            ADD_FAILURE() << "the second set did not fail";
        } catch (const Platform::Exception& error) {
            // The exception carries its text in two parts, checked separately: Message() says what
            // went wrong, over two lines, and Hint() says what the caller can do instead.
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(error.Hint(), c.hint);
        }
    }
}

// Unlike Set, Replace works whether or not the component exists. It creates the holding entity on
// first use and keeps that same entity on later calls.
TEST_F(GameContextTest, ReplacingAUniqueDataComponentCreatesOrReplaces) {
    EXPECT_FALSE(game.hasLocationCreatures());
    // With no holder, the entity getter answers null instead of throwing, so it can be used as a
    // test for presence.
    EXPECT_EQ(game.locationCreaturesEntity(), nullptr);

    Ecs::Games::CreatureSpawn spawn;
    spawn.Group = "Wolves";
    game.ReplaceLocationCreatures({spawn});
    GameEntity* holder = game.locationCreaturesEntity();
    // The holder is dereferenced later in the test, so a null here has to stop it.
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(game.locationCreatures().List.size(), 1u);

    game.ReplaceLocationCreatures({});
    // The same entity is still the holder after the second replace, so a pointer to it, and other
    // components on it, outlast a change of the list. An empty list also does not count as
    // absence: the component stays.
    EXPECT_EQ(game.locationCreaturesEntity(), holder);
    EXPECT_TRUE(game.locationCreatures().List.empty());

    // Removing destroys the whole entity, not only the component.
    holder->isHostile(true);
    // The holder was given an unrelated flag first, so that the checks below can tell the loss of
    // one component from the loss of the entity.
    game.RemoveLocationCreatures();
    EXPECT_FALSE(game.hasLocationCreatures());
    EXPECT_FALSE(holder->isEnabled());
    // If only LocationCreatures had been taken off, the holder would still carry Hostile and this
    // group would count 1.
    EXPECT_TRUE(game.GetGroup(GameMatcher::Hostile()).count() == 0);
}

// A unique flag has no value to store, so the context represents it by an entity: writing true
// creates one that carries the flag, writing false destroys it.
TEST_F(GameContextTest, UniqueFlagsCreateAndDestroyTheirEntity) {
    EXPECT_FALSE(game.isPlayer());
    game.isPlayer(false); // already so: nothing happens
    // Writing false while the flag is clear must not create an entity just to hold the answer.
    EXPECT_EQ(game.count(), 0);

    game.isPlayer(true);
    GameEntity* player = game.playerEntity();
    ASSERT_NE(player, nullptr);
    // The new entity carries the Player flag and nothing else. Position and the other parts of a
    // player have to be added by the caller, as happens further down.
    EXPECT_EQ(player->GetComponentIndices(), std::vector<int>{GameComponentsLookup::Player});
    game.isPlayer(true);
    // Writing true again finds the existing player and leaves it alone. The count stays 1, so
    // there is never a second entity with the unique flag from this call.
    EXPECT_EQ(game.count(), 1);

    // Clearing the flag destroys the player's creature with all it carries.
    player->AddPosition(Vector3(1.0f, 0.0f, 2.0f));
    player->isCrouch(true);
    // By now the entity also carries a position and a crouch flag. Clearing the flag through the
    // context therefore costs far more than the flag, which matters to anyone who means only to
    // unmark the player.
    game.isPlayer(false);
    EXPECT_EQ(game.playerEntity(), nullptr);
    EXPECT_EQ(game.count(), 0);
    // An entity that had lost just its Player flag would still be counted here because of its
    // position.
    EXPECT_EQ(game.GetGroup(GameMatcher::Position()).count(), 0);

    // A second unique flag goes through the same on and off cycle, showing that the behaviour is
    // not special to Player.
    game.isNpcPaused(true);
    EXPECT_TRUE(game.isNpcPaused());
    game.isNpcPaused(false);
    EXPECT_FALSE(game.isNpcPaused());
}

TEST_F(GameContextTest, MatchersAreCachedAndPrintByName) {
    // Comparing addresses shows that both calls return the same matcher object, so asking for a
    // matcher repeatedly does not build a new one.
    EXPECT_EQ(&GameMatcher::AnimationPlayer(), &GameMatcher::AnimationPlayer());
    EXPECT_NE(GameMatcher::AnimationPlayer().ToString().find("AnimationPlayer"), std::string::npos);

    // The rat gets its components before the groups are first asked for, so a new group has to
    // pick up entities that already match, not only those that change later.
    GameEntity* rat = game.CreateEntity();
    rat->AddPosition(Vector3());
    rat->isDead(true);
    // Matchers can be combined from other matchers, as here, or from plain component indices, as
    // in the next line. Both groups are held by reference, so the later counts show the live
    // groups, not a snapshot.
    auto& both = game.GetGroup(GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::Dead()}));
    // The rat has no skin, so it is in this group through Dead alone.
    auto& either = game.GetGroup(GameMatcher::AnyOf({GameComponentsLookup::Skin, GameComponentsLookup::Dead}));
    EXPECT_EQ(both.count(), 1);
    EXPECT_EQ(either.count(), 1);
    // Clearing the one flag empties both groups: the first needs Position and Dead together, the
    // second has neither Skin nor Dead left to match on. The position is still there and is not
    // enough for either.
    rat->isDead(false);
    EXPECT_EQ(both.count(), 0);
    EXPECT_EQ(either.count(), 0);
}

// Follows index entries through add, replace and remove. Id is a primary key with one entity per
// value, so its lookup returns a pointer; team and character type may be shared by many entities,
// so theirs return a collection.
TEST_F(GameContextTest, EntityIndicesFollowTheirKeys) {
    // A key nobody uses gives an empty collection here and a null pointer for the id, so neither
    // lookup throws on a miss.
    EXPECT_TRUE(GetEntitiesWithTeam(game, ETeam::Mutants).Empty());
    EXPECT_EQ(GetEntityWithId(game, InstanceId(5)), nullptr);

    GameEntity* rat = game.CreateEntity();
    rat->AddId(InstanceId(5));
    rat->AddTeam(ETeam::Mutants);
    rat->AddCharacterType(Ecs::Games::ECharacterType::Animal);
    EXPECT_EQ(GetEntityWithId(game, InstanceId(5)), rat);
    EXPECT_TRUE(GetEntitiesWithTeam(game, ETeam::Mutants).Contains(rat));
    EXPECT_TRUE(GetEntitiesWithCharacterType(game, Ecs::Games::ECharacterType::Animal).Contains(rat));

    // A second entity under a primary key is refused.
    EXPECT_THROW(game.CreateEntity()->AddId(InstanceId(5)), Platform::Exception);

    // Replacing the id has to move the entry, not add a second one: 5 stops finding the rat and 6
    // starts to. That 5 now finds nothing also shows the refused entity was not left in the index
    // under that key.
    rat->ReplaceId(InstanceId(6));
    EXPECT_EQ(GetEntityWithId(game, InstanceId(5)), nullptr);
    EXPECT_EQ(GetEntityWithId(game, InstanceId(6)), rat);
    // Taking the component off clears the entry as well, though the rat itself lives on.
    rat->RemoveId();
    EXPECT_EQ(GetEntityWithId(game, InstanceId(6)), nullptr);
}

// A team is hostile only if exactly that value stands in the list. The enum's values are not
// treated as bit masks in this check, even where they could be combined.
TEST(GameComponents, HostileTeamsCompareByPlainEquality) {
    Ecs::Games::HostileTeamsComponent teams;
    // A new component has an empty list and is hostile to nobody.
    EXPECT_FALSE(teams.IsHostileTo(ETeam::Player));
    teams.List = {ETeam::Player, ETeam::Npc};
    EXPECT_TRUE(teams.IsHostileTo(ETeam::Player));
    EXPECT_TRUE(teams.IsHostileTo(ETeam::Npc));
    // Player and Npc are both listed, yet the value made by combining their bits is not, so it
    // does not match. A bitwise test would have answered true.
    EXPECT_FALSE(teams.IsHostileTo(static_cast<ETeam>(static_cast<int>(ETeam::Player) | static_cast<int>(ETeam::Npc))));
    // Any is no wildcard here. It would have to be listed itself to match.
    EXPECT_FALSE(teams.IsHostileTo(ETeam::Any));
}

TEST(GameComponents, SmallMembers) {
    struct DesireCase {
        Vector2 direction;
        bool notZero;
    };
    // Tiny input counts as no movement: (0.05, 0.05), about 0.07 long, is treated as zero, while
    // (0.1, 0.1), about 0.14 long, is not. The case (0, -1) shows that a negative axis counts too,
    // which a check for a positive sum would miss.
    for (const DesireCase& c : {DesireCase{{0.05f, 0.05f}, false}, DesireCase{{0.1f, 0.1f}, true},
                                DesireCase{{0.0f, 0.0f}, false}, DesireCase{{0.0f, -1.0f}, true}}) {
        Ecs::Games::MovementDesireComponent desire;
        desire.Direction = c.direction;
        // The direction is streamed into the failure text, because the loop would otherwise not
        // show which of the four cases failed.
        EXPECT_EQ(desire.NotZero(), c.notZero) << c.direction.x << ", " << c.direction.y;
    }

    Ecs::Games::SubordinateFightDistanceComponent distance;
    distance.Value = 3.0f;
    // 3 * 3 = 9 is exact in float, so plain equality works. A squared distance can be compared
    // with another squared distance without taking a root.
    EXPECT_EQ(distance.Squared(), 9.0f);

    using Ecs::Games::EHealthBarShowType;
    // Only Type is set, so the conditional kinds answer true without any damage or enemy being
    // given; IsVisible() alone does not settle those conditions. None also counts as visible, so
    // it does not mean the same as Never.
    for (EHealthBarShowType type : {EHealthBarShowType::None, EHealthBarShowType::IfDamaged,
                                    EHealthBarShowType::IfEnemy, EHealthBarShowType::Always}) {
        Ecs::Games::HealthBarComponent bar;
        bar.Type = type;
        EXPECT_TRUE(bar.IsVisible()) << Ecs::Games::ToString(type);
    }
    // Never is the one kind in this test that hides the bar.
    Ecs::Games::HealthBarComponent never;
    never.Type = EHealthBarShowType::Never;
    EXPECT_FALSE(never.IsVisible());
}

TEST(GameComponents, AgentSoundsFallBackToNoneWithoutAddingTheName) {
    Ecs::Games::AgentSoundsComponent sounds;
    // One sound is registered and a different name is asked for below, so a hit and a miss are
    // tested on the same table.
    sounds.Value.Set(Ecs::Sound::EAgentSoundName::Attack, Audio::SoundId("Wolf.Attack"));
    EXPECT_EQ(sounds.Get(Ecs::Sound::EAgentSoundName::Attack), Audio::SoundId("Wolf.Attack"));
    EXPECT_EQ(sounds.Get(Ecs::Sound::EAgentSoundName::Dead).ToString(), "None");
    // Checked after the Get for the missing name on purpose: a lookup that inserts on a miss, as
    // operator[] of a standard map does, would have left an entry for Dead here.
    EXPECT_EQ(sounds.Value.Find(Ecs::Sound::EAgentSoundName::Dead), nullptr);
}

// The points belong to a pool and the path only borrows them. Release() hands the list back and
// forgets it, and its result tells whether there was anything to hand back.
TEST_F(GameContextTest, ReleasedPathHoldsNoList) {
    GameEntity* walker = game.CreateEntity();
    // The pool is a local, so it is destroyed before the fixture's context. The path has given up
    // its list by then and keeps no pointer into it.
    Platform::Nav::ListPool pool;
    std::vector<Vector3>& points = pool.Claim();
    points.push_back(Vector3(1.0f, 0.0f, 0.0f));
    walker->AddPath(Ecs::Games::PathPoints(pool, points));
    EXPECT_EQ(walker->path().Points.List(), &points); // the list itself, not a copy
    EXPECT_TRUE(walker->path().Release());
    // The path drops its pointer on release. The list may go to another claimant from then on, so
    // reading it through the old path would show someone else's points.
    EXPECT_EQ(walker->path().Points.List(), nullptr);
    EXPECT_EQ(pool.FreeCount(), 1u); // back in its pool, once
    // With no list held, a second release does nothing and answers false. Were the list returned
    // twice, the pool would count 2 free and could give one list to two paths.
    EXPECT_FALSE(walker->path().Release());
    EXPECT_EQ(pool.FreeCount(), 1u);
}

// These components convert to the value they wrap, so they can be passed where a plain string,
// bool or id is expected. Each check sets the field and reads it back through the conversion.
TEST(GameComponents, ConversionsReadTheirField) {
    Ecs::Games::CharacterComponent character;
    character.Name = "Hunter";
    const std::string& name = character;
    EXPECT_EQ(name, "Hunter");

    Ecs::Games::CooldownAttackComponent cooldown;
    // A new cooldown component reads as false, so its default has to be false as well and not left
    // uninitialised.
    EXPECT_FALSE(static_cast<bool>(cooldown));
    cooldown.Value = true;
    EXPECT_TRUE(static_cast<bool>(cooldown));

    Ecs::Games::ExitDestinationComponent exit;
    exit.Destination = Plan::LocationId("Forest");
    // The destination is a LocationId, and the conversion yields its text.
    EXPECT_EQ(static_cast<std::string>(exit), "Forest");

    Ecs::Games::SeniorComponent senior;
    senior.Id = InstanceId(4);
    EXPECT_EQ(static_cast<InstanceId>(senior), InstanceId(4));
}

// The texts are compared exactly, since several do not follow from the component's name. One
// entity carries all the components, which works because each sits at its own index.
TEST_F(GameContextTest, ComponentTexts) {
    GameEntity* e = game.CreateEntity();
    e->AddCharacterType(Ecs::Games::ECharacterType::Turret);
    e->AddFloor(InstanceId(3), true);
    e->AddLevel(4);
    e->AddPrefab("Wolf");
    e->AddSpawnRadius(1.5f, 10.0f);
    // Vectors print with two decimals. 0.125 lies exactly halfway in binary, and the expected 0.13
    // means that halves round away from zero; rounding to even would print 0.12.
    e->AddRagdollForce(Vector3(1.0f, -2.5f, 0.125f));
    e->AddAnimation(Ecs::Humans::Enums::EHumanAnimatorAction::None);
    e->AddAnimationState(Ecs::Humans::Enums::EStateStatus::Running);
    // Of these three values only the weapon type shows in the text, as WeaponLastItem[Melee]. The
    // number and the item id do not appear.
    e->AddWeaponPrevious(2, Zelk::Storekeeper::ItemId("Axe"), Ecs::Shared::EWeaponType::Melee);
    e->AddOnSkinChangedListeners({});
    e->isNpcPaused(true);
    e->isDamageable(true);
    e->AddOwner(InstanceId(7));
    e->AddNpc(Ecs::Npc::NpcId("Trader"));
    struct Case {
        int index;
        const char* text;
    };
    // Watch the irregular ones: Animation prints as AnS, AnimationState as AnState and
    // WeaponPrevious as WeaponLastItem. Floor shows its id but not its bool, and SpawnRadius
    // prints 10.0 as 10, without the fixed decimals that vectors have.
    for (const Case& c :
         {Case{GameComponentsLookup::CharacterType, "CharacterType[Turret]"},
          Case{GameComponentsLookup::Floor, "Floor[#3]"}, Case{GameComponentsLookup::Level, "Level[4]"},
          Case{GameComponentsLookup::Prefab, "Prefab[Wolf]"},
          Case{GameComponentsLookup::SpawnRadius, "SpawnRadius[1.5, 10]"},
          Case{GameComponentsLookup::RagdollForce, "RagdollForce[(1.00, -2.50, 0.13)]"},
          Case{GameComponentsLookup::Animation, "AnS[None]"},
          Case{GameComponentsLookup::AnimationState, "AnState[Running]"},
          Case{GameComponentsLookup::WeaponPrevious, "WeaponLastItem[Melee]"},
          Case{GameComponentsLookup::OnSkinChangedListeners, "SkinListeners"},
          Case{GameComponentsLookup::NpcPaused, "IsNpcPaused"}, Case{GameComponentsLookup::Damageable, "IsDamageable"},
          Case{GameComponentsLookup::Owner, "Owner[#7]"}, Case{GameComponentsLookup::Npc, "NpcId[Trader]"}}) {
        const std::string name = GameComponentsLookup::componentNames()[static_cast<std::size_t>(c.index)];
        // The catalogue name is passed in, but each component decides whether to use it. It is
        // also streamed, so a failure names the component.
        EXPECT_EQ(e->GetComponent(c.index)->ToString(name), c.text) << name;
    }
}

// A view that records which entities it heard of.
struct RecordingListener : IOnRagdollChangedListener, IOnSkinChangedListener {
    virtual ~RecordingListener() = default;
    void OnRagdollChanged(GameEntity& entity) override { ragdoll.push_back(&entity); }
    void OnSkinChanged(GameEntity& entity) override { skin.push_back(&entity); }
    std::vector<GameEntity*> ragdoll;
    std::vector<GameEntity*> skin;
};

// The ragdoll component has room for a single listener, so a second view that subscribes by
// replacing pushes out the first. Views that must all hear of a change need a list, as the skin
// component has.
TEST_F(GameContextTest, SingleListenerComponentsHoldOneListener) {
    RecordingListener body;
    RecordingListener other;
    GameEntity* wolf = game.CreateEntity();
    wolf->AddOnRagdollChangedListener(&body);
    wolf->ReplaceOnRagdollChangedListener(&other);
    auto* listening = wolf->onRagdollChangedListener().Reference.Get();
    // The reference is checked for null before the call, as reading it gives a plain pointer.
    ASSERT_NE(listening, nullptr);
    // The test calls the listener itself. The component only stores who is to be told, and
    // changing a component here does not make the call.
    listening->OnRagdollChanged(*wolf);
    EXPECT_TRUE(body.ragdoll.empty());
    EXPECT_EQ(other.ragdoll, std::vector<GameEntity*>{wolf});

    // Unlinking takes it away; a second unlink finds nothing.
    EXPECT_TRUE(wolf->TryRemoveOnRagdollChangedListener());
    EXPECT_FALSE(wolf->TryRemoveOnRagdollChangedListener());
}

TEST_F(GameContextTest, SkinListenersAreAListInSubscriptionOrder) {
    RecordingListener body;
    RecordingListener hair;
    RecordingListener beard;
    GameEntity* hunter = game.CreateEntity();
    using Listener = Ecs::Games::ListenerRef<IOnSkinChangedListener>;
    // Subscription starts as body, hair. The edits below work on a copy of the list, so the
    // component keeps this state until the replace.
    hunter->AddOnSkinChangedListeners({&body, &hair});
    // Subscribing appends, unsubscribing takes out that one listener; the list is replaced to tell.
    std::vector<Listener> list = hunter->onSkinChangedListeners().List;
    list.push_back(&beard);
    // Erasing is by value: a reference built afresh from the same listener equals the stored one,
    // so nobody has to keep the original reference. The list goes from body, hair, beard to body,
    // beard.
    std::erase(list, Listener(&hair));
    hunter->ReplaceOnSkinChangedListeners(list);

    for (const Listener& listener : hunter->onSkinChangedListeners().List) {
        auto* listening = listener.Get();
        ASSERT_NE(listening, nullptr);
        listening->OnSkinChanged(*hunter);
    }
    EXPECT_EQ(body.skin.size(), 1u);
    EXPECT_TRUE(hair.skin.empty());
    EXPECT_EQ(beard.skin.size(), 1u);
    // Order is compared too: the survivors keep their places and the newcomer comes last. The
    // extra parentheses are needed because the macro would otherwise split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(hunter->onSkinChangedListeners().List, (std::vector<Listener>{&body, &beard}));
}

// An entity can hold a component object that another context's entity already holds. Reference
// counting decides how long the object lives, so neither entity is its sole owner.
TEST(GameComponents, ASharedComponentIsOneObjectInBothContexts) {
    SharedContext shared;
    GameContext game;
    SharedEntity* saved = shared.CreateEntity();
    saved->AddSkin(true, 3, 1, Platform::Color(0.8f, 0.6f, 0.5f, 1.0f), Platform::Color(0.1f, 0.1f, 0.1f, 1.0f));
    GameEntity* body = game.CreateEntity();
    // The existing object is added by index. AddSkin takes values rather than an object, so it
    // could not link the two entities.
    body->AddComponent(GameComponentsLookup::Skin, &saved->skin());

    EXPECT_EQ(&body->skin(), &saved->skin());
    // One reference for each entity that holds the object.
    EXPECT_EQ(body->skin().refCount(), 2);
    body->skin().Hair = 7; // one object: a change shows in both
    EXPECT_EQ(saved->skin().Hair, 7);

    // Letting go on one side leaves the other's object intact.
    saved->RemoveSkin();
    EXPECT_EQ(body->skin().Hair, 7);
    EXPECT_TRUE(body->skin().IsFemale);
    // The removal gave up one reference, 2 - 1 = 1. While any holder remains, the object must not
    // be reset for reuse, or the body's skin would change under it.
    EXPECT_EQ(body->skin().refCount(), 1);

    // Shared accessor interfaces let code treat both entities alike.
    Ecs::Shared::ISkinEntity& asSkin = *body;
    EXPECT_TRUE(asSkin.hasSkin());
    Ecs::Views::IPositionEntity& asPosition = *body;
    // The call goes through the interface, yet the component lands on the same entity, as reading
    // it back through the body shows. Code written against the interface needs to know nothing of
    // the context.
    asPosition.AddPosition(Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(body->position().Vector.y, 2.0f);
}

} // namespace
