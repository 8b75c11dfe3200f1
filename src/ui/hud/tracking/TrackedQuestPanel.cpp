/*
 * Builds and runs a quest card around one presenter. Element clicks fire presenter events, the
 * model answers them by changing IsOpen or calling the click listener, and the panel reacts to
 * IsOpen and Quest by writing into the child elements it finds by name. Card owns presenter, model
 * and panel together, and the factory ties its end to the parent element's disposable. Handlers
 * check a shared live flag, so a late event after Dispose does nothing.
 */
#include "ui/hud/tracking/TrackedQuestPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"

#include <utility>

namespace Ui::Hud::Tracking {

using Ecs::Duderos::DuderoContextExtensions;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;

// --- TrackedQuestPanelView ---

Task<> TrackedQuestPanelView::Refresh(CancellationToken token) {
    // The wait runs on the view's own token and the caller's token is attached to the task, so
    // either of the two can end it.
    Task<> rebuild = Rebuild(_lifetime.Token());
    rebuild.Own(std::move(token));
    return rebuild;
}

Task<> TrackedQuestPanelView::Rebuild(CancellationToken token) {
    co_await _scheduler.WaitForFrames(2, token);
    // The references are resolved after the wait, so a container destroyed in the meantime is
    // skipped.
    for (const Platform::Engine::Ref<Platform::Ui::RectTransform>& container : Container)
        if (Platform::Ui::RectTransform* rect = container.Get())
            Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// --- HudQuestTrackingPanelModel ---

HudQuestTrackingPanelModel::HudQuestTrackingPanelModel(ITrackedQuestOnClickListener& listener,
                                                       TrackedQuestPanelPresenter& presenter,
                                                       Platform::Tasks::MainThreadScheduler& scheduler)
    : _listener(listener), _presenter(presenter), _scheduler(scheduler) {}

HudQuestTrackingPanelModel::~HudQuestTrackingPanelModel() { Dispose(); }

// Cancelling stops OpenForAWhile at its wait, so its closing write to IsOpen is not reached. Safe
// to repeat, and does nothing before the first countdown.
void HudQuestTrackingPanelModel::Dispose() {
    if (_countdown) _countdown->Cancel();
}

void HudQuestTrackingPanelModel::OnClick() {
    const std::optional<TrackedQuest>& quest = _presenter.Quest.Value();
    // A main quest's card is held open by OnQuest, so a tap must not collapse it.
    if (quest.has_value() && quest->Type == ETrackedQuestType::MainQuest) return;
    if (_presenter.IsOpen.Value()) {
        // The running countdown is left alone here: it sees IsOpen false at its next step and ends
        // by itself.
        _presenter.IsOpen.Value(false);
        return;
    }
    // A countdown left from an earlier open would close this one early.
    if (_countdown) _countdown->Cancel();
    _countdown = std::make_unique<Platform::Tasks::CancellationSource>();
    _running = OpenForAWhile(_countdown->Token());
}

// Waits 30 steps of 100 ms, three seconds of real time, instead of one long wait, so that a card
// collapsed by hand ends the countdown within about one step.
Task<> HudQuestTrackingPanelModel::OpenForAWhile(CancellationToken token) {
    _presenter.IsOpen.Value(true);
    for (int step = 0; step < OpenSteps && _presenter.IsOpen.Value(); ++step)
        co_await _scheduler.WaitMilliseconds(OpenStepMilliseconds, Platform::Tasks::ETimeKind::Real, token);
    _presenter.IsOpen.Value(false);
}

void HudQuestTrackingPanelModel::OnOpen() {
    const std::optional<TrackedQuest>& quest = _presenter.Quest.Value();
    // Without a quest there is nothing to open, so the event is dropped.
    if (quest.has_value()) _listener.OnClicked(*quest);
}

// --- TrackedQuestPanel ---

TrackedQuestPanel::TrackedQuestPanel(DuderoContext& context, TrackedQuestPanelPresenter& presenter,
                                     HudQuestTrackingPanelModel& model, TrackedQuestConditionDrawers drawers,
                                     const Ui::Styles::StyleConfig& style, TrackedQuestPanelView& view)
    : _context(context), _presenter(presenter), _model(model), _drawers(std::move(drawers)), _style(style),
      _view(view.Owner().GetBehaviourRefTo(view)) {}

TrackedQuestPanel::~TrackedQuestPanel() { Dispose(); }

// The flag silences the subscriptions, which hold their own share of it and can still read it once
// the panel is gone; the cancelled token stops a pending layout refresh and makes RefreshView
// return early.
void TrackedQuestPanel::Dispose() {
    *_live = false;
    _lifetime.Cancel();
}

DuderoEntity* TrackedQuestPanel::Child(const std::string& child) const {
    // The name is set near the end of BuildHierarchy; until then no child can be found, and
    // SetVisible does nothing.
    if (_name.empty()) return nullptr;
    // Elements are found by dotted path: a card named "A.B" has its icon at "A.B.Icon".
    return DuderoContextExtensions::Find(_context, _name + "." + child);
}

void TrackedQuestPanel::SetVisible(const std::string& child, bool visible) const {
    if (DuderoEntity* element = Child(child)) element->isVisible(visible);
}

DuderoEntity* TrackedQuestPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated call returns the element built earlier and does not subscribe a second time. If
    // that element is no longer in the context, the card is built anew.
    if (!_name.empty()) {
        if (DuderoEntity* built = DuderoContextExtensions::Find(context, _name)) return built;
    }
    TrackedQuestPanelView* view = _view.Get();
    // The three checks run before the element is created, so a failure leaves no half-built card
    // in the context.
    if (view == nullptr) throw Platform::Exception("[TrackedQuestPanel] The card's view is gone");
    if (parent == nullptr) throw Platform::Exception("[TrackedQuestPanel] " + view->Owner().Name() + " has no parent");
    if (!parent->hasCompositeDisposable()) {
        throw Platform::Exception("[TrackedQuestPanel] " + view->Owner().Name() +
                                  " shares its parent's subscriptions, but '" + parent->name().Value + "' has none");
    }
    DuderoEntity* element = DuderoContextExtensions::Create(
        context, *parent, view->Owner().Name(), Ecs::Duderos::EUiType::TaskPanel, Dudero::UiElementRef(*this, _live),
        static_cast<Platform::Engine::SceneObject*>(nullptr));
    // The card uses its parent's disposable instead of one of its own.
    // TrackedQuestPanelFactory::Create later hangs the card's end on this same object, so it has
    // to be set here.
    element->AddCompositeDisposable(parent->compositeDisposable().Reference, false);
    view->BuildHierarchy(*element);
    // The card and its widgets start out active or inactive as the parent is.
    element->isActive(parent->isActive());
    for (const Platform::Engine::Ref<Dudero::AUiElementBehaviour>& widget : view->Widgets()) {
        Dudero::AUiElementBehaviour* live = widget.Get();
        if (live == nullptr) continue;
        live->BuildHierarchy(context, element)->isActive(element->isActive());
    }
    // From here on Child can resolve names, which the button subscriptions below depend on.
    _name = element->name().Value;

    const std::shared_ptr<bool> live = _live;
    // A template whose widget takes no clicks has nothing to subscribe to.
    if (DuderoEntity* open = Child("OpenQuestButton"); open != nullptr && open->hasOnClickedSubscribers()) {
        DuderoContextExtensions::SubscribeOnClick(*open, [this, live](DuderoEntity&) {
            if (*live) _presenter.OnOpen.Fire();
        });
    }
    if (DuderoEntity* button = Child("Button"); button != nullptr && button->hasOnClickedSubscribers()) {
        DuderoContextExtensions::SubscribeOnClick(*button, [this, live](DuderoEntity&) {
            if (*live) _presenter.OnClick.Fire();
        });
    }
    _presenter.IsOpen.Subscribe(Dudero::Delegate<void(const bool&)>::Of(*this,
                                                                        [this, live](const bool& open) {
                                                                            if (*live) OnIsOpen(open);
                                                                        }),
                                false);
    _presenter.Quest.Subscribe(Dudero::Delegate<void(const std::optional<TrackedQuest>&)>::Of(
                                   *this,
                                   [this, live](const std::optional<TrackedQuest>& quest) {
                                       if (*live) OnQuest(quest);
                                   }),
                               false);
    _presenter.OnShow.Subscribe(Dudero::Delegate<void()>::Of(*this, [this, live] {
        if (*live) RefreshView();
    }));
    // Captured as a reference of its own because the model, not the panel, is the target of these
    // two delegates; the panel's live flag still guards them.
    HudQuestTrackingPanelModel& model = _model;
    _presenter.OnClick.Subscribe(Dudero::Delegate<void()>::Of(model, [live, &model] {
        if (*live) model.OnClick();
    }));
    _presenter.OnOpen.Subscribe(Dudero::Delegate<void()>::Of(model, [live, &model] {
        if (*live) model.OnOpen();
    }));
    // Sends the current state through OnIsOpen, so that QuestInfo and ArrowExpand agree with it
    // from the start.
    _presenter.IsOpen.Fire();
    return element;
}

// The two elements are opposites: the expand arrow shows just while the quest info is hidden.
void TrackedQuestPanel::OnIsOpen(bool open) {
    SetVisible("QuestInfo", open);
    SetVisible("ArrowExpand", !open);
}

void TrackedQuestPanel::OnQuest(const std::optional<TrackedQuest>& shown) {
    if (!shown.has_value()) {
        SetVisible("Button", false);
        return;
    }
    // A copy: the drawers and the refresh below may replace the presenter's quest under us.
    const TrackedQuest quest = *shown;
    SetVisible("Button", true);
    // A localization of "Q" becomes the caption key "Q.Name".
    if (DuderoEntity* caption = Child("QuestCaption")) caption->ReplaceLocalizationKey(quest.Localization + ".Name");
    if (DuderoEntity* icon = Child("Icon")) icon->ReplaceIconId(quest.Icon);

    const Ui::Styles::ETextType colour =
        quest.Type == ETrackedQuestType::MainQuest ? Ui::Styles::ETextType::Orange : Ui::Styles::ETextType::GrayC3C3C3;
    const Platform::Color& color = _style.GetColor(colour);
    if (DuderoEntity* style = Child("CaptionStyle")) style->ReplaceColor(color);
    if (DuderoEntity* underline = Child("CaptionUnderlineStyle")) underline->ReplaceColor(color);

    if (!quest.QuestGiver.empty()) {
        if (DuderoEntity* label = Child("ReturnToNpcLabel"))
            label->ReplaceLocalizationKey("Ui.Tasks.ReturnTo.Npc." + quest.QuestGiver);
    }

    // A finished blueprint keeps its ingredient lines and gets no ready-to-complete label; other
    // kinds swap their conditions for that label once complete.
    const bool blueprint = quest.Type == ETrackedQuestType::Blueprint;
    SetVisible("Mark", quest.IsComplete);
    SetVisible("Round", quest.IsComplete);
    SetVisible("IsReadyToComplete", quest.IsComplete && !blueprint);
    if (quest.IsComplete && !blueprint) ClearConditions();
    if (!quest.IsComplete || blueprint) RefreshConditions(quest);

    // A new quest value resets the expansion: a main quest opens, other kinds start collapsed
    // until tapped.
    _presenter.IsOpen.Value(quest.Type == ETrackedQuestType::MainQuest);
    RefreshView();
}

// Goes through every drawer, not just the kinds the current quest uses, so lines left by a
// previous quest of another kind are hidden too.
void TrackedQuestPanel::ClearConditions() {
    for (ITrackedQuestConditionDrawer* drawer : _drawers.Values()) drawer->Clear(_name);
}

void TrackedQuestPanel::RefreshConditions(const TrackedQuest& quest) {
    // The drawers are shared between cards and count their rows as they draw, so the counters must
    // restart before this card's first line; otherwise it would continue from the rows another
    // card used.
    ClearConditions();
    for (const TrackedQuestCondition& condition : quest.Conditions) {
        ITrackedQuestConditionDrawer* const* drawer = _drawers.Find(condition.Type);
        // Without a drawer of its kind the condition has no line.
        if (drawer != nullptr) (*drawer)->Draw(_name, condition);
    }
}

void TrackedQuestPanel::RefreshView() {
    TrackedQuestPanelView* view = _view.Get();
    // Also reached from OnShow, possibly after the view was destroyed or the card disposed.
    if (view == nullptr || _lifetime.IsCancelled()) return;
    _refresh = view->Refresh(_lifetime.Token());
}

// --- TrackedQuestPanelFactory ---

struct TrackedQuestPanelFactory::Card {
    // Presenter is declared first and so exists before Model and Panel bind to it; likewise Model
    // exists before Panel. Keep that member order.
    Card(ITrackedQuestOnClickListener& listener, Platform::Tasks::MainThreadScheduler& scheduler,
         DuderoContext& context, const TrackedQuestConditionDrawers& drawers, const Ui::Styles::StyleConfig& style,
         TrackedQuestPanelView& view)
        : Model(listener, *Presenter, scheduler), Panel(context, *Presenter, Model, drawers, style, view) {}

