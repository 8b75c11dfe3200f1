#pragma once

// The blueprints screen, one of the organizer windows: the grid of item blueprints, the craft panel
// of the selected one and the filter buttons. Opened plainly or with a BlueprintId to show that
// blueprint.
//
// The item actions, the HUD and the tracked-quest card open it by its type, so the class is known
// here; its panels belong to the station screens, which add them (ui/stations/BlueprintsWindow.cpp).
// Its virtual members stay inline so that naming its type needs nothing of those screens.

#include "economy/store/IOrganizerWindow.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "world/stations/keys/BlueprintId.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Stations::Ui {
class BlueprintsPanel;
}

namespace Ui::Organizers {
class OrganizerHeaderPanel;
}

namespace Ui::Blueprints {

class BlueprintsWindow;

// One panel of the window, in the order the panels are added (also the order of their show hooks).
struct BlueprintsPanelRow {
    std::string_view Panel;
    // Adds the panel to the window; none while its class does not exist yet.
    void (*Add)(BlueprintsWindow& window) = nullptr;
};

class BlueprintsWindow final : public Tarvesk::Windows::APrebuildWindow,
                               public Tarvesk::Windows::IOpenWindow<::Blueprints::BlueprintId>,
                               public ::Ui::Organizers::IOrganizerWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<::Blueprints::BlueprintId>,
                                               ::Ui::Organizers::IOrganizerWindow>;

    static constexpr std::size_t RowCount = 11;

    BlueprintsWindow();

    // The window's panels, in table order.
    static const std::array<BlueprintsPanelRow, RowCount>& Rows();
    // The rows skipped because their panel class does not exist yet, in table order.
    static std::vector<std::string_view> MissingPanels();

    const std::string& Name() const override { return _name; }
    // The organizer header shows the blueprints tab. (Inline, as every virtual of the window: its
    // panels' code is built above this area, which names the window by type.)
    void Open() override { ShowTab(); }
    // Shows that blueprint selected, under "all"; an id the grid does not show changes nothing.
    void Open(const ::Blueprints::BlueprintId& id) override { OpenAt(id); }

    // The blueprints grid, once the panels are added.
    Stations::Ui::BlueprintsPanel* Panel() const { return _panel; }

protected:
    void AddControllers() override { AddPanels(); }

private:
    template <typename TPanel>
    static void Add(BlueprintsWindow& window);

    void AddPanels();
    void OpenAt(const ::Blueprints::BlueprintId& id);
    void ShowTab();

    std::string _name = "Blueprints";
    Stations::Ui::BlueprintsPanel* _panel = nullptr;
    ::Ui::Organizers::OrganizerHeaderPanel* _header = nullptr;
};

} // namespace Ui::Blueprints
