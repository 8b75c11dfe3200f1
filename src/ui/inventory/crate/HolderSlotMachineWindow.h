#pragma once

// Least stand-in of the slot-machine window ("HolderSlotMachine") a crate's bonus opens: it keeps
// the bonus container and the reward lists it was opened with. The window that rolls the items
// into the container completes it.

#include "economy/store/assets/LootBoxDatabase.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <functional>
#include <optional>
#include <vector>

namespace Ui::Offers {

// The bonus container, one item list per loot box of its slots in order, and what to do with the
// rolled items and whether the roll succeeded.
struct HolderSlotMachineArguments {
    Zelk::Storekeeper::ContainerId Container = Zelk::Storekeeper::ContainerId::None();
    std::vector<std::vector<Trade::LootBoxItem>> Rewards;
    std::function<void(const std::vector<Trade::LootBoxItem>&, bool)> OnComplete;
};

class HolderSlotMachineWindow final : public Tarvesk::Windows::StandInWindow<>,
                                      public Tarvesk::Windows::IOpenWindow<HolderSlotMachineArguments> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<HolderSlotMachineArguments>>;

    HolderSlotMachineWindow() : StandInWindow("HolderSlotMachine") {}

    void Open(const HolderSlotMachineArguments& arguments) override { Opened = arguments; }

    // The arguments of the last open.
    std::optional<HolderSlotMachineArguments> Opened;
};

} // namespace Ui::Offers
