#pragma once

// The interface from the panel: the cloud-save account popups, the update news, any window, a
// sample popup, and a test drawing.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <optional>
#include <string_view>

namespace Platform::Di {
class Container;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Ui::LogIn {
class SaveAccountConnectionPopupBuilder;
class DisconnectAccountPopupBuilder;
class AccountConnectedQuitPopupBuilder;
} // namespace Ui::LogIn
namespace Ui::UpdateGameVersionInfo {
class UpdateGameVersionInfoDatabase;
struct UpdateGameVersionInfoEntry;
} // namespace Ui::UpdateGameVersionInfo

namespace Ui::Cheats {

class CheatPopupPanelDrawer;

// What SaveAccountConnectionPopupCheat keeps.
struct SaveAccountConnectionPopupCheatNeeds {
    Ui::LogIn::SaveAccountConnectionPopupBuilder& _connection;
    Ui::LogIn::DisconnectAccountPopupBuilder& _disconnect;
    Ui::LogIn::AccountConnectedQuitPopupBuilder& _connected;
};

class SaveAccountConnectionPopupCheat final : public ICheat,
                                              private Platform::Di::Keeps<SaveAccountConnectionPopupCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.SaveAccountConnectionPopupCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
};

// What UpdateGameInfoCheat keeps.
struct UpdateGameInfoCheatNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    const Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase& _database;
};

// The news of the table's last version, taken when the panel is built; a table without entries
// has none to show, and the button only logs that.
class UpdateGameInfoCheat final : public ICheat, private Platform::Di::Keeps<UpdateGameInfoCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;
    ~UpdateGameInfoCheat() override;

    static constexpr std::string_view Name = "Ui.Cheats.UpdateGameInfoCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void Open();

private:
    const Ui::UpdateGameVersionInfo::UpdateGameVersionInfoEntry* _last = nullptr;
};

// What WindowCheats keeps.
struct WindowCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    // The scene's container, whose windows are listed.
    Platform::Di::Container& _container;
    CheatPopupPanelDrawer& _popupDrawer;
};

// Every window of the scene by name (ordinal order, so upper case first); a press opens it without
// an argument, and the window stack refuses one that needs an argument as it refuses any caller.
class WindowCheats final : public ICheat, private Platform::Di::Keeps<WindowCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.WindowCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void ShowWindows();
};

// What PopupCheat keeps.
struct PopupCheatNeeds {
    Ui::Popup::IPopupBuilder& _popup;
};

class PopupCheat final : public ICheat, private Platform::Di::Keeps<PopupCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.PopupCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void ShowTruck();
};

// What TestCheat keeps.
struct TestCheatNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    CheatPopupPanelDrawer& _popupDrawer;
};

// Draws nothing into the panel; its drawing into the popup is reached by no control.
class TestCheat final : public ICheat, private Platform::Di::Keeps<TestCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.TestCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer&) override {}
    void Test();
};

} // namespace Ui::Cheats
