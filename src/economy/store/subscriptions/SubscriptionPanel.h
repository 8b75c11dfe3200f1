#pragma once

// The subscription window's panel: the sheets of a subscription, paged with the continue button,
// which buys the subscription's product on the last sheet.

#include "economy/store/IStore.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/version/VersionPanel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Analytics {
class ISubscriptionPanelAnalytics;
class SubscriptionAnalytics;
} // namespace Ecs::Analytics
namespace Ecs::Subscriptions {
class SubscriptionDatabase;
struct SubscriptionEntry;
} // namespace Ecs::Subscriptions
namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IProduct;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ui {
class IIconDatabase;
}
namespace Zelk::BbCode {
class IBbCodeFormatter;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Subscriptions {

// One row of a sheet: its icon and its text.
class SubscriptionDescriptionBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Label> Text;
};

class SubscriptionPanelView : public Tarvesk::Windows::PanelView {
public:
    SubscriptionPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler)
        : PanelView(tweens, scheduler), _tweens(tweens) {}

    // Plays the texts' clip from its start again, when the view has both.
    void RestartTextAnimation() const;
    // The continue button back at scale 1, its tweens stopped.
    void ResetContinueButton() const;

    Platform::Engine::Ref<Platform::Ui::Image> Background;
    Platform::Engine::Ref<Platform::Ui::Image> PolicyBackground;
    Platform::Engine::Ref<Platform::Engine::SceneObject> AnimationContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> LeftContainer;
    Platform::Engine::Ref<Platform::Ui::Label> Header;
    Platform::Engine::Ref<Platform::Engine::SceneObject> AndroidPolicyContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> IOSPolicyContainer;
    Platform::Engine::Ref<Platform::Ui::Label> IOSPolicy;
    Platform::Engine::Ref<Platform::Ui::Label> AndroidPolicy;
    Platform::Engine::Ref<Platform::Ui::Label> ShortPolicy;
    std::vector<Platform::Engine::Ref<SubscriptionDescriptionBehaviour>> DescriptionElements;
    std::vector<Platform::Engine::Ref<SubscriptionDescriptionBehaviour>> BonusElements;
    Platform::Engine::Ref<Platform::Ui::Label> ButtonText;
    Platform::Engine::Ref<Platform::Ui::Button> ContinueButton;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    // The player and the clip that animate the texts; the code-built template has neither.
    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> TextAnimationPlayer;
    Platform::Anim::AnimationClipPtr TextAnimation;

private:
    Platform::Tween::TweenManager& _tweens;
};

// Whether the panel is shown, and its showing.
class SubscriptionPresenter final {
public:
    bool IsActive() const { return _isActive; }
    void IsActive(bool value) {
        _isActive = value;
        IsActiveChanged.Fire(value);
    }
    Platform::Event<bool> IsActiveChanged;
    Platform::Event<> OnShow;

private:
    bool _isActive = false;
};

// What SubscriptionPanelModel keeps.
struct SubscriptionPanelModelNeeds {
    Ecs::Analytics::SubscriptionAnalytics& _analytics;
    Ui::VersionPanel::VersionUiOpener& _versionOpener;
};

// Reports each showing and keeps the version label hidden while the panel is shown.
class SubscriptionPanelModel final : private Platform::Di::Keeps<SubscriptionPanelModelNeeds> {
public:
    using Keeps::Keeps;

    void OnShow();
    void OnHidden();
};

// What SubscriptionPanel keeps.
struct SubscriptionPanelNeeds {
    const Ecs::Subscriptions::SubscriptionDatabase& _database;
    const TradeImplementation::IProductDatabase& _products;
    Trade::IStore& _store;
    Ecs::Analytics::ISubscriptionPanelAnalytics& _analytics;
    SubscriptionPresenter& _presenter;
    SubscriptionPanelModel& _model;
    Tarvesk::Windows::IWindowOpener& _windows;
    const Zelk::Localization::ILocalization& _localization;
    Zelk::BbCode::IBbCodeFormatter& _formatter;
    const Ui::IIconDatabase& _icons;
};

class SubscriptionPanel final : public Tarvesk::Windows::APanelBuilder,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<SubscriptionPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    static constexpr const char* SubscribeKey = "Ui.Buttons.Subscribe";
    static constexpr const char* RowKey = "Ui.{0}.{1}.{2}.{3}";
    static constexpr const char* PolicyShortMarker = "PolicyShortKey";
    static constexpr const char* AndroidShortKey = "Ui.Subscription.Policy.Android.Short";
    static constexpr const char* AndroidPolicyKey = "Ui.Subscription.Policy.Android.Default";

    using Keeps::Keeps;
    ~SubscriptionPanel() override;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // The entry and its product, the sheet to show and what to call once closed or bought.
    void Open(const std::string& subscriptionId, std::int32_t sheet, std::function<void()> callback);
    // The next sheet, or on the last the purchase.
    void Continue();
    void Close();
    void OnPurchase(Trade::EPurchaseResult result);
    void Redraw(SubscriptionPanelView& view) const;

    std::int32_t Sheet() const { return _sheet; }
    bool IsLastSheet() const;
    // The picture or animation the sheet shows; empty once released.
    const std::string& BackgroundName() const { return _background; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;
    void OnHide() override { _model.OnHidden(); }

private:
    std::string Text(std::string_view key) const;

    Platform::CompositeDisposable _disposable;
    const Ecs::Subscriptions::SubscriptionEntry* _entry = nullptr;
    std::shared_ptr<const Trade::IProduct> _product;
    std::int32_t _sheet = 0;
    std::function<void()> _callback;
    mutable std::string _background;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

inline constexpr std::string_view SubscriptionPanelAddress = "Ui/SubscriptionPanel";
inline constexpr std::size_t SubscriptionRowCount = 5;

SubscriptionPanelView& BuildSubscriptionPanel(Platform::Engine::SceneObject& object,
                                              Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterSubscriptionPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Subscriptions
