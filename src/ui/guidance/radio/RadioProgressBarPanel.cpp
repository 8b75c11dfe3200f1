/*
 * Puts the day's chests on the radio's card bar and keeps the bar, the counter and the chests in
 * step with their presenters. BindViews builds the chest widgets and gives each a mark on the bar
 * and a presenter; BindModels then leads their clicks to the model. Values run from the presenters
 * through subscribed delegates to the elements, and clicks run the other way. The delegates share
 * the _alive flag, which Dispose and the destructor lower, so a call that comes late does nothing.
 */
#include "ui/guidance/radio/RadioProgressBarPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/radio/RadioPanels.h"
#include "ui/guidance/radio/RadioProgressBarModel.h"

#include <limits>
#include <string>

namespace Ui::Radio {

using Dudero::Delegate;
using Ecs::Duderos::AnyObject;
using Ecs::Duderos::DuderoContextExtensions;
using ::Ecs::Quests::RadioChestId;

// The delegates hold the flag through their own shared pointer, so they can still read it once the
// panel's members are gone.
RadioProgressBarPanel::~RadioProgressBarPanel() { *_alive = false; }

void RadioProgressBarPanel::Dispose() {
    *_alive = false;
    // The presenters are disposed but stay in the vector, because _presenter.Chests and the click
    // handlers still refer to them by address.
    for (const auto& chest : _chestPresenters) chest->Dispose();
}

void RadioProgressBarPanel::BindViews(DuderoContext& context) {
    DuderoEntity* bar = DuderoContextExtensions::Find(context, Bar);
    if (bar == nullptr)
        throw Platform::Exception(std::string("[RadioProgressBarPanel] The panel has no element \"") + Bar + "\"");
    DuderoEntity* panel = UiElement();
    // A bar with no disposable of its own takes the panel's; one that has its own keeps it.
    if (!bar->hasCompositeDisposable() && panel != nullptr && panel->hasCompositeDisposable())
        bar->AddCompositeDisposable(panel->compositeDisposable().Reference, false);
    Tarvesk::Windows::IElementsPanelView* view = View();
    if (view == nullptr)
        throw Platform::Exception("[RadioProgressBarPanel] The panel's views are bound before it loaded");
    Platform::Engine::SceneObject& transform = view->GetTransform();
    // Works on a copy of the list, which is set back once after the loop, when the chests are
    // built and the marks are on the bar.
    std::vector<RadioChestPresenter*> chests = _presenter.Chests.Value();
    for (std::int32_t i = 0; i < ChestCount; ++i) {
        RadioChestWidget& widget = _chests.Create(&transform);
        widget.Owner().Name("00" + std::to_string(i + 1));
        // The marks start at 3, 7 and 11 for i = 0, 1 and 2, counted from zero. Entry i has to
        // exist before CreateButtonPresenter, whose price delegate writes to that index.
        _delimiters->push_back(DelimiterObject{4 * i + 3, widget.Owner().GetRef()});
        DuderoEntity* chest = widget.BuildHierarchy(context, bar);
        chests.push_back(&CreateButtonPresenter(static_cast<std::size_t>(i), *chest, *bar));
    }
    bar->ReplaceGenericObject(AnyObject::Of(_delimiters));
    _presenter.Chests.Value(std::move(chests));

    DuderoEntity* cards = DuderoContextExtensions::Find(context, Cards);
    if (cards == nullptr)
        throw Platform::Exception(std::string("[RadioProgressBarPanel] The panel has no element \"") + Cards + "\"");
    // One count feeds two elements: the counter takes it as its index, the bar as a float.
    _presenter.Cards.Subscribe(
        Delegate<void(const std::int32_t&)>::Of(_presenter.Cards,
                                                [cards, bar, alive = _alive](std::int32_t count) {
                                                    if (!*alive) return;
                                                    cards->ReplaceIndex(count);
                                                    bar->ReplaceFloat(static_cast<float>(count));
                                                }),
        false);
    FollowParent(_presenter.Parent, *this, _alive);
}

// Wires one chest both ways. The presenter sits behind a unique_ptr, so the returned reference
// stays valid when _chestPresenters grows.
RadioChestPresenter& RadioProgressBarPanel::CreateButtonPresenter(std::size_t index, DuderoEntity& chest,
                                                                  DuderoEntity& bar) {
    RadioChestPresenter& presenter = *_chestPresenters.emplace_back(std::make_unique<RadioChestPresenter>());
    const std::shared_ptr<bool> alive = _alive;
    presenter.Icon.Subscribe(Delegate<void(const std::string&)>::Of(presenter.Icon,
                                                                    [&chest, alive](const std::string& icon) {
                                                                        if (*alive) chest.ReplaceIconId(icon);
                                                                    }),
                             false);
    presenter.State.Subscribe(Delegate<void(const ERadioChestState&)>::Of(presenter.State,
                                                                          [&chest, alive](ERadioChestState state) {
                                                                              if (*alive)
                                                                                  chest.ReplaceIndex(
                                                                                      static_cast<std::int32_t>(state));
                                                                          }),
                              false);
    // A price counts cards from one and a mark's Target counts from zero, so a price of 8 gives
    // Target 7. Subtracting from the lowest int32 would overflow, hence the test.
    presenter.Price.Subscribe(Delegate<void(const std::int32_t&)>::Of(
                                  presenter.Price,
                                  [this, index, &bar, alive](std::int32_t price) {
                                      if (!*alive) return;
                                      // A price from content may be anything; the lowest one stays where it is.
                                      (*_delimiters)[index].Target =
                                          price > std::numeric_limits<std::int32_t>::min() ? price - 1 : price;
                                      // The vector was edited in place, which by itself touches no
                                      // component, so the object is set on the bar again.
                                      bar.ReplaceGenericObject(AnyObject::Of(_delimiters));
                                  }),
                              false);
    // The id is read at the time of the click, so a chest whose id has changed since binding
    // reports the current one.
    DuderoContextExtensions::SubscribeOnClick(chest, [&presenter, alive](DuderoEntity&) {
        if (*alive) presenter.OnClick.Value(presenter.Id.Value());
    });
    return presenter;
}

// Has to run after BindViews, which fills the list walked here.
void RadioProgressBarPanel::BindModels() {
    for (RadioChestPresenter* chest : _presenter.Chests.Value()) {
        chest->OnClick.Subscribe(
            Delegate<void(const RadioChestId&)>::Of(*chest,
                                                    [this, alive = _alive](const RadioChestId& id) {
                                                        if (*alive) _model.OnChest(id);
                                                    }),
            false);
    }
    // The list was already set in BindViews; it is raised again now that the clicks lead to the
    // model.
    _presenter.Chests.Fire();
}

} // namespace Ui::Radio
