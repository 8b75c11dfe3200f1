#pragma once

// The time-of-day panel: the game time and a pointer over the day, each an element under the
// panel's, following the presenter from its first change on.

#include "ecs/ContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/widgets/AnimatedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/timeofday/TimeOfDayPanelPresenter.h"

#include <cstdint>
#include <string>
#include <string_view>

class DuderoContext;
class DuderoEntity;

namespace Ui::TimeOfDay {

inline constexpr std::string_view TimeOfDayPanelAddress = "Ui/TimeOfDayPanel";

class TimeOfDayPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Dudero::TimeWidget> GameTime;
    Platform::Engine::Ref<Dudero::MoveInCurveWidget> TimePointer;
};

// What TimeOfDayPanel keeps.
struct TimeOfDayPanelNeeds {
    TimeOfDayPanelPresenter& _presenter;
    TimeOfDayPanelModel& _model;
    ::Shared::SharedContextProvider& _shared;
};

class TimeOfDayPanel final : public Tarvesk::Windows::APanelBuilder,
                             public Platform::Di::IDisposable,
                             private Platform::Di::Keeps<TimeOfDayPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~TimeOfDayPanel() override;

    std::string PanelName() const override { return "Panel"; }
    // Once: the panel's element, every widget of the view under it in view order, then the
    // presenter's two values bound to them.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    const std::string& FullName() const { return _panelName; }

private:
    void Bind(DuderoContext& context);

    std::string _panelName;
    Dudero::Delegate<void(const std::int32_t&)> _onGameTime;
    Dudero::Delegate<void(const float&)> _onProgress;
    bool _bound = false;
};

// The panel's template: the game time's label and the pointer that moves over the day.
void BuildTimeOfDayPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::TimeOfDay
