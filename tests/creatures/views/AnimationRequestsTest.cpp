// Animation requests by action, the two animation databases read from content, death and revive
// clips, start animations at spawn points, emptied corpses and the creatures' event keys.

#include "creatures/views/animation/AnimationEventSystems.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "creatures/views/animation/CharacterAnimationStates.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SeededRandom.h"
#include "support/anim/AnimFakes.h"
#include "support/core/ManualTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace G = Ecs::Games;
using Ecs::Humans::Enums::EHumanAnimatorAction;
using Ecs::Humans::Enums::EHumanAnimatorLongAction;
using Ecs::Humans::Enums::EStateStatus;
using testing::HasSubstr;

// Reads the game's real content, so these tests also fail when a clip they name leaves the shipped
// file. The content directory is a macro set by the build.
std::shared_ptr<const Platform::Anim::AnimationTable> ShippedClips() {
    return std::make_shared<const Platform::Anim::AnimationTable>(
        Platform::Anim::AnimationTable::LoadFile(std::string(VARNHOLT_CONTENT_DIR) + "/animation/clips.json"));
}

// Holds the contexts, the shipped clips and both databases. The tests build the system they need,
// set components on entities, call Execute by hand and read back the components it wrote. No
// animation player is involved: a request is judged by the clip component left on the creature.
class AnimationRequests : public ::testing::Test {
protected:
    // The initialisers depend on each other: the asset resolves its clip names against the loaded
    // table, and both databases are built on the asset.
    AnimationRequests()
        : clips(ShippedClips()), asset(G::AnimationsDatabase::LoadFile(
                                     std::string(VARNHOLT_CONTENT_DIR) + "/animation/animations.json", *clips)),
          shorts({asset, random}), longs({asset}) {
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        commands.InitializeEntityIndices();
        containers.InitializeEntityIndices();
    }

    // A creature with an empty player reference. IK is switched on so that a test can see a
    // request switch it off. Tests with several creatures pass different ids, since owners and
    // targets are found by id.
    GameEntity& Creature(int id = 1) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddAnimationPlayer(Ecs::Games::AnimationPlayerRef{});
        entity.isActiveIK(true);
        return entity;
    }
    // Creature adds no animation state itself, so call this after a system has set one.
    static EStateStatus Status(const GameEntity& entity) { return entity.animationState().Status; }

    GameContext game;
    StructureContext structures;
    CommandContext commands;
    StorekeeperContext containers;
    CoreTests::ManualTime time;
    // A fixed seed makes the death clip draws the same on each run.
    Platform::Engine::SeededRandom random{7};
    // Members are initialised in the order they are declared, so the table, the asset and the
    // databases must keep this order.
    std::shared_ptr<const Platform::Anim::AnimationTable> clips;
    G::AnimationsDatabase asset;
    G::ShortAnimationsDatabase shorts;
    G::LongAnimationsDatabase longs;
};

TEST_F(AnimationRequests, AShortAndALongActionPlayTheirShippedClips) {
    G::SetAnimationEventSystem shortSystem(game, shorts, time);
    G::SetLongAnimationEventSystem longSystem({longs, time}, game);
    GameEntity& human = Creature();

    human.AddAnimation(EHumanAnimatorAction::Gather);
    shortSystem.Execute();
    ASSERT_TRUE(human.hasAnimationClip());
    // An ordinary action carries the empty name, while death, revival and the end of a loop are
    // told apart by names of their own.
    EXPECT_EQ(human.animationClip().Name, "");
    EXPECT_EQ(human.animationClip().Clip, clips->Clip("Gather"));
    EXPECT_TRUE(human.hasAnimationEvents()) << "the clip's events are the entity's";
    // Giving a creature a one-shot also turns its IK off, which Creature had turned on.
    EXPECT_FALSE(human.isActiveIK());
    EXPECT_EQ(Status(human), EStateStatus::Running);

    human.AddAnimationLong(EHumanAnimatorLongAction::Mining);
    longSystem.Execute();
    ASSERT_TRUE(human.hasAnimationClipLoop());
    // Clips are compared by pointer. The database and the test share one table, so equal pointers
    // mean the same shipped clip.
    EXPECT_EQ(human.animationClipLoop().Enter, clips->Clip("WorkEnter"));
    EXPECT_EQ(human.animationClipLoop().Loop, clips->Clip("WorkLoop"));
    EXPECT_EQ(Status(human), EStateStatus::Running);

    // Removing the long action ends its loop.
    human.RemoveAnimationLong();
    // The removal is itself the trigger. The system answers with a clip request named Stop that
    // has a null clip, drops the loop component and reports Success, where a running action
    // reports Running.
    longSystem.Execute();
    EXPECT_EQ(human.animationClip().Name, "Stop");
    EXPECT_EQ(human.animationClip().Clip, nullptr);
    EXPECT_FALSE(human.hasAnimationClipLoop());
    EXPECT_EQ(Status(human), EStateStatus::Success);
}

