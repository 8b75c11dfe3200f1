#pragma once

// The start-up queue's members of this screen: the daily reward, the damaged-backpack notice of
// the last death, the location's backpack offer and the quest alerts (built, not bound). The
// services they ask that are not written yet stand in below, each named with what replaces it.

#include "economy/offers/IBackpackOfferOpener.h"
#include "economy/offers/keys/Database/BackpackOfferElement.h"
#include "economy/offers/keys/EBackpackOfferOpenType.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "items/entities/containers/ContainerListeners.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/services/LocalTime.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "progression/incidents/keys/IncidentId.h"
#include "progression/quests/IOnQuestAddedListener.h"
#include "progression/quests/IOnQuestChangedListener.h"
#include "progression/quests/keys/Alerts/EAlertType.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/daily/DailyRewardWindow.h"
#include "ui/hud/startup/FailNestIncidentPopupDrawer.h"
#include "ui/hud/startup/StartupQueue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Shared {
class IncidentContextProvider;
class MapContextProvider;
} // namespace Shared
namespace Ecs::Storekeeper {
class IBrokenBackpackRemover;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Hud::Startup {

// What DailyRewardHelper keeps.
struct DailyRewardHelperNeeds {
    ::Shared::SharedContextProvider& _shared;
    const Ecs::IClock& _clock;
    const Zelk::Localization::ILocalization& _localization;
    const Zelk::Statistics::IStatistics& _statistics;
    // The phone's time zone: the next reward comes at a local hour.
    const Platform::Services::ILocalClock& _localClock;
    ::Shared::MapContextProvider& _map;
};

// The one reader of the daily reward calendar's state (the Shared daily reward) for the screens,
// the shop, the tutorial and the daily drop structure. Without that state (before the save record
// made it) nothing is claimable and the calendar reads as at its start.
class DailyRewardHelper : private Platform::Di::Keeps<DailyRewardHelperNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    // Counted once the dog has been healed, which opens the daily reward.
    static constexpr const char* DogHealingCounter = "DogHealing";
    // The local hours of the next reward: 10, or 11 for a claim made from 02:00 to 09:59.
    static constexpr std::int32_t TargetHours = 10;
    static constexpr std::int32_t ReserveTargetHour = 11;
    // In days: the next reward moment of a claim made now.
    static constexpr std::int32_t DelayToNextReward = 1;
    // What a claimable calendar adds to the bonus coins shown.
    static constexpr std::int32_t AvailableBonusCoins = 50;

    using Keeps::Keeps;

    // The clock's timestamp on the phone's wall clock.
    Platform::Services::LocalDateTime Now() const;
    // The next reward can be claimed: the state's moment lies strictly before now.
    bool IsAvailable() const;
    // The row to claim next.
    std::int32_t RewardDay() const;
    // The claimable row, or the one claimed last while none is (-1 right after the calendar wrapped).
    std::int32_t CurrentDay() const;
    // The accumulated bonus, and 50 more while a reward is claimable.
    std::int32_t BonusCoins() const;
    // Seconds until the next reward; negative once it is claimable.
    float RemainToDaily() const;
    // The local moment of the next reward, offset days on: a claim before 02:00 aims at 10:00 the
    // same day, one before 10:00 at 11:00, a later one at 10:00 the next day (with offset 1).
    Platform::Services::LocalDateTime NextRewardDateTime(std::int32_t offset) const;
    // That moment (offset DelayToNextReward) in Unix seconds. A local hour that a daylight-saving
    // change skips is moved forward by the gap; one that repeats is its first.
    std::int64_t NextTimestamp() const;
    // Whole seconds from now until that moment.
    std::int32_t NextRewardOffset() const;
    std::int32_t GetNextRewardOffset(std::int32_t offset) const;
    // The base tutorial step that opens the daily reward was done.
    bool IsDailyAvailableByTutorial() const;
    // The daily reward is open to the player: outside the world map, once the dog was healed.
    bool IsDailyRewardUnlocked() const;
    // The start-up daily window is due: in the base, once the dog was healed, a reward claimable and
    // no incident running at the base (a base without a map entity has none).
    bool IsShowDaily() const;
    // The caption of a day of the calendar against the current day: today, tomorrow, or "Day" and
    // its number from 1.
    std::string GetLabelDay(std::int32_t day) const;

private:
    std::int64_t UnixSecondsOf(Platform::Services::LocalDateTime local) const;
};

// What DailyRewardStartupWindow keeps.
struct DailyRewardStartupWindowNeeds {
    const DailyRewardHelper& _helper;
    DeferredMessageContext& _deferred;
};

// Order 10: the daily reward's message, opened by the deferred queue once the player is free.
// Until the daily reward's screen lands, the queue is not offered it: its least window has nothing
// to claim with, and a message it holds would keep the player's actions waiting.
class DailyRewardStartupWindow final : public IStartupWindow,
                                       private Platform::Di::Keeps<DailyRewardStartupWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStartupWindow>;
    using Keeps::Keeps;

    bool IsAvailable() override { return _helper.IsShowDaily(); }
    bool IsOnlyFirst() const override { return false; }
    std::int32_t Order() const override { return 10; }
    // Nothing while a daily-reward message exists already.
    void Show() override;
};

