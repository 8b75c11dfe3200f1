// The weapon state machine over the contexts: the clip schedule, the event tables of the three
// states, weapon changes and the triggers.

#include "WeaponsWorld.h"

#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponFsm.h"
#include "combat/weapons/WeaponModels.h"
#include "combat/weapons/WeaponStates.h"
#include "combat/weapons/WeaponSystems.h"
#include "creatures/sound/ItemSounds.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "support/sound/SoundRequests.h"

#include <gmock/gmock.h>

namespace WeaponsTests {
namespace {

using Platform::ELogLevel;

// Returns a copy of the names that apply.Execute took off the schedule. They stay readable until
// pass.Execute delivers and clears them, so the schedule tests call this between the two passes.
std::vector<std::string> Due(const GameEntity& agent) { return agent.animationExecuteEvent().List; }

// The start is fixed at 10 s, so a test picks the elapsed time by setting the clock to 10 plus
// that time before apply.Execute runs.
struct Schedule : WeaponsWorld {
    // A clip of one second started at 10 s of real time.
    GameEntity& Scheduled(std::vector<std::pair<std::string, float>> events, float duration = 1.0f) {
        // The agent gets no weapon, so these tests exercise the schedule and the emptying of the
        // due list without any weapon state taking part.
        GameEntity& agent = Agent();
        agent.AddAnimationEvents(10.0f, duration, events);
        return agent;
    }
};

TEST_F(Schedule, EventsWithinTheToleranceFireTogetherInClipOrderAndTheRestWait) {
    // At 10.29 the clip has run 0.29 s. First is 0.01 ahead and Second 0.015 ahead, both near
    // enough to fire, while Third is 0.06 ahead and stays. A changed tolerance must remain between
    // those last two gaps for this test to hold.
    GameEntity& agent = Scheduled({{"First", 0.30f}, {"Second", 0.305f}, {"Third", 0.35f}});
    time.SetRealtimeSinceStartup(10.29);
    apply.Execute();
    EXPECT_EQ(Due(agent), (std::vector<std::string>{"First", "Second"}));
    ASSERT_EQ(agent.animationEvents().List.size(), 1u);
    EXPECT_EQ(agent.animationEvents().List[0].first, "Third");

    // Nothing new is due: the lists are left as they are.
    apply.Execute();
    // The second apply ran without a pass in between, so the two names are still there: an apply
    // with nothing due neither clears the list nor adds the same names again.
    EXPECT_EQ(Due(agent).size(), 2u);
}

TEST_F(Schedule, RealTimeRunsThroughAPauseSoEverythingPassedFiresInTheFirstFrameAfter) {
    GameEntity& agent = Scheduled({{"First", 0.2f}, {"Second", 0.5f}, {"Third", 0.9f}});
    // The scale is zero while the real-time clock jumps 2 s past the start. A schedule measured in
    // scaled time would deliver nothing here, whereas all three offsets, the last at 0.9, have
    // gone by in real time.
    time.TimeScale(0.0f);
    time.SetRealtimeSinceStartup(12.0);
    apply.Execute();
    EXPECT_EQ(Due(agent), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_TRUE(agent.animationEvents().List.empty());
}

TEST_F(Schedule, AScheduleOfNoLengthFiresAtItsFirstPass) {
    // Also sits at offset 1.0 and the clock is set exactly to the start, so no time has passed. It
    // is due at once because the length is zero; read as plain seconds, it would have to wait.
    GameEntity& agent = Scheduled({{"Now", 0.0f}, {"Also", 1.0f}}, 0.0f);
    time.SetRealtimeSinceStartup(10.0);
    apply.Execute();
    EXPECT_EQ(Due(agent), (std::vector<std::string>{"Now", "Also"}));
}

TEST_F(Schedule, DeliveryEmptiesTheListWhetherOrNotAProcessorTookTheAgent) {
    // This agent holds no weapon, so no weapon state receives Contact. The name must still be
    // removed, or it would be delivered again in the next frame.
    GameEntity& agent = Scheduled({{"Contact", 0.1f}});
    time.SetRealtimeSinceStartup(10.5);
    apply.Execute();
    pass.Execute();
    EXPECT_TRUE(Due(agent).empty());
}

// Fills the tables that the strikes read: item sounds by sound type, noises by id, and weapon rows
// naming a projectile and a noise. Weapon.Silent has no noise id, which is what the noise test
// relies on. This constructor adds no sound for the Melee type and no entry for Noise.Blade, so a
// test of the knife's sound or noise has to add its own.
struct Strikes : WeaponsWorld {
    Strikes() {
        soundRows.Add(Ecs::Games::Weapons::EItemSoundType::Punch,
                      {{EItemSoundName::Damage, Audio::SoundId("Punch.Hit")}});
        soundRows.Add(Ecs::Games::Weapons::EItemSoundType::Range, {{EItemSoundName::Damage, Audio::SoundId("Shot")}});
        noises.rows["Noise.Punch"] = {Ecs::Games::NoiseSourceId("Noise.Punch"), 5.0f, 0.5f, 1.0f};
        noises.rows["Noise.Shot"] = {Ecs::Games::NoiseSourceId("Noise.Shot"), 20.0f, 1.0f, 2.0f};
        Row("Weapon.Fists", EWeaponType::Fists, "Projectile.Punch", "Noise.Punch");
        Row("Weapon.Knife", EWeaponType::Melee, "Projectile.Blade", "Noise.Blade");
        Row("Weapon.Pistol", EWeaponType::Ranged, "Projectile.Bullet", "Noise.Shot");
        Row("Weapon.Silent", EWeaponType::Ranged, "Projectile.Bullet");
    }

    // Builds an armed agent in the order the parts depend on each other: the item and its sound
    // type, then the item in hand, then the animation state that decides which weapon state gets
    // the events. Next is None, so no change is pending. The place (1, 0, 2) is away from the
    // origin so that a request's position can be told from a default one.
    GameEntity& Holding(const std::string& id, EWeaponType type, Ecs::Games::Weapons::EItemSoundType sound) {
        GameEntity& agent = Agent({1, 0, 2});
        ItemsEntity& item = Item(id);
        item.AddItemSoundType(sound);
        Hold(agent, item, type);
        agent.ReplaceAnimationWeaponState(type, EWeaponType::None);
        return agent;
    }
};

TEST_F(Strikes, AFistContactOfAnAttackingAgentMakesOneRequestOfItsWeaponAtItsPlaceAndFacing) {
    GameEntity& target = Agent({0, 0, 5});
    GameEntity& agent = Holding("Weapon.Fists", EWeaponType::Fists, Ecs::Games::Weapons::EItemSoundType::Punch);
    // A yaw of 90 degrees turns the forward (0, 0, 1) to (1, 0, 0), which is why the request's
    // normal is expected to have an x of 1.
    agent.ReplaceRotation(90.0f);
    Attacking(agent, target.id().Value);
    Fire(agent, {"Contact"});

    const auto requests = Made(ECombatEffectType::Projectile);
    ASSERT_EQ(requests.size(), 1u);
    const CombatEntity& request = *requests[0];
    EXPECT_EQ(request.projectile().Id, Ecs::Combat::ProjectileId("Projectile.Punch"));
    EXPECT_EQ(request.owner().Id, agent.id().Value);
    EXPECT_EQ(request.target().Id, target.id().Value);
    // The request carries the instance id of the weapon in hand, not the id of its kind, so two
    // agents with equal fists still make distinguishable requests.
    EXPECT_EQ(request.itemInstanceId().Value, agent.weaponActive().Id);
    EXPECT_EQ(request.position().Vector, (Vector3{1, 0, 2}));
    EXPECT_NEAR(request.normal().Vector.x, 1.0f, 1e-5f);
    EXPECT_EQ(request.hostileTeams().List, (std::vector{Ecs::Umpire::ETeam::Mutants}));
    EXPECT_FALSE(request.isPlayerProperty());
}

TEST_F(Strikes, ASwingWithoutAnAttackOrATargetMakesNoRequestButItsSoundAndThePlayersNoise) {
    // The two rounds separate the conditions for a request: the first lacks the attack, the second
    // has the attack but still no target. The swing's sound and noise are expected in both.
    for (const bool attacks : {false, true}) {
        SCOPED_TRACE(attacks ? "attacking without a target" : "not attacking");
        // Requests of the previous round would otherwise be counted again, and the expected single
        // sound would become two. Noise sources are not cleared here but compared with the number
        // before the event.
        combat.DestroyAllEntities();
        soundContext.Context().DestroyAllEntities();
        GameEntity& agent = Holding("Weapon.Fists", EWeaponType::Fists, Ecs::Games::Weapons::EItemSoundType::Punch);
        agent.isPlayer(true);
        agent.isAttacks(attacks);
        const std::size_t noisesBefore = NoiseSources();
        Fire(agent, {"Contact"});
        EXPECT_TRUE(Made(ECombatEffectType::Projectile).empty());
        ASSERT_EQ(Support::Sound::Requests(soundContext.Context()).size(), 1u);
        EXPECT_EQ(Support::Sound::Requests(soundContext.Context()).front().Clip, Audio::SoundId("Punch.Hit"));
        EXPECT_EQ(NoiseSources(), noisesBefore + 1);
        // Lowered before the next round makes its own agent, so that one agent at a time carries
        // the player flag.
        agent.isPlayer(false);
    }
}

TEST_F(Strikes, AControlledCreaturesShellIsNotThePlayersButItsShotIs) {
    GameEntity& target = Agent({0, 0, 9});
    GameEntity& agent = Holding("Weapon.Pistol", EWeaponType::Ranged, Ecs::Games::Weapons::EItemSoundType::Range);
    agent.isControlledByPlayer(true);
    // The recording model supplies the muzzle and the shell port. The agent stands at (1, 0, 2),
    // so the expected (1, 2, 3) and (4, 5, 6) can come only from the model.
    RecordingModel& model = Model(agent, "Weapon.Pistol");
    Attacking(agent, target.id().Value);
    Fire(agent, {"Shoot", "Shoot.Shell"});

    const auto shots = Made(ECombatEffectType::Projectile);
    const auto shells = Made(ECombatEffectType::ShellEjection);
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_TRUE(shots[0]->isPlayerProperty());
    EXPECT_EQ(shots[0]->position().Vector, (Vector3{1, 2, 3}));
    EXPECT_FALSE(shells[0]->isPlayerProperty());
    EXPECT_EQ(shells[0]->position().Vector, (Vector3{4, 5, 6}));
    EXPECT_FALSE(shells[0]->hasProjectile());
    EXPECT_FALSE(shells[0]->hasHostileTeams());
    // Although a shell hits nobody and names no projectile or hostile teams, its request still
    // carries the attacker's target.
    EXPECT_EQ(shells[0]->target().Id, target.id().Value);
    // Firearm events read places from the model but make none of the calls it records, unlike the
    // blade's trail and hit.
    EXPECT_TRUE(model.calls.empty());
}

TEST_F(Strikes, OnlyContactAndShootOfARowWithANoiseMakeThePlayersNoise) {
    struct Case {
        const char* weapon;
        const char* event;
        std::size_t noises;
    };
    // The first case is the one that makes noise. The second changes just the weapon, to a row
    // without a noise, and the third just the event, so a failure points at one condition.
    const Case cases[] = {
        {"Weapon.Pistol", "Shoot", 1}, {"Weapon.Silent", "Shoot", 0}, {"Weapon.Pistol", "Shoot.Begin", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon) + " " + c.event);
        GameEntity& agent = Holding(c.weapon, EWeaponType::Ranged, Ecs::Games::Weapons::EItemSoundType::Range);
        agent.isPlayer(true);
        Model(agent, c.weapon);
        // Sources from earlier cases remain, so the difference is compared. It is unsigned: if a
        // source vanished, the result would wrap to a huge number and fail the check instead of
        // passing.
        const std::size_t before = NoiseSources();
        Fire(agent, {c.event});
        EXPECT_EQ(NoiseSources() - before, c.noises);
        agent.isPlayer(false);
    }
}

TEST_F(Strikes, TheMeleeTableDrivesTheBladeAndTheFlags) {
    GameEntity& target = Agent();
    GameEntity& agent = Holding("Weapon.Knife", EWeaponType::Melee, Ecs::Games::Weapons::EItemSoundType::Melee);
    RecordingModel& model = Model(agent, "Weapon.Knife");
    Attacking(agent, target.id().Value);
    // Five events give five calls, but not one each: Equip.End just raises the equipped flag,
    // while Contact both starts the trail and hits. Recovery then ends the trail.
    Fire(agent, {"Equip", "Equip.End", "Contact", "Recovery", "Gather.Hit"});
    EXPECT_EQ(model.calls, (std::vector<std::string>{"Equip", "Trail.On", "Hit", "Trail.Off", "Gather"}));
    EXPECT_TRUE(agent.isWeaponEquippedState());
    EXPECT_TRUE(agent.isGatherHit());
    EXPECT_EQ(Made(ECombatEffectType::Projectile).size(), 1u);

    Fire(agent, {"Gather.End", "Unequip", "Unequip.End"});
    EXPECT_FALSE(agent.isGatherHit());
    EXPECT_FALSE(agent.isWeaponEquippedState());
    // Unequip.End comes after Unequip yet adds no call, since it acts on the flag alone; hence
    // Unequip is still the last entry.
    EXPECT_EQ(model.calls.back(), "Unequip");
}

TEST_F(Strikes, AModelFoundUnderTheParentIdServesTheItem) {
    GameEntity& agent = Holding("Weapon.Knife", EWeaponType::Melee, Ecs::Games::Weapons::EItemSoundType::Melee);
    GetEntityWithItemInstanceId(items, agent.weaponActive().Id)->AddItemIdParent(ItemId("Weapon.KnifeBase"));
    // Empties the weapon table, so that the model added next under the parent's id is the sole
    // entry and a lookup by the item's own id finds nothing.
    agent.ReplaceWeapons({});
    RecordingModel& model = Model(agent, "Weapon.KnifeBase");
    Fire(agent, {"Equip"});
    EXPECT_EQ(model.calls, (std::vector<std::string>{"Equip"}));
}

TEST_F(Strikes, AMissingModelSkipsOnlyItsCallsWithAnErrorNamingTheAgentAndTheItem) {
    GameEntity& target = Agent();
    GameEntity& agent = Holding("Weapon.Knife", EWeaponType::Melee, Ecs::Games::Weapons::EItemSoundType::Melee);
    agent.AddName("Raider");
    Attacking(agent, target.id().Value);
    Platform::LogCapture log;
    Fire(agent, {"Equip.End", "Contact", "Gather.Hit"});
    EXPECT_TRUE(agent.isWeaponEquippedState());
    EXPECT_TRUE(agent.isGatherHit());
    EXPECT_EQ(Made(ECombatEffectType::Projectile).size(), 1u);
    // Two errors for three events: Contact and Gather.Hit each need the model, Equip.End does not.
    // The blade's request is made all the same, because its place and facing are the agent's own.
    ASSERT_EQ(log.Count(ELogLevel::Error), 2u);
    EXPECT_NE(log.Lines()[0].text.find("Raider"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("Weapon.Knife"), std::string::npos);

    // A firearm's shot needs its muzzle: no model, no shot, but the flags still act.
    GameEntity& gunner = Holding("Weapon.Pistol", EWeaponType::Ranged, Ecs::Games::Weapons::EItemSoundType::Range);
    Attacking(gunner, target.id().Value);
    Fire(gunner, {"Shoot", "Equip.End"});
    // This one request is still the knife's from above; the pistol has added none.
    EXPECT_EQ(Made(ECombatEffectType::Projectile).size(), 1u);
    EXPECT_TRUE(gunner.isWeaponEquippedState());
}

TEST_F(Strikes, AnEventIsDroppedWhenTheWeaponInHandHasNoItem) {
    GameEntity& agent = Agent();
    // No item was created with instance id 4242. The type in hand is valid, so it is the failed
    // item lookup that stops the event before the flag is touched.
    agent.ReplaceWeaponActive(4242, ItemId("Weapon.Knife"), EWeaponType::Melee);
    Fire(agent, {"Equip.End"});
    EXPECT_FALSE(agent.isWeaponEquippedState());
}

TEST_F(Strikes, HandTargetsComeFromTheModelOnlyForAgentsWithHandRigs) {
    GameEntity& agent = Holding("Weapon.Knife", EWeaponType::Melee, Ecs::Games::Weapons::EItemSoundType::Melee);
    Model(agent, "Weapon.Knife");
    // The model is present here and the hand rig is not. Adding the rig is the single difference
    // before the same event is fired again, so the flag's change can be put down to it.
    Fire(agent, {"IKHands.Activate"});
    EXPECT_FALSE(agent.isActiveIK());
    agent.AddIkHands({});
    Fire(agent, {"IKHands.Activate"});
    EXPECT_TRUE(agent.isActiveIK());
    Fire(agent, {"Unequip", "IKHands.Deactivate"});
    EXPECT_FALSE(agent.isActiveIK());
    EXPECT_EQ(agent.ikActiveFists().Value, Ecs::Games::EIKFists::None);
}

struct Changes : Strikes {
    // Makes a new item and marks it as the weapon to be taken in hand by the coming change. Call
    // it before the change runs. The items context owns the entity, and the returned pointer is
    // for comparing ids.
    ItemsEntity* Next(GameEntity& agent, const std::string& id, EWeaponType type) {
        ItemsEntity& item = Item(id);
        agent.ReplaceWeaponNext(item.itemInstanceId().Value.Id, item.itemInstanceId().Value.Target, type);
        return &item;
    }
};

TEST_F(Changes, FistsToAKnifeLeaveAndEnterInOneCallAndTheKnifeIsInHandWithItsParameters) {
    GameEntity& agent = Holding("Weapon.Fists", EWeaponType::Fists, Ecs::Games::Weapons::EItemSoundType::Punch);
    ItemsEntity* knife = Next(agent, "Weapon.Knife", EWeaponType::Melee);
    // Set before the change because entering the knife's state looks up the clip and its equip
    // events by this animation type.
    agent.ReplaceAnimationWeapon(Ecs::Games::EWeaponAnimationType::Blade);
    time.SetRealtimeSinceStartup(3.0);
    // Adding this component is the request that change.Execute consumes. It names just the type;
    // the item itself comes from the weaponNext set above.
    agent.AddNextAnimationWeaponState(EWeaponType::Melee);
    change.Execute();

    EXPECT_FALSE(agent.hasNextAnimationWeaponState());
    EXPECT_EQ(agent.animationWeaponState().Current, EWeaponType::Melee);
    EXPECT_EQ(agent.animationWeaponState().Next, EWeaponType::None);
    // The pending item has moved into the hand, and weaponNext is gone, so a later change cannot
    // take the same item twice.
    EXPECT_EQ(agent.weaponActive().Id, knife->itemInstanceId().Value);
    EXPECT_FALSE(agent.hasWeaponNext());
    EXPECT_FALSE(agent.isWeaponChangingState());
    EXPECT_FLOAT_EQ(agent.weaponParameters().AttackRange, 2.5f);
    EXPECT_FLOAT_EQ(agent.weaponParameters().PursueMultiplier, 0.85f);
    EXPECT_EQ(agent.animationClip().Name, "Hands");
    // Only the knife's equip events are pending; the unequip ones went with the fists' schedule.
    ASSERT_EQ(agent.animationEvents().List.size(), 1u);
    EXPECT_EQ(agent.animationEvents().List[0].first, "Equip.End");
    EXPECT_EQ(agent.characterStance().Type, Ecs::Games::ECharacterStanceType::Crouch);
}

TEST_F(Changes, WithAnimationsOffOnlyTheFirstChangePlaysItsClipAndLaterOnesOnlyScheduleTheirEvents) {
    settings.UseAnimation = false;
    GameEntity& agent = Holding("Weapon.Fists", EWeaponType::Fists, Ecs::Games::Weapons::EItemSoundType::Punch);
    Next(agent, "Weapon.Knife", EWeaponType::Melee);
    // Calls the state machine directly, without the request component and the system that the
    // previous test goes through.
    fsm.SetState(agent, EWeaponType::Melee);
    EXPECT_TRUE(agent.hasAnimationClip());
    EXPECT_TRUE(agent.isAnimationBlocked());

    // Both components are removed so that whatever is found after the second change was put there
    // by it. The events must be scheduled even without a clip, as Equip.End is what raises the
    // equipped flag.
    agent.RemoveAnimationClip();
    agent.RemoveAnimationEvents();
    Next(agent, "Weapon.Fists", EWeaponType::Fists);
    fsm.SetState(agent, EWeaponType::Fists);
    EXPECT_FALSE(agent.hasAnimationClip());
    ASSERT_TRUE(agent.hasAnimationEvents());
    EXPECT_EQ(agent.animationEvents().List[0].first, "Equip.End");
}

TEST_F(Changes, ADoneStateAppliesThePendingTypeAndAnActiveOneWaits) {
    GameEntity& agent = Holding("Weapon.Fists", EWeaponType::Fists, Ecs::Games::Weapons::EItemSoundType::Punch);
    Next(agent, "Weapon.Pistol", EWeaponType::Ranged);
    agent.ReplaceAnimationWeaponState(EWeaponType::Fists, EWeaponType::Ranged);
    // With a change under way and the equipped flag still up, the fists answer that they are
    // active, so Ranged stays pending. Lowering the flag, as Unequip.End does, turns the answer to
    // done, and the next refresh applies the type.
    agent.isWeaponChangingState(true);
    agent.isWeaponEquippedState(true);
    refresh.Execute();
    EXPECT_EQ(agent.animationWeaponState().Current, EWeaponType::Fists);

    agent.isWeaponEquippedState(false);
    refresh.Execute();
    EXPECT_EQ(agent.animationWeaponState().Current, EWeaponType::Ranged);
    EXPECT_EQ(agent.animationWeaponState().Next, EWeaponType::None);
}

// Claims the Fists type in order to take the place of the real fists, and answers a refresh with a
// value that the machine does not accept.
class AnsweringNone final : public IWeaponState {
public:
    EWeaponType Type() const override { return EWeaponType::Fists; }
    void ProcessEvent(GameEntity&, const std::string&) override {}
    void Enter(GameEntity&) override {}
    void Exit(GameEntity&) override {}
    EWeaponState Refresh(GameEntity&) override { return EWeaponState::None; }
};

TEST_F(Changes, ARefreshAnswerOtherThanActiveOrDoneIsOutOfRangeAndALaterStateOfATypeReplacesTheFirst) {
    AnsweringNone odd;
    // Both states claim Fists, and the later one wins. The throw proves this too, since it needs
    // the None answer from odd. The machine is given pointers, so odd is declared first and
    // outlives it.
    WeaponFsm machine({parameters}, {&fists, &odd});
    GameEntity& agent = Agent();
    EXPECT_THROW(machine.Refresh(agent), Platform::ArgumentOutOfRangeException);
}

TEST_F(Changes, TriggersAreRaisedOnlyForRegisteredNamesAndAlsoWithoutAWeaponInHand) {
    GameEntity& agent = Agent();
    agent.AddAnimationTriggerEvents({});
    // Registering means inserting the name with false. Delivery flips an existing entry to true
    // and inserts nothing, which is why the unregistered name is still absent afterwards.
    agent.animationTriggerEvents().Dictionary.Insert("Gather.End", false);
    Fire(agent, {"Gather.End", "Nobody.Listens"});
    EXPECT_THAT(agent.animationTriggerEvents().Dictionary.Find("Gather.End"), ::testing::Pointee(true));
    EXPECT_EQ(agent.animationTriggerEvents().Dictionary.Find("Nobody.Listens"), nullptr);
}

TEST(WeaponAnimations, ARepeatedTypeFailsAndAMissingOneIsLoggedAndGivesNoRecord) {
    Ecs::Games::AnimationsDatabase twice;
    twice.Records.resize(2);
    // Two records of one type would make a lookup ambiguous, so the constructor throws instead of
    // choosing between them.
    twice.Records[0].Type = twice.Records[1].Type = Ecs::Games::EWeaponAnimationType::Blade;
    EXPECT_THROW(WeaponAnimations{{twice}}, Platform::Exception);

    Ecs::Games::AnimationsDatabase once;
    once.Records.resize(1);
    once.Records[0].Type = Ecs::Games::EWeaponAnimationType::Blade;
    const WeaponAnimations animations({once});
    // Capturing starts after the construction, so the single line counted below belongs to the
    // failed lookup.
    Platform::LogCapture log;
    EXPECT_EQ(animations.Get(Ecs::Games::EWeaponAnimationType::Pistol), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(log.Lines()[0].text.rfind("The \"Pistol\" was not found in db Ecs.Games.Weapons.WeaponAnimations!", 0),
              0u);
    EXPECT_NE(animations.Get(Ecs::Games::EWeaponAnimationType::Blade), nullptr);
}

TEST_F(Strikes, APistolShootsFromItsMuzzleAlongItsForwardAndFromItsOwnObjectWithoutOne) {
    GameEntity& target = Agent();
    GameEntity& agent = Holding("Weapon.Pistol", EWeaponType::Ranged, Ecs::Games::Weapons::EItemSoundType::Range);
    Platform::Engine::SceneObject& object = host.CreateObject("Pistol");
    object.LocalPosition({3, 1, 0});
    Platform::Engine::SceneObject& muzzle = object.CreateChild("Muzzle");
    // The pistol is neither turned nor scaled, so the muzzle's world place is (3, 1, 0) + (0, 0.5,
    // 1) = (3, 1.5, 1). Its own yaw of 90 degrees makes its forward (1, 0, 0), the shot's expected
    // normal.
    muzzle.LocalPosition({0, 0.5f, 1});
    muzzle.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Up()));
    auto& model = object.AddBehaviour<PistolWeaponBehaviour>();
    model._items = {ItemId("Weapon.Pistol")};
    model._muzzle = muzzle.GetRef();
    Platform::InsertionOrderedMap<std::string, Ecs::Games::WeaponBehaviourRef> table;
    table.Insert("Weapon.Pistol", object.GetBehaviourRef<Ecs::Games::IWeaponBehaviour>());
    agent.ReplaceWeapons(table);
    Attacking(agent, target.id().Value);
    // Hidden first, so that finding it active afterwards proves that Equip showed it.
    object.SetActive(false);
    Fire(agent, {"Equip", "Shoot"});
    EXPECT_TRUE(object.ActiveSelf()) << "shown by the equip";
    auto shots = Made(ECombatEffectType::Projectile);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR((shots[0]->position().Vector - Vector3{3, 1.5f, 1}).Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR((shots[0]->normal().Vector - Vector3{1, 0, 0}).Magnitude(), 0.0f, 1e-5f);

    muzzle.Destroy();
    // Completes the destruction before the next shot, so that the model finds its muzzle reference
    // empty and falls back to the pistol's own place and unturned forward.
    host.CollectDestroyed();
    Fire(agent, {"Shoot"});
    shots = Made(ECombatEffectType::Projectile);
    // Requests accumulate across the two calls, so the new shot is the second entry.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1]->position().Vector, (Vector3{3, 1, 0}));
    EXPECT_EQ(shots[1]->normal().Vector, (Vector3{0, 0, 1}));
    Fire(agent, {"Unequip"});
    EXPECT_FALSE(object.ActiveSelf());
}

} // namespace
} // namespace WeaponsTests
