#pragma once

// The version label: "v" and the application's version on the message canvas over the play screens
// of every location and of the map. The subscription screen hides it while it is open.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>

namespace Platform::Engine {
class IApplication;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::VersionPanel {

class VersionPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~VersionPanelPresenter() override;

    Dudero::MutableProperty<std::string> Version;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override { Version.Dispose(); }
};

// What VersionPanelModel keeps.
struct VersionPanelModelNeeds {
    VersionPanelPresenter& _presenter;
};

// The label has nothing to answer: the model only holds the presenter.
class VersionPanelModel final : private Platform::Di::Keeps<VersionPanelModelNeeds> {
public:
    using Keeps::Keeps;
};

class VersionPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What VersionPanel keeps.
struct VersionPanelNeeds {
    VersionPanelPresenter& _presenter;
    VersionPanelModel& _model;
    const Platform::Engine::IApplication& _application;
};

class VersionPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<VersionPanelNeeds> {
public:
    using Keeps::Keeps;

    static constexpr std::string_view Prefix = "v";
    static constexpr std::string_view LabelName = ".VersionLabel";

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override {}
    void Activate() override;
    void OnShowBegin() override;
    void OnHide() override;

private:
    void SetElementsActive(bool active);

    std::string _label;
    DuderoContext* _dudero = nullptr;
};

// What VersionUiOpener keeps.
struct VersionUiOpenerNeeds {
    VersionPanelPresenter& _versionPresenter;
    VersionPanel& _panel;
};

// Shows and hides the label for whoever asks; asking twice does nothing more, and a label not
// built yet is left to its initializer.
class VersionUiOpener final : private Platform::Di::Keeps<VersionUiOpenerNeeds> {
public:
    using Keeps::Keeps;

    Platform::Tasks::Task<> Show();
    Platform::Tasks::Task<> Hide();
};

// What VersionPanelInitializer keeps.
struct VersionPanelInitializerNeeds {
    VersionUiOpener& _versionOpener;
    VersionPanel& _versionPanel;
    DuderoContext& _dudero;
};

// Loads the label as the scene starts, builds it under the message panels' root and shows it.
class VersionPanelInitializer final : public Platform::Di::IInitializable,
                                      private Platform::Di::Keeps<VersionPanelInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    ~VersionPanelInitializer() override { _lifetime.Cancel(); }

    // Started, not awaited: the scene's start does not wait for the label.
    void Initialize() override;

private:
    Platform::Tasks::Task<> Building();

    Platform::Tasks::CancellationSource _lifetime;
};

inline constexpr std::string_view VersionPanelAddress = "Ui/VersionPanel";

// The label's layout: one text that takes no touches.
void BuildVersionPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::VersionPanel
