#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/hud/HudPanels.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Hud {

class HudWindow;

// One panel of the play screen, in the order the panels are built and stacked: later rows are
// drawn over earlier ones.
struct HudPanelRow {
    std::string_view Panel;
    // Its element's name under "Root.Hud".
    std::string_view Element;
    // Shared with the location-result window, which moves it elsewhere.
    bool Movable = false;
    // Adds the panel to the window and hands back its movable side, if it has one; none while its
    // class does not exist yet.
    IMovablePanel* (*Add)(HudWindow& window) = nullptr;
};

// The main play window. It holds no game logic: which panels the play screen has, their order,
// and putting the panels it shares with the location-result window back in their places.
class HudWindow final : public Tarvesk::Windows::APrebuildWindow,
                        public Tarvesk::Windows::IMainWindow,
                        public Tarvesk::Windows::INoPauseWindow,
                        public Tarvesk::Windows::IMultitouchWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IMainWindow, Tarvesk::Windows::INoPauseWindow,
                                               Tarvesk::Windows::IMultitouchWindow>;

    static constexpr std::size_t RowCount = 29;

    // The play screen's panels, in table order.
    static const std::array<HudPanelRow, RowCount>& Rows();
    // The rows skipped because their panel class does not exist yet, in table order.
    static std::vector<std::string_view> MissingPanels();

    const std::string& Name() const override { return _name; }
    // The movable panels, in the order they were added.
    const std::vector<IMovablePanel*>& MovablePanels() const { return _panels; }

protected:
    void AddControllers() override;
    // Puts the movable panels back in their regular places, then shows as every window does.
    void Open() override;

private:
    template <typename TPanel>
    static IMovablePanel* Add(HudWindow& window);

    std::string _name = "Hud";
    std::vector<IMovablePanel*> _panels;
};

} // namespace Ui::Hud
