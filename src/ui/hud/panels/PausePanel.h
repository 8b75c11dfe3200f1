#pragma once

// The pause for inactivity: the play screen left untouched for the settings' idle time pauses the
// game and shows an overlay; the first touch, click or key resumes it. It builds itself under the
// message panels' root and watches "Root.Hud" for whether the play screen is the one shown.

#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

class DuderoContext;
class DuderoEntity;

namespace Behaviours {
class IInput;
}
namespace Ecs::Bootstrap {
class IPauseProvider;
}
namespace GameSettings {
class MiscellaneousSettings;
}
namespace Platform::Engine {
class ITime;
}

namespace Ui::Hud {

// Its active state is the overlay's visibility; the template starts switched off.
class PausePanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What PausePanel keeps.
struct PausePanelNeeds {
    DuderoContext& _dudero;
    Ecs::Bootstrap::IPauseProvider& _pause;
    const GameSettings::MiscellaneousSettings& _settings;
    const ::Behaviours::IInput& _input;
    const Platform::Engine::ITime& _time;
};

class PausePanel final : public Tarvesk::Windows::APanelBuilder,
                         public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Ecs::IExecuteSystem,
                                               Ui::IOnLocationLoadedListener>,
                         private Platform::Di::Keeps<PausePanelNeeds> {
public:
    using Keeps::Keeps;

    std::string PanelName() const override { return "PausePanel"; }

    // Loads the view without waiting for it, then builds the element under the message panels' root.
    void Initialize() override;
    // Idle time counts from now on.
    void OnLocationLoaded() override;
    // The idle check of one frame; nothing before the location has loaded.
    void Execute() override;
    // Builds once, the overlay hidden; a second call returns the element.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    double LastActionTimestamp() const { return _lastActionTimestamp; }

private:
    Platform::Tasks::Task<> Loading();
    bool HasInput() const;
    void ShowOverlay(bool shown);

    double _lastActionTimestamp = 0.0;
    bool _locationAreLoaded = false;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ui::Hud