TEST_F(AnimationRequests, TheShippedDatabasesHoldEveryAction) {
    // Walks the enum by number, from 0 through WakingUp. An action numbered after it is not
    // checked until the bound moves, and the same holds for DogSit below.
    for (int action = 0; action <= static_cast<int>(EHumanAnimatorAction::WakingUp); ++action) {
        EXPECT_TRUE(shorts.Has(static_cast<EHumanAnimatorAction>(action))) << action;
    }
    for (int action = 0; action <= static_cast<int>(EHumanAnimatorLongAction::DogSit); ++action) {
        EXPECT_TRUE(longs.Has(static_cast<EHumanAnimatorLongAction>(action))) << action;
    }
    // Dispose empties the lookup and the death list. This touches no other test, because gtest
    // builds a new fixture for each one.
    shorts.Dispose();
    EXPECT_FALSE(shorts.Has(EHumanAnimatorAction::Gather));
    EXPECT_TRUE(shorts.Deaths().empty());
}

TEST_F(AnimationRequests, ABadAnimationsFileNamesTheFault) {
    // The message is a part of the expected error text: either the offending name or the path to
    // the field, such as All[1].Event.
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    // Each file is wrong in one respect, so the message can be tied to it. A repeated action is
    // blamed on its second entry, index 1. Records appears in the weapon cases alone, as a file
    // loads without it.
    const Case cases[] = {
        {"unknown action", R"({"ShortAnimations": {"Deaths": [], "All": [{"Event": "Dance", "Clip": "Wave"}]},
                             "LongAnimations": {"All": []}})",
         "unknown name \"Dance\""},
        {"unknown clip", R"({"ShortAnimations": {"Deaths": ["Nope"], "All": []}, "LongAnimations": {"All": []}})",
         "names the clip \"Nope\""},
        {"action twice", R"({"ShortAnimations": {"Deaths": [], "All": []}, "LongAnimations": {"All": [
                               {"Event": "Dig", "Enter": "Cower", "Loop": "Cower", "End": "Cower"},
                               {"Event": "Dig", "Enter": "Cower", "Loop": "Cower", "End": "Cower"}]}})",
         "All[1].Event"},
        {"missing field", R"({"ShortAnimations": {"Deaths": [], "All": [{"Event": "Wave"}]},
                             "LongAnimations": {"All": []}})",
         "All[0].Clip"},
        {"not an object", R"([])", "expected an object"},
        {"unknown weapon set", R"({"ShortAnimations": {"Deaths": [], "All": []}, "LongAnimations": {"All": []},
                                   "Records": [{"Type": "Sword", "Idle": null, "Stance": null, "CrouchStance": null,
                                                "Attack": [], "FinisherDealer": null, "FinisherVictim": null,
                                                "Equip": null, "Unequip": null}]})",
         "unknown name \"Sword\""},
        {"unknown mixer", R"({"ShortAnimations": {"Deaths": [], "All": []}, "LongAnimations": {"All": []},
                              "Records": [{"Type": "Fists", "Idle": "NoMixer", "Stance": null, "CrouchStance": null,
                                           "Attack": ["Punch"], "FinisherDealer": null, "FinisherVictim": null,
                                           "Equip": null, "Unequip": null}]})",
         "Records[0].Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)G::AnimationsDatabase::Load("animations.json", c.json, *clips);
            // Reached when a bad file loads. It records the failure without throwing, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const Platform::DataException& error) {
            // The text must give the name passed to Load as well as the fault, so that a reader
            // knows which file to open.
            EXPECT_THAT(error.what(), HasSubstr("animations.json"));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(AnimationRequests, DeathClipsAreDrawnFromTheDeathList) {
    std::set<G::AnimationClipRef> drawn;
    // Collecting into a set drops repeats. After 64 draws both clips must have turned up, and
    // equality with the expected pair also proves that nothing outside the death list was drawn.
    for (int i = 0; i < 64; ++i) drawn.insert(shorts.Get(EHumanAnimatorAction::Die));
    EXPECT_EQ(drawn, (std::set<G::AnimationClipRef>{clips->Clip("Death"), clips->Clip("DeathBackward")}));

    const auto one = G::AnimationsDatabase::Load(
        "one.json", R"({"ShortAnimations": {"Deaths": ["Death"], "All": []}, "LongAnimations": {"All": []}})", *clips);
    const G::ShortAnimationsDatabase single({one, random});
    // A list of one is the edge of the draw: each of the 16 picks has to land on its single entry.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(single.Get(EHumanAnimatorAction::Die), clips->Clip("Death"));
}

