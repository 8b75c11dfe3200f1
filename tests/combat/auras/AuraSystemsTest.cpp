// The course of combat auras: start, the lifetime against the duration, the end of exactly one
// buff, who is slowed by each kind, pauses, and the content and programming errors.

#include "AuraWorld.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace AurasTests {
namespace {

// True when some captured line contains the part anywhere in its text; an empty capture gives
// false. The level is not looked at, so a test that cares checks it separately.
bool Logged(const Platform::LogCapture& capture, const std::string& part) {
    return std::any_of(capture.Lines().begin(), capture.Lines().end(),
                       [&](const auto& line) { return line.text.find(part) != std::string::npos; });
}

TEST(AuraContextExtensions, CreateMakesAnAuraWaitingToStart) {
    AuraWorld world;
    AuraEntity& aura = world.Hit(Slowdown, 1, 2, 3.5f, 0.3f);
    EXPECT_EQ(aura.applicator().Id, InstanceId(1));
    EXPECT_EQ(aura.owner().Id, InstanceId(2));
    EXPECT_EQ(aura.aura().Id, Slowdown);
    EXPECT_EQ(aura.auraState().Value, EAuraState::Added);
    EXPECT_EQ(aura.lifetime().Time, 0.0f);
    EXPECT_EQ(aura.duration().Value, 3.5f);
    EXPECT_EQ(aura.float_().Value, 0.3f);
    // The seven are applicator, owner, aura, state, lifetime, duration and parameter. The
    // implementation and the buff are missing until the added system starts the aura.
    EXPECT_EQ(aura.GetComponentIndices().size(), 7u);
    EXPECT_TRUE(GetEntitiesWithAuraState(world.auras, EAuraState::Added).Contains(&aura));
}

TEST(AuraSystems, ASlowdownRunsAtExactlyItsDurationAndEndsAfterIt) {
    AuraWorld world;
    world.Character(1);
    world.Character(2, 4.0f);
    AuraEntity& aura = world.Hit(Slowdown, 1, 2, 2.0f, 0.25f);

    world.Frame(); // started, lifetime 0.5
    EXPECT_EQ(aura.auraState().Value, EAuraState::Running);
    EXPECT_EQ(aura.auraImplementation().Reference, &world.slowdown);
    // A parameter of 0.25 takes a quarter off the speed of 4; the applicator below keeps all of
    // its own.
    EXPECT_FLOAT_EQ(world.Speed(2), 3.0f);
    EXPECT_FLOAT_EQ(world.Speed(1), 4.0f);
    for (int frame = 0; frame < 3; ++frame) world.Frame(); // lifetime 2.0
    EXPECT_EQ(aura.lifetime().Time, 2.0f);
    world.Frame(); // seen at exactly 2: still running, lifetime 2.5
    ASSERT_EQ(world.Count(), 1);
    EXPECT_EQ(aura.auraState().Value, EAuraState::Running);
    EXPECT_FLOAT_EQ(world.Speed(2), 3.0f);

    world.Frame(); // seen past 2: ended and gone at the clean-up
    EXPECT_EQ(world.Count(), 0);
    EXPECT_FLOAT_EQ(world.Speed(2), 4.0f);
    EXPECT_EQ(world.Buffs(2), 0u);
}

// A new aura is started after that frame's update, so even a zero or negative duration holds for
// one frame: 4 * (1 - 0.5) = 2. The next update sees a lifetime of 0.5, which is past both
// durations, and ends it.
TEST(AuraSystems, AnAuraOfNoLengthEndsAtTheNextUpdate) {
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        AuraWorld world;
        world.Character(1);
        world.Character(2, 4.0f);
        world.Hit(Slowdown, 1, 2, duration, 0.5f);
        world.Frame();
        EXPECT_EQ(world.Count(), 1);
        EXPECT_FLOAT_EQ(world.Speed(2), 2.0f);
        world.Frame();
        EXPECT_EQ(world.Count(), 0);
        EXPECT_FLOAT_EQ(world.Speed(2), 4.0f);
    }
}

