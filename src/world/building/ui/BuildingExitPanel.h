#pragma once

// The button that leaves building mode, "Root.BuildingWindow.ClosePanel". Building mode lasts from
// this panel's show to its hide: showing it enters the mode, hiding it quits the mode and saves.
// Also the defence and layer panels, which the base and the raid bind outside the window and which
// show nothing.

#include "platform/core/CompositeDisposable.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/building/keys/BuildingId.h"

#include <string>
#include <string_view>

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ecs::Building {
class BuildingModeModel;
class BuildingsDatabaseAsset;
} // namespace Ecs::Building

namespace Ecs::Building::Ui {

inline constexpr std::string_view BuildingExitPanelAddress = "Ui/BuildingExitPanel";
inline constexpr std::string_view BuildingDefencePanelAddress = "Ui/BuildingDefencePanel";
inline constexpr std::string_view BuildingLayerPanelAddress = "Ui/BuildingLayerPanel";

class BuildingExitPanelPresenter final {
public:
    Platform::Event<> OnClose;
};

// What BuildingExitPanelModel keeps.
struct BuildingExitPanelModelNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
    DuderoContext& _dudero;
};

class BuildingExitPanelModel final : private Platform::Di::Keeps<BuildingExitPanelModelNeeds> {
public:
    explicit BuildingExitPanelModel(const BuildingExitPanelModelNeeds& needs) : Keeps(needs) {}

    // Clears the window's hints, then goes back one window, which hides the building window.
    void OnExit(const std::string& panel);
    // Clears the Hint flag of every element whose window is the one holding the panel, so no hint
    // into building mode outlives it. Nothing when the panel has no window.
    void UnsetHints(const std::string& panel);
};

class BuildingExitPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What BuildingExitPanel keeps.
struct BuildingExitPanelNeeds {
    BuildingModeModel& _buildingModel;
    BuildingExitPanelPresenter& _presenter;
    BuildingExitPanelModel& _model;
};

class BuildingExitPanel final : public Tarvesk::Windows::APanelBuilder,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<BuildingExitPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    static constexpr const char* ElementName = "ClosePanel";
    static constexpr const char* ButtonName = "CloseButton";

    using Keeps::Keeps;
    ~BuildingExitPanel() override;

    std::string PanelName() const override { return ElementName; }
    // Once: the panel's element and its button, whose tap closes through the presenter and the
    // model; later builds hand the same element back.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // The element's full name; empty until built.
    const std::string& Panel() const { return _panel; }

protected:
    // Enters building mode before the view shows.
    void OnShowBegin() override;
    // Quits building mode, which saves, before the view hides.
    void OnHideBegin() override;

private:
    std::string _panel;
    Platform::CompositeDisposable _disposable;
};

class BuildingDefencePanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Label> Power;
    Platform::Engine::Ref<Platform::Ui::Label> OldPower;
};

// What BuildingDefencePanel keeps.
struct BuildingDefencePanelNeeds {
    const BuildingsDatabaseAsset& _catalogue;
};

// Accepts defence pieces, but fills nothing: its view stays hidden.
class BuildingDefencePanel final : public Tarvesk::Windows::APanelBuilder,
                                   private Platform::Di::Keeps<BuildingDefencePanelNeeds> {
public:
    using Keeps::Keeps;

    // True when the piece's catalogue entry is a Defence; false for an id the catalogue lacks.
    bool IsAccept(const BuildingId& id) const;
    // Marks the panel set; shows nothing.
    void Set(const BuildingId& id);
    void Clear();
    bool IsSet() const { return _isSet; }

protected:
    void Activate() override;
    void OnShow() override;

private:
    void HideView();

    bool _isSet = false;
};

class BuildingLayerPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Button> Up;
    Platform::Engine::Ref<Platform::Ui::Button> Down;
    Platform::Engine::Ref<Platform::Ui::Label> Layer;
};

// Its Up and Down buttons are wired to handlers that do nothing yet.
class BuildingLayerPanel final : public Tarvesk::Windows::APanelBuilder, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~BuildingLayerPanel() override;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    void Initialize();
    void OnUp() {}
    void OnDown() {}

    Platform::CompositeDisposable _disposable;
};

void BuildBuildingExitPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler);
void BuildBuildingDefencePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);
void BuildBuildingLayerPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ecs::Building::Ui
