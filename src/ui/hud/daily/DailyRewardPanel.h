#pragma once

// The daily reward window's panel: the presenter it draws, its view with the recycled strip of day
// cells, the strip's mediator and the builder that binds the presenter to the named elements. The
// calendar's numbers come from the daily reward model, which lives with the rewards and is reached
// through IDailyRewardModel.

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/pooledlist/APooledScrollRectBehaviour.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/daily/DailyRewardRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Imra::SimpleUi {
class ICanvasProvider;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Ui::Hud::Startup {
class DailyRewardHelper;
}

namespace DailyRewards {

using RewardList = std::shared_ptr<std::vector<DailyRewardItem>>;
using SpecialRewardList = std::shared_ptr<std::vector<DailyRewardSpecialData>>;

class DailyRewardPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    static constexpr std::size_t RewardsCapacity = 28;
    static constexpr std::size_t SpecialRewardsCapacity = 4;

    DailyRewardPresenter();
    ~DailyRewardPresenter() override;

    Dudero::EventProperty<void> OnClaim;
    Dudero::EventProperty<void> OnTakeVip;
    Dudero::EventProperty<void> OnClose;
    // Every frame while the panel is shown.
    Dudero::EventProperty<void> OnTick;
    // Sent by the daily reward event's messages; nothing answers it yet.
    Dudero::EventProperty<void> OnDaily;
    Dudero::EventProperty<void> OnOpen;
    // Recompute and redraw everything.
    Dudero::EventProperty<void> Refresh;
    Dudero::MutableProperty<std::int32_t> RewardDay;
    Dudero::MutableProperty<Platform::Ui::SpriteRef> PackIcon;
    // Seconds to the next reward moment.
    Dudero::MutableProperty<float> Timer;
    Dudero::MutableProperty<bool> Claimed;
    Dudero::MutableProperty<bool> HasVip;
    Dudero::MutableProperty<bool> IsActive;
    Dudero::MutableProperty<std::string> VipBonus;
    Dudero::MutableProperty<std::string> CoinsLabel;
    Dudero::MutableProperty<Ui::Styles::ETextType> CoinsColor;
    // Opened on the way back from the subscription sheet.
    Dudero::MutableProperty<bool> IsBack;
    // The day cells' parent.
    Dudero::MutableProperty<Platform::Ui::RectTransform*> Container;
    // The message that opened the window.
    Dudero::MutableProperty<DeferredMessageEntity*> Message;
    Dudero::MutableProperty<RewardList> Rewards;
    Dudero::MutableProperty<SpecialRewardList> SpecialRewards;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// The daily reward model as the panel drives it.
class IDailyRewardModel {
public:
    virtual ~IDailyRewardModel() = default;
    virtual void OnOpen() = 0;
    virtual void Refresh() = 0;
    virtual void Claim() = 0;
    virtual void OnClose() = 0;
    virtual void TakeVip() = 0;
    virtual void Tick() = 0;
};

// Where the strip of day cells stands: the first cell in view and the normalized position.
struct DailyRewardScrollPosition {
    std::int32_t First = 0;
    float Position = 0.0f;

    // The strip shows the row to claim next, as far right as the list allows. A list that fits in
    // the strip (or is empty) stands at its start; the position is always within [0, 1].
    static DailyRewardScrollPosition Of(float canvasWidth, float listWidth, std::int32_t count, std::int32_t rewardDay,
                                        float cellSize);
};

// The recycled one-row list of day cells.
class DailyRewardPooledScrollRectBehaviour final
    : public Zelk::PooledScrollList::APooledScrollRectBehaviour<DailyRewardItem> {
public:
    Platform::Ui::ScrollRect* ScrollRectOf() const { return _scrollRect.Get(); }
    // The mediator goes with the scene's container, before the scene's objects: the list lets go of
    // it then and shows nothing more.
    void Release() { _mediator = nullptr; }
};

// The panel's scene view.
class DailyRewardPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::RectTransform> DailyRewardsContainer;
    Platform::Engine::Ref<DailyRewardPooledScrollRectBehaviour> ScrollRect;
};

class DailyRewardScrollRectMediator;

// What DailyRewardPanel keeps.
struct DailyRewardPanelNeeds {
    DailyRewardPresenter& _presenter;
    IDailyRewardModel& _model;
    DailyRewardScrollRectMediator& _mediator;
    const Ui::Hud::Startup::DailyRewardHelper& _helper;
    const Ecs::IClock& _clock;
    const Imra::SimpleUi::ICanvasProvider& _canvas;
};

// Builds its element "Panel" once under the window and activates on every opening.
class DailyRewardPanel final : public Tarvesk::Windows::APanelBuilder,
                               public Platform::Di::ITickable,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<DailyRewardPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;
    // The width of one day cell.
    static constexpr float RewardElementSize = 282.0f;
    static constexpr std::int32_t PackRewardElements = 4;

    using Keeps::Keeps;
    ~DailyRewardPanel() override;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The message that opened the window, and whether it leads back from the subscription sheet.
    void Open(DeferredMessageEntity* message);
    void Tick() override;
    // Lets go of the message it holds, so the contexts can be torn down after the scene.
    void Dispose() override {
        _disposed = true;
        _message.Reset();
    }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnShowBegin() override { _presenter.IsActive.Value(true); }
    void OnHideBegin() override { _presenter.IsActive.Value(false); }
    void OnHide() override;

private:
    DuderoEntity* Child(const std::string& fullName) const;
    void DrawPackStrip(const SpecialRewardList& rewards);
    void ScrollToRewardDay();

    std::string _name;
    DuderoContext* _dudero = nullptr;
    // Held so that the message completed on hide is still the one that opened the window.
    Platform::Ecs::EntityRef<DeferredMessageEntity> _message{"DailyRewardPanel"};
    bool _disposed = false;
};

} // namespace DailyRewards
