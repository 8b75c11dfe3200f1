#pragma once

// The column of store buttons on the play screen ("Root.Hud.HudPaidButtonsPanel"): each bound
// button on its slot, at most one button shown per slot group, each frame while the HUD shows.

#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/hud/paid/IHudPaidButton.h"

#include <string>
#include <vector>

class DuderoContext;
class DuderoEntity;
class SharedContext;
namespace Shared {
class SharedContextProvider;
}

namespace Ui::Hud {

class HudPaidButtonPanelView;
class HudPaidButtonsPanelPresenter;
class HudPaidButtonsPanelView;

// What HudPaidButtonsPanel keeps.
struct HudPaidButtonsPanelNeeds {
    HudPaidButtonsPanelPresenter& _presenter;
    std::vector<IHudPaidButton*> _buttons;
    const Ui::Offers::Database::OfferSettingsDatabase& _settings;
};

class HudPaidButtonsPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Platform::Di::ITickable,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<HudPaidButtonsPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;

    static constexpr float Angle = -90.0f;

    HudPaidButtonsPanel(const HudPaidButtonsPanelNeeds& needs, ::Shared::SharedContextProvider& shared);
    ~HudPaidButtonsPanel() override;

    // Once: initializes, then the panel's element and under it each button's element, guided at
    // from the front.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Each button on its view and subscribed; the location's setting fixed for the scene.
    void Initialize();
    // One pass of the group rule while the HUD shows.
    void Tick() override;
    void Dispose() override;

    // The button of each kind, the latest bound one of a kind, in binding order of the kinds.
    const Platform::InsertionOrderedMap<EHudPaidButton, IHudPaidButton*>& Buttons() const { return _map; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    HudPaidButtonsPanelView& RequiredView() const;
    void RunGroups(bool onShow);
    // Shows at most the first allowed button that is active after its refresh; hides the rest.
    void RunGroup(const std::vector<Platform::Engine::Ref<HudPaidButtonPanelView>>& group, bool onShow);
    bool IsAllowed(EHudPaidButton type) const;

    SharedContext& _shared;
    Platform::InsertionOrderedMap<EHudPaidButton, IHudPaidButton*> _map;
    const Ui::Offers::Database::HudPaidButtonLocationSetting* _setting = nullptr;
    std::vector<Zelk::Extensions::ClickSubscription> _subscriptions;
    bool _initialized = false;
    bool _disposed = false;
};

} // namespace Ui::Hud
