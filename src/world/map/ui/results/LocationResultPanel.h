#pragma once

// The body of the location result screen: its sub-panels fill the view at every showing.

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "world/map/ui/results/LocationResultRoles.h"

#include <vector>

namespace Ui {
class IIconDatabase;
}

namespace Ui::LocationResult {

// What LocationResultPanel keeps.
struct LocationResultPanelNeeds {
    std::vector<ILocationResultSubPanel*> _subPanels;
    const ::Ui::IIconDatabase& _icons;
    ::Shared::SharedContextProvider& _shared;
};

class LocationResultPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<LocationResultPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit LocationResultPanel(const LocationResultPanelNeeds& needs) : Keeps(needs) {}

    // The element under the window's ("{window}.LocationResultPanel"), with the go-to-base and
    // go-to-map buttons' elements under it; the sub-panels are set up once, before it is built.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override {}

    LocationResultPanelView& View() const;
    const std::vector<ILocationResultSubPanel*>& SubPanels() const { return _subPanels; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;
};

} // namespace Ui::LocationResult
