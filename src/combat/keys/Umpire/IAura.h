#pragma once

#include "combat/keys/Umpire/AuraId.h"
#include "core/ids/InstanceId.h"
#include "items/storekeeper/EPropertyLevel.h"

#include <string>

class UmpireEntity;

namespace Ecs::Umpire {

// A lasting condition on a character's Umpire entity: added once, refreshed every frame while it
// lasts, removed once. Auras come and go only through the entity's AuraModifications queue. An aura
// object is made once and may be shared: the same object can wait in the queue and be active twice.
class IAura {
public:
    virtual ~IAura() = default;
    virtual const AuraId& Id() const = 0;
    virtual bool IsUnique() const = 0;
    // The tier, Tier1 for level 0.
    virtual ::Storekeeper::EPropertyLevel Level() const = 0;
    // Whether the interface shows an icon for it.
    virtual bool HasIcon() const = 0;
    virtual void OnAdd(InstanceId applicator, UmpireEntity& owner) = 0;
    // Once a frame while active; the flag is the aura's own.
    virtual bool OnRefresh(UmpireEntity& owner) = 0;
    virtual void OnRemove(UmpireEntity& owner) = 0;
    // For logs and tests; the id unless the aura says more.
    virtual std::string ToString() const { return Id(); }
};

} // namespace Ecs::Umpire
