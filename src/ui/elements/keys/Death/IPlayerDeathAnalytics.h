#pragma once

// The death and revive funnel as the death panel and the revive purchase report it.

#include "ui/elements/keys/Death/EDeathPanelAnimation.h"
#include "ui/elements/keys/Death/ERevive.h"

#include <cstdint>

namespace Trade {
class IProduct;
enum class EPurchaseResult : std::int32_t;
} // namespace Trade

namespace Ecs::Analytics {

class IPlayerDeathAnalytics {
public:
    virtual ~IPlayerDeathAnalytics() = default;

    // The death panel starts an animation while offering that revive at that price (coins).
    virtual void Select(Death::EDeathPanelAnimation animation, Death::ERevive revive, std::int32_t price) = 0;
    // A revive purchase ended; only coin-priced revives are reported.
    virtual void OnRevive(const Trade::IProduct& product, Trade::EPurchaseResult result) = 0;
};

} // namespace Ecs::Analytics
