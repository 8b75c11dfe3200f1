#pragma once

// The pop-ups of the advert spinner and of the loot crates: the spinner's row ("SpinnerWindow"),
// opened with the loot box's items after a successful advert, and the full-screen slot machine of
// an opened loot crate ("FullscreenSlotMachineWindow"). Each holds its one content panel.

#include "economy/offers/spinner/SpinResult.h"
#include "economy/store/assets/RewardTables.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "world/structures/keys/Lootbox/LootCrateId.h"

#include <functional>
#include <string>
#include <vector>

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Offers {

class SpinnerPanel;
class FullscreenSlotMachinePanel;

using SpinnerItems = std::vector<Trade::LootBoxItem>;

// What SpinnerWindow keeps.
struct SpinnerWindowNeeds {
    SpinnerPanel& _panel;
};

class SpinnerWindow final : public Tarvesk::Windows::AWindow,
                            public Tarvesk::Windows::IPopUp,
                            public Tarvesk::Windows::IOpenWindow<SpinnerItems>,
                            private Platform::Di::Keeps<SpinnerWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<SpinnerItems>>;

    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    // The items go to the panel, which rolls one of them at its next show.
    void Open(const SpinnerItems& items) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "SpinnerWindow";
};

// A loot crate's opening: the container the prizes go into, the crate, and, when given, what to
// tell the prizes of the roll and what to run once the window closes.
struct FullscreenSlotMachineArguments {
    Zelk::Storekeeper::ContainerId ContainerId = Zelk::Storekeeper::ContainerId::None();
    Ecs::Lootbox::LootCrateId CrateId;
    SpinResult Callback;
    std::function<void()> OnClose;
};

// What FullscreenSlotMachineWindow keeps.
struct FullscreenSlotMachineWindowNeeds {
    FullscreenSlotMachinePanel& _panel;
};

class FullscreenSlotMachineWindow final : public Tarvesk::Windows::AWindow,
                                          public Tarvesk::Windows::IPopUp,
                                          public Tarvesk::Windows::IOpenWindow<FullscreenSlotMachineArguments>,
                                          private Platform::Di::Keeps<FullscreenSlotMachineWindowNeeds> {
public:
    static constexpr const char* TitleIcon = "FilterIcon.Sets";
    static constexpr const char* TitleKey = "Ui.Burglar.Caption";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<FullscreenSlotMachineArguments>>;

    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    void Open(const FullscreenSlotMachineArguments& arguments) override;

    // The four ways to open it, as arguments.
    static FullscreenSlotMachineArguments With(Zelk::Storekeeper::ContainerId container,
                                               Ecs::Lootbox::LootCrateId crate);
    static FullscreenSlotMachineArguments With(Zelk::Storekeeper::ContainerId container,
                                               Ecs::Lootbox::LootCrateId crate, std::function<void()> onClose);
    static FullscreenSlotMachineArguments With(Zelk::Storekeeper::ContainerId container,
                                               Ecs::Lootbox::LootCrateId crate, SpinResult callback);
    static FullscreenSlotMachineArguments With(Zelk::Storekeeper::ContainerId container,
                                               Ecs::Lootbox::LootCrateId crate, SpinResult callback,
                                               std::function<void()> onClose);

protected:
    void AddControllers() override;
    // Every showing: the title's icon and caption.
    void Open() override;

private:
    std::string _name = "FullscreenSlotMachineWindow";
    ::Ui::Hud::TopLabelPanel* _topLabel = nullptr;
};

} // namespace Ui::Offers
