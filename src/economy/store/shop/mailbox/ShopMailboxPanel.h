#pragma once

// The shop's Mail tab: its view (a pooled vertical list of mailbox entries, the empty and the full
// container, the category labels), the list's mediator that hands out entry buttons, and the panel
// that binds them to the presenter and the model.

#include "core/ids/InstanceId.h"
#include "ecs/Storage/StorageFwd.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/pooledlist/APooledScrollRectBehaviour.h"
#include "ui/framework/pooledlist/IPooledScrollRectMediator.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Store {

class MailboxItemPool;
class ShopMailboxModel;
class ShopMailboxPanelPresenter;

inline constexpr std::string_view ShopMailboxPanelAddress = "Ui/ShopMailboxPanel";

// The list of the Mail tab: one column over a vertical layout.
class ShopMailboxPooledScrollRectBehaviour final
    : public Zelk::PooledScrollList::APooledScrollRectBehaviour<StorageEntity> {
public:
    // The mediator goes with the scene's container, before the scene's objects: the list lets go of
    // it then and shows nothing more.
    void Release() { _mediator = nullptr; }
};

class ShopMailboxPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<ShopMailboxPooledScrollRectBehaviour> ScrollRect;
    // The list's content, where the entry buttons stand.
    Platform::Engine::Ref<Platform::Engine::SceneObject> EntryContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> NonEmptyContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> EmptyContainer;
    std::vector<Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>> CategoryLabels;
};

// What ShopMailboxScrollRectMediator keeps.
struct ShopMailboxScrollRectMediatorNeeds {
    ShopMailboxPanelPresenter& _presenter;
    MailboxItemPool& _pool;
};

// Hands the list its entry buttons from the pool, under the presenter's entry container.
class ShopMailboxScrollRectMediator final : public Zelk::PooledScrollList::IPooledScrollRectMediator<StorageEntity>,
                                            public Platform::Di::IDisposable,
                                            private Platform::Di::Keeps<ShopMailboxScrollRectMediatorNeeds> {
public:
    using Drawer = Zelk::PooledScrollList::IElementDrawer<StorageEntity>;
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit ShopMailboxScrollRectMediator(const ShopMailboxScrollRectMediatorNeeds& needs) : Keeps(needs) {}
    ~ShopMailboxScrollRectMediator();
    ShopMailboxScrollRectMediator(const ShopMailboxScrollRectMediator&) = delete;
    ShopMailboxScrollRectMediator& operator=(const ShopMailboxScrollRectMediator&) = delete;

    // The list the buttons are handed to; it lets go of this mediator when the mediator goes.
    void List(ShopMailboxPooledScrollRectBehaviour& list) { _list = list.Owner().GetBehaviourRefTo(list); }

    std::vector<Drawer*>& ActiveElements() override { return _active; }
    std::int32_t Count() const override;
    void RedrawElement(Drawer& drawer, std::int32_t index) override;
    void UpdateActiveElement(Drawer&, std::int32_t) override {}
    // A press on the button's claim button sets the presenter's pressed entry, while it lives.
    Drawer* GetElement(std::int32_t index) override;
    void ReturnElement(std::int32_t index, Drawer& drawer) override;
    void Dispose() override;

private:
    InstanceId EntryAt(std::int32_t index) const;

    std::vector<Drawer*> _active;
    Platform::Engine::Ref<ShopMailboxPooledScrollRectBehaviour> _list;
};

// What ShopMailboxPanel keeps.
struct ShopMailboxPanelNeeds {
    ShopMailboxPanelPresenter& _presenter;
    ShopMailboxModel& _model;
    ShopMailboxScrollRectMediator& _mediator;
};

// One of the shop window's panels; its view moves into the shop panel's Mailbox container.
class ShopMailboxPanel final : public Tarvesk::Windows::APanelBuilder,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<ShopMailboxPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;
    ~ShopMailboxPanel() override;

    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    // Throws when the view is not a ShopMailboxPanelView with its list.
    void Activate() override;
    void OnHideBegin() override;

private:
    ShopMailboxPooledScrollRectBehaviour* List() const;

    Platform::CompositeDisposable _disposable;
};

// The template of the panel's view: "ScrollView" with its "Container", "NonEmpty", "Empty" and the
// "CategoryLabel".
ShopMailboxPanelView& BuildShopMailboxPanel(Platform::Engine::SceneObject& object,
                                            Platform::Tween::TweenManager& tweens,
                                            Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterShopMailboxPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Store
