#pragma once

// Building mode's one full-screen window "BuildingWindow": the touch surface over the base and,
// above it, the panels of building mode. It takes several touches while it is the current window.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Building::Ui {
class BuildingContextMenuPresenter;
}

namespace Buildings::Ui {

class BuildingWindow;

// One panel of the window, in the order the panels are built and stacked.
struct BuildingPanelRow {
    std::string_view Panel;
    // Its element under "Root.BuildingWindow".
    std::string_view Element;
    // Adds the panel to the window; none while its panel is not written yet.
    void (*Add)(BuildingWindow& window) = nullptr;
};

// What BuildingWindow keeps.
struct BuildingWindowNeeds {
    Ecs::Building::Ui::BuildingContextMenuPresenter& _presenter;
};

class BuildingWindow final : public Tarvesk::Windows::APrebuildWindow,
                             public Tarvesk::Windows::IMultitouchWindow,
                             private Platform::Di::Keeps<BuildingWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IMultitouchWindow>;

    static constexpr std::size_t RowCount = 9;

    using Keeps::Keeps;

    // The window's panels, in table order.
    static const std::array<BuildingPanelRow, RowCount>& Rows();
    // The rows skipped because their panel is not written yet, in table order.
    static std::vector<std::string_view> MissingPanels();

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;
    // Tells the context menu, each time the window opens.
    void Open() override;

private:
    template <typename TPanel>
    static void Add(BuildingWindow& window);

    std::string _name = "BuildingWindow";
};

} // namespace Buildings::Ui
