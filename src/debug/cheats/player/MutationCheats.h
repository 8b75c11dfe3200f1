#pragma once

// Every mutation's removal, upgrade and levels as buttons of the cheats popup.

#include "combat/keys/Umpire/MutationId.h"
#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>
#include <string_view>

class UmpireContext;

namespace Ecs::Umpire {
class IMutations;
class MutationUpgradeProcessor;
} // namespace Ecs::Umpire
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Cheats {

class CheatPopupPanelDrawer;

// What MutationCheats keeps.
struct MutationCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    CheatPopupPanelDrawer& _popupDrawer;
    const Ecs::Umpire::IMutations& _mutations;
    UmpireContext& _umpire;
    Ecs::Umpire::MutationUpgradeProcessor& _upgrade;
};

class MutationCheats final : public ICheat, private Platform::Di::Keeps<MutationCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.MutationCheats";
    static constexpr std::string_view Branch = "Slayer";
    static constexpr float FontSize = 24.0f;
    static constexpr float Grid = 128.0f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // Draws the popup's two folders anew and opens it.
    void OpenPopup();
    // The player's mutation of that id is made that level (0 takes it away).
    void Impose(const Ecs::Umpire::MutationId& id, std::int32_t level);
    // Buys the next level when the Slayer branch lets it.
    void Upgrade(const Ecs::Umpire::MutationId& id);

    // The key without any "Mutation.".
    static std::string Title(const std::string& key);
};

} // namespace Ui::Cheats
