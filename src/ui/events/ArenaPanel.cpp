/*
 * Connects the arena window's elements to its presenter and the presenter to its model. Clicks and
 * scrolling travel from elements into presenter events and properties; property changes travel
 * back through subscriptions that look the element up by name and write its component. BindViews
 * must run once the panel's element exists, because it stores the name and context that later
 * lookups depend on. After disposal those lookups return null and the click and scroll callbacks
 * do nothing.
 */
#include "ui/events/ArenaPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/events/ArenaPanelModel.h"
#include "ui/events/ArenaPresenters.h"

#include <memory>
#include <utility>
#include <vector>

namespace Ui::Arena {

using Ecs::Duderos::AnyObject;
using Ecs::Duderos::DuderoContextExtensions;

namespace {

// Boxes the number in the object form that the localization format calls take as arguments.
AnyObject Number(std::int32_t value) { return AnyObject::Of(std::make_shared<std::int32_t>(value)); }

} // namespace

ArenaPanel::~ArenaPanel() { Dispose(); }

// A panel that already has its element is reused and only activated again, which avoids a second
// hierarchy and second subscriptions; otherwise the base class builds it.
DuderoEntity* ArenaPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) {
        Activate();
        return built;
    }
    return APanelBuilder::BuildHierarchy(context, parent);
}

// Joins the panel's own name and the suffix, so ".Level" is found only under this panel. The
// result is null before BindViews, after disposal or when no such element exists, and callers must
// test for it.
DuderoEntity* ArenaPanel::Child(std::string_view name) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + std::string(name));
}

void ArenaPanel::Label(std::string_view name, std::int32_t value) const {
    if (DuderoEntity* element = Child(name)) element->ReplaceLabel(std::to_string(value));
}

void ArenaPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[ArenaPanel] Views bound before the panel's element exists");
    _name = panel->name().Value;
    _dudero = &context;
    if (auto* view = GetView<ArenaPanelView>()) _presenter.RewardsContainer.Value(view->RewardsContainer);

    const auto click = [this](std::string_view name, Dudero::EventProperty<void>& event) {
        // The two buttons are required, so a missing one throws here, while other missing elements
        // are skipped quietly. The callback holds the presenter's event by reference, so the event
        // must outlive the subscription.
        DuderoEntity* element = Child(name);
        if (element == nullptr)
            throw Platform::Exception("[ArenaPanel] The panel has no element \"" + _name + std::string(name) + "\"");
        DuderoContextExtensions::SubscribeOnClick(*element, [this, &event](DuderoEntity&) {
            if (!_disposed) event.Fire();
        });
    };
    click(".EnterButton", _presenter.OnEnter);
    click(".GetRewardButton", _presenter.OnGetReward);
    if (DuderoEntity* scroll = Child(".ItemsScroll")) {
        DuderoContextExtensions::SubscribeOnVectorChanged(*scroll, [this](DuderoEntity& element) {
            if (!_disposed && element.hasVector()) _presenter.Scroll.Value(element.vector().Value);
        });
    }

    using Dudero::Delegate;
    // Builds a handler that searches for its element at each change instead of holding a pointer,
    // so an absent element just drops the update. The name is kept as a view, so it must refer to
    // text that lives on, as the literals passed below do.
    const auto text = [this](std::string_view name, auto write) {
        return [this, name, write](const auto& value) {
            if (DuderoEntity* element = Child(name)) write(*element, value);
        };
    };
    const auto localized = [](DuderoEntity& element, const std::string& key) { element.ReplaceLocalizationKey(key); };
    const auto number = [](DuderoEntity& element, std::int32_t value) { element.ReplaceLabel(std::to_string(value)); };
    _presenter.Icon.Subscribe(
        Delegate<void(const std::string&)>::Of(
            _presenter.Icon,
            text(".CharacterIcon", [](DuderoEntity& element, const std::string& id) { element.ReplaceIconId(id); })),
        false);
    _presenter.Message.Subscribe(
        Delegate<void(const std::string&)>::Of(_presenter.Message, text(".CharacterMessage", localized)), false);
    _presenter.EnemyName.Subscribe(
        Delegate<void(const std::string&)>::Of(_presenter.EnemyName, text(".EnemyName", localized)), false);
    _presenter.ArenaTokenLabel.Subscribe(
        Delegate<void(const std::string&)>::Of(
            _presenter.ArenaTokenLabel,
            text(".ArenaTokens", [](DuderoEntity& element, const std::string& value) { element.ReplaceLabel(value); })),
        false);
    // These properties share one type and one way of writing. An entry with another property type
    // would not compile in this list and needs its own subscription, as DangerLevel has.
    for (auto [property, name] :
         {std::pair{&_presenter.Waves, ".WavesCount"}, std::pair{&_presenter.ArenaTokenReward, ".TokensRewardCount"},
          std::pair{&_presenter.OpponentsTotal, ".OpponentsCount"}, std::pair{&_presenter.Power, ".Power"},
          std::pair{&_presenter.Health, ".Health"}, std::pair{&_presenter.Armor, ".Armor"},
          std::pair{&_presenter.Weapon, ".Weapon"}}) {
        property->Subscribe(Delegate<void(const std::int32_t&)>::Of(*property, text(name, number)), false);
    }
    _presenter.DangerLevel.Subscribe(
        Delegate<void(const std::int32_t&)>::Of(
            _presenter.DangerLevel,
            text(".DangerCounter", [](DuderoEntity& element, std::int32_t value) { element.ReplaceLevel(value); })),
        false);
    _presenter.OpponentsIcons.Subscribe(
        Delegate<void(const std::shared_ptr<OpponentCounts>&)>::Of(
            _presenter.OpponentsIcons, text(".EnemiesPreview",
                                            [](DuderoEntity& element, const std::shared_ptr<OpponentCounts>& counts) {
                                                element.ReplaceGenericObject(AnyObject::Of(counts));
                                            })),
        false);
    _presenter.Level.Subscribe(Delegate<void(const std::int32_t&)>::Bind<&ArenaPanel::OnLevel>(*this), false);
    _presenter.RewardsToClaim.Subscribe(Delegate<void(const std::int32_t&)>::Bind<&ArenaPanel::OnRewardToClaim>(*this),
                                        false);
    _presenter.RewardsTotal.Subscribe(Delegate<void(const std::int32_t&)>::Bind<&ArenaPanel::OnClaimed>(*this), false);
    _presenter.AfterBattle.Subscribe(Delegate<void(const bool&)>::Bind<&ArenaPanel::OnAfterBattle>(*this), false);
    _presenter.Scroll.Subscribe(Delegate<void(const Platform::Vector3&)>::Bind<&ArenaPanel::OnScroll>(*this), false);
    _presenter.Restarted.Subscribe(Delegate<void(const bool&)>::Bind<&ArenaPanel::OnRestarted>(*this), false);
}

