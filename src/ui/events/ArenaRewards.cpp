/*
 * Makes the board's reward rows, recycles them between showings and runs the popup that hands out
 * a reward. The factory ties each presenter to the element of its widget, so writing a presenter's
 * property changes what the row draws. The pool asks the factory for a row only when it has no
 * released one, and shows or hides rows through IsRetained. The popup processor works on its own:
 * it opens a popup at once through CreatePopup, or keeps items in a queue that Flush and Tick work
 * through one by one.
 */
#include "ui/events/ArenaRewards.h"

#include "economy/store/assets/AssetDatabases.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "progression/arena/ArenaModel.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/events/ArenaPresenters.h"
#include "ui/events/ArenaRewardWidget.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <string>
#include <utility>

namespace Ui::Arena {

namespace {

// The starting reserve of the factory's and the pool's lists; both can grow beyond it.
constexpr std::size_t Capacity = 30;

// The element of a row while it lives.
DuderoEntity* Live(const Platform::Ecs::EntityRef<DuderoEntity>& element) {
    // The reference may outlive the element, or the element may be disabled already. The property
    // handlers below then do nothing instead of writing to it.
    DuderoEntity* entity = element.Get();
    return entity != nullptr && entity->isEnabled() ? entity : nullptr;
}

} // namespace

// --- Factory ---

ArenaRewardPresenterFactory::ArenaRewardPresenterFactory(const ArenaRewardPresenterFactoryNeeds& needs) : Keeps(needs) {
    _rows.reserve(Capacity);
}

ArenaRewardPresenterFactory::~ArenaRewardPresenterFactory() { Dispose(); }

ArenaRewardPresenter& ArenaRewardPresenterFactory::Create() {
    // The parent element is looked up on first use and then kept. It is searched for again when
    // the reference no longer yields an element, for example after Dispose.
    if (_parent.Get() == nullptr) {
        DuderoEntity* parent = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, ParentName);
        if (parent == nullptr)
            throw Platform::Exception(std::string("[ArenaRewardPresenterFactory] There is no element \"") + ParentName +
                                      "\" to put the rewards under");
        _parent.Reset(parent);
    }
    auto row = std::make_unique<Row>();
    row->Presenter = std::make_unique<ArenaRewardPresenter>();
    // The row has two parents: the widget's scene object goes under the presenter's
    // RewardsContainer, while its element goes under the element found above. RewardsContainer
    // therefore has to be set before the first row is made.
    ArenaRewardWidget& widget = _widgets.Create(_presenter.RewardsContainer.Value().Get());
    DuderoEntity* element = widget.BuildHierarchy(_dudero, _parent.Get());
    // The rows repeat one name: none of them is looked up by it.
    if (element->hasName()) element->RemoveName();
    row->Element.Reset(element);

    // The handlers keep a reference to the Row itself. It lives on the heap behind a unique_ptr,
    // so its address stays the same when the pointer moves into _rows and when that vector grows.
    Row& made = *row;
    ArenaRewardPresenter& presenter = *made.Presenter;
    using Dudero::Delegate;
    // Retaining and releasing a row only toggles its element's visibility; the widget and the
    // element stay for the next use.
    presenter.IsRetained.Subscribe(Delegate<void(const bool&)>::Of(made,
                                                                   [&made](bool value) {
                                                                       if (DuderoEntity* e = Live(made.Element))
                                                                           e->isVisible(value);
                                                                   }),
                                   false);
    // The item id serves twice: as the icon id and, with a suffix, as the localization key. An
    // item "Sword" gives the icon "Sword" and the key "Sword.Name".
    presenter.Name.Subscribe(Delegate<void(const Trade::TradeItemId&)>::Of(made,
                                                                           [&made](const Trade::TradeItemId& item) {
                                                                               DuderoEntity* e = Live(made.Element);
                                                                               if (e == nullptr) return;
                                                                               e->ReplaceIconId(item.Value());
                                                                               e->ReplaceLocalizationKey(item.Value() +
                                                                                                         ".Name");
                                                                           }),
                             false);
    presenter.Quantity.Subscribe(Delegate<void(const std::int32_t&)>::Of(made,
                                                                         [&made](std::int32_t value) {
                                                                             if (DuderoEntity* e = Live(made.Element))
                                                                                 e->ReplaceIndex(value);
                                                                         }),
                                 false);
    presenter.Level.Subscribe(Delegate<void(const std::int32_t&)>::Of(made,
                                                                      [&made](std::int32_t value) {
                                                                          if (DuderoEntity* e = Live(made.Element))
                                                                              e->ReplaceLevel(value);
                                                                      }),
                              false);
    presenter.IsPicked.Subscribe(Delegate<void(const bool&)>::Of(made,
                                                                 [&made](bool value) {
                                                                     if (DuderoEntity* e = Live(made.Element))
                                                                         e->ReplaceBoolean(value);
                                                                 }),
                                 false);
    presenter.IsAvailable.Subscribe(Delegate<void(const bool&)>::Of(made,
                                                                    [&made](bool value) {
                                                                        if (DuderoEntity* e = Live(made.Element))
                                                                            e->ReplaceFlag(value);
                                                                    }),
                                    false);
    // The factory owns the row from here on. The returned reference stays valid until Dispose
    // clears _rows.
    _rows.push_back(std::move(row));
    return presenter;
}

