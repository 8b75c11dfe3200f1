/*
 * Decides which start-up notices are due and puts them before the player. DailyRewardHelper
 * derives its answers from the shared daily reward, the clock and the time zone, and writes
 * nothing back. The queue's members answer IsAvailable first and act in Show, by a deferred
 * message, a popup or the offer's opener. What has been told is kept on the ECS entities as flags,
 * a delay or a destroyed notice, so repeating a call can change the outcome.
 */
#include "ui/hud/startup/StartupWindows.h"

#include "core/strings/StringExtensions.h"
#include "core/time/Clock.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/use/backpack/BackpackDamage.h"
#include "persistence/saves/records/BackpackOfferProcessors.h"
#include "platform/tasks/Scheduler.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/ILocalization.h"
#include "startup/scenes/SceneNames.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/quests/QuestsWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace Ui::Hud::Startup {

namespace {

using Platform::Services::LocalDateTime;

// 0001-01-01 to 1970-01-01 in ticks.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

// Without a player or a known location the player is in none.
bool PlayerIsIn(SharedContext& shared, std::string_view location) {
    const SharedEntity* player = shared.playerEntity();
    return player != nullptr && player->hasCurrentLocation() && player->currentLocation().Name.ToString() == location;
}

} // namespace

LocalDateTime DailyRewardHelper::Now() const {
    const std::int64_t milliseconds = _clock.Timestamp() * 1000;
    return LocalDateTime::FromUnixMilliseconds(milliseconds, _localClock.Zone().OffsetMinutesAt(milliseconds));
}

// Strict comparison: at the exact second of the stored moment the reward is still closed and
// RemainToDaily gives 0.
bool DailyRewardHelper::IsAvailable() const {
    SharedContext& shared = _shared.Context();
    return shared.hasDailyReward() && shared.dailyReward().Timestamp < static_cast<double>(_clock.Timestamp());
}

std::int32_t DailyRewardHelper::RewardDay() const {
    SharedContext& shared = _shared.Context();
    return shared.hasDailyReward() ? shared.dailyReward().Day : 0;
}

// With Day 3 this gives 3 while claimable and 2 while waiting; without the shared state it gives
// -1.
std::int32_t DailyRewardHelper::CurrentDay() const {
    const std::int32_t day = RewardDay();
    return IsAvailable() ? day : day - 1;
}

std::int32_t DailyRewardHelper::BonusCoins() const {
    SharedContext& shared = _shared.Context();
    const std::int64_t coins = shared.hasDailyReward() ? shared.dailyReward().Coins : 0;
    // Summed in 64 bits so the extra coins cannot overflow an int32 before the cap: 120 stored
    // gives 170 while claimable.
    const std::int64_t shown = coins + (IsAvailable() ? AvailableBonusCoins : 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(shown, std::numeric_limits<std::int32_t>::max()));
}

float DailyRewardHelper::RemainToDaily() const {
    SharedContext& shared = _shared.Context();
    const double timestamp = shared.hasDailyReward() ? shared.dailyReward().Timestamp : -1.0;
    // Subtracted as doubles and narrowed last: a float near today's Unix time steps by 128
    // seconds, which would blur the countdown. Without the state the result is negative although
    // IsAvailable is false, so the sign alone does not prove a claim.
    return static_cast<float>(timestamp - static_cast<double>(_clock.Timestamp()));
}

LocalDateTime DailyRewardHelper::NextRewardDateTime(std::int32_t offset) const {
    const LocalDateTime now = Now();
    const std::int32_t hour = now.Hour();
    // The hour sets both the target and the day count. With offset 2, 09:30 gives 11:00 tomorrow,
    // while 10:00 gives 10:00 two days on.
    const std::int32_t target = hour >= 2 && hour < 10 ? ReserveTargetHour : TargetHours;
    const std::int32_t days = offset - (hour < 10 ? 1 : 0);
    return now.Date().AddDays(days).AddSeconds(target * 3600.0);
}