void ArenaPanel::BindModels() {
    using Dudero::Delegate;
    _presenter.OnEnter.Subscribe(Delegate<void()>::Bind<&ArenaPanelModel::OnEnter>(_model));
    _presenter.OnGetReward.Subscribe(Delegate<void()>::Bind<&ArenaPanelModel::OnReward>(_model));
    // The current amount and the maximum both report to the same model method, each passing its
    // own new value, so the argument does not tell which one changed.
    _presenter.ArenaTokenCurrent.Subscribe(
        Delegate<void(const std::int32_t&)>::Of(_presenter.ArenaTokenCurrent,
                                                [this](std::int32_t value) { _model.OnTokensChanged(value); }),
        false);
    _presenter.ArenaTokenMaximum.Subscribe(
        Delegate<void(const std::int32_t&)>::Of(_presenter.ArenaTokenMaximum,
                                                [this](std::int32_t value) { _model.OnTokensChanged(value); }),
        false);
}

// Hiding the model first ends the previous showing before a new one starts, even if the panel was
// never hidden in between. AfterBattle is then fired without a new value, so that OnAfterBattle
// sets the visible half again.
void ArenaPanel::Activate() {
    _model.OnHide();
    _model.OnShow();
    _presenter.AfterBattle.Fire();
}

void ArenaPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _model.OnHide();
}

// Zero shows the label and hides the button, a positive count does the opposite, and a negative
// one would hide both.
void ArenaPanel::OnRewardToClaim(std::int32_t count) {
    if (DuderoEntity* label = Child(".NeedPointsLabel")) label->isVisible(count == 0);
    if (DuderoEntity* button = Child(".GetRewardButton")) button->isVisible(count > 0);
    if (DuderoEntity* label = Child(".GetRewardButtonLabel"))
        DuderoContextExtensions::SetLocalizationFormat(*label, GetRewardFormat, {Number(count)});
}

void ArenaPanel::OnLevel(std::int32_t level) {
    for (std::string_view name : {".Level", ".FinalLevel"})
        if (DuderoEntity* label = Child(name))
            DuderoContextExtensions::SetLocalizationFormat(*label, LevelFormat, {Number(level)});
}

void ArenaPanel::OnAfterBattle(bool afterBattle) {
    if (DuderoEntity* before = Child(".BeforeBattle")) before->isVisible(!afterBattle);
    if (DuderoEntity* after = Child(".AfterBattle")) after->isVisible(afterBattle);
}

// The position runs from 1 at the top to 0 at the bottom. At 0.95 only the bottom gradient shows
// and the arrow points down; at 0.5 both show and it points up; at 0.05 only the top one remains.
void ArenaPanel::OnScroll(const Platform::Vector3& position) {
    if (DuderoEntity* top = Child(".TopScrollGradient")) top->isVisible(position.y <= 0.9f);
    if (DuderoEntity* bottom = Child(".BottomScrollGradient")) bottom->isVisible(position.y >= 0.1f);
    if (DuderoEntity* arrow = Child(".ScrollArrow")) arrow->ReplaceIconId(position.y < 0.9f ? ArrowUp : ArrowDown);
}

// Scrolls to the row of the last pickup, so LastPickup must be written before RewardsTotal
// changes. The row count is rounded up: if a row held 3, then 7 rewards would make (7 + 3 - 1) / 3
// = 3 rows, and pickup 4 in row 1 would give 1 - 1/3, about 0.67. With no rewards it returns
// before dividing by zero.
void ArenaPanel::OnClaimed(std::int32_t total) {
    const std::int32_t pages = (total + RewardsPerRow - 1) / RewardsPerRow;
    if (pages <= 0) return;
    const std::int32_t row = _presenter.LastPickup.Value() / RewardsPerRow;
    const Platform::Vector3 position{0.0f, 1.0f - static_cast<float>(row) / static_cast<float>(pages), 0.0f};
    if (DuderoEntity* scroll = Child(".ItemsScroll")) scroll->ReplaceVector(position);
    // Setting the property as well lets OnScroll adjust gradients and arrow even when the scroll
    // element is absent.
    _presenter.Scroll.Value(position);
}

void ArenaPanel::OnRestarted(bool canStart) {
    if (DuderoEntity* enter = Child(".EnterButton")) enter->isInteractable(canStart);
}

} // namespace Ui::Arena
