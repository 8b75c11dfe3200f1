#pragma once

// Least stand-in of the spinner reward window ("SpinnerReward"): opened with the product that pays
// for a spin and the loot box it spins, which it keeps. It has no panels yet; the spinner's own
// screen completes it.

#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <utility>

namespace Ui::Store {

// The product that pays for the spin, then the loot box spun.
using SpinnerRewardArgument = std::pair<Trade::ProductId, Ecs::Lootbox::LootBoxId>;

class SpinnerRewardWindow final : public Tarvesk::Windows::StandInWindow<>,
                                  public Tarvesk::Windows::IOpenWindow<SpinnerRewardArgument> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<SpinnerRewardArgument>>;

    SpinnerRewardWindow() : StandInWindow("SpinnerReward") {}

    void Open(const SpinnerRewardArgument& argument) override { Opened = argument; }

    // What the last open asked for.
    SpinnerRewardArgument Opened;
};

} // namespace Ui::Store
