/*
 * Implements the auras that change movement speed. The base class does all the work on the buff,
 * and each kind only names the creature that holds it and the fraction. OnAdd stores the buff on
 * the aura, and OnRemove later uses that stored reference to take off the same object.
 */
#include "combat/auras/MovementSpeedAuraImplementations.h"

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Aura/AuraEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "services/logging/D.h"

#include <memory>
#include <utility>

namespace Ecs::Auras {

namespace {

// Leaves 1 - 0.99 = 0.01 of the speed, so a root is not quite a standstill.
constexpr float RootPercent = -0.99f;

} // namespace

AMovementSpeedAuraImplementation::AMovementSpeedAuraImplementation(UmpireContext& umpire, Ecs::Umpire::AuraId id,
                                                                   const char* tag)
    : _umpire(umpire), _id(std::move(id)), _tag(tag) {}

void AMovementSpeedAuraImplementation::OnAdd(AuraEntity& aura) {
    std::shared_ptr<Ecs::Umpire::IBuff> buff = std::make_shared<Ecs::Umpire::MovementSpeedBuff>(0.0f, Percent(aura));
    // Stored before the sheet is looked up, so the aura has its buff even when no sheet is found.
    aura.ReplaceBuff(buff);
    const InstanceId holder = BuffHolder(aura);
    if (UmpireEntity* sheet = FindSheet(aura, holder, "start")) {
        // The local pointer can be moved away, as the aura keeps its own reference for OnRemove.
        Ecs::Umpire::UmpireContextExtension::AddBuff(*sheet, holder, std::move(buff));
    }
}

EAuraState AMovementSpeedAuraImplementation::OnRefresh(AuraEntity& aura) {
    // The comparison is strict: with a duration of 2 the aura still runs at exactly 2 and ends on
    // the first refresh after that.
    return aura.lifetime().Time > aura.duration().Value ? EAuraState::Removed : EAuraState::Running;
}

void AMovementSpeedAuraImplementation::OnRemove(AuraEntity& aura) {
    if (!aura.hasBuff() || !aura.buff().Reference) return;
    // The holder is worked out again from the aura, so its owner and applicator must not change
    // while it runs, or the buff would be looked for on another sheet.
    if (UmpireEntity* sheet = FindSheet(aura, BuffHolder(aura), "end")) {
        Ecs::Umpire::UmpireContextExtension::RemoveBuff(*sheet, aura.buff().Reference);
    }
}

// Finds the sheet to change, or logs and returns null. An entity without buff modifications counts
// as no sheet; the step is used only in the log.
UmpireEntity* AMovementSpeedAuraImplementation::FindSheet(const AuraEntity& aura, InstanceId holder,
                                                          const char* step) const {
    UmpireEntity* sheet = GetEntityWithId(_umpire, holder);
    if (sheet != nullptr && sheet->hasBuffModifications()) return sheet;
    // A trap's hit, or a creature gone since: the aura runs on its timer without a sheet change.
    D::Log(_tag, "No character", holder, "for the buff at the", step, "of", aura.aura().Id);
    return nullptr;
}

RootAuraImplementation::RootAuraImplementation(UmpireContext& umpire)
    : AMovementSpeedAuraImplementation(umpire, Ecs::Umpire::AuraId("Aura.Root"), "[RootAuraImplementation]") {}

InstanceId RootAuraImplementation::BuffHolder(const AuraEntity& aura) const { return aura.owner().Id; }

float RootAuraImplementation::Percent(const AuraEntity&) const { return RootPercent; }

BleedingAuraImplementation::BleedingAuraImplementation(UmpireContext& umpire)
    : AMovementSpeedAuraImplementation(umpire, Ecs::Umpire::AuraId("Aura.Bleeding"), "[BleedingAuraImplementation]") {}

InstanceId BleedingAuraImplementation::BuffHolder(const AuraEntity& aura) const { return aura.applicator().Id; }

// The parameter is a positive share of speed to lose: 0.3 becomes -0.3 and leaves 0.7. It is not
// clamped here.
float BleedingAuraImplementation::Percent(const AuraEntity& aura) const { return -aura.float_().Value; }

SlowdownAuraImplementation::SlowdownAuraImplementation(UmpireContext& umpire)
    : AMovementSpeedAuraImplementation(umpire, Ecs::Umpire::AuraId("Aura.Slowdown"), "[SlowdownAuraImplementation]") {}

InstanceId SlowdownAuraImplementation::BuffHolder(const AuraEntity& aura) const { return aura.owner().Id; }

// Same sign rule as for bleeding; only the holder differs.
float SlowdownAuraImplementation::Percent(const AuraEntity& aura) const { return -aura.float_().Value; }

} // namespace Ecs::Auras
