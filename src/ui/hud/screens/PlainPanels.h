#pragma once

// Panels without behaviour of their own: the plain screen's panel and view, the scene-change panel
// with its presenter, model and view, and the player's characteristics panel. No window adds the
// last two.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

namespace Ui::Hud {

class JustScreenPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

class JustScreenPanel final : public Tarvesk::Windows::APanelBuilder {
public:
};

class SceneChangePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    void Dispose() override {}
};

// What SceneChangePanelModel keeps.
struct SceneChangePanelModelNeeds {
    SceneChangePanelPresenter& _presenter;
};

class SceneChangePanelModel final : private Platform::Di::Keeps<SceneChangePanelModelNeeds> {
public:
    using Keeps::Keeps;

    SceneChangePanelPresenter& Presenter() const { return _presenter; }
};

class SceneChangePanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

class SceneChangePanel final : public Tarvesk::Windows::APanelBuilder {
public:
    SceneChangePanel(SceneChangePanelPresenter& presenter, SceneChangePanelModel& model)
        : _presenter(presenter), _model(model) {}

private:
    [[maybe_unused]] SceneChangePanelPresenter& _presenter;
    [[maybe_unused]] SceneChangePanelModel& _model;
};

class PlayerCharacteristicPanel final : public Tarvesk::Windows::APanelBuilder {
public:
};

} // namespace Ui::Hud
