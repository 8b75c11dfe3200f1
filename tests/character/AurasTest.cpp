// The character's auras: the queue that adds and removes them, the refresh pass, the penalties'
// aura kinds (the buff holder, the dying timer, the marker) and the player's sound of a new aura,
// over the character rules' frame in its binding order.

#include "character/auras/Auras.h"
#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include "support/character/CharacterFrame.h"
#include "support/character/UmpireFakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AurasTest {

namespace {

namespace Extension = Ecs::Umpire::UmpireContextExtension;
using Ecs::Umpire::AuraId;
using Ecs::Umpire::DyingAura;
using Ecs::Umpire::HealthMaximumBuff;
using Ecs::Umpire::IAura;
using Ecs::Umpire::IBuff;
using Ecs::Umpire::PenaltyAura;
using Ecs::Umpire::PenaltyBuffAura;
using Support::Character::CharacterFrame;
using Support::Character::FakeAura;
using Support::Character::Sheet;

constexpr float Tolerance = 1e-4f;

// Counts its calls and may run a step of its own when added or removed.
class CountingAura final : public FakeAura {
public:
    explicit CountingAura(std::string id) : FakeAura(std::move(id)) {}
    void OnAdd(InstanceId applicator, UmpireEntity& owner) override {
        // The counters and the applicator are set before the hook runs, so a hook that queues
        // further changes already finds this call recorded.
        ++added;
        lastApplicator = applicator;
        if (onAdd) onAdd(owner);
    }
    bool OnRefresh(UmpireEntity&) override {
        ++refreshed;
        return true;
    }
    // Counts the call whether or not the aura was ever active, which is how the tests see a
    // removal that matched nothing.
    void OnRemove(UmpireEntity& owner) override {
        ++removed;
        if (onRemove) onRemove(owner);
    }

    int added = 0;
    int refreshed = 0;
    int removed = 0;
    InstanceId lastApplicator;
    std::function<void(UmpireEntity&)> onAdd;
    std::function<void(UmpireEntity&)> onRemove;
};

// Starts from a sheet with a health maximum of 100 that has been through one whole frame, so its
// lists exist and its values are settled before a test queues anything.
class AuraQueue : public testing::Test {
protected:
    AuraQueue() : entity(frame.Create(Sheet(100), 1)) { frame.Frame(); }

    std::size_t Active() const { return entity.auras().List->size(); }
    // Counts changes queued but not yet taken. Together with Active it shows whether a pass has
    // run, or has only been asked for.
    std::size_t Waiting() const { return entity.auraModifications().List->size(); }
    float Maximum() const { return entity.character().Reference->HealthMaximum; }
    std::size_t Buffs() const { return entity.buffs().List->size(); }

