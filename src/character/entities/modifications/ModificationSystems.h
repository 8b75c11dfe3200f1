#pragma once

#include "character/Character.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Ecs::Umpire {

// The consumable quantities change only here: one rule per quantity folds its queue into the value
// once a frame. Each rule is a row of the table below; the steps are the same for all of them.
namespace Modifications {

// A change of 0.01 or less in one frame is dropped, so small regeneration amounts that cancel out
// keep the listeners and health bars quiet.
inline constexpr float ChangeThreshold = 0.01f;
// An immune creature never falls below this share of its floor reference.
inline constexpr float ImmuneShare = 0.4f;
inline constexpr float ImmunityBound = 100.0f;

struct HealthRow {
    static constexpr int Queue = UmpireComponentsLookup::HealthModification;
    static constexpr bool SkipsDead = true;
    static constexpr bool HasFloor = true;
    static constexpr bool MarksDead = true;
    static std::vector<float>* List(UmpireEntity& e) { return e.healthModification().List.get(); }
    static float Value(UmpireEntity& e) { return e.health().Value; }
    static void Replace(UmpireEntity& e, float value) { e.ReplaceHealth(value); }
    static float Factor(const Character&) { return 1; }
    static float FloorReference(const Character& effective, const Character&) { return effective.HealthMaximum; }
    static float Maximum(const Character& effective) { return effective.HealthMaximum; }
};

struct HungerRow {
    static constexpr int Queue = UmpireComponentsLookup::HungerModification;
    static constexpr bool SkipsDead = true;
    static constexpr bool HasFloor = true;
    static constexpr bool MarksDead = false;
    static std::vector<float>* List(UmpireEntity& e) { return e.hungerModification().List.get(); }
    static float Value(UmpireEntity& e) { return e.hunger().Value; }
    static void Replace(UmpireEntity& e, float value) { e.ReplaceHunger(value); }
    static float Factor(const Character&) { return 1; }
    static float FloorReference(const Character& effective, const Character&) { return effective.HungerMaximum; }
    static float Maximum(const Character& effective) { return effective.HungerMaximum; }
};

struct ThirstRow {
    static constexpr int Queue = UmpireComponentsLookup::ThirstModification;
    static constexpr bool SkipsDead = true;
    static constexpr bool HasFloor = true;
    static constexpr bool MarksDead = false;
    static std::vector<float>* List(UmpireEntity& e) { return e.thirstModification().List.get(); }
    static float Value(UmpireEntity& e) { return e.thirst().Value; }
    static void Replace(UmpireEntity& e, float value) { e.ReplaceThirst(value); }
    static float Factor(const Character&) { return 1; }
    static float FloorReference(const Character& effective, const Character&) { return effective.ThirstMaximum; }
    static float Maximum(const Character& effective) { return effective.ThirstMaximum; }
};

struct StaminaRow {
    static constexpr int Queue = UmpireComponentsLookup::StaminaModification;
    static constexpr bool SkipsDead = true;
    static constexpr bool HasFloor = true;
    static constexpr bool MarksDead = false;
    static std::vector<float>* List(UmpireEntity& e) { return e.staminaModification().List.get(); }
    static float Value(UmpireEntity& e) { return e.stamina().Value; }
    static void Replace(UmpireEntity& e, float value) { e.ReplaceStamina(value); }
    static float Factor(const Character&) { return 1; }
    static float FloorReference(const Character& effective, const Character&) { return effective.StaminaMaximum; }
    static float Maximum(const Character& effective) { return effective.StaminaMaximum; }
};

// The floor follows the base sheet, so buffs on psyche move the bound but not the protection.
struct PsycheRow {
    static constexpr int Queue = UmpireComponentsLookup::PsycheModification;
    static constexpr bool SkipsDead = true;
    static constexpr bool HasFloor = true;
    static constexpr bool MarksDead = false;
    static std::vector<float>* List(UmpireEntity& e) { return e.psycheModification().List.get(); }
    static float Value(UmpireEntity& e) { return e.psyche().Value; }
    static void Replace(UmpireEntity& e, float value) { e.ReplacePsyche(value); }
    static float Factor(const Character& effective) { return effective.PsycheRate; }
    static float FloorReference(const Character&, const Character& base) { return base.Psyche; }
    static float Maximum(const Character& effective) { return effective.Psyche; }
};

// Immunity is a percentage: its bound is fixed whatever the sheet says.
struct ImmunityRow {
    static constexpr int Queue = UmpireComponentsLookup::ImmunityModification;
    static constexpr bool SkipsDead = true;
    static constexpr bool HasFloor = true;
    static constexpr bool MarksDead = false;
    static std::vector<float>* List(UmpireEntity& e) { return e.immunityModification().List.get(); }
    static float Value(UmpireEntity& e) { return e.immunity().Value; }
    static void Replace(UmpireEntity& e, float value) { e.ReplaceImmunity(value); }
    static float Factor(const Character&) { return 1; }
    static float FloorReference(const Character&, const Character& base) { return base.Immunity; }
    static float Maximum(const Character&) { return ImmunityBound; }
};

// Experience has no upper bound (the level rule consumes it) and is still gained by the dead.
struct ExperienceRow {
    static constexpr int Queue = UmpireComponentsLookup::ExperienceModification;
    static constexpr bool SkipsDead = false;
    static constexpr bool HasFloor = false;
    static constexpr bool MarksDead = false;
    static std::vector<float>* List(UmpireEntity& e) { return e.experienceModification().List.get(); }
    static float Value(UmpireEntity& e) { return e.experience().Value; }
    static void Replace(UmpireEntity& e, float value) { e.ReplaceExperience(value); }
    static float Factor(const Character& effective) { return effective.ExperienceMultiplier; }
    static float FloorReference(const Character&, const Character&) { return 0; }
    static float Maximum(const Character&) { return 0; }
};

// What triggers a rule of the table: its queue changed, on a creature that is not dead unless the
// row takes the dead too.
template <class TRow>
Platform::Ecs::Matcher Trigger() {
    Platform::Ecs::Matcher matcher = Platform::Ecs::Matcher().AllOf({TRow::Queue});
    if constexpr (TRow::SkipsDead) matcher = matcher.NoneOf({UmpireComponentsLookup::Dead});
    return matcher.WithComponentNames(&UmpireComponentsLookup::componentNames());
}

template <class TRow>
bool Admits(UmpireEntity* entity) {
    if (TRow::SkipsDead && entity->isDead()) return false;
    if (!entity->hasCharacter() || !entity->HasComponent(TRow::Queue)) return false;
    const std::vector<float>* list = TRow::List(*entity);
    return list && !list->empty();
}

// The fold of one queue into its value; returns the new value without writing it.
template <class TRow>
float Fold(UmpireEntity& entity, const std::vector<float>& queue) {
    const Character& effective = *entity.character().Reference;
    const float factor = TRow::Factor(effective);
    float sum = TRow::Value(entity);
    for (float amount : queue) sum += amount * factor;
    if constexpr (TRow::HasFloor) {
        if (entity.isImmunityToNegativeEffect()) {
            const Character* base = entity.hasBaseCharacter() ? entity.baseCharacter().Reference.get() : nullptr;
            const float floor = ImmuneShare * TRow::FloorReference(effective, base ? *base : effective);
            if (sum < floor) sum = std::fabs(floor);
        }
        // max before min: a maximum below 0 gives 0, where a clamp with its bounds swapped is undefined.
        return std::min(std::max(sum, 0.0f), std::max(TRow::Maximum(effective), 0.0f));
    } else {
        return std::max(sum, 0.0f);
    }
}

} // namespace Modifications

