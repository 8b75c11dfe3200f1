#pragma once

// The screen that sums up a visit when the player leaves a location other than the base.

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <string>
#include <vector>

namespace Ui::Hud {
class IMovablePanel;
class TopLabelPanel;
} // namespace Ui::Hud

namespace Ui::LocationResult {

class LocationResultPanel;

// What LocationResultWindow keeps.
struct LocationResultWindowNeeds {
    ::Shared::SharedContextProvider& _shared;
};

class LocationResultWindow final : public Tarvesk::Windows::AWindow,
                                   public ILocationResultWindow,
                                   private Platform::Di::Keeps<LocationResultWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Map";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, ILocationResultWindow>;

    using Keeps::Keeps;
    ~LocationResultWindow() override;

    const std::string& Name() const override { return _name; }
    LocationResultPanel* Panel() const { return _panel; }

protected:
    void AddControllers() override;
    void Open() override;

private:
    std::string _name = "LocationResult";
    LocationResultPanel* _panel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
    // The health bar, player name and graphic status: the play screen's own, moved for this one.
    std::vector<::Ui::Hud::IMovablePanel*> _movablePanels;
};

} // namespace Ui::LocationResult
