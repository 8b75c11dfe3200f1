/*
 * Builds the item context menu under a window's element and wires it to the model. BuildHierarchy
 * creates the element once, through FirstBuild, and on later calls renames and moves the same one.
 * Clicks travel two ways: scene buttons call the model or fire Close, while named child elements
 * fire presenter events that BindModel ties to the model. In return, the flags the model sets on
 * the presenter run the Refresh methods, which find their elements by the name kept in _panel.
 */
#include "ui/inventory/window/OrganizerContextMenuPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/window/OrganizerContextMenuModel.h"
#include "ui/inventory/window/OrganizerPanels.h"

#include <vector>

namespace Ui::Organizers {

namespace {

using ::Ecs::Duderos::DuderoContextExtensions;
using Zelk::Storekeeper::ItemInstanceId;

template <typename T>
void ShowPart(const Platform::Engine::Ref<T>& part, bool shown) {
    // A part whose reference is empty is skipped, so a view may lack some of its buttons.
    if (T* live = part.Get()) live->Owner().SetActive(shown);
}

// The element's scene object name; without an object, the part of its name after its parent's old
// or (already renamed) new name.
std::string ObjectName(const DuderoEntity& child, const std::string& oldName, const std::string& newName) {
    if (child.hasRectTransform()) {
        if (Platform::Ui::RectTransform* rect = child.rectTransform().Reference.Get()) return rect->Owner().Name();
    }
    const std::string& name = child.name().Value;
    // Both names are tried because the change of PanelName may already have renamed the child. A
    // match needs a dot right after the parent's name and something behind it: with A.Menu, the
    // name A.Menu.UpgradeButton gives UpgradeButton, while A.Menu2.UpgradeButton does not match. A
    // name that fits neither is returned whole.
    for (const std::string* parent : {&oldName, &newName}) {
        if (name.size() > parent->size() + 1 && name.compare(0, parent->size(), *parent) == 0 &&
            name[parent->size()] == '.')
            return name.substr(parent->size() + 1);
    }
    return name;
}

} // namespace

void OrganizerContextMenuPanelView::SetOk(bool shown) { ShowPart(OkButton, shown); }
void OrganizerContextMenuPanelView::SetUsable(bool shown) { ShowPart(UseButton, shown); }
void OrganizerContextMenuPanelView::SetEquip(bool shown) { ShowPart(EquipButton, shown); }
void OrganizerContextMenuPanelView::SetUnequip(bool shown) { ShowPart(UnequipButton, shown); }
void OrganizerContextMenuPanelView::SetSplitable(bool shown) { ShowPart(SplitButton, shown); }
void OrganizerContextMenuPanelView::SetDestructable(bool shown) { ShowPart(RemoveButton, shown); }
void OrganizerContextMenuPanelView::SetRecipe(bool shown) { ShowPart(RecipeButton, shown); }
void OrganizerContextMenuPanelView::SetRepair(bool shown) { ShowPart(RepairButton, shown); }
void OrganizerContextMenuPanelView::SetDisassembly(bool shown) { ShowPart(DisassemblyButton, shown); }
void OrganizerContextMenuPanelView::SetErase(bool shown) { ShowPart(EraseButton, shown); }
void OrganizerContextMenuPanelView::SetOpen(bool shown) { ShowPart(OpenButton, shown); }
void OrganizerContextMenuPanelView::IsEquipped(bool shown) { ShowPart(Equipped, shown); }
void OrganizerContextMenuPanelView::SetPutToInventory(bool shown) { ShowPart(PutToInventory, shown); }

void OrganizerContextMenuPanelView::SetLabel(std::string_view key) {
    if (Zelk::Localization::LocalizationBehaviour* label = Label.Get()) {
        // The label is shown as well as given its key, because FillView hides it before it sets
        // any notice.
        label->Owner().SetActive(true);
        label->SetKey(key);
    }
}

void OrganizerContextMenuPanelView::HideLabel() { ShowPart(Label, false); }

void OrganizerContextMenuPanelView::SetLearn(bool shown, bool learned) {
    ::Ui::Styles::StyledButtonBehaviour* learn = LearnButton.Get();
    if (learn == nullptr) return;
    learn->Owner().SetActive(shown);
    // A learned drawing thus gets a grey button that takes no click, and one not yet learned an
    // orange button that does.
    const auto type = learned ? ::Ui::Styles::EUiButtonType::SolidGray : ::Ui::Styles::EUiButtonType::Orange;
    // Painted only where the template gave the button its style; the type is kept either way.
    if (learn->_style != nullptr)
        learn->Set(type);
    else
        learn->Type(type);
    if (Platform::Ui::Button* button = learn->Button.Get()) button->Interactable(!learned);
}

OrganizerContextMenuPanel::OrganizerContextMenuPanel(const OrganizerContextMenuPanelNeeds& needs) : Keeps(needs) {}

// The menu's element shares this disposable from FirstBuild on, so it can be disposed more than
// once: by the element, by Dispose and here.
OrganizerContextMenuPanel::~OrganizerContextMenuPanel() { _disposable->Dispose(); }

void OrganizerContextMenuPanel::Dispose() { _disposable->Dispose(); }

OrganizerContextMenuPanelView& OrganizerContextMenuPanel::MenuView() const {
    OrganizerContextMenuPanelView* view = GetView<OrganizerContextMenuPanelView>();
    // Thrown here so that callers get a reference and need no null check of their own.
    if (view == nullptr) {
        throw Platform::Exception(
            "[OrganizerContextMenuPanel] The panel's view is not an OrganizerContextMenuPanelView",
            "Load the panel first, from an asset whose view is an OrganizerContextMenuPanelView");
    }
    return *view;
}

DuderoEntity* OrganizerContextMenuPanel::Child(std::string_view suffix) const {
    // The suffix brings its own leading dot: with _panel at A.Menu, .UpgradeButton looks for
    // A.Menu.UpgradeButton. Callers have to expect null, before the first build as well as for a
    // child that isn't found.
    if (_context == nullptr || _panel.empty()) return nullptr;
    return DuderoContextExtensions::Find(*_context, _panel + std::string(suffix));
}

DuderoEntity* OrganizerContextMenuPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr || !parent->hasName())
        throw Platform::Exception("[OrganizerContextMenuPanel] the menu has no window element to stand under");
    OrganizerContextMenuPanelView& view = MenuView();
    _context = &context;
    DuderoEntity* element = UiElement();
    const std::string name = parent->name().Value + "." + ElementName;
    // No element yet means a first build. _panel is set ahead of it because FirstBuild publishes
    // that name as PanelName and Child puts it before each suffix.
    if (element == nullptr) {
        _panel = name;
        FirstBuild(context, *parent, view);
        return UiElement();
    }
    _panel = name;
    if (element->name().Value == name) return element;
    // Moved under another window: the element and every child take the new name.
    element->ReplaceName(name);
    element->ReplaceParent(parent->id().Value);
    element->isActive(parent->isActive());
    // The order counts. The element already has its new name, by which OnChangePanelName looks it
    // up when PanelName changes, and the old name is read before it is overwritten because
    // ObjectName needs it below.
    const std::string old = _presenter.PanelName.Value();
    _presenter.PanelName.Value(name);
    std::vector<DuderoEntity*> children;
    // Copied out first, so that the renaming loop doesn't walk the parent lookup while it changes
    // the entities.
    for (DuderoEntity* child : GetEntitiesWithParent(context, element->id().Value)) children.push_back(child);
    // A child whose object is called UpgradeButton ends as the new name plus .UpgradeButton,
    // whether or not the model has renamed it already.
    for (DuderoEntity* child : children) child->ReplaceName(name + "." + ObjectName(*child, old, name));
    return element;
}