// One member of the family: the steps, with the row's numbers.
template <class TRow>
class ModificationSystem : public Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit ModificationSystem(UmpireContext& umpire)
        : AReactiveSystem(umpire.CreateCollector(Modifications::Trigger<TRow>())) {}

protected:
    bool Filter(UmpireEntity* entity) override { return Modifications::Admits<TRow>(entity); }

    void React(std::vector<UmpireEntity*>& entities) override {
        for (UmpireEntity* entity : entities) {
            std::vector<float>& queue = *TRow::List(*entity);
            const float current = TRow::Value(*entity);
            const float result = Modifications::Fold<TRow>(*entity, queue);
            if constexpr (TRow::MarksDead) {
                // Also when the value itself stays: a creature at 0.012 that loses 0.007 is dead.
                if (std::fabs(result) < Modifications::ChangeThreshold) entity->isDead(true);
            }
            if (std::fabs(result - current) > Modifications::ChangeThreshold) TRow::Replace(*entity, result);
            // Emptied in place: the list object is the component's for the entity's whole life.
            queue.clear();
        }
    }
};

class HealthModificationSystem final : public ModificationSystem<Modifications::HealthRow> {
public:
    using ModificationSystem::ModificationSystem;
};
class HungerModificationSystem final : public ModificationSystem<Modifications::HungerRow> {
public:
    using ModificationSystem::ModificationSystem;
};
class ThirstModificationSystem final : public ModificationSystem<Modifications::ThirstRow> {
public:
    using ModificationSystem::ModificationSystem;
};
class StaminaModificationSystem final : public ModificationSystem<Modifications::StaminaRow> {
public:
    using ModificationSystem::ModificationSystem;
};
class PsycheModificationSystem final : public ModificationSystem<Modifications::PsycheRow> {
public:
    using ModificationSystem::ModificationSystem;
};
class ImmunityModificationSystem final : public ModificationSystem<Modifications::ImmunityRow> {
public:
    using ModificationSystem::ModificationSystem;
};
class ExperienceModificationSystem final : public ModificationSystem<Modifications::ExperienceRow> {
public:
    using ModificationSystem::ModificationSystem;
};

} // namespace Ecs::Umpire
