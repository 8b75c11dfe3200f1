#pragma once

// Hand-wired: the HUD's classes bound by hand in one container, beside views built here.

// A gameplay scene's HUD on the headless engine: the window stack with its opener, the contexts the
// status feed reads, the HUD's presenters, models, listeners and panels bound as the scene binds
// them, and the panels' views built as their assets build them, with an element widget for every
// child the panels write (the attack button a touch widget, the organizer's buttons click widgets).
//
// The scene is wired once in the HUD's fixture library; this header names only what tests reach,
// so a test includes the scene and the parts it checks, not every system the scene binds.

#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "platform/di/Container.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <functional>
#include <memory>
#include <string>

class Contexts;
class DuderoEntity;
class UmpireEntity;

namespace Ecs::Duderos {
class OnClickedSubscribersDuderoSystem;
}
namespace Ecs::Structures {
class ActionsDatabase;
}
namespace Imra::SimpleUi {
class InputModule;
}
namespace Platform::Engine {
class SceneObject;
template <typename T>
class Ref;
} // namespace Platform::Engine
namespace Platform::Tween {
class Gradient;
}
namespace Shared {
class SharedContextProvider;
}
namespace Support::Windows {
class PanelScene;
}
namespace Tarvesk::Windows {
class WindowsController;
}
namespace Ui::Hud {
class ActionsHudPanelView;
class GraphicStatusPanelView;
class HealthBarPanelView;
class HudPaidButtonsPanelView;
class HudWindow;
class OrganizerHudPanelView;
class PlayerNamePanelView;
class PowerBarPanelView;
} // namespace Ui::Hud
namespace Ui::Hud::Radar {
class RadarPanelView;
}
namespace Ui::Hud::Behaviours {
class StatusIconViewBehaviour;
}

namespace HudTests {

// The location-result window as far as the HUD sees it: the same movable panels, moved to the
// top centre whenever it opens.
class LocationResultWindow;

class HudScene {
public:
    // `bind` adds what a test needs (the organizer's buttons, say) before the windows are set up.
    explicit HudScene(const std::function<void(Platform::Di::Container&)>& bind = {});
    ~HudScene();
    HudScene(const HudScene&) = delete;
    HudScene& operator=(const HudScene&) = delete;

    // Runs the transition to its end.
    void Finish(Platform::Tasks::Task<> transition);
    template <typename TWindow>
    void Open() {
        OpenWindow(Ui::WindowTypeKey::Of<TWindow>());
    }
    void Prebuild();

    template <typename T>
    T& Get() {
        return Container().Resolve<T>();
    }
    Platform::Di::Container& Container();
    Ui::Hud::HudWindow& Hud();
    DuderoEntity* Find(const std::string& name);
    // Clicks the element as its button would, and runs the click subscribers.
    void Click(const std::string& name);
    std::string String(const std::string& name);
    std::string Label(const std::string& name);

    // The player's Umpire entity with a sheet of those maxima.
    UmpireEntity& Player(float healthMaximum = 100.0f, float experienceMaximum = 50.0f);

    // Red when a need is empty, green when it is full.
    static Platform::Tween::Gradient RedToGreen();
    // A status view on the object, with a Container child and one icon per need, each with its value
    // label.
    static Ui::Hud::GraphicStatusPanelView& BuildStatusView(Platform::Engine::SceneObject& object);
    static Platform::Engine::Ref<Ui::Hud::Behaviours::StatusIconViewBehaviour>
    Icon(Platform::Engine::SceneObject& parent, const char* name);

    // The views the panels' templates made; set as the panels load.
    Ui::Hud::HealthBarPanelView* healthView = nullptr;
    Ui::Hud::PlayerNamePanelView* nameView = nullptr;
    Ui::Hud::PowerBarPanelView* powerView = nullptr;
    Ui::Hud::Radar::RadarPanelView* radarView = nullptr;
    Ui::Hud::GraphicStatusPanelView* statusView = nullptr;
    Ui::Hud::ActionsHudPanelView* actionsView = nullptr;
    Ui::Hud::OrganizerHudPanelView* organizerView = nullptr;
    Ui::Hud::HudPaidButtonsPanelView* paidView = nullptr;
    // The store column's settings: what a test's location allows.
    Ui::Offers::Database::OfferSettingsDatabase offerSettings;

private:
    struct Impl;
    void OpenWindow(const Ui::WindowTypeKey& type);
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    ::Contexts& contexts;
    Ecs::Structures::ActionsDatabase& actionTypes;
    Shared::SharedContextProvider& sharedProvider;
    Support::Windows::PanelScene& scene;
    Tarvesk::Windows::WindowsController& controller;
    Imra::SimpleUi::InputModule& input;
    Ecs::Duderos::OnClickedSubscribersDuderoSystem& clicks;
};

// The location-result window is complete only in the fixture library.
template <>
void HudScene::Open<LocationResultWindow>();

} // namespace HudTests