std::int64_t DailyRewardHelper::UnixSecondsOf(LocalDateTime local) const {
    // The reading as if it were UTC, moved by the offset in force a day before and a day after (no
    // zone changes twice within a day). A candidate holds when its own offset is the one it was
    // moved by; of two (a repeated hour) the earlier is taken.
    const Platform::Services::TimeZone& zone = _localClock.Zone();
    const std::int64_t wall = (local.Ticks() - UnixEpochTicks) / LocalDateTime::TicksPerSecond;
    const std::int64_t before = zone.OffsetMinutesAt((wall - 86'400) * 1000);
    const std::int64_t after = zone.OffsetMinutesAt((wall + 86'400) * 1000);
    // Example for a zone going from +60 to +120 minutes at 01:00 UTC, where 02:30 is skipped:
    // early is 00:30 UTC, where +60 holds and not the +120 used; late is 01:30 UTC, where +120
    // holds and not +60. Both fail, and the last return gives 01:30 UTC, read locally as 03:30.
    const std::int64_t early = wall - std::max(before, after) * 60;
    const std::int64_t late = wall - std::min(before, after) * 60;
    if (zone.OffsetMinutesAt(early * 1000) * 60 == wall - early) return early;
    if (zone.OffsetMinutesAt(late * 1000) * 60 == wall - late) return late;
    // A skipped hour: read with the offset before the change, so it lands the gap later.
    return wall - before * 60;
}

std::int64_t DailyRewardHelper::NextTimestamp() const { return UnixSecondsOf(NextRewardDateTime(DelayToNextReward)); }

std::int32_t DailyRewardHelper::NextRewardOffset() const { return GetNextRewardOffset(DelayToNextReward); }

// Subtracts Unix times, not wall readings, so an hour gained or lost to a clock change counts in
// the wait. A far offset is clamped to fit the 32-bit result.
std::int32_t DailyRewardHelper::GetNextRewardOffset(std::int32_t offset) const {
    const std::int64_t seconds = UnixSecondsOf(NextRewardDateTime(offset)) - _clock.Timestamp();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool DailyRewardHelper::IsDailyAvailableByTutorial() const {
    return _statistics.GetEntry(DogHealingCounter).Total > 0.0;
}

// An unknown location does not refuse here, since PlayerIsIn answers false and the tutorial
// decides; in IsShowDaily the same answer keeps the window closed.
bool DailyRewardHelper::IsDailyRewardUnlocked() const {
    if (PlayerIsIn(_shared.Context(), Ecs::Databases::LocationName::Map)) return false;
    return IsDailyAvailableByTutorial();
}

bool DailyRewardHelper::IsShowDaily() const {
    if (!IsDailyAvailableByTutorial()) return false;
    if (!PlayerIsIn(_shared.Context(), Ecs::Databases::LocationName::Base)) return false;
    if (!IsAvailable()) return false;
    const MapEntity* base = GetEntityWithName(_map.Context(), std::string(Ecs::Databases::LocationName::Base));
    return base == nullptr || !base->hasIncident();
}

std::string DailyRewardHelper::GetLabelDay(std::int32_t day) const {
    // 64 bits keep current + 1 from overflowing. With current day 2, row 2 is today, row 3
    // tomorrow, row 4 gets the number 5 and row 1 the number 2.
    const std::int64_t current = CurrentDay();
    if (day == current) return _localization.Find("Ui.DailyDrop.Today").Str();
    if (day == current + 1) return _localization.Find("Ui.DailyDrop.Tomorrow").Str();
    return Zelk::Extensions::StringExtensions::FormatFrom("{0} {1}", _localization.Find("Ui.DailyDrop.Day").Str(),
                                                          std::to_string(std::int64_t{day} + 1));
}

using Ecs::DeferredMessage::EDeferredMessageType;
namespace Deferred = Ecs::DeferredMessage::DeferredMessageExtensions;
namespace SharedExtensions = Ecs::Shared::SharedContextExtensions;

void DailyRewardStartupWindow::Show() {
    DeferredMessageEntity* message = nullptr;
    // Create fills in the pointer, so the message may be touched only after it has returned true.
    if (!Deferred::Create(_deferred, EDeferredMessageType::DailyReward, message, true)) return;
    message->AddWindowType(::Ui::WindowTypeKey::Of<::Ui::DailyRewardWindow>());
    message->AddBoolean(false);
    message->isSelfSufficient(true);
    Deferred::Enqueue(_deferred, *message);
}

// The waiting coroutine reads this object's members, so it is cancelled before they go.
DeathMessageStartupWindow::~DeathMessageStartupWindow() { Dispose(); }

bool DeathMessageStartupWindow::IsAvailable() {
    SharedContext& shared = _shared.Context();
    const SharedEntity* notice = GetEntityWithName(shared, NoticeName);
    if (notice == nullptr || !notice->isActive()) return false;
    return shared.playerEntity() != nullptr &&
           SharedExtensions::CurrentLocationIs(shared, Plan::LocationId(std::string(BaseLocation)));
}

void DeathMessageStartupWindow::OnContainerCreated(StorekeeperEntity& container) {
    // The first container of the player's is enough, and the flag is not reset afterwards.
    if (container.isPlayerProperty()) _isReady = true;
}

void DeathMessageStartupWindow::Show() {
    // Left to run on its own; it ends with this member.
    Showing(_lifetime.Token()).Own(_lifetime.Token());
}

// Tests both conditions again after each frame, as the player and the container may arrive in
// either order. When both already hold, no frame is waited.
Platform::Tasks::Task<> DeathMessageStartupWindow::Showing(Platform::Tasks::CancellationToken token) {
    while (_game.playerEntity() == nullptr || !_isReady) co_await _scheduler.WaitForFrames(1, token);
    ShowNotice();
}

// Checks the player, the bag and the notice afresh, because IsAvailable answered before the wait
// and they may have changed since.
void DeathMessageStartupWindow::ShowNotice() {
    using Ecs::Storekeeper::EBackpackRemoveResult;
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    const Ecs::Storekeeper::BackpackRemoveData data = _remover.CanRemove(player->id().Value);
    const EBackpackRemoveResult result = data.BackpackRemoveResult;
    // Neither a bag that may go (Success) nor none at all (NotExist) is told of; the notice waits.
    if (!HasFlag(result, EBackpackRemoveResult::NotEmpty) && !HasFlag(result, EBackpackRemoveResult::HasIntact) &&
        !HasFlag(result, EBackpackRemoveResult::HasLocked))
        return;
    // Any of the three flags comes with the bag itself.
    if (data.Item == nullptr) return;
    SharedEntity* notice = GetEntityWithName(_shared.Context(), NoticeName);
    if (notice == nullptr) return;
    // A missing size or list of broken cells counts as 0. With size 20 and 5 cells listed as
    // broken, 15 are intact.
    const std::int64_t size = data.Item->hasBackpackSize() ? data.Item->backpackSize().Value : 0;
    const std::int64_t broken = data.Item->hasBrokenCells() && data.Item->brokenCells().List
                                    ? static_cast<std::int64_t>(data.Item->brokenCells().List->size())
                                    : 0;
    const std::int64_t intact = size - broken;
    // Compared for equality, not by flag: with no intact cells, HasIntact alone shows nothing, but
    // together with NotEmpty or HasLocked the popup still appears.
    if (intact == 0 && result == EBackpackRemoveResult::HasIntact) return;
    const float stored = notice->hasFloat() ? notice->float_().Value : 0.0f;
    // Truncated; a value out of range counts as none rather than wrapping.
    const std::int32_t count =
        std::isfinite(stored) && std::fabs(stored) < 2.0e9f ? static_cast<std::int32_t>(stored) : 0;

    // The translation refers to the notice's stored number as {0} and to the intact cells as {1}.
    const std::string text = Zelk::Extensions::StringExtensions::FormatFrom(
        _localization.Find(DescriptionKey).View(), std::to_string(count), std::to_string(intact));
    // Marked only after its number has been read. The popup that tells a notice spends it; the
    // early returns above leave it standing.
    notice->isDestroyed(true);
    using namespace Ui::Popup;
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(data.Item->hasItemId() ? data.Item->itemId().Id.Value() : std::string())
        .SetIconSize(EIconPopupIconSize::x326);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(CaptionKey);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetString(text);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(OkKey, false);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    _popup.Flush(false, false);
}

// Asking has a side effect, so one collection should ask once. The checks before the countdown
// return without touching the delay, so a start in the base, for example, does not count.
bool BackpackOfferStartupWindow::IsAvailable() {
    const std::string bought = Zelk::Extensions::StringExtensions::FormatFrom(BoughtKey, std::string("VipBackpack"));
    if (_statistics.HasEntry(bought)) return false;
    SharedContext& shared = _shared.Context();
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr) return false;
    if (SharedExtensions::CurrentLocationIs(shared, Plan::LocationId(std::string(BaseLocation)))) return false;
    if (player->hasCustomer() && SharedExtensions::ContainsCustomer(*player, Ecs::Shared::ECustomerType::Vip))
        return false;
    if (!SharedExtensions::IsCurrentLocationTutorialComplete(shared)) return false;
    SharedEntity* offer = GetEntityWithName(shared, OfferEntityName);
    if (offer == nullptr || !offer->hasOfferShow()) return false;
    const auto& show = offer->offerShow();
    // With ShowInterval 5 the delay restarts at 4: three calls lower it to 1 and answer false, the
    // fourth answers true and restarts it. The restart happens here, not in Show, so the count
    // does not depend on the offer being opened.
    if (show.Delay < 2) {
        offer->ReplaceOfferShow(show.OfferId, show.Show, _settings.BackpackOffersSettings.ShowInterval - 1);
        return true;
    }
    offer->ReplaceOfferShow(show.OfferId, show.Show, show.Delay - 1);
    return false;
}

void QuestAlertStartupWindow::Show() {
    // Copied out first, so the handlers change quests while walking a plain list and not the group
    // itself.
    for (QuestEntity* quest : _quests.Context().GetGroup(QuestMatcher::QuestId())) _buffer.push_back(quest);
    for (QuestEntity* quest : _buffer) {
        // A quest with both notices due gives the new alert, then the complete one. The reverse
        // order would lose the new alert, since OnQuestChanged clears the add flag.
        if (quest->isAddNoticeShowed()) OnQuestAdded(*quest);
        if (quest->isComplete()) OnQuestChanged(*quest);
    }
    _buffer.clear();
}

// Here a set flag means the notice is still owed; clearing it makes a second call do nothing. A
// blueprint returns earlier and keeps its flag.
void QuestAlertStartupWindow::OnQuestAdded(QuestEntity& quest) {
    if (!quest.isAddNoticeShowed()) return;
    if (quest.hasQuestType() && quest.questType().IsBlueprint()) return;
    quest.isAddNoticeShowed(false);
    Enqueue(quest, Ui::Alerts::EAlertType::New);
}

// Also accepts a quest that is only ready to complete, though Show passes on just the complete
// ones. Unlike the add flag, the complete flag is set once told. Clearing the add flag drops a new
// alert still owed.
void QuestAlertStartupWindow::OnQuestChanged(QuestEntity& quest) {
    if (!quest.isEnabled()) return;
    if (!quest.isComplete() && !quest.isReadyToComplete()) return;
    if (quest.isCompleteNoticeShowed()) return;
    if (quest.hasQuestType() && quest.questType().IsBlueprint()) return;
    quest.isCompleteNoticeShowed(true);
    quest.isAddNoticeShowed(false);
    Enqueue(quest, Ui::Alerts::EAlertType::Complete);
}

void QuestAlertStartupWindow::Enqueue(QuestEntity& quest, Ui::Alerts::EAlertType type) {
    DeferredMessageEntity* message = nullptr;
    if (!Deferred::Create(_deferred, EDeferredMessageType::AlertData, message, false)) return;
    const std::string key = quest.hasLocalization() ? quest.localization().Key : std::string();
    const std::string icon = quest.hasImage() ? quest.image().Value : std::string();
    const Ecs::Quests::QuestId id = quest.questId().Value;
    Tarvesk::Windows::IWindowOpener* opener = &_windowOpener;
    // The callback runs later, so it holds the id and the opener's address and neither the quest
    // nor this object; the opener must outlive the message. A key Q gives the texts Q.Name and
    // Q.Description.
    message->AddAlertData(type, key + ".Name", key + ".Description", icon, [opener, id] {
        opener->OpenWindow<Ui::Guidance::QuestsWindow, Ecs::Quests::QuestId>(
            id, Tarvesk::Windows::EOpenWindowType::Default);
    });
    Deferred::Enqueue(_deferred, *message);
}

} // namespace Ui::Hud::Startup

namespace Ui::Hud::Startup {

void NestFailStartupWindow::OnLocationLoaded() {
    using Ecs::Incidents::EIncidentState;
    // Goes from the player's location to its map entity, then by the incident id to the incident;
    // a missing entity or component on the way ends it without a popup.
    const Plan::LocationId location = ::Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context());
    MapEntity* place = GetEntityWithName(_map.Context(), location.Value());
    if (place == nullptr || !place->hasIncident()) return;
    IncidentEntity* incident = GetEntityWithIncidentId(_incidents.Context(), place->incident().Id);
    if (incident == nullptr || !incident->hasIncidentType() || !incident->hasIncidentResult() ||
        !incident->hasIncidentState())
        return;
    if (incident->incidentType().Type != Ecs::Incidents::EIncidentType::Nest) return;
    if (incident->incidentResult().Value != Ecs::Incidents::EIncidentResult::Failed) return;
    const auto& state = incident->incidentState();
    if (state.Current != EIncidentState::Cooldown && state.Previous != EIncidentState::Cooldown) return;
    _drawer.BuildPopup(*incident);
}

} // namespace Ui::Hud::Startup
