#pragma once

// The advert spinner's two panels: the offer (what the spinner can give, the advert button and the
// close button) and the spinner itself (one horizontal row of the loot box's items that scrolls and
// stops on the prize). The spinner gives its prize once per opening: shown again without a new
// opening (a window above it went back), it keeps its result on screen and gives nothing more.

#include "economy/offers/spinner/SlotMachineItem.h"
#include "economy/store/IStore.h"
#include "economy/store/assets/RewardTables.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/SpinnerRewardWindow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SoundContext;

namespace Ecs::Duderos {
class AdvertiseButtonBehaviour;
}
namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
} // namespace Platform::Engine
namespace Shared {
class SoundContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class ILootBoxDatabase;
}
namespace TradeImplementation {
class FreeContainerClaimProcessor;
}
namespace Ui::Styles {
class UiButtonBehaviour;
}

namespace Ui::Offers {

class SpinnerSlotsController;

class SpinnerRewardPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Engine::SceneObject> ItemContainer;
    Platform::Engine::Ref<Platform::Ui::Image> CrateIcon;
    Platform::Engine::Ref<Ecs::Duderos::AdvertiseButtonBehaviour> AdsButton;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
};

// What SpinnerRewardPanel keeps.
struct SpinnerRewardPanelNeeds {
    SlotMachineItem::Pool& _pool;
    SpinnerSlotsController& _spinnerSlotsController;
    Trade::IStore& _store;
    const Trade::ILootBoxDatabase& _lootBoxDatabase;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    TradeImplementation::FreeContainerClaimProcessor& _freeContainerClaimProcessor;
    const IIconDatabase& _iconDatabase;
};

class SpinnerRewardPanel final : public Tarvesk::Windows::APanelBuilder,
                                 public ISpinnerRewardWindowContent,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<SpinnerRewardPanelNeeds> {
public:
    static constexpr const char* CrateIconName = "DailyDrop.Icon";

    using Injection = Platform::Di::Interfaces<ISpinnerRewardWindowContent, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~SpinnerRewardPanel() override;

    std::string PanelName() const override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    void AddControllers(SpinnerRewardWindow::Panels& panels) override;
    void OnWindowOpen(const SpinnerRewardData& data) override { Open(data.ProductId, data.LootBoxId); }
    void Open(const Trade::ProductId& productId, const Ecs::Lootbox::LootBoxId& lootBoxId);

    void OnShowAdvertise();
    void OnClose();
    void OnGetReward(const Trade::ProductId& product, Trade::EPurchaseResult result);

    const std::vector<SlotMachineItem*>& Items() const { return _items; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    void CreateItems();
    void Clear();
    SpinnerRewardPanelView& View() const;

    Ecs::Lootbox::LootBoxId _lootBoxId;
    Trade::ProductId _productId;
    Platform::CompositeDisposable _disposable;
    std::vector<SlotMachineItem*> _items;
    // Tells a purchase answered after the panel went that it is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class SpinnerPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Engine::SceneObject> _arrow;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _rewardText;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _yourRewardText;
    Platform::Engine::Ref<Styles::UiButtonBehaviour> StopButton;
    Platform::Engine::Ref<Styles::UiButtonBehaviour> GetRewardButton;
    Platform::Engine::Ref<Platform::Ui::RectTransform> ItemContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> EmptyElement;
    float Duration = 3.0f;
    // How far the row slides during one step.
    float PositionMultiplier = 295.0f;

    // The arrow and the spin text while spinning; the reward text and button once it has stopped.
    void Refresh(bool showReward);
};

// What SpinnerPanel keeps.
struct SpinnerPanelNeeds {
    SlotMachineItem::Pool& _pool;
    SpinnerSlotsController& _spinnerSlotsController;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    ::Shared::SoundContextProvider& _sound;
    Platform::Tween::TweenManager& _tweens;
};

class SpinnerPanel final : public Tarvesk::Windows::APanelBuilder,
                           public Platform::Di::IDisposable,
                           private Platform::Di::Keeps<SpinnerPanelNeeds> {
public:
    static constexpr const char* TickSound = "SlotMachine.Tick";
    static constexpr const char* RewardSound = "SlotMachine.SlotReward";
    // The quick turn's length.
    static constexpr float StopDuration = 1.0f;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~SpinnerPanel() override;

    std::string PanelName() const override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    // The items of the next roll; the next show rolls them.
    void Open(std::vector<Trade::LootBoxItem> items);
    void OnGetReward();
    // A quick single turn that lands on the same prize; no control of the panel calls it.
    void OnStop();
    void OnClose();
    void StartAnimation(std::int32_t steps, float duration);

    // Whole turns of the row: the duration × 0.6, rounded half to even.
    static std::int32_t Turns(float duration);
    // Half the row's count, rounded half to even.
    static std::int32_t Half(std::size_t count);

    std::int32_t RewardIndex() const { return _rewardIndex; }
    const std::vector<SlotMachineItem*>& RewardItems() const { return _rewardItems; }
    bool IsSpinning() const { return _tween.IsActive(); }
    std::int32_t CurrentItem() const { return _currentItem; }
    bool RollPending() const { return _rollPending; }

protected:
    void OnShowBegin() override;

private:
    void Clear();
    void Advance(float value);
    void Stopped();
    SpinnerPanelView& View() const;

    std::int32_t _rewardIndex = 0;
    std::int32_t _currentItem = 0;
    Platform::Tween::TweenHandle _tween;
    std::vector<SlotMachineItem*> _rewardItems;
    std::vector<Trade::LootBoxItem> _items;
    Platform::CompositeDisposable _disposable;
    // The tween's state: where the row started and the whole steps done.
    Platform::Vector2 _start;
    std::int32_t _stepsDone = 0;
    std::uint64_t _generation = 0;
    bool _rollPending = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

inline constexpr std::string_view SpinnerRewardPanelAddress = "Ui/SpinnerRewardPanel";
inline constexpr std::string_view SpinnerPanelAddress = "Ui/SpinnerPanel";

// The spinner panels' layouts: the offer's item row, crate icon, advert button ("AdsButton") and
// close button; the spinner's arrow, texts, stop and reward buttons ("GetRewardButton"), row and
// spacer.
SpinnerRewardPanelView& BuildSpinnerRewardPanelView(Platform::Engine::SceneObject& object,
                                                    Platform::Tween::TweenManager& tweens,
                                                    Platform::Tasks::MainThreadScheduler& scheduler);
SpinnerPanelView& BuildSpinnerPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler);
// Every spinner and slot-machine panel's template.
void RegisterSpinnerPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::Offers
