// The character rules as a new game runs them in the City: frames stepped through the gameplay
// composition's own order, over the shipped penalty table and sounds. A thirsty player gets the
// thirst penalty's aura and its buff and hears it; at the bottom of thirst the dying aura takes a
// point of health every two seconds of real time; a hit's lifesteal and a kill heal it back.

#include "ai/npc/builders/NpcBuilder.h"
#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "combat/attack/AttackHelper.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/audio/AudioEngine.h"
#include "platform/di/Container.h"
#include "platform/engine/FrameLoop.h"
#include "support/startup/BootedProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Extension = Ecs::Umpire::UmpireContextExtension;

struct CharacterRulesInTheCity : Support::Startup::BootedProject {
    // The City's manager container once the new player stands in it; nullptr, with a failure, when
    // it did not load.
    Platform::Di::Container* EnterCity() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) {
            ADD_FAILURE() << "the City did not load";
            return nullptr;
        }
        engine.loop.RunFrames(3);
        return ManagerContainer();
    }

    std::size_t PenaltiesHeard() {
        const auto& events = Project().Resolve<Platform::Audio::AudioEngine>().Events();
        return static_cast<std::size_t>(std::count_if(events.begin(), events.end(), [](const auto& event) {
            return event.kind == Platform::Audio::EAudioEvent::Started && event.clip && event.clip->name == "Penalty";
        }));
    }

    static std::vector<std::string> AuraIds(const UmpireEntity& player) {
        std::vector<std::string> ids;
        for (const auto& aura : *player.auras().List) ids.push_back(aura->Id().Value());
        return ids;
    }

    static std::size_t Buffs(const UmpireEntity& player, const std::string& name) {
        const auto& list = *player.buffs().List;
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [&](const auto& buff) { return buff->Name() == name; }));
    }

    // Frames until `done` holds (at most `frames`).
    bool RunUntil(const std::function<bool()>& done, int frames = 100) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.loop.RunFrames(1);
        }
        return done();
    }
};

TEST_F(CharacterRulesInTheCity, AThirstyPlayerGetsItsPenaltyAndAtTheBottomLosesAPointEveryTwoSeconds) {
    Platform::Di::Container* city = EnterCity();
    ASSERT_NE(city, nullptr);
    auto& umpire = city->Resolve<UmpireContext>();
    UmpireEntity* player = umpire.playerEntity();
    ASSERT_NE(player, nullptr);
    const float fullHealth = player->character().Reference->HealthMaximum;
    ASSERT_GT(fullHealth, 0.f);
    EXPECT_TRUE(AuraIds(*player).empty()) << "a rested player has no penalty";
    EXPECT_EQ(Buffs(*player, "HealthMaximumParameter"), 0u);

    const std::size_t heardBefore = PenaltiesHeard();

    // Below 30 % of thirst: the first tier's aura, its buff lowering the maximum by a fifth, once heard.
    Extension::ApplyThirst(*player, 20.f - player->thirst().Value);
    ASSERT_TRUE(RunUntil([&] { return Extension::HasAura(*player, "Penalty.Thirst.0"); }));
    engine.loop.RunFrames(2);
    EXPECT_EQ(AuraIds(*player), (std::vector<std::string>{"Penalty.Thirst.0"}));
    EXPECT_EQ(Buffs(*player, "HealthMaximumParameter"), 1u);
    EXPECT_NEAR(player->character().Reference->HealthMaximum, fullHealth * 0.8f, 0.01f);
    EXPECT_EQ(PenaltiesHeard(), heardBefore + 1);
    // Health follows the lowered maximum a few frames after the sheet changed.
    EXPECT_TRUE(RunUntil([&] { return player->health().Value <= fullHealth * 0.8f + 0.01f; }, 10));

    // Thirst at 0: the first tier ends, the second adds its buff and the dying aura, heard twice.
    Extension::ApplyThirst(*player, -player->thirst().Value - 5.f);
    ASSERT_TRUE(RunUntil([&] { return Extension::HasAura(*player, "Penalty.Thirst.1"); }));
    engine.loop.RunFrames(1);
    EXPECT_FALSE(Extension::HasAura(*player, "Penalty.Thirst.0"));
    EXPECT_EQ(AuraIds(*player), (std::vector<std::string>{"Penalty.Thirst.1", "Penalty.Thirst.1"}));
    EXPECT_EQ(Buffs(*player, "HealthMaximumParameter"), 1u) << "the first tier's buff went with its aura";
    EXPECT_NEAR(player->character().Reference->HealthMaximum, fullHealth * 0.8f, 0.01f);
    EXPECT_EQ(PenaltiesHeard(), heardBefore + 3);

    // The first point two seconds after the dying aura came; from then on ten seconds of real time
    // at 0.1 s a frame take five points.
    const float before = player->health().Value;
    ASSERT_TRUE(RunUntil([&] { return player->health().Value < before - 0.5f; }, 25));
    const float first = player->health().Value;
    EXPECT_NEAR(first, before - 1.f, 0.01f);
    engine.loop.RunFrames(100);
    EXPECT_NEAR(first - player->health().Value, 5.f, 0.01f) << "one point every two seconds";

    // A drink lifts both: the auras and the buff go, the maximum is whole again.
    Extension::ApplyThirst(*player, 100.f);
    ASSERT_TRUE(RunUntil([&] { return AuraIds(*player).empty(); }));
    engine.loop.RunFrames(2);
    EXPECT_EQ(Buffs(*player, "HealthMaximumParameter"), 0u);
    EXPECT_NEAR(player->character().Reference->HealthMaximum, fullHealth, 0.01f);
    const float after = player->health().Value;
    engine.loop.RunFrames(40);
    EXPECT_GE(player->health().Value, after) << "no more dying once the penalty is gone";
}

