/*
 * Turns a claimed quest's rewards into a short notice and takes it off the screen again. The
 * opener stores the reward list and, on a later run of Execute, passes it to the panel and shows
 * it; the panel's show step has the model take one pooled widget per reward, and hiding gives them
 * back. A second system counts the time down and asks for the hiding. The presenter is the state
 * they share: its IsActive blocks the opener and lets the countdown run.
 */
#include "ui/guidance/radio/QuestRewardNotifications.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <string>
#include <utility>

namespace Ui::Radio {

using Ecs::Duderos::DuderoContextExtensions;

namespace {

constexpr const char* HudElementName = "Root.Hud";

} // namespace

bool IsHudActive(DuderoContext& dudero) {
    const DuderoEntity* hud = DuderoContextExtensions::Find(dudero, HudElementName);
    return hud != nullptr && hud->isActive();
}

// Currency ids are rewrapped as storage item ids so that both kinds fit one list: a quest giving
// 100 of a currency and 2 of an item yields two entries, the currency first.
QuestRewardList QuestRewardNoticeOf(const QuestEntity& quest) {
    QuestRewardList list;
    if (quest.hasCurrencyReward()) {
        for (const Trade::Currency& currency : quest.currencyReward().List)
            list.push_back({Zelk::Storekeeper::ItemId(currency.ItemId.Value()), currency.Quantity});
    }
    if (quest.hasRewards()) {
        for (const ::Blueprints::Ingredient& reward : quest.rewards().List) list.push_back(reward);
    }
    return list;
}

// QuestRewardWidget

DuderoEntity* QuestRewardWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // These two listeners are how the model's ReplaceIconId and ReplaceLevel reach the widget's
    // icon and label.
    element->AddOnIconChangedListener(this);
    element->AddOnLevelChangedListener(this);
    return element;
}

void QuestRewardWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_icon, element); }

// The level component carries the reward's amount here, so a level of 25 is written as "25".
void QuestRewardWidget::OnLevelChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_count, std::to_string(element.level().Value));
}

void QuestRewardWidget::SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& count) {
    _icon = icon.Owner().GetBehaviourRefTo(icon);
    _count = count.Owner().GetBehaviourRefTo(count);
}

void QuestRewardWidgetPool::Return(DuderoEntity& element) {
    MoveUnderCanvas(element);
    ACanvasParkedPool::Return(element);
}

// QuestRewardNotificationPanelPresenter

void QuestRewardNotificationPanelPresenter::Dispose() {
    IsActive = false;
    Rewards.clear();
    // The widgets are only forgotten here, not returned to the pool; that is the work of the
    // model's Clear.
    RewardsUi.clear();
    ElementsContainer = {};
    Parent = nullptr;
}

// QuestRewardNotificationPanelModel

void QuestRewardNotificationPanelModel::Initialize() {
    DuderoEntity* parent = _presenter.Parent;
    Platform::Engine::SceneObject* container = _presenter.ElementsContainer.Get();
    // Both are set by the panel's BindViews; without them no widget is taken from the pool.
    if (parent == nullptr || container == nullptr) return;
    for (std::size_t i = 0; i < _presenter.Rewards.size(); ++i) {
        const ::Blueprints::Ingredient& reward = _presenter.Rewards[i];
        DuderoEntity* element = _pool.Get("QuestReward." + std::to_string(i), *parent, *container);
        if (element->hasRectTransform()) {
            // A widget can come from the pool after earlier use, so its scale is set to 1 whatever
            // it was.
            if (Platform::Ui::RectTransform* rect = element->rectTransform().Reference.Get())
                rect->Owner().LocalScale({1.0f, 1.0f, 1.0f});
        }
        element->ReplaceIconId(reward.Item.Value());
        element->ReplaceLevel(reward.Quantity);
        _presenter.RewardsUi.push_back(element);
    }
}

void QuestRewardNotificationPanelModel::Clear() {
    for (DuderoEntity* element : _presenter.RewardsUi) {
        // An element that is disabled or has lost its name is skipped rather than handed to the
        // pool.
        if (element != nullptr && element->isEnabled() && element->hasName()) _pool.Return(*element);
    }
    _presenter.RewardsUi.clear();
    _presenter.Rewards.clear();
}