    CharacterFrame frame;
    UmpireEntity& entity;
};

// Additions are taken in the execute step, removals in the cleanup step. An addition queued
// between the two therefore waits a whole frame, while a removal queued at the same point takes
// effect at once. The refresh runs after the additions in the same step, so a new aura is
// refreshed in its first frame.
TEST_F(AuraQueue, AnAdditionQueuedLateIsActiveFromTheNextFrameAndARemovalEndsAtThatFramesCleanup) {
    auto aura = std::make_shared<CountingAura>("Marker");
    frame.ExecuteStep();
    Extension::AddAura(entity, InstanceId(7), aura, std::nullopt);
    frame.CleanupStep();
    EXPECT_EQ(Active(), 0u);
    EXPECT_EQ(aura->added, 0);

    frame.ExecuteStep();
    ASSERT_EQ(Active(), 1u);
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(aura->added, 1);
    EXPECT_EQ(aura->lastApplicator, InstanceId(7));
    EXPECT_EQ(aura->refreshed, 1);
    EXPECT_TRUE(Extension::HasAura(entity, "Marker"));

    Extension::RemoveAura(entity, aura);
    frame.CleanupStep();
    EXPECT_EQ(Active(), 0u);
    EXPECT_EQ(aura->removed, 1);
    // A further full frame proves that the removed aura is out of the refresh pass and not just
    // out of the list.
    frame.Frame();
    EXPECT_EQ(aura->refreshed, 1);
}

TEST_F(AuraQueue, AnAdditionQueuedBeforeTheFrameIsActiveAndRefreshedInIt) {
    auto aura = std::make_shared<CountingAura>("Marker");
    Extension::AddAura(entity, InstanceId(7), aura, std::nullopt);
    frame.ExecuteStep();
    EXPECT_EQ(Active(), 1u);
    EXPECT_EQ(aura->refreshed, 1);
}

// There is no check for duplicates, and a removal takes out one entry. The second frame still
// refreshes both entries, since the removal waits for its cleanup, so the count goes from 2 to 4
// before one of them leaves.
TEST_F(AuraQueue, TheSameObjectAddedTwiceRefreshesTwiceAndLeavesOneAtATime) {
    auto aura = std::make_shared<CountingAura>("Marker");
    Extension::AddAura(entity, InstanceId(7), aura, std::nullopt);
    Extension::AddAura(entity, InstanceId(7), aura, std::nullopt);
    frame.Frame();
    EXPECT_EQ(Active(), 2u);
    EXPECT_EQ(aura->refreshed, 2);
    Extension::RemoveAura(entity, aura);
    frame.Frame();
    EXPECT_EQ(Active(), 1u);
    EXPECT_EQ(aura->refreshed, 4);
}

// The two auras share an id but are different objects, and the list is searched by object. The
// stranger's own removal is called all the same, so an aura's OnRemove must not assume that it was
// ever added.
TEST_F(AuraQueue, RemovingAnAuraThatIsNotActiveCallsItsRemovalAndLeavesTheListAlone) {
    auto active = std::make_shared<CountingAura>("Active");
    auto stranger = std::make_shared<CountingAura>("Active");
    Extension::AddAura(entity, InstanceId(7), active, std::nullopt);
    frame.Frame();
    Extension::RemoveAura(entity, stranger);
    frame.Frame();
    EXPECT_EQ(stranger->removed, 1);
    ASSERT_EQ(Active(), 1u);
    EXPECT_EQ(entity.auras().List->front(), active);
    EXPECT_EQ(Waiting(), 0u);
}

TEST_F(AuraQueue, WhatAnAdditionOrRemovalQueuesWaitsForTheNextPass) {
    auto second = std::make_shared<CountingAura>("Second");
    auto first = std::make_shared<CountingAura>("First");
    // Many at once, so that the queue's storage must grow while it is walked.
    first->onAdd = [&](UmpireEntity& owner) {
        for (int i = 0; i < 16; ++i) Extension::AddAura(owner, InstanceId(8), second, std::nullopt);
    };
    first->onRemove = [&](UmpireEntity& owner) { Extension::RemoveAura(owner, second); };
    Extension::AddAura(entity, InstanceId(7), first, std::nullopt);

    frame.ExecuteStep();
    EXPECT_EQ(Active(), 1u);
    EXPECT_EQ(second->added, 0);
    // The pass may drop only the entries it set out with. Clearing the whole queue at its end
    // would lose these sixteen.
    EXPECT_EQ(Waiting(), 16u);
    frame.CleanupStep();

    frame.ExecuteStep();
    EXPECT_EQ(Active(), 17u);
    EXPECT_EQ(second->added, 16);
    EXPECT_EQ(Waiting(), 0u);

    // The removal of the first aura queues a removal of the second during the cleanup pass. It
    // stays in the queue until the next frame, where it takes out one of the sixteen entries and
    // leaves fifteen.
    Extension::RemoveAura(entity, first);
    frame.CleanupStep();
    EXPECT_EQ(Active(), 16u);
    EXPECT_EQ(second->removed, 0);
    EXPECT_EQ(Waiting(), 1u);
    frame.Frame();
    EXPECT_EQ(second->removed, 1);
    EXPECT_EQ(Active(), 15u);
}

// Adding the aura queues its buff, and the buff is taken and counted in the same execute step: 100
// * (1 - 0.2) = 80. This needs the aura queue to run before the buff queue, in execute and in
// cleanup alike; the other way round, the buff would come and go a frame late.
TEST_F(AuraQueue, APenaltyBuffAuraHoldsItsBuffFromTheSameFrameUntilTheSameCleanup) {
    auto buff = std::make_shared<HealthMaximumBuff>(0, -0.2f);
    auto aura = std::make_shared<PenaltyBuffAura>(buff, AuraId("Thirst"), 0, true);
    Extension::AddAura(entity, InstanceId(1), aura, std::nullopt);
    frame.ExecuteStep();
    ASSERT_EQ(Buffs(), 1u);
    EXPECT_EQ(entity.buffs().List->front(), buff);
    EXPECT_NEAR(Maximum(), 80, Tolerance);
    frame.CleanupStep();
    EXPECT_EQ(Buffs(), 1u);

    frame.ExecuteStep();
    Extension::RemoveAura(entity, aura);
    frame.CleanupStep();
    EXPECT_EQ(Active(), 0u);
    EXPECT_EQ(Buffs(), 0u);
    EXPECT_EQ(entity.buffModifications().List->size(), 0u);
    // The cleanup only took the buff off the list; the maximum is worked out again by the next
    // frame.
    frame.Frame();
    EXPECT_NEAR(Maximum(), 100, Tolerance);
}

// The aura was never added, yet its removal still asks for the buff to be removed. The buff queue
// has to discard a request that matches nothing, or it would stay there for good.
TEST_F(AuraQueue, RemovingAnInactivePenaltyBuffAuraQueuesARemovalTheBuffQueueDrops) {
    auto buff = std::make_shared<HealthMaximumBuff>(0, -0.2f);
    auto aura = std::make_shared<PenaltyBuffAura>(buff, AuraId("Thirst"), 0, true);
    Extension::RemoveAura(entity, aura);
    frame.Frame();
    EXPECT_EQ(Active(), 0u);
    EXPECT_EQ(Buffs(), 0u);
    EXPECT_EQ(entity.buffModifications().List->size(), 0u);
    EXPECT_NEAR(Maximum(), 100, Tolerance);
}

// The tier passed in counts from zero and the text counts from one, so 2 reads as Tier3 and 9 as
// Tier10. The cause a dying aura names for its hits has the aura's id as target and -1 as its own
// number.
TEST(PenaltyAuras, TheirTextIsTheIdAndTheTierAndTheirFlagsFollowTheKind) {
    CharacterFrame frame;
    const PenaltyAura marker(AuraId("Thirst"), 2);
    EXPECT_EQ(marker.ToString(), "Thirst.Tier3");
    EXPECT_FALSE(marker.HasIcon());
    EXPECT_FALSE(marker.IsUnique());
    EXPECT_EQ(marker.Level(), Storekeeper::EPropertyLevel::Tier3);

    const PenaltyBuffAura holder(std::make_shared<HealthMaximumBuff>(0, -0.2f), AuraId("Hunger"), 0, true);
    EXPECT_EQ(holder.ToString(), "Hunger.Tier1");
    EXPECT_TRUE(holder.HasIcon());

    const DyingAura dying(AuraId("Dying"), 9, false, frame.attacks, frame.clock);
    EXPECT_EQ(dying.ToString(), "Dying.Tier10");
    EXPECT_FALSE(dying.HasIcon());
    EXPECT_EQ(dying.Cause().Target.ToString(), "Dying");
    EXPECT_EQ(dying.Cause().Id, -1);

    const PenaltyAura unnamed(AuraId(), 0);
    EXPECT_EQ(unnamed.ToString(), ".Tier1");
    const AuraId none;
    // Bound through the implicit conversion, which has to work for an id that was given no name.
    const std::string& text = none;
    EXPECT_EQ(text, "");
}

// The true hits a dying aura has dealt: Attack entities aimed at the owner, carrying the cause.
std::vector<float> HitTimes(CharacterFrame& frame, float start, float step, float end, InstanceId owner,
                            const std::shared_ptr<DyingAura>& aura) {
    std::vector<float> hits;
    std::size_t seen = 0;
    // The small margin keeps the last frame in the run when the repeated float additions end
    // slightly above the limit.
    for (float now = start; now <= end + 1e-3f; now += step) {
        frame.clock.time = now;
        frame.Frame();
        const auto attacks = frame.attack.GetEntities();
        // Attack entities stay in the context after their frame, so only those past the number
        // already seen are new. This relies on the context listing them in order of creation.
        for (std::size_t i = seen; i < attacks.size(); ++i) {
            AttackEntity& attack = *attacks[i];
            EXPECT_EQ(attack.target().Id, owner);
            EXPECT_EQ(attack.applicator().Id, owner);
            EXPECT_EQ(attack.weapon().Item.Target.ToString(), aura->Id().Value());
            EXPECT_EQ(attack.weapon().Item.Id, -1);
            // Recorded once for each attack, so two hits in one frame show up as the same time
            // twice and break the callers' count.
            hits.push_back(now);
        }
        seen = attacks.size();
    }
    return hits;
}

TEST(DyingAuraTiming, OneTrueHitEveryTwoSecondsOfRealTimeAtMostOncePerRefresh) {
    struct Case {
        const char* name;
        float step;
        float end;
        std::vector<float> hits;
    };
    const std::vector<Case> cases = {
        {"every half second", 0.5f, 16.0f, {12.0f, 14.0f, 16.0f}},
        {"every second and a half", 1.5f, 19.0f, {13.0f, 16.0f, 19.0f}},
        {"after a long pause", 60.0f, 70.0f, {70.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterFrame frame;
        UmpireEntity& entity = frame.Create(Sheet(100), 3);
        auto aura = std::make_shared<DyingAura>(AuraId("Dying"), 0, true, frame.attacks, frame.clock);
        // The clock is set before the aura is added, because its count starts from the time at
        // which the addition is taken.
        frame.clock.time = 10.0f;
        Extension::AddAura(entity, InstanceId(3), aura, std::nullopt);
        frame.Frame();
        const std::vector<float> hits = HitTimes(frame, 10.0f + c.step, c.step, c.end, InstanceId(3), aura);
        ASSERT_EQ(hits.size(), c.hits.size());
        for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i], c.hits[i], 1e-3f);
    }
}

// The same object is added twice, so its OnAdd has to reset the time kept from its first run.
TEST(DyingAuraTiming, ARestartedPenaltyRestartsItsCount) {
    CharacterFrame frame;
    UmpireEntity& entity = frame.Create(Sheet(100), 3);
    auto aura = std::make_shared<DyingAura>(AuraId("Dying"), 0, true, frame.attacks, frame.clock);
    frame.clock.time = 10.0f;
    Extension::AddAura(entity, InstanceId(3), aura, std::nullopt);
    frame.Frame();
    frame.clock.time = 11.5f;
    Extension::RemoveAura(entity, aura);
    // This frame carries out the removal before the aura is queued again, so the two changes do
    // not share a pass.
    frame.Frame();
    // Added again at 11.5: the next hit is due at 13.5, not at 12.
    Extension::AddAura(entity, InstanceId(3), aura, std::nullopt);
    frame.Frame();
    const std::vector<float> hits = HitTimes(frame, 12.0f, 0.5f, 14.0f, InstanceId(3), aura);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0], 13.5f, 1e-3f);
}

