// Creature voices and the reload sound: each trigger that passes its condition asks for the row's
// sound once, at the creature.
#include "creatures/sound/AgentSoundSystems.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "support/sound/SoundRequests.h"
#include "support/sound/SoundRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AgentVoicesTest {

using Audio::SoundId;
using Ecs::Sound::EAgentSoundName;
using Ecs::Sound::EAgentSoundType;
using Platform::Vector3;

// Sets flags and components on creatures, their sheets and their weapons, runs one sound system at
// a time, and compares the sound requests that result. A creature's sound type selects a row, the
// occasion selects a name in that row, and the clip found there is requested at the creature's
// position. Systems are built before the change they should notice, then executed. The world is
// kept apart from the test fixture so that a table of cases can build a fresh one per case.
struct VoicesWorld {
    VoicesWorld() {
        agentRows.Add(EAgentSoundType::Crazy, {{EAgentSoundName::Hostile, SoundId("Crazy.Hostile")},
                                               {EAgentSoundName::Scared, SoundId("Crazy.Scared")},
                                               {EAgentSoundName::Retreat, SoundId("Crazy.Retreat")},
                                               {EAgentSoundName::Dead, SoundId("Crazy.Dead")},
                                               {EAgentSoundName::Patrol, SoundId("Crazy.Patrol")},
                                               {EAgentSoundName::TakeDamage, SoundId("Crazy.Hurt")}});
        // A row whose sound is None, next to a type such as Boar that has no row: two different
        // ways to stay silent, both used below.
        agentRows.Add(EAgentSoundType::Gates, {{EAgentSoundName::Dead, SoundId::None()}});
        itemRows.Add(Ecs::Games::Weapons::EItemSoundType::Range,
                     {{Ecs::Games::Weapons::EItemSoundName::Reloading, SoundId("Clip.In")}});
    }

    // The default position is the one Heard expects of every request, so a test that passes
    // another place would fail there.
    GameEntity& Creature(EAgentSoundType type, Vector3 at = {1.0f, 0.0f, 2.0f}) {
        GameEntity& creature = *contexts.game().CreateEntity();
        creature.AddId(InstanceId(++lastId));
        creature.AddPosition(at);
        creature.AddAgentSoundType(type);
        return creature;
    }

    // Reads the requests without removing them, so repeated calls within a test return a growing
    // list. The position is checked here on behalf of every test.
    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (const Support::Sound::Request& request : Support::Sound::Requests(contexts.sound())) {
            EXPECT_EQ(request.Position, (Vector3{1.0f, 0.0f, 2.0f})) << request.Clip.Value();
            clips.push_back(request.Clip.Value());
        }
        return clips;
    }

    ::Contexts contexts;
    ::Shared::SoundContextProvider sound{contexts};
    // The order of these members matters: the tables are built over the asset and the row helpers
    // over the tables.
    Ecs::Sound::SoundDatabaseAsset asset;
    Ecs::Sound::AgentSounds agentSounds{{asset}};
    Ecs::Sound::ItemSounds itemSounds{{asset}};
    Support::Sound::SoundRows<Ecs::Sound::AgentSounds> agentRows{agentSounds};
    Support::Sound::SoundRows<Ecs::Sound::ItemSounds> itemRows{itemSounds};
    // Raised before use, so the first creature gets id 1.
    int lastId = 0;
};

struct Voices : testing::Test, VoicesWorld {};

