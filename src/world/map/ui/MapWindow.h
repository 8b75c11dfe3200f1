#pragma once

// The world map's main window.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Map::Ui {

class MapWindow;

// One panel of the map screen, in the order the panels are built and stacked.
struct MapPanelRow {
    std::string_view Panel;
    // Adds the panel to the window; none while its panel cannot be bound yet.
    void (*Add)(MapWindow& window) = nullptr;
};

// The map scene's root window "Map": built at scene start, kept by root transitions, the map goes on
// while it is current and it takes several touches. It holds the icon layer the location markers
// stand on, the touch surface, the top border and title, the tracked quests and the currencies; the
// other rows join as their panels are written.
class MapWindow final : public Tarvesk::Windows::APrebuildWindow,
                        public Tarvesk::Windows::IMainWindow,
                        public Tarvesk::Windows::INoPauseWindow,
                        public Tarvesk::Windows::IMultitouchWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IMainWindow, Tarvesk::Windows::INoPauseWindow,
                                               Tarvesk::Windows::IMultitouchWindow>;

    static constexpr std::size_t RowCount = 10;
    static constexpr const char* TopIcon = "UiIcons.Map";
    static constexpr const char* TopKey = "Ui.TopPanel.Map";

    // The map screen's panels, in table order.
    static const std::array<MapPanelRow, RowCount>& Rows();
    // The rows skipped because their panel cannot be bound yet, in table order.
    static std::vector<std::string_view> MissingPanels();

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;
    // Titles the screen, once its top label row is built.
    void Open() override;

private:
    template <typename TPanel>
    static void Add(MapWindow& window);

    std::string _name = "Map";
};

} // namespace Map::Ui
