// A trap hurts whoever walks in with its own sheet, every time, and springs; leaving changes
// nothing; a trap without a sheet hurts nobody but still springs; new traps get the handler.

#include "CombatWorld.h"

#include "combat/attack/TrapDamage.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CombatTests {
namespace {

using Ecs::Structures::ETriggerState;

struct Trap : ::testing::Test {
    // The body runs after the members below are built, in the order they are declared. The handler
    // takes the world and the sound provider, and the trap lives in structures, so those have to
    // stay above the members that use them.
    Trap() {
        trap.AddId(InstanceId(40));
        trap.AddName("Outdoor.BearTrap");
        trap.AddStructure(Ecs::Structures::EStructureType::Trap);
        trap.AddPosition(Vector3{1.0f, 0.0f, 2.0f});
        trap.isActive(true);
    }

    // Nothing is cleaned between triggers, so this holds the hits so far and the newest is at the
    // back.
    std::vector<AttackEntity*> Hits() { return world.attack.GetEntities(); }

    CombatWorld world;
    StructureContext structures;
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    Ecs::Combat::TrapDamageHandler handler{{world.attacks, soundProvider, world.umpire}};
    StructureEntity& trap = *structures.CreateEntity();
    // Stands where the trap is, though the tests call the handler directly and no volume is
    // checked.
    GameEntity& victim = world.Creature(2, {1, 0, 2});
};

TEST_F(Trap, EveryEntryHitsWithTheTrapsSheetAndLeavingDoesNothing) {
    Ecs::Umpire::Character sheet = Sheet();
    sheet.AttackMultiplier = 1.5f;
    sheet.CriticalChance = 0.25f;
    world.Sheet(40, sheet);
    Platform::LogCapture log;

    struct Case {
        const char* name;
        float roll;
        bool critical;
    };
    // The chance is 0.25, so a roll of 0.2 is critical and one of 0.3 is not.
    const Case cases[] = {{"below the chance: critical", 0.2f, true}, {"above it: plain", 0.3f, false}};
    std::size_t hits = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        world.random.PushFloat(row.roll);
        handler.OnTrigger(trap, victim, ETriggerState::Enter);
        ASSERT_EQ(Hits().size(), ++hits);
        AttackEntity& hit = *Hits().back();
        EXPECT_EQ(hit.applicator().Id, InstanceId(40));
        EXPECT_EQ(hit.target().Id, victim.id().Value);
        // The multiplier of 1.5 on an attack of 10. It is the same in both rounds: a critical
        // travels as a flag and a multiplier and isn't worked into the power.
        EXPECT_FLOAT_EQ(hit.power().Amount, 15.0f);
        EXPECT_EQ(hit.isCritical(), row.critical);
        EXPECT_FLOAT_EQ(hit.criticalMultiplier().Amount, 3.0f);
        EXPECT_EQ(hit.damageType().Value, Ecs::Umpire::EDamageType::Regular);
        EXPECT_FALSE(trap.isActive());
        EXPECT_DOUBLE_EQ(trap.signal().Value, 1.0);
        EXPECT_EQ(sound.count(), static_cast<int>(hits));

        // Leaving the volume: nothing more.
        trap.isActive(true);
        // Active again and with its signal at 0, the trap would show anything the exit changed,
        // and the next round starts with it armed.
        trap.ReplaceSignal(0.0);
        handler.OnTrigger(trap, victim, ETriggerState::Exit);
        EXPECT_EQ(Hits().size(), hits);
        EXPECT_TRUE(trap.isActive());
        EXPECT_DOUBLE_EQ(trap.signal().Value, 0.0);
        EXPECT_EQ(sound.count(), static_cast<int>(hits));
    }
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 0u);
}

// The missing sheet costs only the damage. Switching off, the signal and the sound don't depend on
// a hit, and the one warning names the trap that has to be given a sheet.
TEST_F(Trap, WithoutASheetItHurtsNobodyButSaysSoAndStillSprings) {
    Platform::LogCapture log;
    handler.OnTrigger(trap, victim, ETriggerState::Enter);
    EXPECT_TRUE(Hits().empty());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_NE(log.Lines().back().text.find("Outdoor.BearTrap"), std::string::npos) << log.Lines().back().text;
    EXPECT_FALSE(trap.isActive());
    EXPECT_DOUBLE_EQ(trap.signal().Value, 1.0);
    EXPECT_EQ(sound.count(), 1);
}

TEST_F(Trap, NewTrapsAndOnlyTrapsGetTheHandlerBesideTheirOtherListeners) {
    StructureContext fresh;
    Ecs::Combat::CreateTrapTriggerSystem system{{handler}, fresh};
    // Comes before the structures are made, so that Execute finds them as new ones.
    system.Activate();
    StructureEntity& first = *fresh.CreateEntity();
    first.AddStructure(Ecs::Structures::EStructureType::Trap);
    StructureEntity& door = *fresh.CreateEntity();
    door.AddStructure(Ecs::Structures::EStructureType::Door);
    system.Execute();
    ASSERT_TRUE(first.hasOnTriggerListeners());
    ASSERT_EQ(first.onTriggerListeners().Listeners->size(), 1u);
    EXPECT_EQ(first.onTriggerListeners().Listeners->front(), &handler);
    // The door gets no listener component at all, not merely an empty list.
    EXPECT_FALSE(door.hasOnTriggerListeners());
}

} // namespace
} // namespace CombatTests
