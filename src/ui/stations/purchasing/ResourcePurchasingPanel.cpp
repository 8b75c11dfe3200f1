/*
 * Ties the panel's named elements to the presenter's properties, and those to the model. Clicks
 * fire the presenter's events, which the model handles; the model writes the icon and the total
 * back into the presenter, and the subscriptions made in BindViews copy them onto the elements.
 * Open only stores the data, and OnShowBegin publishes it, which is what sets the model's OnData
 * to work.
 */
#include "ui/stations/purchasing/ResourcePurchasingPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/stations/purchasing/ResourcePurchasingPanelModel.h"

#include <utility>

namespace Ui::ResourcePurchasing {

using Ecs::Duderos::DuderoContextExtensions;

// Disposed here because virtual calls still reach this class's OnDispose while its own destructor
// runs; from the base destructor they no longer would.
ResourcePurchasingPanelPresenter::~ResourcePurchasingPanelPresenter() { Dispose(); }

void ResourcePurchasingPanelPresenter::OnDispose() {
    OnBuy.Dispose();
    OnWhereToFind.Dispose();
    Icon.Dispose();
    Data.Dispose();
    IsStation.Dispose();
    IngredientsContainer.Dispose();
    IngredientCostsContainer.Dispose();
    Parent.Dispose();
    Blueprint.Dispose();
    BlueprintEntry.Dispose();
    TotalCost.Dispose();
    StorageEntriesCount.Dispose();
    Callback.Dispose();
}

ResourcePurchasingPanel::~ResourcePurchasingPanel() { Dispose(); }

// Nothing is unsubscribed here: the flag makes the click handlers do nothing and Child return
// null, so a late event or property change has no effect.
void ResourcePurchasingPanel::Dispose() { _disposed = true; }

// The callback reaches the presenter at once, while the data waits for OnShowBegin.
void ResourcePurchasingPanel::Open(ResourcePurchasingData data, ResourcePurchasingCallback callback) {
    _data = std::move(data);
    _opened = true;
    _presenter.Callback.Value(std::move(callback));
}

// Elements are named after the panel, so "Icon" in a panel named "Window.Panel" is looked up as
// "Window.Panel.Icon". Null before BindViews and after Dispose.
DuderoEntity* ResourcePurchasingPanel::Child(std::string_view name) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + "." + std::string(name));
}

void ResourcePurchasingPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception("[ResourcePurchasingPanel] Views bound before the panel's element exists");
    // The name and the context must be set before the first use of element below: Child returns
    // null without them, and element would throw.
    _name = panel->name().Value;
    _dudero = &context;
    const auto element = [this](const char* name) {
        DuderoEntity* found = Child(name);
        if (found == nullptr) {
            throw Platform::Exception("[ResourcePurchasingPanel] The panel has no element \"" + _name + "." + name +
                                          "\"",
                                      "The panel's view must provide it");
        }
        return found;
    };
    // The click handler outlives this function, so it captures the panel and the presenter's event
    // but neither of the local lambdas.
    const auto click = [this, &element](const char* name, Dudero::EventProperty<void>& event) {
        DuderoContextExtensions::SubscribeOnClick(*element(name), [this, &event](DuderoEntity&) {
            if (!_disposed) event.Fire();
        });
    };
    click("BuyButton", _presenter.OnBuy);
    click("WhereToFindButton", _presenter.OnWhereToFind);
    // The result is dropped on purpose: the call makes a missing icon element fail here, as the
    // subscription below would skip it silently.
    element("Icon");
    _presenter.Parent.Value(panel);
    _presenter.IngredientsContainer.Value(element("IngredientsContainer"));
    _presenter.IngredientCostsContainer.Value(element("IngredientCostsContainer"));
    _presenter.Icon.Subscribe(Dudero::Delegate<void(const std::string&)>::Of(*this,
                                                                             [this](const std::string& icon) {
                                                                                 if (DuderoEntity* image =
                                                                                         Child("Icon"))
                                                                                     image->ReplaceIconId(icon);
                                                                             }),
                              false);
    _presenter.TotalCost.Subscribe(Dudero::Delegate<void(const std::int32_t&)>::Of(*this,
                                                                                   [this](std::int32_t total) {
                                                                                       if (DuderoEntity* button =
                                                                                               Child("BuyButton"))
                                                                                           button->ReplaceLevel(total);
                                                                                   }),
                                   false);
}

void ResourcePurchasingPanel::BindModels() {
    _presenter.OnBuy.Subscribe(Dudero::Delegate<void()>::Bind<&ResourcePurchasingPanelModel::OnBuy>(_model));
    _presenter.OnWhereToFind.Subscribe(
        Dudero::Delegate<void()>::Bind<&ResourcePurchasingPanelModel::OnWhereToFind>(_model));
    _presenter.Data.Subscribe(
        Dudero::Delegate<void(const ResourcePurchasingData&)>::Bind<&ResourcePurchasingPanelModel::OnData>(_model),
        false);
}

// _opened is never reset, so a showing without a new Open uses the last data again.
void ResourcePurchasingPanel::OnShowBegin() {
    // A showing with nothing opened has nothing to sell.
    if (!_opened) return;
    _presenter.Data.Value(_data);
    // The station is resolved again now, so one destroyed or disabled since Open gives false.
    _presenter.IsStation.Value(_data.Station() != nullptr);
}

} // namespace Ui::ResourcePurchasing
