#pragma once

// The shop's deal of the daily drop calendar: the days the calendar singles out, which of them
// were claimed, whether today's can be claimed and the time until the next.

#include "economy/store/shop/deals/ADealButton.h"
#include "economy/store/shop/deals/DealButtonPool.h"
#include "platform/di/Injection.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Label.h"
#include "ui/hud/shared/PackRewardBehaviour.h"

#include <functional>
#include <optional>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Platform::Engine {
class FrameLoop;
}
namespace Shared {
class SharedContextProvider;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Hud::Startup {
class DailyRewardHelper;
}
namespace Ui::Offers::Database {
class IDailyRewardDatabase;
}

namespace Ui::Store {

// What DailyDropDealButtonBehaviour keeps.
struct DailyDropDealButtonBehaviourNeeds {
    Platform::Engine::FrameLoop& _loop;
};

// The daily drop calendar.
class DailyDropDealButtonBehaviour final : public ADealButtonBehaviour,
                                           private Platform::Di::Keeps<DailyDropDealButtonBehaviourNeeds> {
public:
    using Keeps::Keeps;

    Platform::Engine::Ref<Platform::Ui::Label> Timer;
    std::vector<Platform::Engine::Ref<Ui::Hud::PackRewardBehaviour>> Deals;
    Platform::Engine::Ref<Platform::Engine::SceneObject> DailyReady;
    Platform::Engine::Ref<Platform::Engine::SceneObject> DailyNotReady;

    // Hides every day entry.
    void Clear();
    // The first hidden day entry; throws "Try get more elements than exist! Exist:{0}" when every
    // one shows.
    Ui::Hud::PackRewardBehaviour& GetBehaviour();
    void Subscribe(std::function<void()> action) { _action = std::move(action); }
    void Unsubscribe() { _action = nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Ui::FrameStep _step;
    std::function<void()> _action;
};

// What DailyDropDealButton keeps.
struct DailyDropDealButtonNeeds {
    const Ui::Offers::Database::IDailyRewardDatabase& _dailyRewards;
    const Ui::Hud::Startup::DailyRewardHelper& _helper;
    ::Shared::SharedContextProvider& _shared;
    const Ui::IIconDatabase& _icons;
    const Ecs::IClock& _clock;
};

class DailyDropDealButton final : public ADealButton,
                                  public IUpdateableDealButton,
                                  private Platform::Di::Keeps<DailyDropDealButtonNeeds> {
public:
    class DailyDropButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    DailyDropDealButton(const DailyDropDealButtonNeeds& needs, DailyDropDealButtonBehaviour& view,
                        Platform::Engine::SceneObject* parent);

    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    // Removes the tap listeners and forgets the entry.
    void Clear() override;
    const ShopShelfEntry& Entry() const override;
    // The time until the next daily reward.
    void Update() override;

    DailyDropDealButtonBehaviour* View() const { return _view.Get(); }

private:
    Platform::Engine::Ref<DailyDropDealButtonBehaviour> _view;
    std::optional<ShopShelfEntry> _entry;
};

class DailyDropDealButton::DailyDropButtonFactory final : public DealButtonFactory<DailyDropDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class DailyDropDealButton::Pool final
    : public DealButtonPool<DailyDropDealButton, DailyDropDealButton::DailyDropButtonFactory> {
public:
    Pool(DailyDropButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

} // namespace Ui::Store
