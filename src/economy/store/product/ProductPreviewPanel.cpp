/*
 * Draws the product preview: the character, the texts, the icon and a grid of reward cells. Open
 * puts the data into the presenter, the model listens to it, and changes of the presenter's
 * properties come back to the drawing methods here. Elements are found by name under the panel's
 * own name, so the names used in BindViews and the drawing methods must match those given by
 * BuildProductPreviewPanelView at the end. BindViews must run before anything can be drawn, since
 * it stores that name.
 */
#include "economy/store/product/ProductPreviewPanel.h"

#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/store/TradeExtensions.h"
#include "economy/store/product/ProductModels.h"
#include "economy/store/product/ProductPresenters.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/cells/CellWidgets.h"

#include <utility>

namespace TradeImplementation::Ui {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EHintType;
using Zelk::Storekeeper::EItemType;

ProductPreviewPanel::~ProductPreviewPanel() { Dispose(); }

DuderoEntity* ProductPreviewPanel::Child(std::string_view name) const {
    // Until BindViews has stored the panel's name nothing can be found, and drawing calls then do
    // nothing. For a panel named P, "Item.3" is looked up as "P.Item.3".
    if (_name.empty()) return nullptr;
    return DuderoContextExtensions::Find(_dudero, _name + "." + std::string(name));
}

// For elements the panel can't work without: a missing one throws with its full name, where Child
// would return null and the drawing would be skipped unnoticed.
DuderoEntity& ProductPreviewPanel::Required(std::string_view name) const {
    DuderoEntity* element = Child(name);
    if (element == nullptr) {
        throw Platform::Exception("[ProductPreviewPanel] The panel has no element \"" + _name + "." +
                                      std::string(name) + "\"",
                                  "The product preview's view must provide it");
    }
    return *element;
}

void ProductPreviewPanel::Open(const ProductPreviewData& data) {
    // Before the panel is built its model does not listen yet; it reads the data once bound.
    _openedUnbound = UiElement() == nullptr;
    _presenter.OpenData.Value(data);
}

void ProductPreviewPanel::BindViews(DuderoContext&) {
    DuderoEntity* panel = UiElement();
    // The name read below is the prefix of each lookup, so binding can't go on without the
    // element.
    if (panel == nullptr)
        throw Platform::Exception("[ProductPreviewPanel] Views bound before the panel's element exists");
    _name = panel->name().Value;
    // The click only fires the presenter's event; BindModels connects that event to the model.
    DuderoContextExtensions::SubscribeOnClick(Required("CloseButton"), [this](DuderoEntity&) {
        if (!_disposed) _presenter.OnClose.Fire();
    });
    // The results are dropped on purpose. DrawItems skips a missing cell silently, so this check
    // makes an incomplete view fail at binding.
    for (std::size_t i = 0; i < CellCount; ++i) Required("Item." + std::to_string(i));
    Required("Grid");
    using Text = Dudero::Delegate<void(const std::string&)>;
    // Builds a listener that looks its element up again at each change and ignores a missing one.
    // It stores only the pointer to the name, so callers must pass string literals or other text
    // that lives as long as the subscription.
    const auto key = [this](const char* name) {
        return [this, name](const std::string& value) {
            if (DuderoEntity* element = Child(name); element != nullptr && !_disposed)
                element->ReplaceLocalizationKey(value);
        };
    };
    _presenter.Items.Subscribe(
        Dudero::Delegate<void(const std::vector<Blueprints::Ingredient>&)>::Bind<&ProductPreviewPanel::DrawItems>(
            *this),
        false);
    _presenter.Character.Subscribe(
        Dudero::Delegate<void(const Platform::Ui::SpriteRef&)>::Bind<&ProductPreviewPanel::DrawCharacter>(*this),
        false);
    _presenter.Icon.Subscribe(Text::Of(_presenter.Icon,
                                       [this](const std::string& icon) {
                                           if (DuderoEntity* element = Child("OfferIcon");
                                               element != nullptr && !_disposed)
                                               element->ReplaceIconId(icon);
                                       }),
                              false);
    _presenter.Name.Subscribe(Text::Of(_presenter.Name, key("OfferName")), false);
    _presenter.Description.Subscribe(Text::Of(_presenter.Description, key("OfferDescription")), false);
    _presenter.RewardLabel.Subscribe(Text::Of(_presenter.RewardLabel, key("RewardLabel")), false);
}

void ProductPreviewPanel::BindModels() {
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&ProductPreviewModel::OnClose>(_model));
    _presenter.OpenData.Subscribe(
        Dudero::Delegate<void(const ProductPreviewData&)>::Bind<&ProductPreviewModel::OnOpen>(_model), false);
    // Handles an Open that came before the model was subscribed. The exchange clears the flag, so
    // the same opening isn't processed again at a later binding.
    if (std::exchange(_openedUnbound, false)) _model.OnOpen(_presenter.OpenData.Value());
}

