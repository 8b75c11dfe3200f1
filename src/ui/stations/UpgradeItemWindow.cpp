/*
 * Connects the upgrade popup's widgets to the presenter and the presenter to the model. The
 * window's Open stores the item's id in the presenter; when the panel begins to show, it fires
 * OnOpen, and the model answers by drawing that item into the properties subscribed to here.
 * Clicks travel the other way, from button to presenter event to model. Child entities are found
 * by the panel's own name plus a suffix, so that name has to be known before any binding.
 */
#include "ui/stations/UpgradeItemWindow.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/stations/UpgradeItemPanelModel.h"

#include <utility>

namespace Stations::Ui {

namespace {

using ::Ecs::Duderos::DuderoContextExtensions;

template <typename T>
using Changed = Dudero::Delegate<void(const T&)>;

} // namespace

// For a panel named "Root.UpgradeItem.UpgradeItemPanel", ".UpgradeButton" finds
// "Root.UpgradeItem.UpgradeItemPanel.UpgradeButton". The result can be null, and callers skip a
// child that is not there.
DuderoEntity* UpgradeItemPanel::Child(std::string_view suffix) const {
    return DuderoContextExtensions::Find(_dudero, _name + std::string(suffix));
}

void UpgradeItemPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    // Set before the first Child call below; the model also receives it as the prefix for the
    // ingredient and parameter entities.
    _name = UiElement() != nullptr && UiElement()->hasName() ? UiElement()->name().Value : std::string();
    for (const char* stars : {".StarsAfter", ".StarsBefore"})
        if (DuderoEntity* row = Child(stars)) row->ReplaceLevel(StarPlaces);
    const auto click = [this](std::string_view suffix, Dudero::EventProperty<void>& event) {
        DuderoEntity* button = Child(suffix);
        if (button == nullptr) return;
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        // The handler holds a reference to the presenter's event, so the presenter must outlive
        // the button's subscription.
        DuderoContextExtensions::SubscribeOnClick(*button, [&event](DuderoEntity&) { event.Fire(); });
    };
    click(".UpgradeButton", _presenter.OnUpgrade);
    click(".CloseButton", _presenter.OnClose);
    // One handler feeds both widgets of a side: a value of 3 sets the star row's index to 3 and
    // the label to "3". The captured pointers stay valid because the suffixes are string literals.
    const auto level = [this](const char* stars, const char* number) {
        return Changed<std::int32_t>::Of(*this, [this, stars, number](const std::int32_t& value) {
            if (DuderoEntity* row = Child(stars)) row->ReplaceIndex(value);
            if (DuderoEntity* text = Child(number)) text->ReplaceLabel(std::to_string(value));
        });
    };
    _presenter.StarsAfter.Subscribe(level(".StarsAfter", ".LevelAfter"), false);
    _presenter.StarsBefore.Subscribe(level(".StarsBefore", ".LevelBefore"), false);
    _presenter.WeaponIcon.Subscribe(Changed<std::string>::Of(*this,
                                                             [this](const std::string& icon) {
                                                                 if (DuderoEntity* image = Child(".ItemIcon"))
                                                                     image->ReplaceIconId(icon);
                                                             }),
                                    false);
    _presenter.BlockReasonText.Subscribe(
        Changed<std::string>::Of(*this, [this](const std::string& text) { OnReasonChanged(text); }), false);
    UpgradeItemPanelView* view = GetView<UpgradeItemPanelView>();
    // OnItem hands this container to the ingredient list, so it has to be in place before the
    // first draw.
    _presenter.ResourceContainer = view != nullptr ? view->ResourceContainer.Get() : nullptr;
}

void UpgradeItemPanel::BindModels() {
    // The way every redraw starts: Open, the model's OnOpen and a finished upgrade all go through
    // Item.
    _presenter.Item.Subscribe(
        Changed<::Zelk::Storekeeper::ItemInstanceId>::Of(
            *this, [this](const ::Zelk::Storekeeper::ItemInstanceId& id) { _model.OnItem(id, _name); }),
        false);
    _presenter.OnUpgrade.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnUpgrade(); }));
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnClose(); }));
    _presenter.OnOpen.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnOpen(); }));
    _presenter.OnHide.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnHide(); }));
}

void UpgradeItemPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _presenter.OnOpen.Fire();
}

void UpgradeItemPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.OnHide.Fire();
}

void UpgradeItemPanel::OnReasonChanged(const std::string& text) {
    // Ingredients and reason exclude each other. When the text is empty the label is hidden and
    // keeps its old words.
    if (DuderoEntity* container = Child(".ResourceContainer")) container->isVisible(text.empty());
    if (DuderoEntity* label = Child(".ConditionReasonLabel")) {
        label->isVisible(!text.empty());
        if (!text.empty()) label->ReplaceLabel(text);
    }
    RefreshButton();
}

void UpgradeItemPanel::RefreshButton() {
    DuderoEntity* button = Child(".UpgradeButton");
    if (button == nullptr) return;
    // Both conditions are needed. Missing resources give no text but CanCraft false, so the
    // ingredients show above a gray button; a lack of space gives no text and CanCraft true, so
    // the button stays pressable.
    const bool pressable = _presenter.BlockReasonText.Value().empty() && _presenter.CanCraft.Value();
    button->isInteractable(pressable);
    button->ReplaceButtonStyle(pressable ? ::Ui::Styles::EUiButtonType::Orange
                                         : ::Ui::Styles::EUiButtonType::SolidGray);
}

void UpgradeItemWindow::AddControllers() { AddController<UpgradeItemPanel>(); }

// Hands on the id, not the entity, so the model looks the item up again at each draw and upgrade.
// A missing item throws here, before the presenter's previous id could be shown in its place.
void UpgradeItemWindow::Open(ItemsEntity* const& item) {
    if (item == nullptr || !item->hasItemInstanceId())
        throw Platform::Exception("[UpgradeItemWindow] opened with no item", "Open it with the item to upgrade");
    _presenter.Item.Value(item->itemInstanceId().Value);
}

} // namespace Stations::Ui
