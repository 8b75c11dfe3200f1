#pragma once

// The convoy window's panel ("Root.Convoy.Panel"): draws the presenter's values into the elements
// its view's widgets built, sends the event button's click to the model and, as it shows, hands the
// model the state and the escort the window was opened with. Shown again without an opening (a
// window above it closed), it redraws the escort it last showed while that still exists.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "progression/incidents/ConvoyWindow.h"
#include "progression/incidents/keys/IncidentId.h"
#include "ui/elements/APresenter.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/events/EventPanelElements.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Shared {
class IncidentContextProvider;
}
namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Convoy {

class ConvoyPanelModel;

// The convoy window's view model. Every property fires on each set; the panel subscribes without an
// immediate call.
class ConvoyPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~ConvoyPanelPresenter() override;

    Dudero::MutableProperty<Ecs::Incidents::EConvoyPanelUiState> State{Ecs::Incidents::EConvoyPanelUiState::Start};
    Dudero::EventProperty<void> OnClickEventButton;
    Dudero::EventProperty<void> OnInitialize;
    // The escort shown; none between openings.
    Dudero::MutableProperty<IncidentEntity*> Incident{nullptr};
    // An icon id.
    Dudero::MutableProperty<std::string> Icon;
    // Localization keys or ready texts.
    Dudero::MutableProperty<std::string> Message;
    Dudero::MutableProperty<std::string> CatchWho;
    Dudero::MutableProperty<std::string> ButtonName;
    Dudero::MutableProperty<std::int32_t> NeedCatchCount{0};
    Dudero::MutableProperty<std::int32_t> MutantsCount{0};
    // Seconds left.
    Dudero::MutableProperty<std::int32_t> Time{0};
    // The panel's element and the object the task widgets go under.
    Dudero::MutableProperty<DuderoEntity*> Parent{nullptr};
    Dudero::MutableProperty<std::vector<Dudero::RewardItem>> RewardsData;
    Dudero::MutableProperty<Platform::Engine::SceneObject*> TasksContainer{nullptr};

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// The panel's view: the widgets of its asset build the named elements; the tasks go under
// TasksContainer.
class ConvoyPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::SceneObject* TasksContainer() const { return _tasksContainer.Get(); }
    void SetTasksContainer(Platform::Engine::SceneObject& container) { _tasksContainer = container.GetRef(); }

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _tasksContainer;
};

// What ConvoyPanel keeps.
struct ConvoyPanelNeeds {
    ConvoyPanelPresenter& _presenter;
    ConvoyPanelModel& _model;
    ::Shared::IncidentContextProvider& _incidents;
    const Ecs::IClock& _clock;
};

class ConvoyPanel final : public Tarvesk::Windows::APanelBuilder,
                          public IConvoyWindowContent,
                          public Platform::Di::IDisposable,
                          private Platform::Di::Keeps<ConvoyPanelNeeds> {
public:
    static constexpr const char* LogTag = "[ConvoyPanel]";

    using Injection = Platform::Di::Interfaces<IConvoyWindowContent, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ConvoyPanel() override;

    void Dispose() override;
    // Its element is "Panel" under the window's.
    std::string PanelName() const override { return "Panel"; }

    // The window's panels in drawing order, this one second.
    void AddControllers(ConvoyWindow::Panels& panels) override;
    void SetTitle(const std::string& icon, const std::string& key) override;
    void OnWindowOpen(Ecs::Incidents::EConvoyPanelUiState state, IncidentEntity* incident) override {
        Open(state, incident);
    }

    // Only keeps both until the panel shows.
    void Open(Ecs::Incidents::EConvoyPanelUiState state, IncidentEntity* incident);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    // The escort of the last opening while it exists.
    IncidentEntity* ShownIncident() const;

    Ui::Events::PanelElements _elements;
    ::Ui::Hud::TopLabelPanel* _topLabel = nullptr;
    Ecs::Incidents::EConvoyPanelUiState _state = Ecs::Incidents::EConvoyPanelUiState::Start;
    // The escort of the last opening, kept by id: shown again without an opening, the panel redraws
    // it while it exists.
    std::optional<Ecs::Incidents::IncidentId> _incident;
};

inline constexpr std::string_view ConvoyPanelAddress = "Ui/ConvoyPanel";

// The layout with a widget on every element the panel writes. The style colours the rewards; the
// clock runs the timer.
ConvoyPanelView& BuildConvoyPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler,
                                      const Ui::Styles::StyleConfig& style, const Ecs::IClock& clock);

} // namespace Ui::Convoy