TEST(AuraSystems, TwoHitsGiveTwoBuffsThatEndOneByOne) {
    AuraWorld world;
    world.Character(1);
    UmpireEntity& target = world.Character(2, 10.0f);
    AuraEntity& first = world.Hit(Slowdown, 1, 2, 1.0f, 0.3f);
    AuraEntity& second = world.Hit(Slowdown, 1, 2, 2.0f, 0.3f);
    world.Frame();
    ASSERT_EQ(world.Buffs(2), 2u);
    // Both buffs carry the same 0.3, so only their identity tells them apart. The aura keeps a
    // reference to its own buff, and that is how its end takes off the right one.
    EXPECT_NE(first.buff().Reference, second.buff().Reference);
    EXPECT_FLOAT_EQ(world.Speed(2), 4.0f); // both fractions: 1 - 0.3 - 0.3
    const auto secondBuff = second.buff().Reference;

    // The first aura has lifetime 1.0 after frame 2, is seen as equal in frame 3 and as 1.5 in
    // frame 4. The second has then just reached 2.0 and needs two frames more.
    for (int frame = 0; frame < 3; ++frame) world.Frame(); // the first is seen past 1
    ASSERT_EQ(world.Count(), 1);
    ASSERT_EQ(world.Buffs(2), 1u);
    EXPECT_EQ(target.buffs().List->front(), secondBuff);
    // One fraction of 0.3 is left: 10 * 0.7 = 7. The speed is folded again from the remaining
    // buffs.
    EXPECT_FLOAT_EQ(world.Speed(2), 7.0f);

    for (int frame = 0; frame < 2; ++frame) world.Frame();
    EXPECT_EQ(world.Count(), 0);
    EXPECT_FLOAT_EQ(world.Speed(2), 10.0f);
}

// Who ends up slower: bleeding slows the attacker and leaves the creature hit at full speed, the
// root holds its owner to 1 % whatever the parameter, the slowdown slows its owner.
TEST(AuraSystems, EachKindSlowsItsOwnCreature) {
    // Expected speeds of the applicator and of the creature hit, both starting at 10. The shared
    // parameter of 0.25 would give 7.5, so the 0.1 in the root's row shows that it ignores the
    // parameter.
    const struct {
        const AuraId& kind;
        float parameter;
        float attacker;
        float hit;
    } cases[] = {
        {Bleeding, 0.25f, 7.5f, 10.0f},
        {Root, 0.25f, 10.0f, 0.1f},
        {Slowdown, 0.25f, 10.0f, 7.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.Value());
        AuraWorld world;
        UmpireEntity& attacker = world.Character(1, 10.0f);
        UmpireEntity& hit = world.Character(2, 10.0f);
        AuraEntity& aura = world.Hit(c.kind, 1, 2, 1.0f, c.parameter);
        world.Frame();
        EXPECT_NEAR(world.Speed(1), c.attacker, 1e-5f);
        EXPECT_NEAR(world.Speed(2), c.hit, 1e-5f);
        // The holder of the buff is its own applicator.
        UmpireEntity& holder = c.kind == Bleeding ? attacker : hit;
        // The buff sits on the creature that is slowed, which for bleeding is the applicator and
        // not the aura's owner. The aura's reference must point at that same buff, or its end
        // could not remove it.
        ASSERT_EQ(holder.buffs().List->size(), 1u);
        EXPECT_EQ(holder.buffs().List->front(), aura.buff().Reference);
        for (int frame = 0; frame < 3; ++frame) world.Frame();
        EXPECT_EQ(world.Count(), 0);
        EXPECT_FLOAT_EQ(world.Speed(1), 10.0f);
        EXPECT_FLOAT_EQ(world.Speed(2), 10.0f);
    }
}

// Lifetimes grow by the scaled delta, so a time scale of 0 stops them however long the frames are.
TEST(AuraSystems, AurasStandStillWhileTheGameIsPaused) {
    AuraWorld world;
    world.Character(1);
    world.Character(2, 4.0f);
    AuraEntity& aura = world.Hit(Root, 1, 2, 1.0f);
    world.Frame(0.5f);
    world.time.TimeScale(0.0f);
    // Ten seconds of unscaled time would outlast the duration of 1 many times over; the lifetime
    // has to stay at 0.5.
    for (int frame = 0; frame < 10; ++frame) world.Frame(1.0f);
    ASSERT_EQ(world.Count(), 1);
    EXPECT_EQ(aura.lifetime().Time, 0.5f);
    // The pause does not lift the effect: the root still holds the creature to 1 % of 4.
    EXPECT_NEAR(world.Speed(2), 0.04f, 1e-5f);
    world.time.TimeScale(1.0f);
    world.Frame(1.0f); // 0.5 seen, 1.5 after
    world.Frame(1.0f);
    EXPECT_EQ(world.Count(), 0);
}

