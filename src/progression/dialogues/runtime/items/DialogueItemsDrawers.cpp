/*
 * Draws ItemsSignal lists on the dialogue panel through two drawers that listen to the same
 * signal. ShowInventoryCount decides who draws: when it is set, the counter drawer fills the
 * ingredient cells and the other clears its reward icons; when it is not, the roles swap. The
 * drawing side goes through Begin, which sets the heading, resolves the entries and raises
 * IsReward on the panel state. Initialize must come first, since Show does nothing without a view
 * and a state.
 */
#include "progression/dialogues/runtime/items/DialogueItemsDrawers.h"

#include "items/entities/inventory/PlayerInventories.h"
#include "platform/di/SignalBus.h"
#include "progression/dialogues/runtime/DialoguePanelState.h"
#include "progression/dialogues/runtime/items/IExperienceProvider.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "progression/dialogues/runtime/window/DialogueSignals.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <span>

namespace Dialogs {

namespace {

// Ties the subscription to the disposable, which each drawer disposes in its destructor, so the
// handler's captured drawer is not called after it is gone. The bus is captured by reference and
// must outlive the disposable. Callers name TSignal because it can't be deduced from a lambda.
template <typename TSignal>
void SubscribeTo(Platform::Di::SignalBus& bus, Platform::CompositeDisposable& disposable,
                 std::function<void(const TSignal&)> handler) {
    const Platform::Di::SignalToken token = bus.Subscribe<TSignal>(std::move(handler));
    // A token already gone is as unsubscribed as it needs to be.
    disposable.Add([&bus, token] { (void)bus.Unsubscribe<TSignal>(token); });
}

bool IsExperience(const Blueprints::Ingredient& entry) {
    return entry.Item.Value() == DialogueItemsDrawer::ExperienceId;
}

// The signal's items, or its quest's rewards. A quest the table lacks shows nothing.
std::span<const Blueprints::Ingredient> Entries(const ItemsSignal& signal, const Ecs::Quests::QuestsDatabase& quests) {
    // A quest wins over Items when both are set. The returned span owns nothing, so it is for use
    // only while the signal is being handled.
    if (signal.Quest) {
        const Ecs::Quests::Quest* quest = quests.Find(*signal.Quest);
        if (quest == nullptr) {
            D::Error("[DialogueItemsDrawer]", "No quest [" + signal.Quest->Value() + "] to show the rewards of");
            return {};
        }
        return quest->Rewards;
    }
    if (signal.Items) return *signal.Items;
    return {};
}

// The label above the list, in the signal's colour; hidden without a key.
void ShowHeading(DialoguePanelView& view, const ItemsSignal& signal) {
    Zelk::Localization::LocalizationBehaviour* label = view.ItemsBlockLabel.Get();
    const bool shown = !signal.Key.empty();
    if (shown) {
        if (label != nullptr) label->SetKey(signal.Key);
        if (Ui::Styles::UiColoredBehaviour* color = view.ItemsBlockColor.Get()) color->Set(signal.Color);
    }
    // Switched on or off for every list drawn, so a heading from an earlier one does not linger
    // over a list without a key.
    if (label != nullptr) label->Owner().SetActive(shown);
}

void HideExperience(DialoguePanelView& view) {
    if (IconCountableMarkedViewBehaviour* experience = view.ExperienceReward.Get()) experience->Hide();
}

// What the player really gets for the amount, rounded up.
void ShowExperience(DialoguePanelView& view, const Blueprints::Ingredient& entry, const Ui::IIconDatabase& icons,
                    const IExperienceProvider& provider) {
    IconCountableMarkedViewBehaviour* experience = view.ExperienceReward.Get();
    if (experience == nullptr) return;
    // A gain of 12.5 shows as 13, and 12.0 stays 12. The multiplier goes to the icon separately,
    // in the place where item rewards pass 0.
    const float gained = std::ceil(provider.GetByValue(static_cast<float>(entry.Quantity)));
    experience->ShowAdditive(icons.Find(entry.Item), static_cast<std::int64_t>(gained));
    experience->SetMarkAndLevel(false, provider.GetSubscriptionMultiplier());
}

// The heading, the quest's list in place of the items, the reward row asked for and the
// experience icon hidden: the steps both lists start with.
std::span<const Blueprints::Ingredient> Begin(DialoguePanelView& view, DialoguePanelState& state,
                                              const ItemsSignal& signal, const Ecs::Quests::QuestsDatabase& quests) {
    ShowHeading(view, signal);
    const auto entries = Entries(signal, quests);
    state.IsReward = true;
    // Must come before the caller's loop: an experience entry there shows the icon again, and a
    // list without one leaves it hidden.
    HideExperience(view);
    return entries;
}

} // namespace

// ---- DialogueItemsDrawer

DialogueItemsDrawer::DialogueItemsDrawer(const DialogueItemsDrawerNeeds& needs) : Keeps(needs) {
    if (!_bus.IsDeclared<ItemsSignal>()) _bus.DeclareSignal<ItemsSignal>().OptionalSubscriber();
}

void DialogueItemsDrawer::Initialize(DialoguePanelView& view, DialoguePanelState& state) {
    // Both are set before subscribing, so a signal finds them in place. They are plain pointers,
    // so the view and the state must outlive the subscription.
    _view = &view;
    _state = &state;
    SubscribeTo<ItemsSignal>(_bus, _disposable, [this](const ItemsSignal& signal) { Show(signal); });
}

void DialogueItemsDrawer::Show(const ItemsSignal& signal) {
    if (_view == nullptr || _state == nullptr) return;
    if (signal.ShowInventoryCount) {
        _view->ClearRewards();
        return;
    }
    const auto entries = Begin(*_view, *_state, signal, _quests);
    // Cleared before the loop, which asks for an empty icon for each entry.
    _view->ClearRewards();
    for (const Blueprints::Ingredient& entry : entries) {
        // The entries are taken while reward icons remain; the rest are not shown.
        IconCountableMarkedViewBehaviour* reward = _view->GetEmptyReward();
        if (reward == nullptr) break;
        if (IsExperience(entry)) {
            ShowExperience(*_view, entry, _icons, _experience);
            continue;
        }
        reward->SetMarkAndLevel(false, 0);
        reward->ShowAdditive(_icons.Find(entry.Item), entry.Quantity);
    }
}

// ---- DialogueItemsCounterDrawer

void DialogueItemsCounterDrawer::Initialize(DialoguePanelView& view, DialoguePanelState& state) {
    _view = &view;
    _state = &state;
    SubscribeTo<ItemsSignal>(_bus, _disposable, [this](const ItemsSignal& signal) { Show(signal); });
}

void DialogueItemsCounterDrawer::Show(const ItemsSignal& signal) {
    if (_view == nullptr || _state == nullptr) return;
    if (!signal.ShowInventoryCount) {
        for (const auto& cell : _view->Counters)
            if (BuildStationCellDrawerView* live = cell.Get()) live->Clear();
        return;
    }
    const auto entries = Begin(*_view, *_state, signal, _quests);
    for (std::size_t i = 0; i < _view->Counters.size(); ++i) {
        BuildStationCellDrawerView* cell = _view->Counters[i].Get();
        // With five cells and three entries, cells 3 and 4 are cleared; with more entries than
        // cells, the extra ones are not shown.
        if (i >= entries.size()) {
            if (cell != nullptr) cell->Clear();
            continue;
        }
        const Blueprints::Ingredient& entry = entries[i];
        if (IsExperience(entry)) {
            ShowExperience(*_view, entry, _icons, _experience);
            continue;
        }
        // A missing cell skips its entry; later entries keep the cell of their own index.
        if (cell == nullptr) continue;
        cell->SetIcon(_icons.Find(entry.Item));
        cell->SetAmount(entry.Quantity, _inventory.Count(entry.Item));
    }
}

} // namespace Dialogs
