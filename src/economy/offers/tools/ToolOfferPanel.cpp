/*
 * Connects the tool offer's named elements to its presenter, and the presenter to its model.
 * Clicks travel from the elements through presenter events to the model, and the values the model
 * sets come back through presenter properties to the elements. BindViews has to run before
 * BindModels, because it stores the panel name from which all element names are built.
 */
#include "economy/offers/tools/ToolOfferPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <utility>

namespace Ui::Offers {

using Ecs::Duderos::DuderoContextExtensions;

ToolOfferPanel::~ToolOfferPanel() { Dispose(); }

// From here on Child finds nothing and clicks fire nothing, so handlers still subscribed do no
// work. Calling it again changes nothing.
void ToolOfferPanel::Dispose() { _disposed = true; }

DuderoEntity* ToolOfferPanel::Child(std::string_view name) const {
    // Before BindViews there is no name or context, so a lookup gives null instead of searching
    // for a bare suffix.
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + std::string(name));
}

void ToolOfferPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[ToolOfferPanel] Views bound before the panel's element exists");
    // Name and context are set before any click is bound, since Child needs both. For a panel
    // named "A.Panel" the icon is "A.Panel.Icon".
    _name = panel->name().Value;
    _dudero = &context;
    const auto click = [this](const char* name, Dudero::EventProperty<void>& event) {
        DuderoEntity* button = Child(name);
        // A missing button is an error at bind time, as the popup could not be used; a missing
        // text, icon or stars element is skipped when its value changes.
        if (button == nullptr) {
            throw Platform::Exception("[ToolOfferPanel] The panel has no element \"" + _name + name + "\"",
                                      "The panel's view must provide it");
        }
        // The handler holds the event by reference, so the presenter has to outlive the
        // subscription.
        DuderoContextExtensions::SubscribeOnClick(*button, [this, &event](DuderoEntity&) {
            if (!_disposed) event.Fire();
        });
    };
    click(".UiButton", _presenter.OnBuy);
    click(".OuterCloseButton", _presenter.OnClose);
    const auto text = [this](Dudero::MutableProperty<std::string>& property, const char* name, auto write) {
        property.Subscribe(
            Dudero::Delegate<void(const std::string&)>::Of(*this,
                                                           [this, name, write](const std::string& value) {
                                                               // The element is looked up on each change and not
                                                               // stored, so no pointer to it can go stale.
                                                               if (DuderoEntity* element = Child(name))
                                                                   write(*element, value);
                                                           }),
            false);
    };
    text(_presenter.Header, ".Header",
         [](DuderoEntity& element, const std::string& key) { element.ReplaceLocalizationKey(key); });
    text(_presenter.Description, ".Description",
         [](DuderoEntity& element, const std::string& key) { element.ReplaceLocalizationKey(key); });
    text(_presenter.Icon, ".Icon", [](DuderoEntity& element, const std::string& icon) { element.ReplaceIconId(icon); });
    // The price is the label of the same element that takes the buy click. It is written as
    // finished text, whereas header and description are localization keys.
    text(_presenter.Price, ".UiButton",
         [](DuderoEntity& element, const std::string& price) { element.ReplaceLabel(price); });
    _presenter.Stars.Subscribe(Dudero::Delegate<void(const std::int32_t&)>::Of(*this,
                                                                               [this](std::int32_t stars) {
                                                                                   if (DuderoEntity* element =
                                                                                           Child(".Stars"))
                                                                                       element->ReplaceLevel(stars);
                                                                               }),
                               false);
}

void ToolOfferPanel::BindModels() {
    _presenter.OnBuy.Subscribe(Dudero::Delegate<void()>::Bind<&ToolOfferPanelModel::OnBuy>(_model));
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&ToolOfferPanelModel::OnClose>(_model));
    _presenter.Product.Subscribe(
        Dudero::Delegate<void(const ::Trade::ProductId&)>::Bind<&ToolOfferPanelModel::OnSetProduct>(_model), false);
    _presenter.Elements.Subscribe(Dudero::Delegate<void(const std::vector<Database::ToolOfferElementEntry>&)>::Bind<
                                      &ToolOfferPanelModel::OnChangeElements>(_model),
                                  false);
    // Uses the name stored by BindViews; without it the rows would be sought under ".Elements"
    // alone.
    _presenter.ElementsName.Value(_name + ".Elements");
}

void ToolOfferPanel::OnShowBegin() {
    // Clears the model's purchase lock before the product is drawn, so this showing can buy again.
    _model.OnShow();
    // Fire announces the product even when it is the same as last time, so a repeated showing is
    // drawn afresh. None is left out because the model throws for a product without tool settings.
    if (_presenter.Product.Value() != ::Trade::ProductId::None()) _presenter.Product.Fire();
}

} // namespace Ui::Offers
