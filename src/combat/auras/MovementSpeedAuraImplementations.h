#pragma once

#include "combat/keys/Auras/IAuraImplementation.h"
#include "core/ids/InstanceId.h"
#include "ecs/Aura/AuraFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Auras {

// What the three combat auras share: each puts one movement-speed buff (add 0, percent below) on
// one creature's character sheet when it starts, runs until its lifetime passes its duration, and
// takes exactly that buff off the same creature's sheet when it ends. The sheet holder is its own
// applicator of the buff. A holder without a character is logged and skipped: the aura still runs
// and ends on its timer.
class AMovementSpeedAuraImplementation : public IAuraImplementation {
public:
    const Ecs::Umpire::AuraId& Id() const override { return _id; }
    void OnAdd(AuraEntity& aura) override;
    EAuraState OnRefresh(AuraEntity& aura) override;
    void OnRemove(AuraEntity& aura) override;

protected:
    AMovementSpeedAuraImplementation(UmpireContext& umpire, Ecs::Umpire::AuraId id, const char* tag);
    ~AMovementSpeedAuraImplementation() = default;

    // The creature whose sheet gets the buff.
    virtual InstanceId BuffHolder(const AuraEntity& aura) const = 0;
    // The buff's fraction: -0.3 makes the speed 0.7 of itself.
    virtual float Percent(const AuraEntity& aura) const = 0;

private:
    UmpireEntity* FindSheet(const AuraEntity& aura, InstanceId holder, const char* step) const;

    UmpireContext& _umpire;
    Ecs::Umpire::AuraId _id;
    const char* _tag;
};

// Roots the creature that was hit: its speed drops to 1 %.
class RootAuraImplementation final : public AMovementSpeedAuraImplementation {
public:
    using Injection = Platform::Di::Interfaces<IAuraImplementation>;

    explicit RootAuraImplementation(UmpireContext& umpire);

protected:
    InstanceId BuffHolder(const AuraEntity& aura) const override;
    float Percent(const AuraEntity& aura) const override;
};

// Bleeding slows the attacker, not the creature that was hit, by the aura's parameter.
class BleedingAuraImplementation final : public AMovementSpeedAuraImplementation {
public:
    using Injection = Platform::Di::Interfaces<IAuraImplementation>;

    explicit BleedingAuraImplementation(UmpireContext& umpire);

protected:
    InstanceId BuffHolder(const AuraEntity& aura) const override;
    float Percent(const AuraEntity& aura) const override;
};

// Slows the creature that was hit by the aura's parameter.
class SlowdownAuraImplementation final : public AMovementSpeedAuraImplementation {
public:
    using Injection = Platform::Di::Interfaces<IAuraImplementation>;

    explicit SlowdownAuraImplementation(UmpireContext& umpire);

protected:
    InstanceId BuffHolder(const AuraEntity& aura) const override;
    float Percent(const AuraEntity& aura) const override;
};

} // namespace Ecs::Auras