// Counts the requests made since the context was created, not those of the last frame, so the
// tests compare running totals.
std::size_t PenaltySounds(SoundContext& sound) {
    std::size_t count = 0;
    for (SoundEntity* request : sound.GetEntities()) {
        if (!request->hasClip() || request->clip().Value.ToString() != "Penalty") continue;
        EXPECT_TRUE(request->hasAudioSourceType());
        // A failed EXPECT does not end the function, so the component is checked again before it
        // is read.
        if (request->hasAudioSourceType()) {
            EXPECT_EQ(request->audioSourceType().Type, Ecs::Sound::ESoundType::Sound);
        }
        ++count;
    }
    return count;
}

// The sound comes from additions still in the queue at cleanup. One taken by the execute step has
// left the queue by then and makes no sound.
TEST(NewAuraSound, ThePlayerHearsEachAdditionStillWaitingAtTheFramesEnd) {
    CharacterFrame frame;
    UmpireEntity& player = frame.Create(Sheet(100), 1);
    player.isPlayer(true);
    UmpireEntity& npc = frame.Create(Sheet(100), 2);
    frame.Frame();

    // Queued by the frame's execute step already: taken before the end of the frame, silent.
    Extension::AddAura(player, InstanceId(1), std::make_shared<CountingAura>("Early"), std::nullopt);
    frame.Frame();
    EXPECT_EQ(PenaltySounds(frame.sound), 0u);

    // Queued late in the frame, as the penalty rule does: one sound each, that frame.
    frame.ExecuteStep();
    for (int i = 0; i < 3; ++i) {
        Extension::AddAura(player, InstanceId(1), std::make_shared<CountingAura>("Late"), std::nullopt);
        Extension::AddAura(npc, InstanceId(2), std::make_shared<CountingAura>("Late"), std::nullopt);
    }
    // A removal waiting in the same queue must not be counted as a new aura.
    Extension::RemoveAura(player, std::make_shared<CountingAura>("Gone"));
    frame.CleanupStep();
    // Three of the seven changes queued above sound: the additions of the player. The other
    // character's three and the removal are silent.
    EXPECT_EQ(PenaltySounds(frame.sound), 3u);
    EXPECT_EQ(player.auras().List->size(), 1u);

    // Once taken, they sound no more.
    frame.Frame();
    EXPECT_EQ(PenaltySounds(frame.sound), 3u);
    // The early aura and the three late ones.
    EXPECT_EQ(player.auras().List->size(), 4u);
}

} // namespace

} // namespace AurasTest