TEST_F(Voices, EachOccasionSpeaksOnceAtTheCreatureAndNoneOrNoRowIsSilent) {
    struct Case {
        const char* name;
        // A factory, not a finished system, because the system must be bound to the world its case
        // creates.
        std::function<std::unique_ptr<Ecs::AReactiveSystem<GameEntity>>(VoicesWorld&)> system;
        std::function<void(GameEntity&)> trigger;
    };
    using namespace Ecs::Sound;
    const auto needs = [](VoicesWorld& v) { return AgentVoiceSystemNeeds{v.agentSounds, v.sound}; };
    // The name serves both as the trace and as the one clip expected.
    const Case cases[] = {
        {"Crazy.Hostile",
         [&](VoicesWorld& v) { return std::make_unique<AgentHostileSoundSystem>(needs(v), v.contexts.game()); },
         [](GameEntity& e) { e.isHostile(true); }},
        {"Crazy.Scared",
         [&](VoicesWorld& v) { return std::make_unique<AgentScaredSoundSystem>(needs(v), v.contexts.game()); },
         [](GameEntity& e) { e.isScared(true); }},
        {"Crazy.Retreat",
         [&](VoicesWorld& v) { return std::make_unique<AgentRetreatSoundSystem>(needs(v), v.contexts.game()); },
         [](GameEntity& e) { e.isRetreat(true); }},
        {"Crazy.Dead",
         [&](VoicesWorld& v) { return std::make_unique<AgentDeadSoundSystem>(needs(v), v.contexts.game()); },
         [](GameEntity& e) { e.isDead(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoicesWorld v;
        // Built before the creatures are triggered, so that its collector is already listening
        // when the flags change.
        auto system = c.system(v);
        GameEntity& crazy = v.Creature(EAgentSoundType::Crazy);
        GameEntity& gates = v.Creature(EAgentSoundType::Gates);
        GameEntity& boar = v.Creature(EAgentSoundType::Boar);
        GameEntity& mute = v.Creature(EAgentSoundType::Crazy);
        // Created with a type and then stripped of it, so the system meets a creature with no
        // sound type component.
        mute.RemoveAgentSoundType();
        for (GameEntity* e : {&crazy, &gates, &boar, &mute}) c.trigger(*e);
        system->Execute();
        // The second run has nothing newly collected; a voice repeated here would appear twice in
        // the list.
        system->Execute();
        // Four creatures were triggered and one request is left, from the only one whose row holds
        // a real sound.
        EXPECT_EQ(v.Heard(), std::vector<std::string>{c.name});
    }
}

TEST_F(Voices, APatrolSpeaksAtEvenPointsOfARouteOfMoreThanOnePoint) {
    Ecs::Sound::AgentPatrolSoundSystem system({agentSounds, sound}, contexts.game());
    GameEntity& guard = Creature(EAgentSoundType::Crazy);
    guard.AddWaypoint({{Vector3{}, 0.0f}, {Vector3{1.0f, 0.0f, 0.0f}, 0.0f}});
    GameEntity& lone = Creature(EAgentSoundType::Crazy);
    // A route of one point has nowhere to go, so this creature must stay silent at even points
    // too.
    lone.AddWaypoint({{Vector3{}, 0.0f}});
    std::vector<std::size_t> counts;
    for (int point : {1, 2, 3, 4}) {
        guard.ReplacePatrol(point);
        lone.ReplacePatrol(point);
        system.Execute();
        counts.push_back(Heard().size());
    }
    // Running totals after points 1 to 4: the guard speaks at 2 and at 4. If the lone creature
    // spoke as well, the totals would be 0, 2, 2, 4.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1, 1, 2}));
}

TEST_F(Voices, AHurtCreatureCriesOnlyWhileAliveAndOnlyWithABody) {
    Ecs::Sound::AgentDamagedSoundSystem system({agentSounds, sound, contexts.game()}, contexts.umpire());
    GameEntity& alive = Creature(EAgentSoundType::Crazy);
    GameEntity& dead = Creature(EAgentSoundType::Crazy);
    // Ties a sheet to its body by the shared id, which is how the system gets from the damaged
    // sheet to the creature that has a voice and a place.
    const auto sheet = [&](const GameEntity& body) -> UmpireEntity& {
        UmpireEntity& entity = *contexts.umpire().CreateEntity();
        entity.AddId(body.id().Value);
        return entity;
    };
    UmpireEntity& aliveSheet = sheet(alive);
    UmpireEntity& deadSheet = sheet(dead);
    // Death is marked on the sheet here; the body's own flag stays unset.
    deadSheet.isDead(true);
    UmpireEntity& bodiless = *contexts.umpire().CreateEntity();
    // The two bodies have ids 1 and 2, so 999 leads to no creature and the cry is dropped.
    bodiless.AddId(InstanceId(999));

    for (UmpireEntity* e : {&aliveSheet, &deadSheet, &bodiless}) e->isDamaged(true);
    system.Execute();
    EXPECT_EQ(Heard(), std::vector<std::string>{"Crazy.Hurt"});
}

TEST_F(Voices, AReloadThatEndsSoundsTheActiveWeaponsRow) {
    Ecs::Sound::ReloadWeaponSoundSystem system({itemSounds, sound, contexts.items()}, contexts.game());
    ItemsEntity& pistol = *contexts.items().CreateEntity();
    // Instance id 7 links this item to the shooter's active weapon, and the sound type is read
    // from the item.
    pistol.AddItemInstanceId(7, Zelk::Storekeeper::ItemId("Pistol"));
    pistol.AddItemSoundType(Ecs::Games::Weapons::EItemSoundType::Range);
    GameEntity& shooter = Creature(EAgentSoundType::Crazy);
    shooter.AddWeaponActive(7, Zelk::Storekeeper::ItemId("Pistol"), Ecs::Shared::EWeaponType::Ranged);
    GameEntity& unarmed = Creature(EAgentSoundType::Crazy);
    // No item entity has instance id 8, so the lookup ends without a sound.
    unarmed.AddWeaponActive(8, Zelk::Storekeeper::ItemId("Lost"), Ecs::Shared::EWeaponType::Ranged);

    for (GameEntity* e : {&shooter, &unarmed}) e->isWeaponReloading(true);
    // Run between start and end, so a sound made by the start would be seen before the flag goes
    // down.
    system.Execute();
    EXPECT_TRUE(Heard().empty()) << "a reload that starts is silent";
    // Clearing the flag is the end of the reload, and it is this change the system answers.
    for (GameEntity* e : {&shooter, &unarmed}) e->isWeaponReloading(false);
    system.Execute();
    EXPECT_EQ(Heard(), std::vector<std::string>{"Clip.In"});
}

TEST_F(Voices, AVoiceSetIsRebuiltFromTheRowWithALaterSoundOfANameWinning) {
    // Two sounds share the name Dead; the one listed later, Dog.B, has to replace Dog.A.
    agentRows.Add(EAgentSoundType::Dog,
                  {{EAgentSoundName::Dead, SoundId("Dog.A")}, {EAgentSoundName::Dead, SoundId("Dog.B")}});
    Ecs::Sound::AgentSoundsSystem system({agentSounds}, contexts.game());
    GameEntity& dog = Creature(EAgentSoundType::Crazy);
    system.Execute();
    EXPECT_EQ(dog.agentSounds().Get(EAgentSoundName::Hostile), SoundId("Crazy.Hostile"));

    dog.ReplaceAgentSoundType(EAgentSoundType::Dog);
    system.Execute();
    EXPECT_EQ(dog.agentSounds().Get(EAgentSoundName::Dead), SoundId("Dog.B"));
    EXPECT_EQ(dog.agentSounds().Get(EAgentSoundName::Hostile), SoundId::None()) << "the old set is emptied";

    // Boar has no row, so the rebuilt set must come out empty and not keep the dog's sounds.
    dog.ReplaceAgentSoundType(EAgentSoundType::Boar);
    system.Execute();
    EXPECT_EQ(dog.agentSounds().Value.Count(), 0u);
}

} // namespace AgentVoicesTest