    // The panel goes first so that its handlers are silent while the model's countdown is
    // cancelled and the presenter is disposed.
    void Dispose() {
        Panel.Dispose();
        Model.Dispose();
        Presenter->Dispose();
    }

    std::shared_ptr<TrackedQuestPanelPresenter> Presenter = std::make_shared<TrackedQuestPanelPresenter>();
    HudQuestTrackingPanelModel Model;
    TrackedQuestPanel Panel;
};

TrackedQuestPanelFactory::TrackedQuestPanelFactory(const TrackedQuestPanelFactoryNeeds& needs,
                                                   std::vector<ITrackedQuestConditionDrawer*> drawers)
    : Keeps(needs) {
    // Null entries are skipped, so the map holds just usable pointers; the drawers themselves are
    // not owned here.
    for (ITrackedQuestConditionDrawer* drawer : drawers)
        if (drawer != nullptr) _drawers.Set(drawer->Type(), drawer);
}

TrackedQuestCard TrackedQuestPanelFactory::Create(TrackedQuestPanelView& view, DuderoContext& context,
                                                  DuderoEntity& parent) {
    // The panel receives its own copy of the drawer map, but the pointers in it lead to the same
    // shared drawers.
    auto card = std::make_shared<Card>(_listener, _scheduler, context, _drawers, _style, view);
    // The returned element carries the parent's disposable, which the next step needs. If building
    // throws, the card is not added to the list.
    DuderoEntity* element = card->Panel.BuildHierarchy(context, &parent);
    // Shared with the element's subscriptions, so the card ends with them even after this factory.
    element->compositeDisposable().Reference->Add([card] { card->Dispose(); });
    _cards.push_back(card);
    return TrackedQuestCard{card->Presenter, &card->Panel, element};
}

} // namespace Ui::Hud::Tracking
