#pragma once

// The tutor label: one line on the message canvas naming the tutorial step being played
// ("Tutorial: 012_StepId[3]"), dimmed while no tutorial is active. The step runner writes the step
// into the presenter and fires Refresh; the model formats it; the panel pushes the text, the colour
// and the background's visibility into the label's elements.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Task.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>

namespace Shared {
class SharedContextProvider;
}
namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::TutorLabel {

class TutorLabelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~TutorLabelPresenter() override;

    // The step values changed; the model formats them.
    Platform::Event<> Refresh;
    Dudero::MutableProperty<std::string> Step;
    Dudero::MutableProperty<int> Index{0};
    Dudero::MutableProperty<int> ArrayIndex{0};
    Dudero::MutableProperty<std::string> StepName;
    Dudero::MutableProperty<bool> HasTutor{false};
    Dudero::MutableProperty<bool> ActiveTutor{false};
    Dudero::MutableProperty<bool> Visible{true};

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override { Step.Dispose(); }
};

// What TutorLabelModel keeps.
struct TutorLabelModelNeeds {
    TutorLabelPresenter& _presenter;
    ::Shared::SharedContextProvider& _shared;
};

class TutorLabelModel final : private Platform::Di::Keeps<TutorLabelModelNeeds> {
public:
    using Keeps::Keeps;

    static constexpr std::string_view Prefix = "Tutorial: ";

    // The body of the label: the index with at least three digits, "_", the step's id and its
    // position in brackets; "NULL" without a step.
    static std::string Body(bool hasTutor, int index, std::string_view stepName, int arrayIndex);

    // Reads the presenter's step values and the Shared context's tutorial into Step and ActiveTutor.
    void OnRefresh();
};

class TutorLabelPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What TutorLabelPanel keeps.
struct TutorLabelPanelNeeds {
    TutorLabelPresenter& _presenter;
    TutorLabelModel& _model;
};

class TutorLabelPanel final : public Tarvesk::Windows::APanelBuilder,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<TutorLabelPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~TutorLabelPanel() override;

    static constexpr float ActiveAlpha = 0.8f;
    static constexpr float InactiveAlpha = 0.2f;

    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;

    std::string _name;
    DuderoContext* _dudero = nullptr;
    Platform::Event<>::Token _refresh = 0;
    bool _disposed = false;
};

// What TutorLabelPanelInitializer keeps.
struct TutorLabelPanelInitializerNeeds {
    TutorLabelPanel& _panel;
    TutorLabelPresenter& _presenter;
    DuderoContext& _dudero;
};

// Shows and hides the label for whoever asks; nothing happens at start.
class TutorLabelPanelInitializer final : public Platform::Di::IInitializable,
                                         private Platform::Di::Keeps<TutorLabelPanelInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;

    void Initialize() override {}
    // Shows the panel unless it is active already.
    Platform::Tasks::Task<> Show();
    // Hides the panel unless it is inactive already.
    Platform::Tasks::Task<> Hide();
};

inline constexpr std::string_view TutorLabelPanelAddress = "Ui/TutorLabelPanel";

// The label's layout: its text, the colour it is tinted with and its background. None of it takes
// touches.
void BuildTutorLabelPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::TutorLabel
