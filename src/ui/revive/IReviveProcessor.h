#pragma once

// The revive a death offers, in two steps: a grant (free, a kit from the mailbox, an advert or
// coins), then, once the death panel has played its revive, the revive itself.

#include "ui/elements/keys/Death/ERevive.h"

#include <functional>

namespace Ui::Dead {
struct GiveUpPunishment;
}

namespace Ui::Death {

// Told whether the revive was granted.
using ReviveResultDelegate = std::function<void(bool isSuccessful)>;

} // namespace Ui::Death

namespace Ui::Revive {

class IReviveProcessor {
public:
    virtual ~IReviveProcessor() = default;

    // Not supported: a revive is always of a kind.
    virtual void TryRevive() = 0;
    // Grants a revive without a product and carries it out at once.
    virtual void ReviveForFree() = 0;
    // The kind offered now, by priority: free, a kit, an advert, coins.
    virtual Ecs::Death::ERevive GetAvailable() = 0;
    // Grants a revive of that kind or fails, and says which through reviveResult; nothing is
    // revived yet.
    virtual void TryRevive(Ecs::Death::ERevive type, const Dead::GiveUpPunishment& punishment,
                           Death::ReviveResultDelegate reviveResult) = 0;
    // Carries out the granted revive; throws when none is granted.
    virtual void DoRevive() = 0;
};

} // namespace Ui::Revive
