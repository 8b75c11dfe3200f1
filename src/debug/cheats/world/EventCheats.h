/*
 * Both cheats are final classes handed out as ICheat, and each works on references kept through a
 * private base. Create binds the buttons to those references, and the buttons capture the cheat
 * itself, so the cheat has to outlive the panel's use of them.
 */
#pragma once

// The event-screen cheats: the convoy's failure popups and the arena's windows, exit, reward and
// panel switches.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string_view>

namespace Ecs::Incidents {
class ConvoyLocationPopupProcessor;
// The fixed underlying type lets CreatePopup take the enum by value without its full definition;
// it must match the type given where the enum is defined.
enum class EConvoyPopupType : std::int32_t;
} // namespace Ecs::Incidents
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Arena {
class ArenaExitProcessor;
class ArenaHudPanelPresenter;
class ArenaModel;
class ArenaPanelPresenter;
} // namespace Ui::Arena

namespace Ui::Cheats {

// What ConvoyCheat keeps.
struct ConvoyCheatNeeds {
    // Held by reference, so the opener and the processor must outlive the cheat.
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Ecs::Incidents::ConvoyLocationPopupProcessor& _popups;
};

class ConvoyCheat final : public ICheat, private Platform::Di::Keeps<ConvoyCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.ConvoyCheat";
    // The argument OpenDeadWindow passes to the window in place of a real one.
    static constexpr const char* DeadWindowArgument = "Unknown";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void OpenDeadWindow();
    void CreatePopup(Ecs::Incidents::EConvoyPopupType type);
};

// What ArenaCheats keeps.
struct ArenaCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Ui::Arena::ArenaExitProcessor& _exit;
    Ui::Arena::ArenaHudPanelPresenter& _hud;
    Ui::Arena::ArenaPanelPresenter& _panel;
    Ui::Arena::ArenaModel& _arena;
};

class ArenaCheats final : public ICheat, private Platform::Di::Keeps<ArenaCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.ArenaCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
};

} // namespace Ui::Cheats
