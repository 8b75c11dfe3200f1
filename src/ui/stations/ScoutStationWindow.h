#pragma once

// The scout's screen: the player's inventory on the left, from which items are picked into the
// dog's search slots, and the scout panel on the right. Its element is linked to the scout it shows.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/stations/StructureLink.h"

#include <memory>
#include <string>
#include <string_view>

class StructureEntity;

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Organizers {
class ContextMenuFlipper;
class InventoryFlipper;
} // namespace Ui::Organizers
namespace Ui::Styles {
class StyleConfig;
}

namespace Stations::Ui {

class ScoutStationPanel;
class ScoutStationPanelView;

// What ScoutStationWindow keeps.
struct ScoutStationWindowNeeds {
    ::Ui::Organizers::InventoryFlipper& _inventoryFlipper;
    ::Ui::Organizers::ContextMenuFlipper& _contextMenuFlipper;
};

class ScoutStationWindow final : public Tarvesk::Windows::AWindow,
                                 public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                                 private Platform::Di::Keeps<ScoutStationWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Dog";
    static constexpr const char* TopKey = "Ui.TopPanel.Dog";

    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    explicit ScoutStationWindow(const ScoutStationWindowNeeds& needs);
    ~ScoutStationWindow() override;

    const std::string& Name() const override { return _name; }
    // Links the element to the scout and gives the panel its station.
    void Open(StructureEntity* const& station) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    ScoutStationPanel* Panel() const { return _panel; }

protected:
    void AddControllers() override;
    void Open() override;
    void Hide() override;

private:
    std::string _name = "Scout";
    StructureLink _station{"ScoutStationWindow"};
    ScoutStationPanel* _panel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
};

inline constexpr std::string_view ScoutStationPanelAddress = "Ui/ScoutStationPanel";
inline constexpr std::size_t ScoutSearchSlots = 4;

// The panel's layout: the scout's picture, name and description, the accept and advert buttons,
// the texts, the timer and ScoutSearchSlots search slots whose colours come from the style.
ScoutStationPanelView& BuildScoutStationPanelView(Platform::Engine::SceneObject& object,
                                                  Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                                  const ::Ui::Styles::StyleConfig& style);
void RegisterScoutStationPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler,
                               std::shared_ptr<const ::Ui::Styles::StyleConfig> style);

} // namespace Stations::Ui
