#pragma once

#include "combat/keys/Umpire/IAura.h"
#include "combat/keys/Umpire/IBuff.h"
#include "items/storekeeper/EPropertyLevel.h"
#include "items/storekeeper/ItemInstanceId.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ecs {
class IClock;
}
namespace Ecs::Combat {
class AttackHelper;
}

namespace Ecs::Umpire {

// The common part of the character's auras: the tier (settable) and whether it has an icon.
class AAura : public IAura {
public:
    ::Storekeeper::EPropertyLevel Level() const override { return _level; }
    void SetLevel(::Storekeeper::EPropertyLevel level) { _level = level; }
    bool HasIcon() const override { return _hasIcon; }

protected:
    AAura(::Storekeeper::EPropertyLevel level, bool hasIcon) : _level(level), _hasIcon(hasIcon) {}

private:
    ::Storekeeper::EPropertyLevel _level;
    bool _hasIcon;
};

// A penalty's level as an aura's tier: level 0 is Tier1. Levels outside the ten tiers keep their
// number (the text form then prints it).
::Storekeeper::EPropertyLevel TierOfLevel(int level);

// The common part of the penalties' auras: never unique, printed as "<id>.<tier>".
class APenaltyAura : public AAura {
public:
    const AuraId& Id() const override { return _id; }
    bool IsUnique() const override { return false; }
    std::string ToString() const override;

protected:
    APenaltyAura(AuraId id, int level, bool hasIcon);

private:
    AuraId _id;
};

// Only marks the penalty for the interface.
class PenaltyAura final : public APenaltyAura {
public:
    PenaltyAura(AuraId id, int level);

    void OnAdd(InstanceId, UmpireEntity&) override {}
    bool OnRefresh(UmpireEntity&) override { return true; }
    void OnRemove(UmpireEntity&) override {}
};

// Holds a buff on the character for as long as it lasts.
class PenaltyBuffAura final : public APenaltyAura {
public:
    PenaltyBuffAura(std::shared_ptr<IBuff> buff, AuraId id, int level, bool hasIcon);

    void OnAdd(InstanceId applicator, UmpireEntity& owner) override;
    bool OnRefresh(UmpireEntity&) override { return true; }
    // Queues the buff's removal even when the aura was not active; the buff queue drops a removal
    // of a buff that is neither active nor waiting.
    void OnRemove(UmpireEntity& owner) override;

    const std::shared_ptr<IBuff>& Buff() const { return _buff; }

private:
    std::shared_ptr<IBuff> _buff;
};

// Hurts the character by 1 true damage every 2 seconds of real time (which runs through pauses),
// at most once a refresh: after a long pause it takes one point, not one per 2 seconds.
class DyingAura final : public APenaltyAura {
public:
    static constexpr float HitInterval = 2.0f;
    static constexpr float HitDamage = 1.0f;
    static constexpr std::int32_t CauseInstance = -1;

    DyingAura(AuraId id, int level, bool hasIcon, ::Ecs::Combat::AttackHelper& attacks, const ::Ecs::IClock& clock);

    void OnAdd(InstanceId applicator, UmpireEntity& owner) override;
    bool OnRefresh(UmpireEntity& owner) override;
    void OnRemove(UmpireEntity&) override {}

    // The weapon item the hits carry: the aura's id, instance -1.
    const ::Zelk::Storekeeper::ItemInstanceId& Cause() const { return _cause; }

private:
    ::Ecs::Combat::AttackHelper& _attacks;
    const ::Ecs::IClock& _clock;
    ::Zelk::Storekeeper::ItemInstanceId _cause;
    float _lastHit = 0;
};

} // namespace Ecs::Umpire
