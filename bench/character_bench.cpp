// A frame of the health queue and of the sheet rebuild over 200 creatures, each beside the same
// arithmetic on a plain array of numbers.

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffSystems.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "ecs/Umpire/UmpireContext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

namespace Extension = Ecs::Umpire::UmpireContextExtension;
constexpr int Creatures = 200;
// The three sum to +0.5, so a creature that starts at 50 gains half a point a frame. In the
// reference the value climbs to the maximum of 100 after 100 frames, and from then on the clamp
// works every frame.
constexpr float Amounts[] = {-3.0f, 1.5f, 2.0f};

// Sets only the maximum and leaves the other fields at their defaults. The 100 has to match the
// maximum in the plain health reference, or the two would clamp at different values.
Ecs::Umpire::Character Sheet() {
    Ecs::Umpire::Character sheet;
    sheet.HealthMaximum = 100;
    return sheet;
}

void BM_HealthQueueFrame(benchmark::State& state) {
    UmpireContext umpire;
    Ecs::Umpire::HealthModificationSystem rule(umpire);
    std::vector<UmpireEntity*> creatures;
    for (int i = 0; i < Creatures; ++i) creatures.push_back(&Extension::CreateCharacter(umpire, Sheet()));
    for (UmpireEntity* creature : creatures) creature->ReplaceHealth(50);
    for (auto _ : state) {
        // Queues for all creatures before the single Execute, so one run of the rule faces 200
        // queues of three amounts. The reference keeps the same two passes.
        for (UmpireEntity* creature : creatures)
            for (float amount : Amounts) Extension::ApplyHealth(*creature, amount);
        rule.Execute();
    }
    benchmark::DoNotOptimize(creatures.front()->health().Value);
    state.SetItemsProcessed(state.iterations() * Creatures);
}
BENCHMARK(BM_HealthQueueFrame);

// The reference: the same fold on a plain array, queue and all.
void BM_HealthQueueFrameReference(benchmark::State& state) {
    struct Creature {
        float value = 50;
        float maximum = 100;
        bool dead = false;
        std::vector<float> queue;
    };
    std::vector<Creature> creatures(Creatures);
    // Room for four covers the three amounts of a frame, so the timed pushes do not allocate.
    for (Creature& creature : creatures) creature.queue.reserve(4);
    for (auto _ : state) {
        for (Creature& creature : creatures)
            for (float amount : Amounts) creature.queue.push_back(amount);
        for (Creature& creature : creatures) {
            float sum = creature.value;
            for (float amount : creature.queue) sum += amount;
            // Clamps the finished sum, not each step: 99.8 - 3 + 1.5 + 2 = 100.3 becomes 100.
            const float result = std::min(std::max(sum, 0.0f), creature.maximum);
            if (std::fabs(result) < 0.01f) creature.dead = true;
            // Changes of 0.01 or less are not written. The usual 0.5 passes; at the maximum, 100.5
            // clamps back to 100 and the write is skipped.
            if (std::fabs(result - creature.value) > 0.01f) creature.value = result;
            // Empties the queue but keeps its capacity. Without this, earlier amounts would be
            // added again each frame.
            creature.queue.clear();
        }
        // Makes the compiler treat memory as read here, so a frame's writes cannot be dropped or
        // merged into the next.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(creatures.front().value);
    // Counts creatures, not frames, so the reported rate is creatures per second.
    state.SetItemsProcessed(state.iterations() * Creatures);
}
BENCHMARK(BM_HealthQueueFrameReference);

void BM_SheetRebuildWithFourBuffs(benchmark::State& state) {
    UmpireContext umpire;
    Ecs::Umpire::BuffsApplySystem rule(umpire);
    std::vector<UmpireEntity*> creatures;
    // One set of four buff objects is shared by every creature; the lists hold only pointers to
    // them.
    const std::array<std::shared_ptr<Ecs::Umpire::IBuff>, 4> buffs{
        std::make_shared<Ecs::Umpire::HealthMaximumBuff>(5, 0.1f), std::make_shared<Ecs::Umpire::AttackBuff>(2, 0),
        std::make_shared<Ecs::Umpire::DefenseBuff>(0, 0.2f),
        std::make_shared<Ecs::Umpire::MovementSpeedBuff>(0, -0.1f)};
    for (int i = 0; i < Creatures; ++i) {
        UmpireEntity& creature = Extension::CreateCharacter(umpire, Sheet());
        for (const auto& buff : buffs) creature.buffs().List->push_back(buff);
        creatures.push_back(&creature);
    }
    for (auto _ : state) {
        // Puts the creature's own list back, so it stays at four buffs however many frames run.
        for (UmpireEntity* creature : creatures) creature->ReplaceBuffs(creature->buffs().List);
        rule.Execute();
    }
    benchmark::DoNotOptimize(creatures.front()->character().Reference->HealthMaximum);
    state.SetItemsProcessed(state.iterations() * Creatures);
}
BENCHMARK(BM_SheetRebuildWithFourBuffs);

// The reference: base to buffed, four sums, buffed to effective, on plain sheets in an array.
void BM_SheetRebuildWithFourBuffsReference(benchmark::State& state) {
    struct Sheets {
        Ecs::Umpire::Character base = Sheet();
        Ecs::Umpire::BuffedCharacter buffed;
        Ecs::Umpire::Character effective;
    };
    std::vector<Sheets> creatures(Creatures);
    auto modifier = [](float add, float percent) {
        Ecs::Umpire::Operation op(0);
        op.Add = add;
        // Turns a fraction into a factor: 0.1 gives 1.1, -0.1 gives 0.9, and 0 gives 1, which
        // leaves only the addition.
        op.Multiply = 1 + percent;
        return op;
    };
    // The same pairs as the buffs of the measured case; change both together or the comparison no
    // longer holds.
    const auto health = modifier(5, 0.1f), attack = modifier(2, 0), defense = modifier(0, 0.2f),
               speed = modifier(0, -0.1f);
    for (auto _ : state) {
        for (Sheets& sheets : creatures) {
            sheets.base.Evaluate(sheets.buffed);
            sheets.buffed.HealthMaximum = sheets.buffed.HealthMaximum + health;
            sheets.buffed.Attack = sheets.buffed.Attack + attack;
            sheets.buffed.Defense = sheets.buffed.Defense + defense;
            sheets.buffed.MovementSpeed = sheets.buffed.MovementSpeed + speed;
            // Has to follow the four sums, since it reads the buffed sheet they modify.
            sheets.buffed.Evaluate(sheets.effective);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(creatures.front().effective.HealthMaximum);
    state.SetItemsProcessed(state.iterations() * Creatures);
}
BENCHMARK(BM_SheetRebuildWithFourBuffsReference);

} // namespace