// QuestRewardNotificationPanel

void QuestRewardNotificationPanel::Open(QuestRewardList rewards) {
    // Only stores the list and the time, so it has to come before Show, whose OnShowBegin makes
    // the widgets from this list.
    _presenter.Rewards = std::move(rewards);
    _presenter.ActiveDuration = ShownSeconds;
}

void QuestRewardNotificationPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    _presenter.Parent = panel;
    const std::string name = panel->name().Value + ".ElementsContainer";
    DuderoEntity* container = DuderoContextExtensions::Find(context, name);
    Platform::Ui::RectTransform* rect = nullptr;
    if (container != nullptr && container->hasRectTransform()) rect = container->rectTransform().Reference.Get();
    // A missing container is reported at binding, because the model's Initialize would otherwise
    // return quietly and leave the notice empty.
    if (rect == nullptr)
        throw Platform::Exception("[QuestRewardNotificationPanel] The panel has no element \"" + name + "\"");
    _presenter.ElementsContainer = rect->Owner().GetRef();
}

void QuestRewardNotificationPanel::OnShowBegin() {
    _presenter.IsActive = true;
    _model.Initialize();
}

void QuestRewardNotificationPanel::OnHide() {
    _presenter.IsActive = false;
    _model.Clear();
}

// UpdateQuestRewardNotificationActiveSystem

void UpdateQuestRewardNotificationActiveSystem::Execute() {
    if (!_presenter.IsActive) return;
    // With 2 seconds and frames of 0.5, the fourth run reaches 0 and starts the hiding. The count
    // goes on during the hiding, and _hiding keeps later frames from asking for it again.
    _presenter.ActiveDuration -= _time.DeltaTime();
    if (_hiding) return;
    if (!IsHudActive(_dudero) || _presenter.ActiveDuration <= 0.0f) Hiding().Own(_lifetime.Token());
}

Platform::Tasks::Task<> UpdateQuestRewardNotificationActiveSystem::Hiding() {
    _hiding = true;
    co_await _panel.Hide();
    _hiding = false;
}

// QuestRewardNotificationPanelOpener

void QuestRewardNotificationPanelOpener::Initialize() { Building().Own(_lifetime.Token()); }

// _built is set last, so Execute opens nothing until the hierarchy exists. Without the root
// element it stays false and a received notice remains pending.
Platform::Tasks::Task<> QuestRewardNotificationPanelOpener::Building() {
    co_await _panel.LoadPanel();
    DuderoEntity* root = _dudero.uiMessagePanelRootEntity();
    if (root == nullptr) co_return;
    _panel.BuildHierarchy(_dudero, root);
    _built = true;
}

void QuestRewardNotificationPanelOpener::OnRewardReceived(QuestEntity& quest) { Open(QuestRewardNoticeOf(quest)); }

void QuestRewardNotificationPanelOpener::Open(QuestRewardList rewards) {
    // Counted for empty lists too. If notice 2 arrives while notice 1 is opening, _received is 2
    // and the opening holds 1, so the two differ and the second list stays pending.
    ++_received;
    if (rewards.empty()) {
        _pending.reset();
        return;
    }
    _pending = std::move(rewards);
}

void QuestRewardNotificationPanelOpener::Execute() {
    if (_presenter.IsActive || !_pending || !_built || _opening) return;
    // The same play screen test ends a notice in the countdown system, so one opened without it
    // would be hidden again at once.
    if (!IsHudActive(_dudero) || _dialogue.IsActive.Value()) return;
    // The panel gets a copy; _pending stays filled until the show has finished, and _opening keeps
    // Execute from opening the same list twice meanwhile.
    _panel.Open(*_pending);
    Opening(_received).Own(_lifetime.Token());
}

Platform::Tasks::Task<> QuestRewardNotificationPanelOpener::Opening(std::uint64_t shown) {
    _opening = true;
    co_await _panel.Show();
    // A notice received during the show is a newer one: it waits for its own turn.
    if (_received == shown) _pending.reset();
    _opening = false;
}

} // namespace Ui::Radio
