#pragma once

// The repair window's panel: the list of items on the left, the description on the right, and the
// repair and close buttons; and its view as the interface asset ships it.

#include "ecs/Dudero/DuderoFwd.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Repair {

class DescriptionRepairPanel;
class ItemsRepairPanelModel;
class ItemsRepairPanelPresenter;
class RepairPanelModel;
class RepairPanelPresenter;

// What ItemsRepairPanel keeps.
struct ItemsRepairPanelNeeds {
    ItemsRepairPanelPresenter& _presenter;
    ItemsRepairPanelModel& _model;
};

// The list's part of the repair panel: the three sections shown while they hold an item, and the
// list model following the presenter.
class ItemsRepairPanel final : private Platform::Di::Keeps<ItemsRepairPanelNeeds> {
public:
    using Keeps::Keeps;

    void BindViews(DuderoContext& context, const std::string& panelName);
    void BindModels();
    // Reads the elements that hold the buttons of each section.
    void Build(DuderoContext& context, DuderoEntity& panel);
};

// The repair panel's view: the widgets of its asset.
class RepairPanelView : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What RepairPanel keeps.
struct RepairPanelNeeds {
    RepairPanelPresenter& _presenter;
    RepairPanelModel& _model;
    ItemsRepairPanel& _items;
    DescriptionRepairPanel& _description;
};

// Built once under the window ("Root.Repair.Panel"); each show then draws the pair the window was
// last opened with, once: a show without a new pair keeps what the panel holds.
class RepairPanel final : public Tarvesk::Windows::APanelBuilder,
                          public Platform::Di::IDisposable,
                          private Platform::Di::Keeps<RepairPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // The pair the next show draws.
    void Open(const Zelk::Storekeeper::ItemId& kit, const Zelk::Storekeeper::ItemInstanceId& target);

    // The built panel's element name; empty before the first build.
    const std::string& BuiltName() const { return _panelName; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    void OpenPending();

    Platform::CompositeDisposable _disposable;
    std::string _panelName;
    std::optional<Zelk::Storekeeper::ItemId> _pendingKit;
    Zelk::Storekeeper::ItemInstanceId _pendingTarget = Zelk::Storekeeper::ItemInstanceId::None();
    DuderoContext* _context = nullptr;
};

inline constexpr std::string_view RepairPanelAddress = "Ui/RepairPanel";

// The layout on the object with a widget on each part the panel writes: the two buttons, the three
// sections with the elements holding their buttons, the item's header, description and icon, the
// parameter column, the ammunition box and the kit's icon, count and power.
RepairPanelView& BuildRepairPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterRepairPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Repair
