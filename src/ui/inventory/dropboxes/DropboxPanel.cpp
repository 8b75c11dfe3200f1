/*
 * Runs the drop box panel, where the player opens a box, takes the loot or buys more boxes. A new
 * DropboxId in the presenter makes the model rebuild the reward rows and write the other
 * properties, which the bindings copy into elements found by name. Taps go the other way, from
 * button to presenter event to model. Each State change reaches both the view, which switches
 * buttons, and the model, which opens the state object bound for it. Activate has to set the row
 * containers before it fires DropboxId, because the rows are built in answer to it.
 */
#include "ui/inventory/dropboxes/DropboxPanel.h"

#include "core/strings/StringExtensions.h"
#include "economy/store/DropboxAnalytics.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/RectTransform.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/ColorExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/dropboxes/DropboxRewardElements.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"
#include "ui/inventory/dropboxes/IDropboxController.h"
#include "ui/inventory/dropboxes/SelectDropboxCountWindow.h"

namespace Ui::Dropboxes {

namespace {

using ::Ecs::Duderos::DuderoContextExtensions;

template <typename T>
using Changed = Dudero::Delegate<void(const T&)>;
using Event = Dudero::Delegate<void()>;

// Every element of the row shows again, a received one without its show.
void ShowAll(const DropboxRewardsEntry& row) {
    for (DuderoEntity* element : row.Entities) element->ReplaceBoolean(true);
}

} // namespace

// Gives the name used in the log when no state object is bound.
std::string_view ToString(EDropboxPanelState state) {
    switch (state) {
    case EDropboxPanelState::Open:
        return "Open";
    case EDropboxPanelState::Rolling:
        return "Rolling";
    case EDropboxPanelState::Take:
        return "Take";
    case EDropboxPanelState::Buy:
        return "Buy";
    }
    // Reached only by a value outside the named cases. The switch has no default, so a compiler
    // can warn when a new state is left out.
    return "";
}

// DropboxPanel::Dispose calls this last, after cancelling the lifetime, so a back step still
// waiting is told to stop before the properties it would write are disposed.
void DropboxPanelPresenter::Dispose() {
    IsActive.Dispose();
    PanelName.Dispose();
    State.Dispose();
    DropboxId.Dispose();
    DropboxType.Dispose();
    DropboxIcon.Dispose();
    DropboxGrade.Dispose();
    Description.Dispose();
    HasGuaranteedReward.Dispose();
    HasPossibleReward.Dispose();
    IsCurrentRewardVisible.Dispose();
    CurrentRewards.Dispose();
    IsOpenButtonVisible.Dispose();
    OpenButtonLabel.Dispose();
    IsOpenActive.Dispose();
    IsBuyVisible.Dispose();
    IsBuyActive.Dispose();
    WasRewardSentToMail.Dispose();
    MailedReward.Dispose();
    OnOpenBox.Dispose();
    OnTakeLoot.Dispose();
    OnBuy.Dispose();
    OnHide.Dispose();
}

// A count of 0 gives Buy, a count of 1 or more gives Open. Rolling and Take never come from here,
// so a call in the middle of a roll replaces that state.
void UpdatePanelState(DropboxPanelPresenter& presenter, const DropboxUiHelper& helper) {
    const std::int32_t count = helper.GetDropboxCount(presenter.DropboxId.Value());
    presenter.State.Value(count < 1 ? EDropboxPanelState::Buy : EDropboxPanelState::Open);
}

// Fills the map OnStateChanged searches, so it has to happen before the first State change. The
// state objects are stored as plain pointers and must outlive their use through the presenter.
DropboxPanelModel::DropboxPanelModel(const DropboxPanelModelNeeds& needs) : Keeps(needs) {
    for (IDropboxPanelState* state : _states) _presenter.States.emplace(state->Type(), state);
}

// Full rebuild for a newly chosen box. All three rows are emptied first, so no element of the
// previous box stays beside the new ones.
void DropboxPanelModel::SetDropbox(const DropboxId& id) {
    _elements.ClearItems(_presenter.GuaranteedRewardsEntry);
    _elements.ClearItems(_presenter.PossibleRewardsEntry);
    _elements.ClearItems(_presenter.CurrentRewardsEntry);
    const DropboxEntry entry = _dropboxes.Get(id);
    // The rows' containers and PanelName must already be set. Redraw comes after this call because
    // it blocks the used elements of the guaranteed row, which must exist by then.
    _elements.CreateAllRewards(entry, _presenter.GuaranteedRewardsEntry, _presenter.PossibleRewardsEntry,
                               _presenter.PanelName.Value());
    Redraw(id);
}

// Writes the texts, icon and flags of a box without rebuilding its rows, so ResetDropbox can use
// it on rows that stay in place.
void DropboxPanelModel::Redraw(const DropboxId& id) {
    const DropboxEntry entry = _dropboxes.Get(id);
    const Zelk::Storekeeper::ItemId itemId(id.ToString());
    // The box is looked up among the items under its own id. A box without an item is allowed and
    // gets an empty icon and grade None, which also overwrite the values of the box shown before.
    const Zelk::Storekeeper::Item* item = _items.Has(itemId) ? &_items.Get(itemId) : nullptr;
    _presenter.DropboxType.Value(entry.DropboxType);
    SetDropboxTypeUi(entry.DropboxType, entry.Id);
    _presenter.DropboxIcon.Value(item != nullptr ? item->Id.Value() : std::string());
    _presenter.DropboxGrade.Value(item != nullptr ? item->Grade : Zelk::Storekeeper::EGrade::None);
    _presenter.Description.Value(_helper.GetDropboxDescription(id));
    const SharedEntity* player = _shared.Context().playerEntity();
    // A player without a cohort yet is in the default one.
    const bool isDefault = player == nullptr || !player->hasShopCohort() ||
                           player->shopCohort().Type == TradeImplementation::EShopCohortType::Default;
    // Buying is offered only to a player whose cohort is set and is not Default; a missing player
    // entity hides the button too.
    _presenter.IsBuyVisible.Value(!isDefault);
}

// Prepares the same box for its next opening. Only the current rewards are cleared; the other two
// rows keep their elements and are shown again. Redraw comes last so that the blocking of used
// guaranteed rewards is applied after ShowAll.
void DropboxPanelModel::ResetDropbox(const DropboxId& id) {
    _elements.ClearItems(_presenter.CurrentRewardsEntry);
    ShowAll(_presenter.GuaranteedRewardsEntry);
    ShowAll(_presenter.PossibleRewardsEntry);
    Redraw(id);
}

// The possible row shows for every type, the guaranteed row only for GuaranteedReward. Only that
// type has received rewards to block.
void DropboxPanelModel::SetDropboxTypeUi(EDropboxType type, const DropboxId& id) {
    _presenter.HasPossibleReward.Value(true);
    if (type == EDropboxType::GuaranteedReward) {
        _presenter.HasGuaranteedReward.Value(true);
        _elements.BlockUsedGuaranteedRewards(id, _presenter.GuaranteedRewardsEntry);
    } else {
        _presenter.HasGuaranteedReward.Value(false);
    }
}

void DropboxPanelModel::UpdateState() { UpdatePanelState(_presenter, _helper); }

// Runs as a subscriber of State, so the property already holds the new value here. If no object is
// bound, the error is logged and State keeps that value.
void DropboxPanelModel::OnStateChanged(EDropboxPanelState state) {
    const auto found = _presenter.States.find(state);
    if (found == _presenter.States.end() || found->second == nullptr) {
        D::Error("[DropboxPanelModel] No panel state is bound for " + std::string(ToString(state)));
        return;
    }
    found->second->Open();
}

// The tap only moves State; the work of the roll starts from the object bound for Rolling, through
// OnStateChanged.
void DropboxPanelModel::OnOpenBox() { _presenter.State.Value(EDropboxPanelState::Rolling); }

// Ends one opening and prepares the next. The mail flag is read for the message before it is
// reset, and the reset keeps the next take from repeating that message.
void DropboxPanelModel::OnTakeLoot() {
    if (_presenter.WasRewardSentToMail.Value()) {
        _temporaryMessage.Entry(Ui::InventoryUi::TemporaryMessageEntry(SentToMailKey, "", "")
                                    .SetIcon(SentToMailIcon)
                                    .SetStyle(Ui::Styles::ETextType::Orange)
                                    .SetDuration(SentToMailSeconds));
    }
    _presenter.MailedReward.Value(Zelk::Storekeeper::ItemId());
    _presenter.WasRewardSentToMail.Value(false);
    // The take is recorded before ResetDropbox, so that the blocking done in its Redraw can take
    // the item just received into account.
    OnTakeLootUpdateDropboxType();
    UpdateState();
    ResetDropbox(_presenter.DropboxId.Value());
}

// What is recorded depends on the type: GuaranteedCountRarity counts the opening, GuaranteedReward
// stores which item was received, and Random records nothing.
void DropboxPanelModel::OnTakeLootUpdateDropboxType() {
    const DropboxId& id = _presenter.DropboxId.Value();
    const DropboxEntry entry = _dropboxes.Get(id);
    switch (entry.DropboxType) {
    case EDropboxType::GuaranteedCountRarity:
        _controller.UpdateDropboxOpenCount(id);
        break;
    case EDropboxType::GuaranteedReward: {
        const DropboxRewardsEntry& guaranteed = _presenter.GuaranteedRewardsEntry;
        // The roll always gives one guaranteed item; a take without one has nothing to record.
        if (guaranteed.RewardIndexes.empty()) {
            D::Error("[DropboxPanelModel] The drop box '" + id.ToString() + "' was taken without a guaranteed item");
            break;
        }
        // Sends the item's index in the row and the row's length: the third of 5 guaranteed items
        // gives 2 and 5. The index only has meaning while the row keeps its order.
        _controller.UpdateReceivedGuaranteedRewards(id, guaranteed.RewardIndexes.front(),
                                                    static_cast<std::int32_t>(guaranteed.Items.size()));
        break;
    }
    case EDropboxType::Random:
        break;
    }
}

void DropboxPanelModel::OnBuyBox() {
    _windowOpener.OpenWindow<SelectDropboxCountWindow, DropboxId>(_presenter.DropboxId.Value(),
                                                                  Tarvesk::Windows::EOpenWindowType::Default);
    // Sent on every buy event once the count window has been requested, so it doesn't tell whether
    // a purchase followed.
    _analytics.SendBuy();
}

// The rows stay empty until DropboxId notifies again and SetDropbox rebuilds them.
void DropboxPanelModel::OnHide() {
    _elements.ClearItems(_presenter.GuaranteedRewardsEntry);
    _elements.ClearItems(_presenter.PossibleRewardsEntry);
    _elements.ClearItems(_presenter.CurrentRewardsEntry);
}

// The task started in OnBack holds a reference to this panel, so it is cancelled even when Dispose
// was not called first.
DropboxPanel::~DropboxPanel() { _lifetime.Cancel(); }

// Joins the full panel name and the suffix: a panel called Chest finds its buy button as
// "Root.Dropbox.Chest.BuyButton". The result can be null, so callers check it.
DuderoEntity* DropboxPanel::Child(std::string_view suffix) const {
    return DuderoContextExtensions::Find(_dudero, _presenter.PanelName.Value() + std::string(suffix));
}

// Searches the direct children only and takes the first with this name that has a RectTransform;
// one without is passed over. The reference is empty when there is no view or no match.
Platform::Engine::Ref<Platform::Ui::RectTransform> DropboxPanel::Container(std::string_view name) const {
    DropboxPanelView* view = GetView<DropboxPanelView>();
    if (view == nullptr) return {};
    Platform::Engine::SceneObject& owner = view->Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        Platform::Engine::SceneObject& child = owner.Child(i);
        if (child.Name() != name) continue;
        if (Platform::Ui::RectTransform* rect = child.GetBehaviour<Platform::Ui::RectTransform>())
            return child.GetBehaviourRefTo(*rect);
    }
    return {};
}

