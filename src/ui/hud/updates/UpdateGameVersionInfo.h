#pragma once

// The update notes: after an update, what the new version brings, as a title and a list of items,
// each with its icon, its title and its localized values joined by ", ".

#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRefList.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::UpdateGameVersionInfo {

using ItemEntry = UpdateGameVersionInfoEntry::ItemEntry;

class UpdateGameVersionInfoPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~UpdateGameVersionInfoPresenter() override { Dispose(); }

    // The title's text key.
    Dudero::MutableProperty<std::string> Header;
    Dudero::EventProperty<void> AcceptEvent;
    // Where the item widgets go.
    Dudero::MutableProperty<Platform::Engine::Ref<Platform::Engine::SceneObject>> Container;
    Dudero::MutableProperty<std::vector<ItemEntry>> InfoItems;
    // The panel's element name.
    Dudero::MutableProperty<std::string> PanelName;
    // Declared by the screen's layout; nothing fills them.
    Dudero::MutableProperty<Ui::IconSprite> Icon;
    Dudero::MutableProperty<Ui::IconSprite> ItemIcon;
    Dudero::MutableProperty<std::string> TopDescription;
    Dudero::MutableProperty<std::string> BottomDescription;

    void Dispose() override;
};

// One item of the notes: its icon, its title and its values.
class UpdateGameVersionItemWidget final : public Dudero::AWidget,
                                          public Ecs::Duderos::IOnIconChangedListener,
                                          public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                          public Ecs::Duderos::IOnLabelChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnLabelChanged(DuderoEntity& element) override;

    void SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& header, Platform::Ui::Label& description);
    const Platform::Ui::Label* Description() const { return _description.Get(); }

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _header;
    Platform::Engine::Ref<Platform::Ui::Label> _description;
};

// Makes item widgets from their template under a given parent.
class UpdateGameVersionItemFactory final : public Dudero::ABehaviourFactory<UpdateGameVersionItemWidget> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

// The items of the last notes wait under the canvas for the next opening.
class UpdateGameVersionItemPool final : public Ecs::Duderos::Pools::ACanvasParkedPool<UpdateGameVersionItemWidget> {
public:
    UpdateGameVersionItemPool(UpdateGameVersionItemFactory& factory, DuderoContext& dudero,
                              const Imra::SimpleUi::ICanvasProvider& canvases)
        : ACanvasParkedPool(factory, dudero, canvases) {}

    void Return(DuderoEntity& element) override;
};

// What UpdateGameVersionInfoPanelModel keeps.
struct UpdateGameVersionInfoPanelModelNeeds {
    UpdateGameVersionInfoPresenter& _presenter;
    UpdateGameVersionItemPool& _pool;
    const Zelk::Localization::ILocalization& _localization;
    DuderoContext& _dudero;
};

class UpdateGameVersionInfoPanelModel final : private Platform::Di::Keeps<UpdateGameVersionInfoPanelModelNeeds> {
public:
    using Keeps::Keeps;

    static constexpr std::string_view Separator = ", ";

    // The items of one opening, in order, after the last opening's went back to the pool.
    void OnAddItems(const std::vector<ItemEntry>& items);
    void Clear();
    // The localized values joined by ", "; an empty list gives the empty text.
    std::string Values(const std::vector<std::string>& keys) const;

    std::size_t Count() const { return _items.Count(); }

private:
    Platform::Ecs::EntityRefList<DuderoEntity> _items{"UpdateGameVersionInfoPanelModel"};
};

class UpdateGameVersionInfoPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What UpdateGameVersionInfoPanel keeps.
struct UpdateGameVersionInfoPanelNeeds {
    UpdateGameVersionInfoPresenter& _presenter;
    UpdateGameVersionInfoPanelModel& _model;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class UpdateGameVersionInfoPanel final : public Tarvesk::Windows::APanelBuilder,
                                         public Platform::Di::IDisposable,
                                         private Platform::Di::Keeps<UpdateGameVersionInfoPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~UpdateGameVersionInfoPanel() override;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // Keeps the entry's title and items for the next showing.
    void Open(const UpdateGameVersionInfoEntry& entry);

private:
    std::string _header;
    std::vector<ItemEntry> _values;
    Platform::CompositeDisposable _disposable;
};

// What UpdateGameVersionInfoWindow keeps.
struct UpdateGameVersionInfoWindowNeeds {
    UpdateGameVersionInfoPanel& _infoPanel;
};

class UpdateGameVersionInfoWindow final : public Tarvesk::Windows::AWindow,
                                          public Tarvesk::Windows::IOpenWindow<UpdateGameVersionInfoEntry>,
                                          private Platform::Di::Keeps<UpdateGameVersionInfoWindowNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<UpdateGameVersionInfoEntry>>;
    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    void Open(const UpdateGameVersionInfoEntry& entry) override;

protected:
    using AWindow::Open;
    void AddControllers() override;

private:
    std::string _name = "UpdateGameVersionInfo";
};

inline constexpr std::string_view UpdateGameVersionInfoPanelAddress = "Ui/UpdateGameVersionInfoPanel";
inline constexpr std::string_view UpdateGameVersionItemAddress = "Ui/Widgets/UpdateGameVersionItem";

// The notes' layout: the title, the accept button and the container of the items.
void BuildUpdateGameVersionInfoPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                         Platform::Tasks::MainThreadScheduler& scheduler);
// One item: its icon, its title and its values.
void BuildUpdateGameVersionItem(Platform::Engine::SceneObject& object);

void RegisterUpdateGameVersionInfoPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::UpdateGameVersionInfo
