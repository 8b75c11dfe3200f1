// After warm-up, a frame of the character rules over 200 creatures allocates nothing.

#include "character/CharacterDatabase.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Umpire/UmpireContext.h"

#include "support/character/CharacterFrame.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace FrameAllocationTest {

namespace {

namespace Extension = Ecs::Umpire::UmpireContextExtension;

// Builds 200 creatures on one character table and runs whole frames while every creature is given
// new amounts and a buff is put on or taken off. The first twelve frames let containers grow to
// their working size, and the next twelve must then run without one allocation. Two closing checks
// prove that the rules were at work.
TEST(CharacterFrameAllocation, AFrameOfTheRulesAllocatesNothing) {
    auto characters = Ecs::Umpire::CharacterDatabase::Parse(
        R"({"Characters": [{"Id": "Creature", "Character": [{"Level": 1, "HealthMaximum": 100,
            "ExperienceMaximum": 1000000}]}]})",
        "characters.json");
    Support::Character::CharacterFrame frame(characters.get());
    std::vector<UmpireEntity*> creatures;
    auto sheet = Support::Character::Sheet();
    sheet.HungerRate = 0; // a point of hunger and thirst every frame
    sheet.ThirstRate = 0;
    // One point a frame for 24 frames stays far below this maximum, so no level-up falls into the
    // counted frames.
    sheet.ExperienceMaximum = 1000000;
    for (int i = 0; i < 200; ++i) creatures.push_back(&frame.Create(sheet, i + 1));
    const std::shared_ptr<Ecs::Umpire::IBuff> buff = std::make_shared<Ecs::Umpire::HealthMaximumBuff>(5, 0.1f);

    // Every queue moves each frame: damage and healing, stamina, psyche, experience, a buff in and out.
    auto queueFrame = [&](int n) {
        for (UmpireEntity* creature : creatures) {
            // Losses on even frames are given back on odd ones, so the creatures neither die nor
            // drift to a limit.
            Extension::ApplyHealth(*creature, n % 2 == 0 ? -3.0f : 3.0f);
            Extension::ApplyStamina(*creature, n % 2 == 0 ? -2.0f : 2.0f);
            Extension::ApplyPsyche(*creature, -1);
            Extension::ApplyImmunity(*creature, 1);
            Extension::ApplyExperience(*creature, 1);
            if (n % 2 == 0)
                Extension::AddBuff(*creature, InstanceId(1), buff);
            else
                Extension::RemoveBuff(*creature, buff);
        }
        frame.Frame();
    };
    // An even number of warm-up frames ends on a removal, so the counted run starts by adding the
    // buff again, as the first one did.
    for (int n = 0; n < 12; ++n) queueFrame(n);

    Support::Counting::Scope allocations;
    for (int n = 12; n < 24; ++n) queueFrame(n);
    EXPECT_EQ(allocations.Count(), 0u);
    // An idle frame would allocate nothing too, so these two checks show that stamina was counted
    // and hunger fell.
    EXPECT_GT(frame.statistics.calls, 0);
    EXPECT_LT(creatures.front()->hunger().Value, 100);
}

} // namespace

} // namespace FrameAllocationTest