// The rows, name and hint follow from the subscribers of DropboxId. State is not set here;
// OnShowBegin works it out from the id in place at that moment.
void DropboxPanel::Open(const DropboxId& id) { _presenter.DropboxId.Value(id); }

void DropboxPanel::OnBack() {
    // The panel and token are parameters, not captures: a coroutine keeps its parameters in its
    // own frame, while the captures of this temporary lambda would be gone once the statement
    // ends.
    [](DropboxPanel& panel,
       Platform::Tasks::CancellationToken token) -> Platform::Tasks::Task<> {
        // Leaves one frame between the back step and the new count, then chooses between Open and
        // Buy.
        co_await panel._scheduler.WaitForFrames(1, token);
        panel._model.UpdateState();
    }(*this, _lifetime.Token())
                                                        .Own(_lifetime.Token())
                                                        .OnFailed([](std::exception_ptr error) {
                                                            D::Error("[DropboxPanel] The state after a "
                                                                     "back step failed: " +
                                                                     Platform::Tasks::DescribeException(error));
                                                        });
}

// Open shows the open button; Rolling keeps it and marks the chest image; Take shows only the take
// button; Buy shows neither. An element that isn't found is skipped.
void DropboxPanel::OnState(const std::string& name, EDropboxPanelState state) {
    const bool rolling = state == EDropboxPanelState::Rolling;
    if (DuderoEntity* open = DuderoContextExtensions::Find(_dudero, name + ".OpenButton"))
        open->isVisible(state == EDropboxPanelState::Open || rolling);
    if (DuderoEntity* take = DuderoContextExtensions::Find(_dudero, name + ".TakeButton"))
        take->isVisible(state == EDropboxPanelState::Take);
    if (DuderoEntity* image = DuderoContextExtensions::Find(_dudero, name + ".ChestImage")) image->ReplaceMark(rolling);
}

void DropboxPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    // The taps below find their buttons by it; Activate sets it again for the rest.
    _presenter.PanelName.Value(ElementName());
    // Deduces the value type from the property and passes the panel to the writer, so each binding
    // below states only its own change.
    const auto bind = [this]<typename T>(Dudero::MutableProperty<T>& property, auto write) {
        property.Subscribe(Changed<T>::Of(*this, [this, write](const T& value) { write(*this, value); }), false);
    };
    // Copied into the writers, which live on after this function returns; a capture by reference
    // would dangle. Elements are looked up at each change instead of being held.
    const auto child = [](DropboxPanel& panel, std::string_view suffix) { return panel.Child(suffix); };
    bind(_presenter.DropboxIcon, [child](DropboxPanel& panel, const std::string& icon) {
        if (DuderoEntity* image = child(panel, ".ChestImage")) image->ReplaceIconId(icon);
    });
    bind(_presenter.DropboxId, [child](DropboxPanel& panel, const DropboxId& id) {
        // Builds a localization key, not the text itself: the id Box gives "Box.Name".
        if (DuderoEntity* name = child(panel, ".ChestName"))
            name->ReplaceLocalizationKey(Zelk::Extensions::StringExtensions::FormatFrom("{0}.Name", id.ToString()));
    });
    bind(_presenter.DropboxGrade, [child](DropboxPanel& panel, const Zelk::Storekeeper::EGrade& grade) {
        if (DuderoEntity* name = child(panel, ".ChestName"))
            name->ReplaceColor(Ui::Styles::ColorExtensions::GradeColor(grade));
    });
    bind(_presenter.Description, [child](DropboxPanel& panel, const std::string& text) {
        if (DuderoEntity* description = child(panel, ".Description")) description->ReplaceLabel(text);
    });
    // Shows exactly one of the two buttons. OnState writes the same flags and can hide both, so
    // whichever property notified last decides.
    bind(_presenter.IsOpenButtonVisible, [child](DropboxPanel& panel, const bool& visible) {
        if (DuderoEntity* open = child(panel, ".OpenButton")) open->isVisible(visible);
        if (DuderoEntity* take = child(panel, ".TakeButton")) take->isVisible(!visible);
    });
    bind(_presenter.IsOpenActive, [child](DropboxPanel& panel, const bool& active) {
        if (DuderoEntity* open = child(panel, ".OpenButton")) open->ReplaceBoolean(active);
    });
    bind(_presenter.IsBuyActive, [child](DropboxPanel& panel, const bool& active) {
        if (DuderoEntity* buy = child(panel, ".BuyButton")) buy->ReplaceBoolean(active);
    });
    bind(_presenter.IsBuyVisible, [child](DropboxPanel& panel, const bool& visible) {
        if (DuderoEntity* buy = child(panel, ".BuyButton")) buy->isVisible(visible);
    });
    bind(_presenter.OpenButtonLabel, [child](DropboxPanel& panel, const std::string& text) {
        if (DuderoEntity* label = child(panel, ".OpenButtonLabel")) label->ReplaceLabel(text);
    });
    bind(_presenter.State, [](DropboxPanel& panel, const EDropboxPanelState& state) {
        panel.OnState(panel._presenter.PanelName.Value(), state);
    });
    // DropboxHintDrawer finds the box by the element's ItemId and gives no drawer without one, so
    // the hint needs this on each change of box.
    _presenter.DropboxId.Subscribe(Changed<DropboxId>::Of(*this,
                                                          [this](const DropboxId& id) {
                                                              if (DuderoEntity* hint = Child(".DropboxHint"))
                                                                  hint->ReplaceItemId(
                                                                      Zelk::Storekeeper::ItemId(id.ToString()));
                                                          }),
                                   false);
    bind(_presenter.HasGuaranteedReward, [child](DropboxPanel& panel, const bool& visible) {
        if (DuderoEntity* row = child(panel, ".GuaranteedReward")) row->isVisible(visible);
    });
    bind(_presenter.HasPossibleReward, [child](DropboxPanel& panel, const bool& visible) {
        if (DuderoEntity* row = child(panel, ".PossibleReward")) row->isVisible(visible);
    });
    bind(_presenter.IsCurrentRewardVisible, [child](DropboxPanel& panel, const bool& visible) {
        if (DuderoEntity* row = child(panel, ".CurrentReward")) row->ReplaceMark(visible);
    });
    // The event is captured by reference, so it must outlive the button's subscription; the ones
    // passed below are members of the presenter.
    const auto tap = [this](std::string_view suffix, Dudero::EventProperty<void>& event) {
        DuderoEntity* button = Child(suffix);
        if (button == nullptr) return;
        // The empty list is added only when there is none, which keeps handlers already on the
        // button.
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        DuderoContextExtensions::SubscribeOnClick(*button, [&event](DuderoEntity&) { event.Fire(); });
    };
    tap(".OpenButton", _presenter.OnOpenBox);
    tap(".TakeButton", _presenter.OnTakeLoot);
    tap(".BuyButton", _presenter.OnBuy);
}

