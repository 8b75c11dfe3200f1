#pragma once

// The radio's cheats: its window, radio cards, a sample fullscreen popup and the header's counts.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string_view>

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IInventory;
}
namespace Ui::Radio {
class RadioHeaderPresenter;
}
namespace Ui::Windows {
class PopupFiller;
}

namespace Ui::Cheats {

// What RadioCheats keeps.
struct RadioCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Windows::PopupFiller& _popupFiller;
    Trade::IInventory& _inventory;
    Radio::RadioHeaderPresenter& _header;
};

class RadioCheats final : public ICheat, private Platform::Di::Keeps<RadioCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.RadioCheats";
    static constexpr std::string_view CardId = "Currency.RadioCard";
    static constexpr std::int32_t CardsPerPress = 3;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    void OpenRadio();
    void AddCards();
    // Opens the text popup, then queues the sample popup behind it.
    void OpenPopup();
    // The header's counts move by one each press; they stop at the ends of their range.
    void AddCompleted(std::int32_t step);
    void AddTotal(std::int32_t step);
};

} // namespace Ui::Cheats
