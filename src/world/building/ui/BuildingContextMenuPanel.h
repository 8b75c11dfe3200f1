#pragma once

// The floating menu over the cursor piece, "Root.BuildingWindow.ContextMenu": six buttons, the row
// that shows the ones the menu's model names, and the line naming the ground the piece still
// needs. Without a cursor piece it waits parked, invisible, and its view is hidden.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <array>
#include <string>
#include <string_view>

namespace Ecs::Building::Ui {

class BuildingContextMenuModel;
class BuildingContextMenuPresenter;

inline constexpr std::string_view BuildingContextMenuPanelAddress = "Ui/BuildingContextMenuPanel";

class BuildingContextMenuPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What BuildingContextMenuPanel keeps.
struct BuildingContextMenuPanelNeeds {
    BuildingContextMenuModel& _model;
    BuildingContextMenuPresenter& _presenter;
};

class BuildingContextMenuPanel final : public Tarvesk::Windows::APanelBuilder,
                                       public Platform::Di::IDisposable,
                                       public Ecs::Duderos::IOnVisibleChangedListener,
                                       private Platform::Di::Keeps<BuildingContextMenuPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    static constexpr const char* ElementName = "ContextMenu";
    static constexpr Platform::Vector3 ParkedPosition{-200.0f, 0.0f, -200.0f};
    // The buttons, each tapping the presenter event of its name.
    static constexpr std::array<const char*, 6> Buttons{"Apply", "Cancel", "Delete", "Move", "Rotate", "Upgrade"};
    static constexpr const char* LayoutName = "Layout";
    static constexpr const char* ErrorName = "Error";

    using Keeps::Keeps;
    ~BuildingContextMenuPanel() override;

    std::string PanelName() const override { return ElementName; }
    // Once: the menu's element, parked and invisible, with its buttons bound to the presenter and the
    // presenter to the model; later builds hand the same element back.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The view shows exactly while the menu's element is visible.
    void OnVisibleChanged(DuderoEntity& element) override;
    void Dispose() override;

protected:
    // The framework shows the view; it stays hidden until the menu's element is visible.
    void OnShow() override;
    void OnHide() override;

private:
    void SubscribeToView(DuderoContext& context, DuderoEntity& menu);
    void SubscribeToModel(DuderoContext& context, DuderoEntity& menu);
    void ShowView(bool shown);

    Platform::CompositeDisposable _disposable;
};

// The template of the panel's view: the six buttons, the layout row over them and the error line.
void BuildBuildingContextMenuPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                   Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ecs::Building::Ui