TEST(AuraSystems, AnAuraOfAKindNobodyImplementsIsLoggedAndEndsAtOnce) {
    AuraWorld world;
    world.Character(1);
    world.Character(2, 4.0f);
    Platform::LogCapture capture;
    AuraEntity& aura = world.Hit(AuraId("Aura.Fire"), 1, 2, 5.0f, 0.5f);
    // Runs the added system alone, because a whole frame would end in the clean-up and destroy the
    // entity before its state could be read. After the Frame below, the reference to the aura is
    // no longer valid.
    world.added.Execute();
    EXPECT_TRUE(Logged(capture, "Aura.Fire"));
    EXPECT_EQ(capture.Lines().front().level, Platform::ELogLevel::Error);
    EXPECT_EQ(aura.auraState().Value, EAuraState::Removed);
    EXPECT_TRUE(aura.isDestroyed());
    EXPECT_FALSE(aura.hasAuraImplementation());
    EXPECT_FALSE(aura.hasBuff());
    world.Frame();
    EXPECT_EQ(world.Count(), 0);
    EXPECT_EQ(world.Buffs(1) + world.Buffs(2), 0u);
}

TEST(AuraSystems, AUniqueAuraIsLoggedAndStartsLikeAnyOther) {
    AuraWorld world;
    world.Character(1);
    world.Character(2, 4.0f);
    Platform::LogCapture capture;
    AuraEntity& aura = world.Hit(Slowdown, 1, 2, 1.0f, 0.5f);
    aura.isUnique(true);
    world.Frame();
    EXPECT_TRUE(Logged(capture, "IsUnique not implemented!"));
    EXPECT_TRUE(Logged(capture, "AuraAddedSystem"));
    EXPECT_EQ(aura.auraState().Value, EAuraState::Running);
    EXPECT_FLOAT_EQ(world.Speed(2), 2.0f);
}

// An aura kind of a test: answers what it is told and counts its ends.
class ScriptedAura final : public Ecs::Auras::IAuraImplementation {
public:
    explicit ScriptedAura(EAuraState first) : answer(first) {}
    const AuraId& Id() const override { return id; }
    // Gives the aura no buff, so tests with this kind need neither characters nor the buff
    // systems.
    void OnAdd(AuraEntity&) override {}
    EAuraState OnRefresh(AuraEntity&) override { return answer; }
    void OnRemove(AuraEntity&) override { ++removed; }

    AuraId id{"Aura.Scripted"};
    // Read anew at every refresh, so a test can start an aura under one answer and switch to
    // another between two updates.
    EAuraState answer;
    int removed = 0;
};

// Both answers are neither Running nor Removed. The update must throw on them rather than treat
// them as one of the two it knows.
TEST(AuraSystems, AnAnswerOtherThanRunningOrRemovedFailsTheUpdate) {
    for (const EAuraState answer : {static_cast<EAuraState>(3), EAuraState::Added}) {
        AuraContext auras;
        auras.InitializeEntityIndices();
        ScriptedAura kind(EAuraState::Running);
        Ecs::Auras::AuraImplementationDatabase database({&kind});
        Ecs::Auras::AuraAddedSystem added({database}, auras);
        Ecs::Auras::AuraUpdateSystem update({auras});
        AuraEntity& ending =
            Ecs::Auras::AuraContextExtensions::Create(auras, InstanceId(1), InstanceId(2), kind.id, 1.0f, 0.0f);
        added.Execute();
        // A first update with the answer Running passes, which ties the later exception to the
        // changed answer and not to the set-up.
        update.Execute();
        kind.answer = answer;
        try {
            update.Execute();
            // Reached only when the update returns without throwing.
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "[AuraUpdateSystem.WTF]");
        }
        // The exception comes before anything is changed: the aura keeps its state and its kind is
        // not told of an end.
        EXPECT_EQ(ending.auraState().Value, EAuraState::Running);
        EXPECT_EQ(kind.removed, 0);
    }
}

