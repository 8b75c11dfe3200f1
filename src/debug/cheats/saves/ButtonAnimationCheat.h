#pragma once

// The interface's button animations tried on the HUD's inventory button.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string_view>

class DuderoContext;
namespace Ui::Styles {
class StyleConfig;
enum class EButtonAnimationType : std::int32_t;
} // namespace Ui::Styles

namespace Ui::Cheats {

// What ButtonAnimationCheat keeps.
struct ButtonAnimationCheatNeeds {
    const Ui::Styles::StyleConfig& _style;
    DuderoContext& _dudero;
};

// One button per animation of the style table, three to a row; a press plays it on the inventory
// button, or logs that the HUD has none.
class ButtonAnimationCheat final : public ICheat, private Platform::Di::Keeps<ButtonAnimationCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.ButtonAnimationCheat";
    static constexpr std::string_view Target = "Root.Hud.OrganizersPanel.Inventory";
    static constexpr int PerRow = 3;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void Play(Ui::Styles::EButtonAnimationType type);
};

} // namespace Ui::Cheats