void OrganizerContextMenuPanel::FirstBuild(DuderoContext& context, DuderoEntity& parent,
                                           OrganizerContextMenuPanelView& view) {
    // Buttons are bound only while the presenter has no view, so a click isn't subscribed twice.
    // Until View is set, the model's FillView returns at once.
    if (_presenter.View == nullptr) {
        BindButtons(view);
        _presenter.View = &view;
    }
    if (const ColumnAnchor& right = _organizer.PanelRight.Value(); Platform::Ui::RectTransform* anchor = right.Get())
        view.SetParent(anchor->Owner());
    // Bound to the view's transform by the view's own build below.
    DuderoEntity* element = CreateOwnElement(context, &parent);
    // The element owns the menu's subscriptions: they end with it, or with the panel.
    element->AddCompositeDisposable(_disposable, true);
    _presenter.PanelName.Value(_panel);
    view.BuildHierarchy(*element);
    for (const Platform::Engine::Ref<Dudero::AUiElementBehaviour>& widget : view.Widgets()) {
        Dudero::AUiElementBehaviour* live = widget.Get();
        if (live == nullptr) continue;
        live->BuildHierarchy(context, element)->isActive(element->isActive());
    }
    // Has to follow the widgets' build: BindElements finds its buttons by element name and passes
    // over those that don't exist, which would leave them without a click.
    BindElements(context);
    BindModel();
}