void ProductPreviewPanel::OnShowBegin() {
    // Sends the current list again, so the cells are redrawn at each showing even if the list was
    // not set anew.
    _presenter.Items.Fire();
    _presenter.IsActive->Value(true);
}

void ProductPreviewPanel::OnHideBegin() { _presenter.IsActive->Value(false); }

void ProductPreviewPanel::DrawCharacter(const Platform::Ui::SpriteRef& sprite) {
    DuderoEntity* image = Child("CharacterImage");
    if (image == nullptr || _disposed) return;
    // Without a sprite the image is hidden and its old icon left in place, as it can't be seen.
    image->isVisible(sprite != nullptr);
    if (sprite != nullptr) image->ReplaceIcon(sprite);
}

// Shows one cell per row while they fit, and hides the rest. When there are more rows than cells,
// the last cell turns into a counter: with nine cells and 12 rows, cells 0 to 7 show rows and the
// last one shows 12 - 8 = 4. Exactly nine rows still fill all nine cells.
void ProductPreviewPanel::DrawItems(const std::vector<Blueprints::Ingredient>& items) {
    if (_disposed) return;
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < CellCount; ++i) {
        DuderoEntity* cell = Child("Item." + std::to_string(i));
        if (cell == nullptr) continue;
        // Set for unused cells too, so cells left over from a longer list disappear.
        cell->isVisible(i < count);
        if (i == CellCount - 1 && count > CellCount) {
            // The last cell counts the rows that cells 0 to 7 do not show.
            cell->ReplaceBoolean(false);
            cell->ReplaceIndex(static_cast<std::int32_t>(count - (CellCount - 1)));
            break;
        }
        if (i < count) Fill(*cell, items[i]);
    }
    // The grid gets the full row count, not the number of visible cells, so it can exceed
    // CellCount.
    if (DuderoEntity* grid = Child("Grid")) grid->ReplaceIndex(static_cast<std::int32_t>(count));
}

// Cells are reused between lists, so traces of the previous row go first. The hint components are
// written with Add further down and differ by item type; a leftover DropboxId or ItemId would
// otherwise stay beside the new one.
void ProductPreviewPanel::Fill(DuderoEntity& cell, const Blueprints::Ingredient& row) const {
    if (cell.hasDropboxId()) cell.RemoveDropboxId();
    if (cell.hasHintType()) cell.RemoveHintType();
    if (cell.hasItemId()) cell.RemoveItemId();
    cell.isBlockHint(false);
    cell.ReplaceIconId(row.Item.Value());
    cell.ReplaceIndex(row.Quantity);
    // True marks a cell that shows an item; DrawItems sets false on the cell that shows the count
    // of remaining rows.
    cell.ReplaceBoolean(true);
    // Coins are drawn without a look at the items table, so they need no entry there. They get
    // level 0, the Common colour and a blocked hint.
    if (row.Item.Value() == Coins) {
        cell.ReplaceLevel(0);
        cell.ReplaceColor(_settings.GetItemColor(Zelk::Storekeeper::EGrade::Common));
        cell.ReplaceFlag(false);
        cell.isBlockHint(true);
        return;
    }
    // A reward row naming an unknown item is a data error and stops the drawing with the item's id
    // in the message.
    if (!_items.Has(row.Item))
        throw Platform::Exception("[ProductPreviewPanel] The item \"" + row.Item.Value() +
                                  "\" is not in the items table");
    const Zelk::Storekeeper::Item& item = _items.Get(row.Item);
    cell.ReplaceFlag(item.Type == EItemType::Dropbox);
    cell.ReplaceLevel(item.Level);
    cell.ReplaceColor(_settings.GetItemColor(item.Grade));
    // Selects the items with the detailed hint: cloth, weapons, tools, and consumables of the
    // Medicine kind. A consumable without an entry in the consumables table falls through to the
    // resource hint.
    bool info = item.Type == EItemType::Cloth || item.Type == EItemType::Weapon || item.Type == EItemType::Tool;
    if (item.Type == EItemType::Consumable && _consumables.Has(row.Item))
        info = _consumables.Get(row.Item)->Type == ::Storekeeper::EConsumable::Medicine;
    if (info) {
        cell.AddItemId(row.Item);
        cell.AddHintType(EHintType::ItemInfo);
    } else if (item.Type == EItemType::Dropbox) {
        // A dropbox item shares its id with its dropbox, so the item id is converted directly and
        // no ItemId is added.
        cell.AddDropboxId(::Ui::Dropboxes::DropboxId(row.Item.Value()));
        cell.AddHintType(EHintType::DropboxItemInfo);
    } else {
        cell.AddItemId(row.Item);
        cell.AddHintType(EHintType::ResourceInfo);
    }
}

