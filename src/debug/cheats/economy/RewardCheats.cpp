/*
 * Drives the purchasing, daily reward and play time reward features from the cheat panel. Some
 * buttons only show a mail popup or open a window; others change the shared context that holds the
 * reward times. The daily cheat funnels its time changes through SetTimestamp and opens its window
 * through a deferred message, while the play time cheat opens its window directly with a chosen
 * state. Changes that need a missing component log a warning and leave the data alone.
 */
#include "debug/cheats/economy/RewardCheats.h"

#include "core/time/Clock.h"
#include "debug/cheats/CheatDrawers.h"
#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardsState.h"
#include "economy/offers/rewards/PlayTimeRewardGiving.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedComponentsLookup.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/daily/DailyRewardWindow.h"
#include "ui/hud/playtime/PlayTimeRewardWindow.h"
#include "ui/stations/purchasing/ResourcePurchasingPanelModel.h"

#include <string>
#include <utility>

namespace Ui::Cheats {

using Ui::PlayTimeReward::EPlayTimeRewardsState;

namespace RewardCheatsParts {

// Wraps the builder chain so that label, size and action are set before Apply. The action is taken
// by value and moved on, which spares a second copy of the callable.
void Button(APanelDrawer& drawer, const char* label, float fontSize, APanelDrawer::Action action) {
    drawer.BuildButton(std::move(action)).SetLabel(label).SetFontSize(fontSize).Apply();
}

} // namespace RewardCheatsParts

void ResourcePurchasingCheats::Create(CheatPanelDrawer& drawer) {
    using RewardCheatsParts::Button;
    drawer.BeginFolder("ResourcePurchasing", std::string(APanelDrawer::DefaultFolderIcon), false);
    Button(drawer, "Mail Popup", 25.0f, [this] { _mailPopup.ShowPopup(); });
    Button(drawer, "Window", 25.0f, [] {});
    drawer.EndFolder();
}

void ResourcePurchasingCheats::OnPurchase(Trade::EPurchaseResult result) {
    // Only a successful purchase goes back from the window; after any other result it stays as it
    // is.
    if (result == Trade::EPurchaseResult::Success) _windowOpener.BackWindow();
}

void DailyRewardCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Daily", std::string(APanelDrawer::DefaultFolderIcon), false);
    drawer.BeginHorizontalGroup("");
    drawer.AddButton("-24h", [this] { MoveBackOneDay(); });
    drawer.AddButton("1 min", [this] { DueInOneMinute(); });
    drawer.AddButton("Open", [this] { Open(); });
    drawer.EndGroup();
    drawer.EndFolder();
}

void DailyRewardCheat::MoveBackOneDay() {
    SharedContext& shared = _shared.Context();
    // The 0.0 stands in so that a missing component is not read; SetTimestamp makes its own check
    // for the entity and logs. Since the stored time is the base, presses add up: two of them move
    // it back by two Days.
    const double timestamp = shared.hasDailyReward() ? shared.dailyReward().Timestamp : 0.0;
    SetTimestamp(timestamp - Day, "-24h");
}

// Counts from the clock's present time and not from the stored one, so pressing again does not add
// up but starts the minute anew.
void DailyRewardCheat::DueInOneMinute() { SetTimestamp(static_cast<double>(_clock.Timestamp()) + Minute, "1 min"); }

// The timestamp changes in place and the component is replaced with itself, so the daily reward's
// systems see the new time at once.
void DailyRewardCheat::SetTimestamp(double timestamp, const char* action) {
    SharedContext& shared = _shared.Context();
    SharedEntity* entity = shared.dailyRewardEntity();
    if (entity == nullptr) {
        D::Warning("[DailyRewardCheat]", action, "needs the daily reward: nothing changed");
        return;
    }
    // The value is written before the refresh, because a refresh done first would announce the old
    // time.
    shared.dailyReward().Timestamp = timestamp;
    Ecs::Shared::SharedContextExtensions::RefreshComponent(*entity, SharedComponentsLookup::DailyReward);
}

void DailyRewardCheat::Open() {
    namespace Deferred = Ecs::DeferredMessage::DeferredMessageExtensions;
    DeferredMessageEntity* message = nullptr;
    // message is an out parameter, used only after Create reports success. On failure the press
    // ends without a window.
    if (!Deferred::Create(_deferredMessage, Ecs::DeferredMessage::EDeferredMessageType::DailyReward, message, true))
        return;
    // No scene binds a handler of this type: the message opens the daily reward window by itself,
    // as the game's own daily reward messages do.
    message->AddWindowType(WindowTypeKey::Of<DailyRewardWindow>());
    message->AddBoolean(false);
    message->isSelfSufficient(true);
    // Queued last, once the window type and flags are in place, so the queue never receives a
    // half-filled message.
    Deferred::EnqueueFirst(_deferredMessage, *message);
}

void PlayTimeRewardCheats::Create(CheatPanelDrawer& drawer) {
    using RewardCheatsParts::Button;
    drawer.BeginFolder("PlayTimeReward", std::string(APanelDrawer::DefaultFolderIcon), false);
    drawer.BeginHorizontalGroup("PlayTimeReward");
    Button(drawer, "Mail\nPopup", 24.0f, [this] { _mailPopup.ShowPopup(std::string(MailItem)); });
    // The state is passed in by the button and not worked out from the real play time, so each
    // look of the window can be opened at will. The button lambdas copy open, since this local is
    // gone once Create returns.
    const auto open = [this](EPlayTimeRewardsState state) {
        _windowOpener.OpenWindow<Ui::PlayTimeRewardWindow, EPlayTimeRewardsState>(
            state, Tarvesk::Windows::EOpenWindowType::Default);
    };
    Button(drawer, "No\nReward", 24.0f, [open] { open(EPlayTimeRewardsState::NoRewards); });
    Button(drawer, "Has\nRewards", 24.0f, [open] { open(EPlayTimeRewardsState::HasRewards); });
    Button(drawer, "Rewards\nReceived", 24.0f, [open] { open(EPlayTimeRewardsState::AllRewardsReceived); });
    drawer.EndGroup();
    Button(drawer, "Add Playtime", 25.0f, [this] { AddPlayTime(); });
    drawer.EndFolder();
}

void PlayTimeRewardCheats::AddPlayTime() {
    SharedContext& shared = _shared.Context();
    if (!shared.hasPlayTime()) {
        D::Warning("[PlayTimeRewardCheats] Add Playtime needs the play time: nothing changed");
        return;
    }
    // The sum goes in through a replace, not a write in place as in SetTimestamp, so no separate
    // refresh follows. Presses add up: from 100, two of them give 100 plus twice AddedSeconds.
    shared.ReplacePlayTime(shared.playTime().Value + AddedSeconds);
}

} // namespace Ui::Cheats