void OrganizerContextMenuPanel::BindButtons(OrganizerContextMenuPanelView& view) {
    using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
    // Each handler holds this panel by pointer, so its subscription goes into _disposable, which
    // ends no later than the panel's destructor. An empty button reference is passed over.
    const auto click = [this](const Platform::Engine::Ref<Platform::Ui::Button>& button, auto action) {
        if (Platform::Ui::Button* live = button.Get())
            OnClickSubscribeDisposable(*live, [this, action] { action(*this); }).AddTo(*_disposable);
    };
    // Close and Ok share this action: the event comes back through BindModel to the model's
    // OnClose.
    const auto close = [](OrganizerContextMenuPanel& panel) { panel._presenter.Close.Fire(); };
    click(view.CloseButton, close);
    click(view.OkButton, close);
    click(view.UseButton, [](OrganizerContextMenuPanel& panel) { panel._model.OnUse(); });
    click(view.RemoveButton, [](OrganizerContextMenuPanel& panel) { panel._model.OnDestroy(); });
    click(view.SplitButton, [](OrganizerContextMenuPanel& panel) { panel._model.OnSplit(); });
    click(view.RecipeButton, [](OrganizerContextMenuPanel& panel) { panel._model.OnRecipe(); });
    click(view.RepairButton, [](OrganizerContextMenuPanel& panel) { panel._model.OnRepair(); });
    click(view.DisassemblyButton, [](OrganizerContextMenuPanel& panel) { panel._model.OnDismantle(); });
    click(view.EraseButton, [](OrganizerContextMenuPanel& panel) { panel._model.OnErase(); });
    click(view.OpenButton, [](OrganizerContextMenuPanel& panel) { panel._model.OnOpen(); });
    // This part is a styled wrapper, so the click is taken from the button inside it and both
    // references are checked.
    if (::Ui::Styles::StyledButtonBehaviour* learn = view.LearnButton.Get()) {
        if (Platform::Ui::Button* live = learn->Button.Get())
            OnClickSubscribeDisposable(*live, [this] { _model.OnLearn(); }).AddTo(*_disposable);
    }
}

void OrganizerContextMenuPanel::BindElements(DuderoContext& /*context*/) {
    const auto fire = [this](std::string_view suffix, Dudero::EventProperty<>& event) {
        DuderoEntity* button = Child(suffix);
        if (button == nullptr) return;
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        // The handler keeps a reference to the presenter's event, not a copy, so the presenter has
        // to outlive these clicks.
        DuderoContextExtensions::SubscribeOnClick(*button, [&event](DuderoEntity&) { event.Fire(); });
    };
    fire(".EquipConsumableButton", _presenter.EquipConsumable);
    fire(".UnequipConsumableButton", _presenter.UnequipConsumable);
    fire(".UpgradeButton", _presenter.Upgrade);
    fire(".EquipButton", _presenter.Equip);
    fire(".UnequipButton", _presenter.Unequip);
}