TEST_F(AnimationRequests, AnEmptyDeathListOrAMissingActionGivesTheNoneClipWithAnError) {
    // Empty lists are valid content. The gap shows up when an action is looked up, not at load.
    const auto empty = G::AnimationsDatabase::Load(
        "empty.json", R"({"ShortAnimations": {"Deaths": [], "All": []}, "LongAnimations": {"All": []}})", *clips);
    G::ShortAnimationsDatabase none({empty, random});
    G::LongAnimationsDatabase noLongs({empty});
    G::PlayAnimationWhenAgentIsDeadSystem deaths(game, none, time);
    G::SetAnimationEventSystem actions(game, none, time);
    G::SetLongAnimationEventSystem longActions({noLongs, time}, game);
    // Starts after the loads and constructions, so the count below covers what the Execute calls
    // log.
    Platform::LogCapture log;

    GameEntity& dying = Creature(1);
    dying.isDead(true);
    deaths.Execute();
    // The request is still made, under its usual name, with a null clip in place of the missing
    // one. The creature's death is not skipped for want of a clip.
    EXPECT_EQ(dying.animationClip().Name, "Death");
    EXPECT_EQ(dying.animationClip().Clip, nullptr);

    GameEntity& waving = Creature(2);
    waving.AddAnimation(EHumanAnimatorAction::Wave);
    actions.Execute();
    EXPECT_EQ(waving.animationClip().Clip, nullptr);
    // A missing short clip does not stop the request: the state still becomes Running.
    EXPECT_EQ(Status(waving), EStateStatus::Running);

    GameEntity& digging = Creature(3);
    digging.AddAnimationLong(EHumanAnimatorLongAction::Dig);
    longActions.Execute();
    // A missing long action gives a plain clip request with a null clip and no loop component, so
    // code reading the loop must not expect one here.
    EXPECT_FALSE(digging.hasAnimationClipLoop());
    ASSERT_TRUE(digging.hasAnimationClip());
    EXPECT_EQ(digging.animationClip().Clip, nullptr);

    // One error for each creature, in the order the systems ran: index 0 is the death, 1 is Wave
    // and 2 is Dig.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 3u);
    EXPECT_THAT(log.Lines()[1].text, HasSubstr("The \"Wave\" was not found in db Ecs.Games.ShortAnimationsDatabase!"));
    EXPECT_THAT(log.Lines()[2].text, HasSubstr("The \"Dig\" was not found in db Ecs.Games.LongAnimationsDatabase!"));
}

TEST_F(AnimationRequests, DeathClipsSkipStateMachinesButRevivalsDoNot) {
    G::PlayAnimationWhenAgentIsDeadSystem deaths(game, shorts, time);
    G::PlayAnimationWhenAgentIsReviveSystem revivals(game, shorts, time);
    GameEntity& plain = Creature(1);
    GameEntity& brain = Creature(2);
    // The death system passes over creatures with this flag, and the revival system does not look
    // at it.
    brain.isFsmBrain(true);
    plain.isDead(true);
    brain.isDead(true);
    deaths.Execute();
    // Both systems run in each round, which also shows that the revival system leaves a dead
    // creature's Death request alone.
    revivals.Execute();
    EXPECT_EQ(plain.animationClip().Name, "Death");
    EXPECT_FALSE(brain.hasAnimationClip());

    plain.isDead(false);
    brain.isDead(false);
    deaths.Execute();
    revivals.Execute();
    EXPECT_EQ(plain.animationClip().Name, "Revive");
    EXPECT_EQ(plain.animationClip().Clip, clips->Clip("Revive"));
    // The brain is given a Revive clip though it never received a Death clip, so the revival does
    // not depend on an earlier death request.
    EXPECT_EQ(brain.animationClip().Name, "Revive");
}