// Each presenter is disposed while its Row still exists, because the handlers subscribed in Create
// refer to that Row. Afterwards the references from Create and the pointers in the pool no longer
// point to anything, so neither may be used.
void ArenaRewardPresenterFactory::Dispose() {
    for (const std::unique_ptr<Row>& row : _rows) {
        row->Presenter->Dispose();
        row->Element.Reset();
    }
    _rows.clear();
    _parent.Reset();
}

// --- Pool ---

ArenaRewardPresenterPool::ArenaRewardPresenterPool(const ArenaRewardPresenterPoolNeeds& needs) : Keeps(needs) {
    _all.reserve(Capacity);
}

// Takes the row released longest ago and makes a new one only when none is waiting. New rows also
// enter _all, which keeps them in the order they were made.
ArenaRewardPresenter& ArenaRewardPresenterPool::Retain() {
    ArenaRewardPresenter* presenter = nullptr;
    if (_released.empty()) {
        presenter = &_factory.Create();
        _all.push_back(presenter);
    } else {
        presenter = _released.front();
        _released.pop_front();
    }
    presenter->IsRetained.Value(true);
    return *presenter;
}

// Expects a row that is handed out now. It joins the back of the queue, so rows released earlier
// are reused first.
void ArenaRewardPresenterPool::Release(ArenaRewardPresenter& presenter) {
    presenter.IsRetained.Value(false);
    _released.push_back(&presenter);
}

void ArenaRewardPresenterPool::ReleaseAll() {
    // Rows released one by one are in this queue already; without the clear they would be queued
    // twice and could be handed out for two rewards. Refilling from _all also restores the order
    // of creation: after rows A, B and C, the next showing gets A first again, so a reward at the
    // same place in the table gets the same row.
    _released.clear();
    for (ArenaRewardPresenter* presenter : _all) {
        _released.push_back(presenter);
        if (presenter->IsRetained.Value()) presenter->IsRetained.Value(false);
    }
}

// --- Reward popup ---

void ArenaRewardWithItemProcessor::CreatePopup(const Trade::TradeItemId& item, std::int32_t quantity, Callback onClaim,
                                               Guard canClaim) {
    using namespace Ui::Popup;
    // Whether it fits does not matter here: what does not fit goes to the mailbox.
    const TradeImplementation::Assets::TradeItemEntry* entry = _model.GetItemAndCheckEnoughSpace(item, quantity).Entry;
    // The popup is put together block by block on the shared builder, and the builder's own Flush
    // at the end finishes it.
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(item.Value())
        .SetCount(quantity)
        .SetSize(EIconPopupLabelSize::Big)
        .SetLabel(IconLabel);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel(item.Value() + ".Name");
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter)
        .SetLabel(item.Value() + ".Description");
    // Closing drops the queued items too, so no further popup follows; the claim button moves on
    // to the next one instead.
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight)
        .SetAction([this] { Complete(); });
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetStyle(Ui::Styles::EUiButtonType::Orange)
        .SetLabel(ClaimKey, false)
        .SetAction([this, entry, quantity, onClaim = std::move(onClaim), canClaim = std::move(canClaim)] {
            // The guard is asked at the moment of the press, not when the popup is made, because
            // the reward may have been claimed in between. An empty guard lets every press
            // through.
            if (canClaim && !canClaim()) {
                D::Warning("[ArenaRewardWithItemProcessor] The reward", entry->Id.Value(), "is no longer due");
            } else {
                // The item is handed over first, and only then does the callback record the claim.
                _model.Claim(*entry, quantity);
                if (onClaim) onClaim();
            }
            // This is the processor's Flush and not the builder's. It runs after a refused claim
            // as well, so the queue keeps moving.
            Flush();
        });
    _popup.Flush(true, false);
}

// Only queues the item: nothing is shown until Flush is called and the next Tick runs. A queued
// entry carries no guard.
void ArenaRewardWithItemProcessor::AddItem(const Trade::TradeItemId& item, std::int32_t quantity, Callback onClaim) {
    _queue.push_back({item, quantity, std::move(onClaim)});
}

// Sets a flag instead of opening the popup, since the claim button's action calls this while its
// own popup is still handling the press. Tick opens the next one later.
void ArenaRewardWithItemProcessor::Flush() {
    if (_queue.empty()) return;
    _nextPending = true;
}

// The flag is cleared along with the queue, so a Flush that is still waiting opens nothing.
void ArenaRewardWithItemProcessor::Complete() {
    _queue.clear();
    _nextPending = false;
}

// Opens at most one popup for each Flush. With two items queued, Flush and a Tick show the first;
// its claim button calls Flush again, and the following Tick shows the second.
void ArenaRewardWithItemProcessor::Tick() {
    if (!_nextPending) return;
    _nextPending = false;
    if (_queue.empty()) return;
    // The entry leaves the queue before its popup is made, so the queue holds only items not yet
    // shown.
    Entry next = std::move(_queue.front());
    _queue.pop_front();
    CreatePopup(next.Item, next.Quantity, std::move(next.OnClaim));
}

} // namespace Ui::Arena
