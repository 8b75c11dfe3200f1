#pragma once

// The purchase gift's panel: its offer form before a paid purchase (headers, the store and close
// buttons), its reward form after (headers and the get-reward button), and the gift's rows.

#include "economy/store/subscriptions/PurchaseGiftItems.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::PurchaseGift {

class PurchaseGiftPanelModel;
class PurchaseGiftPanelPresenter;

class PurchaseGiftPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Engine::SceneObject> HeaderOffer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> DescriptionOffer;
    Platform::Engine::Ref<Platform::Ui::Button> InStoreButton;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> HeaderReward;
    Platform::Engine::Ref<Platform::Engine::SceneObject> DescriptionReward;
    Platform::Engine::Ref<Platform::Ui::Button> GetRewardButton;
    std::vector<Platform::Engine::Ref<PurchaseGiftItemBehaviour>> Items;
};

// What PurchaseGiftPanel keeps.
struct PurchaseGiftPanelNeeds {
    PurchaseGiftPanelPresenter& _presenter;
    PurchaseGiftPanelModel& _model;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
};

class PurchaseGiftPanel final : public Tarvesk::Windows::APanelBuilder,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<PurchaseGiftPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;
    ~PurchaseGiftPanel() override;

    // Its element is "Panel", under the window's.
    std::string PanelName() const override { return "Panel"; }
    // Built once, the first time; the model's show runs at every build, so each showing refreshes.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // The remembered element name: empty until the first build.
    const std::string& ElementName() const { return _elementName; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    void ShowForm(PurchaseGiftPanelView& view, bool purchaseDone) const;

    Platform::CompositeDisposable _disposable;
    std::string _elementName;
};

inline constexpr std::string_view PurchaseGiftPanelAddress = "Ui/PurchaseGiftPanel";
inline constexpr std::size_t PurchaseGiftItemCount = 4;

PurchaseGiftPanelView& BuildPurchaseGiftPanel(Platform::Engine::SceneObject& object,
                                              Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterPurchaseGiftPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::PurchaseGift
