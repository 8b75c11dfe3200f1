#pragma once

// The board's reward rows and the reward popup: the factory that makes a row (presenter, widget and
// element, kept for the scene), the pool that hands rows out and takes them back, and the processor
// that shows a reward's claim popup.

#include "core/pools/APrefabPool.h"
#include "economy/store/keys/TradeItemId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ui::Arena {

class ArenaModel;
class ArenaPanelPresenter;
class ArenaRewardPresenter;
class ArenaRewardWidget;

// What ArenaRewardPresenterFactory keeps.
struct ArenaRewardPresenterFactoryNeeds {
    Zelk::IPrefabFactory<ArenaRewardWidget>& _widgets;
    DuderoContext& _dudero;
    ArenaPanelPresenter& _presenter;
};

class ArenaRewardPresenterFactory final : public Platform::Di::IDisposable,
                                          private Platform::Di::Keeps<ArenaRewardPresenterFactoryNeeds> {
public:
    static constexpr const char* ParentName = "Root.Arena.Panel";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit ArenaRewardPresenterFactory(const ArenaRewardPresenterFactoryNeeds& needs);
    ~ArenaRewardPresenterFactory() override;

    // A new row: its widget under the board's rewards container, its element (left out of the name
    // index, as the rows repeat) under the board's, the presenter's values drawn into it.
    ArenaRewardPresenter& Create();
    void Dispose() override;

private:
    struct Row {
        std::unique_ptr<ArenaRewardPresenter> Presenter;
        Platform::Ecs::EntityRef<DuderoEntity> Element{"ArenaRewardPresenterFactory",
                                                       Platform::Ecs::EOnDestroyed::LetGo};
    };

    Platform::Ecs::EntityRef<DuderoEntity> _parent{"ArenaRewardPresenterFactory", Platform::Ecs::EOnDestroyed::LetGo};
    std::vector<std::unique_ptr<Row>> _rows;
};

// What ArenaRewardPresenterPool keeps.
struct ArenaRewardPresenterPoolNeeds {
    ArenaRewardPresenterFactory& _factory;
};

class ArenaRewardPresenterPool final : private Platform::Di::Keeps<ArenaRewardPresenterPoolNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    explicit ArenaRewardPresenterPool(const ArenaRewardPresenterPoolNeeds& needs);

    // The row released first, or a new one; marked retained.
    ArenaRewardPresenter& Retain();
    void Release(ArenaRewardPresenter& presenter);
    // Every row made so far is free again.
    void ReleaseAll();

    std::size_t Count() const { return _all.size(); }

private:
    std::vector<ArenaRewardPresenter*> _all;
    std::deque<ArenaRewardPresenter*> _released;
};

// What ArenaRewardWithItemProcessor keeps.
struct ArenaRewardWithItemProcessorNeeds {
    Ui::Popup::IPopupBuilder& _popup;
    ArenaModel& _model;
};

// Shows a reward's claim popup. Queued popups follow one another a frame apart; nothing of the arena
// queues one today, so after a claim no further popup follows.
class ArenaRewardWithItemProcessor final : public Platform::Di::ITickable,
                                           private Platform::Di::Keeps<ArenaRewardWithItemProcessorNeeds> {
public:
    static constexpr const char* ClaimKey = "Ui.Buttons.Claim";
    static constexpr const char* IconLabel = "x";

    using Callback = std::function<void()>;
    // Asked when the claim button is pressed: false gives nothing (the reward is no longer due).
    using Guard = std::function<bool()>;

    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;
    using Keeps::Keeps;

    // Shown now, not single: the item's icon and count, its name and description, a close button
    // and the claim button, which gives the reward, then runs onClaim, then goes on with the queue.
    void CreatePopup(const Trade::TradeItemId& item, std::int32_t quantity, Callback onClaim, Guard canClaim = {});
    void AddItem(const Trade::TradeItemId& item, std::int32_t quantity, Callback onClaim);
    // The next queued popup, a frame later; nothing when the queue is empty.
    void Flush();
    // The close button: the queue is dropped.
    void Complete();
    void Tick() override;

    std::size_t Queued() const { return _queue.size(); }

private:
    struct Entry {
        Trade::TradeItemId Item;
        std::int32_t Quantity = 0;
        Callback OnClaim;
    };

    std::deque<Entry> _queue;
    bool _nextPending = false;
};

} // namespace Ui::Arena