// The handlers are registered under the model, but their lambdas capture the panel, so both must
// be alive whenever the presenter notifies.
void DropboxPanel::BindModels() {
    _presenter.DropboxId.Subscribe(
        Changed<DropboxId>::Of(_model, [this](const DropboxId& id) { _model.SetDropbox(id); }), false);
    _presenter.OnOpenBox.Subscribe(Event::Of(_model, [this] { _model.OnOpenBox(); }));
    _presenter.OnTakeLoot.Subscribe(Event::Of(_model, [this] { _model.OnTakeLoot(); }));
    _presenter.OnBuy.Subscribe(Event::Of(_model, [this] { _model.OnBuyBox(); }));
    _presenter.OnHide.Subscribe(Event::Of(_model, [this] { _model.OnHide(); }));
    _presenter.State.Subscribe(Changed<EDropboxPanelState>::Of(
                                   _model, [this](const EDropboxPanelState& state) { _model.OnStateChanged(state); }),
                               false);
}

// PanelName() gives the short name, while the presenter's PanelName property holds the full one
// built here.
std::string DropboxPanel::ElementName() const { return "Root.Dropbox." + PanelName(); }

void DropboxPanel::Activate() {
    _presenter.PanelName.Value(ElementName());
    _presenter.PossibleRewardsEntry.Container = Container("PossibleRewardContainer");
    _presenter.GuaranteedRewardsEntry.Container = Container("GuaranteedRewardContainer");
    _presenter.CurrentRewardsEntry.Container = Container("CurrentRewardContainer");
    // The containers above must be set by now, because this makes SetDropbox create the reward
    // elements. State is fired second, so its handlers find the rows already built.
    _presenter.DropboxId.Fire();
    _presenter.State.Fire();
}

// Works the state out again at each show, as the number of boxes may have changed while the panel
// was hidden.
void DropboxPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _presenter.IsActive.Value(true);
    _model.UpdateState();
}

// The rows are cleared while IsActive is still true, so its subscribers hear of the change only
// after the OnHide handlers have run.
void DropboxPanel::OnHide() {
    APanelBuilder::OnHide();
    _presenter.OnHide.Fire();
    _presenter.IsActive.Value(false);
}

// Pending work is cancelled first and the presenter goes last, since the other parts write to it.
void DropboxPanel::Dispose() {
    _lifetime.Cancel();
    _disposable.Dispose();
    _presenter.Dispose();
}

} // namespace Ui::Dropboxes