TEST_F(AnimationRequests, ASpawnPointStartsItsLongAnimationThroughACommand) {
    G::NpcSpawnPointAddedSetStartAnimationSystem system({structures, commands, longs}, game);
    // The flags say whether the point has a start animation, whether that is looped, and whether
    // the structure sleeps. The looped flag has no effect when there is no start animation.
    auto point = [this](const char* name, bool start, bool looped, bool sleeping) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddName(name);
        if (start) structure.AddStartLongAnimationOnSpawn(EHumanAnimatorLongAction::Sleeping, looped);
        structure.isSleeping(sleeping);
    };
    point("Plain", false, false, false);
    // Has everything the Looped point has except that it sleeps, so the sleeping flag alone
    // explains why no command is made.
    point("Asleep", true, true, true);
    point("Looped", true, true, false);
    point("Long", true, false, false);
    const char* names[] = {"Plain", "Asleep", "Nowhere", "Looped", "Long"};
    int id = 1;
    // Ids follow the order of the names: Plain is 1, Asleep 2, Nowhere 3, Looped 4 and Long 5.
    // Nowhere matches no structure and must be passed over quietly.
    for (const char* name : names) Creature(id++).AddSpawnPoint(name);
    system.Execute();

    std::vector<CommandEntity*> made;
    for (CommandEntity* command : commands.GetEntities()) made.push_back(command);
    // Five creatures give two commands, for ids 4 and 5. The checks below rely on the context
    // listing them in the order they were made.
    ASSERT_EQ(made.size(), 2u);
    const CommandEntity& looped = *made[0];
    EXPECT_EQ(looped.owner().Id, InstanceId(4));
    EXPECT_EQ(looped.interactAction().Type, Plan::EActionType::PlayLoopedAnimation);
    // A looped start is resolved to its clips here, and the command carries them. The plain long
    // start below carries just the action.
    EXPECT_EQ(looped.animationClipLoop().Enter, clips->Clip("SleepEnter"));
    EXPECT_EQ(looped.animationClipLoop().Loop, clips->Clip("SleepLoop"));
    const CommandEntity& plain = *made[1];
    EXPECT_EQ(plain.owner().Id, InstanceId(5));
    EXPECT_EQ(plain.interactAction().Type, Plan::EActionType::PlayLongAnimation);
    EXPECT_EQ(plain.animationLong().Action, EHumanAnimatorLongAction::Sleeping);
    // Commands made in the same Execute must still get different ids.
    EXPECT_NE(looped.id().Value, plain.id().Value);
}

TEST_F(AnimationRequests, OnlyAnEmptiedCorpseOfADeadCreatureHidesIt) {
    G::PlayAgentDeadTweenAnimationIsContainerEmptySystem system({structures, game}, containers);
    // Builds the chain the system has to follow: the container's owner is the structure's id, and
    // the structure's owner is the creature's id. For the first corpse that is container to 101,
    // then 101 to creature 1.
    auto corpse = [this](int creature, int structure, Ecs::Storekeeper::EContainerType type) {
        StructureEntity& body = *structures.CreateEntity();
        body.AddId(InstanceId(structure));
        body.AddOwner(InstanceId(creature));
        StorekeeperEntity& container = *containers.CreateEntity();
        container.AddOwner(InstanceId(structure));
        container.AddContainerType(type);
        return &container;
    };
    GameEntity& dead = Creature(1);
    // Never marked dead, so it stands for a creature that is alive again while its corpse
    // container still exists.
    GameEntity& revived = Creature(2);
    GameEntity& looted = Creature(3);
    dead.isDead(true);
    looted.isDead(true);
    // Each of the last two differs from the first in one condition: creature 2 is not dead, and
    // creature 3 has a Loot container.
    StorekeeperEntity* containersOf[] = {corpse(1, 101, Ecs::Storekeeper::EContainerType::Corpse),
                                         corpse(2, 102, Ecs::Storekeeper::EContainerType::Corpse),
                                         corpse(3, 103, Ecs::Storekeeper::EContainerType::Loot)};
    // Set once the whole chain exists, as emptying the container is what the system answers to.
    for (StorekeeperEntity* container : containersOf) container->isEmpty(true);
    system.Execute();
    EXPECT_TRUE(dead.isHiddenForever());
    EXPECT_FALSE(revived.isHiddenForever());
    EXPECT_FALSE(looted.isHiddenForever());
}

// Event keys ---------------------------------------------------------------------------------------

class RecordingState final : public G::ICharacterAnimationState {
public:
    // The provider files a handler under the type it reports, so the type is chosen for each
    // instance and one class can stand for several kinds.
    explicit RecordingState(G::ECharacterAnimationType type) : _type(type) {}
    G::ECharacterAnimationType Type() const override { return _type; }
    // Throws before recording, so the list holds the keys that were handled. The error comes from
    // the shared throwing function, which gives it the text the log is checked for.
    void Process(GameEntity&, const std::string& key) override {
        if (key == "Bad") G::ThrowUnknownAnimationKey(key);
        keys.push_back(key);
    }
    std::vector<std::string> keys;

private:
    G::ECharacterAnimationType _type;
};