// Ending an aura changes its state and with it its place in the index by state. Five at once check
// that none is passed over while the Running group empties.
TEST(AuraSystems, TheUpdateEndsEveryAuraThatIsOverAfterAskingThemAll) {
    AuraContext auras;
    auras.InitializeEntityIndices();
    ScriptedAura kind(EAuraState::Running);
    Ecs::Auras::AuraImplementationDatabase database({&kind});
    Ecs::Auras::AuraAddedSystem added({database}, auras);
    Ecs::Auras::AuraUpdateSystem update({auras});
    for (int i = 0; i < 5; ++i)
        Ecs::Auras::AuraContextExtensions::Create(auras, InstanceId(1), InstanceId(10 + i), kind.id, 1.0f, 0.0f);
    added.Execute();
    kind.answer = EAuraState::Removed;
    update.Execute();
    EXPECT_EQ(kind.removed, 5);
    EXPECT_EQ(GetEntitiesWithAuraState(auras, EAuraState::Running).Count(), 0);
    EXPECT_EQ(GetEntitiesWithAuraState(auras, EAuraState::Removed).Count(), 5);
    // No clean-up has run, so the ended auras are still in the context, marked for the destroyed
    // system to take away.
    for (AuraEntity* aura : auras.GetEntities()) EXPECT_TRUE(aura->isDestroyed());
}

// A bleeding hit of a trap: the applicator has no character, so nothing is slowed, and the aura
// still runs and ends on its timer. A creature whose character goes while it carries an aura
// ends it the same way.
TEST(AuraSystems, AHolderWithoutACharacterIsSkippedAndTheAuraRunsOut) {
    {
        AuraWorld world;
        world.Character(2, 4.0f);
        Platform::LogCapture capture;
        // Applicator 99 has no sheet, and bleeding slows the applicator. The buff is still made
        // and kept on the aura, while the log names the kind and the id that was not found.
        AuraEntity& aura = world.Hit(Bleeding, 99, 2, 1.0f, 0.5f);
        world.Frame();
        EXPECT_EQ(aura.auraState().Value, EAuraState::Running);
        EXPECT_TRUE(aura.hasBuff());
        EXPECT_TRUE(Logged(capture, "BleedingAuraImplementation"));
        EXPECT_TRUE(Logged(capture, "#99"));
        EXPECT_FLOAT_EQ(world.Speed(2), 4.0f);
        // The end also has to cope with the missing character, as there is no buff list to take
        // the buff from.
        EXPECT_NO_THROW(for (int frame = 0; frame < 3; ++frame) world.Frame());
        EXPECT_EQ(world.Count(), 0);
    }
    {
        AuraWorld world;
        world.Character(1);
        UmpireEntity& target = world.Character(2, 4.0f);
        world.Hit(Slowdown, 1, 2, 1.0f, 0.5f);
        world.Frame();
        target.Destroy();
        // Opened after the aura has started and its target is gone, so the line found below comes
        // from the ending and not from the start.
        Platform::LogCapture capture;
        EXPECT_NO_THROW(for (int frame = 0; frame < 3; ++frame) world.Frame());
        EXPECT_EQ(world.Count(), 0);
        EXPECT_TRUE(Logged(capture, "SlowdownAuraImplementation"));
    }
}

TEST(AuraImplementationDatabase, FindsEachKindAndKeepsTheLaterOfTwoWithOneId) {
    AuraWorld world;
    EXPECT_EQ(world.database.Find(Root), &world.root);
    EXPECT_EQ(world.database.Find(Bleeding), &world.bleeding);
    EXPECT_EQ(world.database.Find(Slowdown), &world.slowdown);
    // An unknown id gives null, which the added system turns into the logged error and the
    // immediate end.
    EXPECT_EQ(world.database.Find(AuraId("Aura.Fire")), nullptr);
    ScriptedAura early(EAuraState::Running);
    ScriptedAura late(EAuraState::Running);
    // Both share one id, so the order in which kinds are handed over decides which of them is
    // found.
    Ecs::Auras::AuraImplementationDatabase twice({&early, &late});
    EXPECT_EQ(twice.Find(AuraId("Aura.Scripted")), &late);
}

} // namespace
} // namespace AurasTests