void OrganizerContextMenuPanel::BindModel() {
    using Flag = Dudero::Delegate<void(const bool&)>;
    using Event = Dudero::Delegate<void()>;
    _presenter.PanelName.Subscribe(Dudero::Delegate<void(const std::string&)>::Of(
                                       *this, [this](const std::string& name) { _model.OnChangePanelName(name); }),
                                   false);
    _presenter.CurrentItem.Subscribe(Dudero::Delegate<void(const ItemInstanceId&)>::Of(
                                         *this, [this](const ItemInstanceId& id) { _model.OnChangeCurrentItem(id); }),
                                     false);
    // The three flags share one refresh because each element it shows or hides depends on two of
    // them; whichever flag changes, the whole set is worked out again.
    for (Dudero::MutableProperty<bool>* flag :
         {&_presenter.CanEquipConsumable, &_presenter.CanUnequip, &_presenter.Equipped}) {
        flag->Subscribe(Flag::Of(*flag, [this](const bool&) { RefreshConsumableButtons(); }), false);
    }
    _presenter.Upgradable.Subscribe(Flag::Of(*this, [this](const bool&) { RefreshUpgradeButton(); }), false);
    _presenter.CanUpgrade.Subscribe(Flag::Of(*this, [this](const bool&) { RefreshUpgradeButton(); }), false);
    _presenter.EquipConsumable.Subscribe(Event::Of(*this, [this] { _model.OnEquipConsumable(); }));
    _presenter.UnequipConsumable.Subscribe(Event::Of(*this, [this] { _model.OnUnequipConsumable(); }));
    _presenter.Upgrade.Subscribe(Event::Of(*this, [this] { _model.OnUpgrade(); }));
    _presenter.Equip.Subscribe(Event::Of(*this, [this] { _model.OnEquip(); }));
    _presenter.Unequip.Subscribe(Event::Of(*this, [this] { _model.OnUnequip(); }));
    _presenter.Close.Subscribe(Event::Of(*this, [this] { _model.OnClose(); }));
}

void OrganizerContextMenuPanel::RefreshConsumableButtons() {
    const bool can = _presenter.CanEquipConsumable.Value();
    const bool canUnequip = _presenter.CanUnequip.Value();
    const bool equipped = _presenter.Equipped.Value();
    // At most one of the three is visible. Equipped with CanUnequip true gives the unequip button,
    // Equipped with CanUnequip false gives the notice, and an item not equipped gives the equip
    // button if it can be equipped.
    if (DuderoEntity* equip = Child(".EquipConsumableButton")) equip->isVisible(can && !equipped);
    if (DuderoEntity* unequip = Child(".UnequipConsumableButton")) unequip->isVisible(canUnequip && equipped);
    if (DuderoEntity* notice = Child(".CantUnequipConsumable")) notice->isVisible(!canUnequip && equipped);
}

void OrganizerContextMenuPanel::RefreshUpgradeButton() {
    DuderoEntity* button = Child(".UpgradeButton");
    if (button == nullptr) return;
    const bool can = _presenter.CanUpgrade.Value();
    // Upgradable decides whether the button is seen, CanUpgrade whether it can be pressed: an
    // upgradable item that can't go up now keeps a visible grey button.
    button->isVisible(_presenter.Upgradable.Value());
    button->isInteractable(can);
    button->ReplaceButtonStyle(can ? ::Ui::Styles::EUiButtonType::Orange : ::Ui::Styles::EUiButtonType::SolidGray);
}

void OrganizerContextMenuPanel::OnShow() {
    APanelBuilder::OnShow();
    // Each showing starts with the menu hidden and nothing selected, so an item left from the last
    // time isn't carried over.
    _model.OnDeselect();
}

void OrganizerContextMenuPanel::OnSelect(ItemsEntity& item) { _model.OnSelect(item); }

void OrganizerContextMenuPanel::OnDeselect() { _model.OnDeselect(); }

} // namespace Ui::Organizers
