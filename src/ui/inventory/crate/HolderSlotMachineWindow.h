#pragma once

// The slot-machine pop-up ("HolderSlotMachineWindow") a crate's bonus, a stash or a cheat opens
// with a container and one item list per reel: its reels roll the prizes into the container. Those
// open it by its class from below the slot machines, so the class lives here while its panels come
// from above: the bound content adds them and takes the arguments. A scene without the content
// gets a window with no panels that only records what it was opened with.

#include "economy/store/assets/LootBoxDatabase.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ui::Offers {

// The container the prizes go into, one item list per reel in order, and, when given, what to
// tell the prizes of the roll and whether it completed.
struct HolderSlotMachineArguments {
    Zelk::Storekeeper::ContainerId Container = Zelk::Storekeeper::ContainerId::None();
    std::vector<std::vector<Trade::LootBoxItem>> Rewards;
    std::function<void(const std::vector<Trade::LootBoxItem>&, bool)> OnComplete;
};

class IHolderSlotMachineWindowContent;

class HolderSlotMachineWindow final
    : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::AWindow, IHolderSlotMachineWindowContent>,
      public Tarvesk::Windows::IPopUp,
      public Tarvesk::Windows::IOpenWindow<HolderSlotMachineArguments> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<HolderSlotMachineArguments>>;

    explicit HolderSlotMachineWindow(const std::vector<IHolderSlotMachineWindowContent*>& content)
        : AContentWindow(content) {}
    HolderSlotMachineWindow() : HolderSlotMachineWindow(std::vector<IHolderSlotMachineWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(const HolderSlotMachineArguments& arguments) override;

    // The arguments of the last open.
    std::optional<HolderSlotMachineArguments> Opened;

private:
    std::string _name = "HolderSlotMachineWindow";
};

// What the slot machine adds to its window.
class IHolderSlotMachineWindowContent {
public:
    virtual ~IHolderSlotMachineWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(HolderSlotMachineWindow::Panels& panels) = 0;
    // Before the window shows.
    virtual void OnWindowOpen(const HolderSlotMachineArguments& arguments) = 0;
};

inline void HolderSlotMachineWindow::Open(const HolderSlotMachineArguments& arguments) {
    Opened = arguments;
    if (IHolderSlotMachineWindowContent* content = Content(); content != nullptr) content->OnWindowOpen(arguments);
}

} // namespace Ui::Offers