// What DeathMessageStartupWindow keeps.
struct DeathMessageStartupWindowNeeds {
    ::Shared::SharedContextProvider& _shared;
    GameContext& _game;
    Ecs::Storekeeper::IBrokenBackpackRemover& _remover;
    Ui::Popup::IPopupBuilder& _popup;
    const Zelk::Localization::ILocalization& _localization;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Order 100: in the base, the cells the last death broke in the backpack. The popup waits until
// the player and their containers are made; a wait still running when the scene ends stops.
class DeathMessageStartupWindow final : public IStartupWindow,
                                        public Ecs::Storekeeper::IOnContainerCreatedListener,
                                        public Platform::Di::IDisposable,
                                        private Platform::Di::Keeps<DeathMessageStartupWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStartupWindow, Ecs::Storekeeper::IOnContainerCreatedListener,
                                               Platform::Di::IDisposable>;
    static constexpr const char* NoticeName = "BackpackBrokeNotice";
    static constexpr const char* BaseLocation = "Location.Base";
    static constexpr const char* DescriptionKey = "Ui.Backpack.Damaged.Description";
    static constexpr const char* CaptionKey = "Ui.Backpack.Damaged.Caption";
    static constexpr const char* OkKey = "Ui.Buttons.Ok";

    using Keeps::Keeps;
    ~DeathMessageStartupWindow() override;

    bool IsAvailable() override;
    bool IsOnlyFirst() const override { return false; }
    std::int32_t Order() const override { return 100; }
    void Show() override;
    void OnContainerCreated(StorekeeperEntity& container) override;
    void Dispose() override { _lifetime.Cancel(); }

    bool IsReady() const { return _isReady; }

private:
    Platform::Tasks::Task<> Showing(Platform::Tasks::CancellationToken token);
    void ShowNotice();

    bool _isReady = false;
    Platform::Tasks::CancellationSource _lifetime;
};

// What BackpackOfferStartupWindow keeps.
struct BackpackOfferStartupWindowNeeds {
    ::Shared::SharedContextProvider& _shared;
    const Zelk::Statistics::IStatistics& _statistics;
    const Ui::Offers::Database::OfferSettingsDatabase& _settings;
    Ui::Offers::IBackpackOfferOpener& _opener;
};

// Order 150: outside the base, for a player who is not a VIP customer and has finished the
// location's tutorial, the backpack offer on every (ShowInterval - 1)-th collection.
class BackpackOfferStartupWindow final : public IStartupWindow,
                                         private Platform::Di::Keeps<BackpackOfferStartupWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStartupWindow>;
    static constexpr const char* OfferEntityName = "BackpackOffer";
    static constexpr const char* BoughtKey = "BackpackOffer.OnBuy.{0}";
    static constexpr const char* BaseLocation = "Location.Base";

    using Keeps::Keeps;

    // Counts the offer's delay down as it answers.
    bool IsAvailable() override;
    bool IsOnlyFirst() const override { return false; }
    std::int32_t Order() const override { return 150; }
    void Show() override { _opener.Open(Offers::EBackpackOfferOpenType::LocationOffer); }
};

// A message beside the backpack offer; nothing in the game sends it.
struct BackpackOfferMessage {
    BackpackOfferMessage(Offers::EBackpackOfferOpenType openFrom,
                         std::shared_ptr<Offers::Database::BackpackOfferElement> offer, bool setActive,
                         bool maskAsShowed)
        : OpenFrom(openFrom), Offer(std::move(offer)), SetActive(setActive), MaskAsShowed(maskAsShowed) {}

    Offers::EBackpackOfferOpenType OpenFrom;
    std::shared_ptr<Offers::Database::BackpackOfferElement> Offer;
    bool SetActive;
    bool MaskAsShowed;
};

// What QuestAlertStartupWindow keeps.
struct QuestAlertStartupWindowNeeds {
    Ecs::Quests::QuestContextProvider& _quests;
    DeferredMessageContext& _deferred;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// Order 200: alerts for new and completed quests. No scene binds it into the queue.
class QuestAlertStartupWindow final : public IStartupWindow,
                                      public Ecs::Quests::IOnQuestAddedListener,
                                      public Ecs::Quests::IOnQuestChangedListener,
                                      private Platform::Di::Keeps<QuestAlertStartupWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStartupWindow, Ecs::Quests::IOnQuestAddedListener,
                                               Ecs::Quests::IOnQuestChangedListener>;
    using Keeps::Keeps;

    bool IsAvailable() override { return true; }
    bool IsOnlyFirst() const override { return false; }
    std::int32_t Order() const override { return 200; }
    // Every quest with an id through the added rule, then the completed ones through the changed rule.
    void Show() override;
    // A pending add notice of a quest that is not a blueprint becomes a "new" alert.
    void OnQuestAdded(QuestEntity& quest) override;
    // A completed quest that is not a blueprint and has not been told becomes a "complete" alert.
    void OnQuestChanged(QuestEntity& quest) override;

private:
    void Enqueue(QuestEntity& quest, Ui::Alerts::EAlertType type);

    std::vector<QuestEntity*> _buffer;
};

// What NestFailStartupWindow keeps.
struct NestFailStartupWindowNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
    ::Shared::IncidentContextProvider& _incidents;
    Ecs::Incidents::FailNestIncidentPopupDrawer& _drawer;
};

// Not a member of the queue: once the location has loaded, the notice of a nest the player failed
// there, while the nest cools down (or has just cooled down).
class NestFailStartupWindow final : public Ui::IOnLocationLoadedListener,
                                    private Platform::Di::Keeps<NestFailStartupWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener>;
    using Keeps::Keeps;

    void OnLocationLoaded() override;
};

} // namespace Ui::Hud::Startup