TEST_F(AnimationRequests, EventKeysReachTheHandlerOfTheirTypeInRaiseOrder) {
    RecordingState player(G::ECharacterAnimationType::Player);
    // Knows a handler for Player and none for Animal. The provider is given a bare pointer, so the
    // handler is declared first and outlives it.
    G::CharacterAnimationStateProvider provider({&player});
    G::ChangeCharacterAnimationExecuteEventSystem system({provider}, game);
    GameEntity& human = Creature(1);
    human.AddCharacterAnimationType(G::ECharacterAnimationType::Player);
    GameEntity& animal = Creature(2);
    animal.AddCharacterAnimationType(G::ECharacterAnimationType::Animal);

    human.ReplaceCharacterAnimationExecuteEvent(std::vector<std::string>{"Footstep", "Land"});
    animal.ReplaceCharacterAnimationExecuteEvent(std::vector<std::string>{"Howl"});
    system.Execute();
    EXPECT_EQ(player.keys, (std::vector<std::string>{"Footstep", "Land"}));
    // The list is emptied once its keys are handled, otherwise the next Execute could raise them
    // again.
    EXPECT_TRUE(human.characterAnimationExecuteEvent().List.empty());
    EXPECT_TRUE(animal.characterAnimationExecuteEvent().List.empty()) << "no handler: the keys are dropped";
}

TEST_F(AnimationRequests, AFailingKeyIsLoggedAndNoLongerJamsTheCreature) {
    RecordingState player(G::ECharacterAnimationType::Player);
    G::CharacterAnimationStateProvider provider({&player});
    G::ChangeCharacterAnimationExecuteEventSystem system({provider}, game);
    GameEntity& human = Creature(1);
    human.AddCharacterAnimationType(G::ECharacterAnimationType::Player);
    Platform::LogCapture log;

    // The bad key stands in the middle to show both sides: Footstep was handled before the throw,
    // and Later is dropped with the rest of the list.
    human.ReplaceCharacterAnimationExecuteEvent(std::vector<std::string>{"Footstep", "Bad", "Later"});
    system.Execute();
    EXPECT_EQ(player.keys, (std::vector<std::string>{"Footstep"}));
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("Animation key 'Bad' not found"));
    // The list is cleared even though a key threw, so a failed batch cannot come back.
    EXPECT_TRUE(human.characterAnimationExecuteEvent().List.empty());

    human.ReplaceCharacterAnimationExecuteEvent(std::vector<std::string>{"Next"});
    // The creature goes on receiving events after the failure, and Later does not reappear before
    // Next.
    system.Execute();
    EXPECT_EQ(player.keys, (std::vector<std::string>{"Footstep", "Next"}));
}

TEST_F(AnimationRequests, TwoHandlersOfOneTypeFailConstruction) {
    RecordingState first(G::ECharacterAnimationType::Nest);
    RecordingState second(G::ECharacterAnimationType::Nest);
    // Each type may have one handler. The clash is refused when the provider is built, before any
    // key could reach the wrong one.
    EXPECT_THROW(G::CharacterAnimationStateProvider({&first, &second}), Platform::Exception);
}

TEST_F(AnimationRequests, TheNestSendsItsMinionsToItsTargetAndRefusesUnknownKeys) {
    // Takes the game context because the nest stores its target as an id, which has to be turned
    // into an entity to read its position.
    G::NestCharacterState nest(game);
    GameEntity& body = Creature(1);
    nest.Process(body, "GotoMinions");
    // Without a target the key is still a known one, so it does nothing and does not throw.
    EXPECT_FALSE(body.hasMinionsPosition()) << "no target, nowhere to go";
    GameEntity& target = Creature(2);
    target.AddPosition(Platform::Vector3{3.0f, 0.0f, -4.0f});
    body.AddAttackTarget(InstanceId(2));
    // The path is attack target 2, then that creature's position, then the nest's minions
    // position, so 3 and -4 must arrive unchanged.
    nest.Process(body, "GotoMinions");
    ASSERT_TRUE(body.hasMinionsPosition());
    EXPECT_FLOAT_EQ(body.minionsPosition().Target.x, 3.0f);
    EXPECT_FLOAT_EQ(body.minionsPosition().Target.z, -4.0f);
    nest.Process(body, "Death"); // no effects view: nothing to restart
    // The empty key is no special case: it is refused like any other unknown key.
    for (const char* key : {"Footstep", ""}) {
        try {
            // Called directly and not through the event system, which would log the exception, so
            // the test can compare the full text.
            nest.Process(body, key);
            ADD_FAILURE() << key;
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(std::string(error.what()), "Animation key '" + std::string(key) + "' not found");
        }
    }
}

} // namespace
