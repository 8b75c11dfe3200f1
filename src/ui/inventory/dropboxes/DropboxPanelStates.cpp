/*
 * Runs what the drop box panel does on entering each of its states, writing button visibility,
 * labels and results into the shared presenter. The idle states set up the open and buy buttons;
 * rolling blocks the buttons and starts a coroutine that hides, rolls and builds the won row. On
 * success the coroutine stores the rewards and then moves the state to Take, whose entry gives
 * them out. On failure it restores the rows and lets the count held pick the state.
 */
#include "ui/inventory/dropboxes/DropboxPanelStates.h"

#include "core/strings/StringExtensions.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/inventory/dropboxes/DropboxRewardElements.h"
#include "ui/inventory/dropboxes/DropboxRollModel.h"
#include "ui/inventory/dropboxes/DropboxSelectorModel.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"
#include "ui/inventory/dropboxes/IDropboxController.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Ui::Dropboxes {

void ADropboxIdlePanelState::Open() {
    _presenter.IsOpenButtonVisible.Value(true);
    _presenter.IsOpenActive.Value(CanOpen());
    _presenter.IsBuyActive.Value(true);
    if (_presenter.IsCurrentRewardVisible.Value()) _presenter.IsCurrentRewardVisible.Value(false);
    // Lifts the block that DropboxRollPanelState::Open sets; neither Recover nor the take state's
    // Open makes this call itself.
    _helper.SwitchButtonsBlocked(false);
    const std::string format = _localization.Find(OpenLabelKey).Str();
    _presenter.OpenButtonLabel.Value(
        Zelk::Extensions::StringExtensions::FormatFrom(format, _helper.GetDropboxCount(_presenter.DropboxId.Value())));
}

DropboxRollPanelState::~DropboxRollPanelState() { _lifetime.Cancel(); }

void DropboxRollPanelState::Open() {
    _presenter.IsOpenActive.Value(false);
    _presenter.IsBuyActive.Value(false);
    _helper.SwitchButtonsBlocked(true);
    _temporaryMessage.IsShow.Value(false);
    // The task is kept in a member so that Rolling() can hand it out after Open has returned.
    _rolling = Roll();
    // Nobody awaits the roll: it ends with the scene, and a failure inside it is handled there.
    _rolling.Own(_lifetime.Token()).OnFailed([](std::exception_ptr error) {
        D::Error("[DropboxRollPanelState] The roll failed: " + Platform::Tasks::DescribeException(error));
    });
}

void DropboxRollPanelState::Dispose() { _lifetime.Cancel(); }

Platform::Tasks::Task<> DropboxRollPanelState::Roll() {
    std::vector<Trade::LootBoxItem> rewards;
    std::exception_ptr failure;
    try {
        const DropboxEntry entry = _dropboxes.Get(_presenter.DropboxId.Value());
        // Only the guaranteed row goes through HideSelected, and this is done before new indices
        // are chosen for either kind of box.
        co_await _roll.HideSelected(_presenter.GuaranteedRewardsEntry.Entities);
        if (entry.DropboxType == EDropboxType::GuaranteedReward) {
            _selector.SetGuaranteedIndices(entry, _presenter.GuaranteedRewardsEntry, _presenter.PossibleRewardsEntry);
            rewards = co_await _roll.RollGuaranteed(_presenter.GuaranteedRewardsEntry, _presenter.PossibleRewardsEntry);
        } else {
            _selector.SetRandomIndices(entry, _presenter.PossibleRewardsEntry);
            rewards = co_await _roll.RollRandom(_presenter.GuaranteedRewardsEntry, _presenter.PossibleRewardsEntry);
        }
        _elements.CreateCurrentRewards(rewards, _presenter.CurrentRewardsEntry, _presenter.PanelName.Value());
    } catch (...) {
        // The exception is kept and dealt with after the handler has ended. Just the steps inside
        // the try lead to Recover; an exception from the lines after it leaves the coroutine and
        // reaches OnFailed in Open.
        failure = std::current_exception();
    }
    if (failure) {
        D::Error("[DropboxRollPanelState] The drop box '" + _presenter.DropboxId.Value().ToString() +
                 "' could not be opened: " + Platform::Tasks::DescribeException(failure));
        Recover();
        co_return;
    }
    // The rewards must be stored before the state becomes Take, because
    // DropboxTakePanelState::Open passes CurrentRewards to GiveRewards.
    _presenter.CurrentRewards.Value(std::move(rewards));
    _presenter.IsCurrentRewardVisible.Value(true);
    _presenter.State.Value(EDropboxPanelState::Take);
    Ecs::Sound::SoundContextExtensions::Play(_sound.Context(), std::string(CongratsSound),
                                             Ecs::Sound::ESoundType::Sound, 0.0f);
}

// Undoes a roll that may have stopped at any step. The won row is cleared because
// CreateCurrentRewards can throw partway: if its third reward fails, two elements are already
// listed.
void DropboxRollPanelState::Recover() {
    _elements.ClearItems(_presenter.CurrentRewardsEntry);
    for (DropboxRewardsEntry* row : {&_presenter.GuaranteedRewardsEntry, &_presenter.PossibleRewardsEntry}) {
        row->RewardIndexes.clear();
        row->RollIndexes.clear();
        for (DuderoEntity* element : row->Entities) {
            element->isSelected(false);
            element->ReplaceFlag(false);
            // Turns the element visible and tappable again; one marked as received has its hide
            // animation cleared and does not play the show.
            element->ReplaceBoolean(true);
        }
    }
    UpdatePanelState(_presenter, _helper);
}

void DropboxTakePanelState::Open() {
    _presenter.IsOpenButtonVisible.Value(false);
    _presenter.IsBuyActive.Value(false);
    const auto [sent, item] = _controller.GiveRewards(_presenter.DropboxId.Value(), _presenter.CurrentRewards.Value());
    _presenter.WasRewardSentToMail.Value(sent);
    _presenter.MailedReward.Value(item);
}

} // namespace Ui::Dropboxes