TEST_F(CharacterRulesInTheCity, LifestealAndAKillHealThePlayerAndTheHealIsShownOverIt) {
    Platform::Di::Container* city = EnterCity();
    ASSERT_NE(city, nullptr);
    auto& umpire = city->Resolve<UmpireContext>();
    UmpireEntity* player = umpire.playerEntity();
    ASSERT_NE(player, nullptr);
    const float maximum = player->character().Reference->HealthMaximum;

    // Wounded, so the heals show in its health; a hit's lifesteal as the combat rules queue it.
    Extension::ApplyHealth(*player, -50.f);
    engine.loop.RunFrames(2);
    const float wounded = player->health().Value;
    ASSERT_NEAR(wounded, maximum - 50.f, 0.01f);
    auto steal = player->lifesteal().List;
    steal->push_back(4.4f);
    player->ReplaceLifesteal(steal);
    engine.loop.RunFrames(2);
    EXPECT_NEAR(player->health().Value, wounded + 4.4f, 0.01f);
    EXPECT_TRUE(player->lifesteal().List->empty());
    // One heal message over the player, in the shipped heal style, without decimals (the free ones
    // the scene made at its start wait recycled).
    std::vector<WorldCanvasEntity*> messages;
    for (WorldCanvasEntity* message : city->Resolve<WorldCanvasContext>().GetEntities())
        if (message->hasPrefab() && message->prefab().Name == "DamageMessage" && !message->isRecycle())
            messages.push_back(message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->label().Value, "<#8FD14F>4</color>");
    EXPECT_TRUE(messages[0]->isVisible());
    const GameEntity* body = GetEntityWithId(city->Resolve<GameContext>(), player->id().Value);
    ASSERT_NE(body, nullptr);
    const Platform::Vector3 above = body->position().Vector + Platform::Vector3{0.25f, 1.3f, 0.25f};
    // Started there, the number rises in place as its view flies it: a heal has no way to drift.
    EXPECT_NEAR(messages[0]->worldPosition().Vector.x, above.x, 1e-4f);
    EXPECT_GE(messages[0]->worldPosition().Vector.y, above.y - 1e-4f);
    EXPECT_LT(messages[0]->worldPosition().Vector.y, above.y + 1.0f);
    EXPECT_NEAR(messages[0]->worldPosition().Vector.z, above.z, 1e-4f);

    // A kill with a 10 % vampiric buff: a tenth of the maximum back.
    // A mutant made as the City's spawners make one.
    auto& npcs = city->Resolve<Ecs::Npc::NpcBuilder>();
    const Ecs::Npc::NpcId mutant(std::string("Npc.Mutant"));
    ASSERT_TRUE(RunUntil([&] { return npcs.CanCreate(mutant); }, 30));
    UmpireEntity* victim = npcs.Create(Platform::Vector3{3.f, 0.f, 3.f}, 0.f, mutant, Ecs::Umpire::ETeam::Any).second;
    ASSERT_NE(victim, nullptr);
    Extension::AddBuff(*player, player->id().Value, std::make_shared<Ecs::Umpire::VampiricBuff>(0.f, 0.1f),
                       std::nullopt);
    engine.loop.RunFrames(2);
    const float beforeKill = player->health().Value;
    auto& attacks = city->Resolve<Ecs::Combat::AttackHelper>();
    attacks.DealDamage(player->id().Value, victim->id().Value, victim->health().Value + 1000.f, 0.f, 1.f, 0.f);
    ASSERT_TRUE(RunUntil([&] { return victim->isDead(); }, 10));
    engine.loop.RunFrames(2);
    EXPECT_NEAR(player->health().Value, beforeKill + maximum * 0.1f, 0.01f);
}

} // namespace