// --- Template ---

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// Adds a child with the given name and one widget on it. The widget must also be listed in the
// view's Elements, which is why the helpers below all create their widgets through here.
template <typename TWidget>
TWidget& Widget(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& widget = object.AddBehaviour<TWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

void Localized(Tarvesk::Windows::PanelView& view, SceneObject& parent, const char* name) {
    auto& widget = Widget<Ecs::Duderos::LocalizedWidget>(view, parent, name);
    widget.SetLabel(widget.Owner().AddBehaviour<Platform::Ui::Label>());
}

void Icon(Tarvesk::Windows::PanelView& view, SceneObject& parent, const char* name) {
    auto& widget = Widget<Ecs::Duderos::IconWidget>(view, parent, name);
    widget.SetIcon(widget.Owner().AddBehaviour<Platform::Ui::Image>());
}

// Builds one reward cell with three parts: Item for a normal row, Count for the remaining rows,
// and Question. Item and Count each have their own quantity label, and both go into QuantityList,
// so the widget reaches the number whichever part is shown.
void Cell(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& name) {
    auto& cell = Widget<::Ui::InventoryUi::OfferCellDrawerWidget>(view, parent, name);
    SceneObject& object = cell.Owner();
    cell.GradientImage = RefTo(object.AddBehaviour<Platform::Ui::Image>());
    SceneObject& item = ChildRect(object, "Item").Owner();
    cell.ItemContainer = item.GetRef();
    cell.Icon = RefTo(ChildRect(item, "Icon").Owner().AddBehaviour<Platform::Ui::Image>());
    cell.QuantityList.push_back(RefTo(ChildRect(item, "Quantity").Owner().AddBehaviour<Platform::Ui::Label>()));
    SceneObject& count = ChildRect(object, "Count").Owner();
    cell.CountContainer = count.GetRef();
    cell.QuantityList.push_back(RefTo(ChildRect(count, "Quantity").Owner().AddBehaviour<Platform::Ui::Label>()));
    cell.QuestionContainer = ChildRect(object, "Question").Owner().GetRef();
}

} // namespace

// The names here are a contract with the panel: CloseButton, Grid and each Item cell are required
// at binding, while a missing picture or text is merely not drawn.
Tarvesk::Windows::PanelView& BuildProductPreviewPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                          Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
    auto& close = Widget<Dudero::ButtonWidget>(view, object, "CloseButton");
    close.Owner().AddBehaviour<Platform::Ui::Image>();
    close.SetButton(close.Owner().AddBehaviour<Platform::Ui::Button>());
    Icon(view, object, "CharacterImage");
    Icon(view, object, "OfferIcon");
    Localized(view, object, "OfferName");
    Localized(view, object, "OfferDescription");
    Localized(view, object, "RewardLabel");
    // The cells are laid out inside the grid; their elements sit beside it under the panel's.
    SceneObject& grid = Widget<Dudero::VisibleWidget>(view, object, "Grid").Owner();
    // Uses the panel's own CellCount, so the built cells and the ones BindViews demands stay equal
    // in number.
    for (std::size_t i = 0; i < ProductPreviewPanel::CellCount; ++i) Cell(view, grid, "Item." + std::to_string(i));
    return view;
}

void RegisterProductPreviewPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler) {
    // The stored function keeps references to tweens and scheduler, so both must outlive the
    // template's use.
    assets.RegisterTemplate(std::string(ProductPreviewPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildProductPreviewPanelView(object, tweens, scheduler);
    });
}

} // namespace TradeImplementation::Ui
