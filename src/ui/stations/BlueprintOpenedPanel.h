#pragma once

// The notice of a drawing just learnt: the drawing's icon under the message panels for two seconds
// of game time. Drawings learnt in a row are shown one after the other, never two at once.

#include "ecs/Systems.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/stations/craft/BlueprintOpenedNotice.h"

#include <deque>
#include <string>
#include <string_view>

class DuderoContext;

namespace Blueprints {
class IDrawingsLearnProcessor;
}
namespace Platform::Engine {
class ITime;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}
namespace Ui::Drawings {
class DrawingsDatabase;
}

namespace Stations::Ui {

class BlueprintOpenedPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~BlueprintOpenedPanelPresenter() override;

    void Dispose() override { APresenter::Dispose(); }

    Dudero::MutableProperty<Zelk::Storekeeper::ItemId> DrawingId;
    Dudero::MutableProperty<std::string> DrawingIcon;
    // Seconds of game time left on screen.
    Dudero::MutableProperty<float> ActiveDuration;

protected:
    void OnDispose() override;
};

// What BlueprintOpenedPanelModel keeps.
struct BlueprintOpenedPanelModelNeeds {
    BlueprintOpenedPanelPresenter& _presenter;
    ::Blueprints::IDrawingsLearnProcessor& _learn;
    const ::Ui::Drawings::DrawingsDatabase& _drawings;
    const Zelk::Storekeeper::IItemsDatabase& _items;
};

class BlueprintOpenedPanelModel final : private Platform::Di::Keeps<BlueprintOpenedPanelModelNeeds> {
public:
    static constexpr float MessageVisibleDuration = 2.0f;

    using Keeps::Keeps;

    // The icon of the presenter's drawing and its two seconds.
    void Initialize();
    // Whether the drawing's table row and the item it opens are there to be shown.
    bool HasOpenedItemData(const Zelk::Storekeeper::ItemId& drawing) const;
};

// A plain panel view with its ".Icon"; the template starts switched off.
class BlueprintOpenedPanelView : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What BlueprintOpenedPanel keeps.
struct BlueprintOpenedPanelNeeds {
    BlueprintOpenedPanelPresenter& _presenter;
    BlueprintOpenedPanelModel& _model;
};

class BlueprintOpenedPanel final : public Tarvesk::Windows::APanelBuilder,
                                   private Platform::Di::Keeps<BlueprintOpenedPanelNeeds> {
public:
    using Keeps::Keeps;

    std::string PanelName() const override { return "BlueprintOpenedPanel"; }
    void Open(const Zelk::Storekeeper::ItemId& drawing);

protected:
    void BindViews(DuderoContext& context) override;
    void OnShowBegin() override;
    void OnShow() override;
    void OnHide() override;

private:
    void DrawIcon(const std::string& icon);

    DuderoContext* _dudero = nullptr;
    std::string _iconName;
};

// What UpdateBlueprintOpenedActiveSystem keeps.
struct UpdateBlueprintOpenedActiveSystemNeeds {
    BlueprintOpenedPanelPresenter& _presenter;
    BlueprintOpenedPanel& _panel;
    const Platform::Engine::ITime& _time;
};

// Counts a shown notice down on game time (a paused game keeps it up) and hides it when it is out.
class UpdateBlueprintOpenedActiveSystem final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem>,
                                                private Platform::Di::Keeps<UpdateBlueprintOpenedActiveSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;

private:
    Platform::Tasks::Task<> Hiding();

    bool _hiding = false;
    Platform::Tasks::CancellationSource _lifetime;
};

// What BlueprintOpenedPanelOpener keeps.
struct BlueprintOpenedPanelOpenerNeeds {
    BlueprintOpenedPanel& _panel;
    BlueprintOpenedPanelPresenter& _presenter;
    BlueprintOpenedPanelModel& _model;
    DuderoContext& _dudero;
};

// Builds the panel under the message-panel root, then opens the queued notices in learning order.
class BlueprintOpenedPanelOpener final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Ecs::IExecuteSystem,
                            ::Blueprints::IBlueprintOpenedNotice>,
      private Platform::Di::Keeps<BlueprintOpenedPanelOpenerNeeds> {
public:
    using Keeps::Keeps;

    void Initialize() override;
    void Execute() override;
    // Queued; nothing shows at once.
    void Open(const Zelk::Storekeeper::ItemId& drawing) override;

    bool IsBuilt() const { return _isBuilt; }
    std::size_t Waiting() const { return _drawings.size(); }

private:
    Platform::Tasks::Task<> Building();
    Platform::Tasks::Task<> Opening();

    std::deque<Zelk::Storekeeper::ItemId> _drawings;
    bool _isBuilt = false;
    bool _opening = false;
    Platform::Tasks::CancellationSource _lifetime;
};

inline constexpr std::string_view BlueprintOpenedPanelAddress = "Ui/BlueprintOpenedPanel";

} // namespace Stations::Ui
