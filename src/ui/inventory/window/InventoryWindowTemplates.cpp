/*
 * Builds the panels' object trees in code: each builder adds behaviours and named children to the
 * object it is given and stores references to them in the panel's view. A part reaches the panel's
 * code in one or both of two ways, as a reference in a field of the view or as a widget in the
 * view's Elements, which is known by its object's name. Child names are therefore part of the
 * contract with that code. RegisterInventoryWindowPanels ties the panel builders to their asset
 * addresses, so they run when a template is asked for and not at registration.
 */
#include "ui/inventory/window/InventoryWindowTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/InputWidgets.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/shared/ViewRecords.h"
#include "ui/inventory/keys/ItemParameterBehaviour.h"
#include "ui/inventory/keys/ParameterListBehaviour.h"
#include "ui/inventory/window/ChestStationPanel.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/inventory/window/UnlockCellWidgets.h"

#include <string>

namespace Ui::Organizers {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;
using Type = ::Ui::Hud::EOrganizerHeaderButtonsType;

// A button whose element, named after its object, the panel's view builds with the panel's.
Platform::Ui::Button& MakeButton(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    auto& button = object.AddBehaviour<Platform::Ui::Button>();
    auto& widget = object.AddBehaviour<Dudero::ButtonWidget>();
    widget.SetButton(button);
    // Listing the widget here is what makes the button an element of the panel. The returned
    // reference is a second way to it, which callers may store in a view field or drop.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return button;
}

} // namespace

// Provides just the two column rectangles. Nothing goes into Elements, so the columns are reached
// through the view's fields.
void BuildOrganizerPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<OrganizerPanelView>(tweens, scheduler);
    view.PanelLeft = RefTo(ChildRect(object, "PanelLeft"));
    view.PanelRight = RefTo(ChildRect(object, "PanelRight"));
}

void BuildOrganizerHeaderPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<OrganizerHeaderPanelView>(tweens, scheduler);
    SceneObject& back = Child(object, "BackButton");
    // Added directly and not through MakeButton, so the back button has no ButtonWidget and is no
    // element of the panel; the view's field is the way to it.
    view.BackButton = RefTo(back.AddBehaviour<Platform::Ui::Button>());
    // The order of this list is the order of both the child objects and view.Behaviours, so
    // Inventory is at index 1. Each tab's object is named by ToString of its type, and a change
    // there renames the object.
    for (Type type : {Type::Quests, Type::Inventory, Type::Blueprints, Type::Mutation}) {
        Platform::Ui::RectTransform& rect = ChildRect(object, ToString(type));
        // ChildRect returns the rectangle and not the object, so the tab's object is taken back
        // from its owner to receive the remaining behaviours.
        SceneObject& tab = rect.Owner();
        auto& behaviour = tab.AddBehaviour<::Ui::Hud::OrganizerHeaderButtonBehaviour>();
        behaviour.Type = type;
        behaviour.Rect = RefTo(rect);
        behaviour.Button = RefTo(tab.AddBehaviour<Platform::Ui::Button>());
        behaviour.Text = RefTo(Child(tab, "Label").AddBehaviour<Platform::Ui::Label>());
        view.Behaviours.push_back(RefTo(behaviour));
    }
}

// Five elements go into view.Elements: the scroll, its button, that button's icon, the upgrade
// button and the block for a missing backpack. The two cell containers and the create button are
// reached through fields of the view instead.
void BuildInventoryPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<InventoryPanelView>(tweens, scheduler);

    Platform::Ui::RectTransform& scrollRect = ChildRect(object, "ScrollView");
    SceneObject& scrollObject = scrollRect.Owner();
    auto& scroll = scrollObject.AddBehaviour<Platform::Ui::ScrollRect>();
    Platform::Ui::RectTransform& content = ChildRect(scrollObject, "Content");
    // The scroll moves this one content rectangle, and only vertically. Pockets and Backpack are
    // both made beneath it, so the two groups of cells scroll together; a container placed
    // directly under the panel would stay still.
    scroll.Content(&content);
    scroll.Horizontal(false);
    auto& scrollWidget = scrollObject.AddBehaviour<Dudero::ScrollWidget>();
    scrollWidget.SetScroll(scroll);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(scrollWidget));
    view.PocketsContainer = RefTo(ChildRect(content.Owner(), "Pockets"));
    view.BackpackContainer = RefTo(ChildRect(content.Owner(), "Backpack"));

    // The returned button is dropped because the view has no field for it: the panel's code finds
    // it as an element by this name. The same goes for UpgradeBackpack below.
    MakeButton(view, object, "ScrollButton");
    SceneObject& icon = Child(object, "ScrollButtonIcon");
    auto& image = icon.AddBehaviour<Platform::Ui::Image>();
    // The icon is a sibling of the scroll button and not its child, so if it took pointer hits it
    // could catch presses meant for the button it lies over.
    image.RaycastTarget(false);
    auto& iconWidget = icon.AddBehaviour<Ecs::Duderos::IconWidget>();
    iconWidget.SetIcon(image);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(iconWidget));
    MakeButton(view, object, "UpgradeBackpack");

    // The block shown while no backpack is worn, with the button that leads to its recipe.
    SceneObject& widget = Child(object, "Widget");
    // The create button is made under this object, so hiding the block hides the button with it.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget.AddBehaviour<Dudero::VisibleWidget>()));
    SceneObject& create = Child(widget, "CreateBackpackButton");
    view.CreateBackpackButton = RefTo(create.AddBehaviour<Platform::Ui::Button>());
}

namespace {

// Fixed numbers of prebuilt parts, since the loops below run once while the panel is built. Eight
// rows give Parameter.0 to Parameter.7, and five stars give Slot.0 to Slot.4.
constexpr int ContextMenuParameterRows = 8;
constexpr int ContextMenuStars = 5;

// Returns the localization behaviour and not the label beside it, so a view field filled from here
// sets its text through localization. Text below is the counterpart for labels written directly.
Zelk::Localization::LocalizationBehaviour& LocalizedText(SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    object.AddBehaviour<Platform::Ui::RectTransform>();
    object.AddBehaviour<Platform::Ui::Label>();
    return object.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
}

Platform::Ui::Label& Text(SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    object.AddBehaviour<Platform::Ui::RectTransform>();
    return object.AddBehaviour<Platform::Ui::Label>();
}

} // namespace

// Fills the view in one pass, mostly with direct references. Only the buttons made by MakeButton
// and the notice about consumables also become elements, so the order of those calls sets their
// order in Elements.
void BuildOrganizerContextMenuPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<OrganizerContextMenuPanelView>(tweens, scheduler);
    view.Header = RefTo(LocalizedText(object, "Header"));
    view.Description = RefTo(LocalizedText(object, "Description"));
    view.Label = RefTo(LocalizedText(object, "Label"));
    view.Equipped = RefTo(Text(object, "Equipped"));
    view.PutToInventory = RefTo(Text(object, "PutToInventory"));
    SceneObject& icon = Child(object, "Icon");
    icon.AddBehaviour<Platform::Ui::RectTransform>();
    auto& image = icon.AddBehaviour<Platform::Ui::Image>();
    image.RaycastTarget(false);
    view.Icon = RefTo(image);
    SceneObject& ammo = Child(object, "AmmoContainer");
    ammo.AddBehaviour<Platform::Ui::RectTransform>();
    // This refers to the object itself and not to a behaviour on it. AmmoLabel is its child, so
    // switching the container off takes the label along.
    view.AmmoContainer = ammo.GetRef();
    view.AmmoLabel = RefTo(Text(ammo, "AmmoLabel"));

    SceneObject& starsObject = Child(object, "Stars");
    auto& stars = starsObject.AddBehaviour<::Ui::Blueprints::RecipeLevelStarBehaviour>();
    std::vector<Platform::Engine::Ref<Platform::Ui::Image>> starImages;
    for (int i = 0; i < ContextMenuStars; ++i) {
        SceneObject& slot = Child(starsObject, "Slot." + std::to_string(i));
        // The image sits on a child of the slot, so hiding a star leaves its slot in place. The
        // images are collected in slot order, with index 0 being the star of Slot.0.
        starImages.push_back(RefTo(Child(slot, "Star").AddBehaviour<Platform::Ui::Image>()));
    }
    // The vector is moved into the behaviour and must not be used after this line.
    stars.SetStars(std::move(starImages));
    view.Stars = RefTo(stars);

    SceneObject& parametersObject = Child(object, "Parameters");
    auto& parameters = parametersObject.AddBehaviour<::Ui::Inventory::ParameterListBehaviour>();
    for (int i = 0; i < ContextMenuParameterRows; ++i) {
        SceneObject& rowObject = Child(parametersObject, "Parameter." + std::to_string(i));
        auto& row = rowObject.AddBehaviour<::Ui::Inventory::ItemParameterBehaviour>();
        row.Parameter = RefTo(Child(rowObject, "Name").AddBehaviour<Platform::Ui::Label>());
        row.Value = RefTo(Child(rowObject, "Value").AddBehaviour<Platform::Ui::Label>());
        // Rows are appended in the order they are made, so index i in the list is the object
        // Parameter.i. Each row carries its own Name and Value labels, whose names repeat from row
        // to row because they belong to different parents.
        parameters._parameters.push_back(RefTo(row));
    }
    view.Parameters = RefTo(parameters);

    SceneObject& bonusSet = Child(object, "BonusSet");
    auto& bonusSetView = bonusSet.AddBehaviour<::Ui::Hud::OrganizerBonusSetPanelView>();
    // Icon and Label are also names of children of the panel itself; these are made under
    // BonusSet, so the two pairs stay apart.
    bonusSetView.Icon = RefTo(Child(bonusSet, "Icon").AddBehaviour<Platform::Ui::Image>());
    bonusSetView.Label = RefTo(Child(bonusSet, "Label").AddBehaviour<Platform::Ui::Label>());
    bonusSetView.CountItems = RefTo(Child(bonusSet, "CountItems").AddBehaviour<Platform::Ui::Label>());
    view.BonusSetPanelView = RefTo(bonusSetView);

    // Wraps MakeButton for the buttons that have a field in the view: each one becomes an element
    // and is also returned as a reference to store. The captures are by reference, which is enough
    // because the lambda is not kept beyond this function.
    const auto button = [&view, &object](const char* name) { return RefTo(MakeButton(view, object, name)); };
    view.CloseButton = button("CloseButton");
    view.OkButton = button("OkButton");
    view.UseButton = button("UseButton");
    view.EquipButton = button("EquipButton");
    view.UnequipButton = button("UnequipButton");
    view.SplitButton = button("SplitButton");
    view.RemoveButton = button("RemoveButton");
    view.RecipeButton = button("RecipeButton");
    view.RepairButton = button("RepairButton");
    view.DisassemblyButton = button("DisassemblyButton");
    view.EraseButton = button("EraseButton");
    view.OpenButton = button("OpenButton");
    // These three have no field in the view and are reached as elements by name. With the twelve
    // above, they make fifteen button elements.
    for (const char* name : {"EquipConsumableButton", "UnequipConsumableButton", "UpgradeButton"})
        MakeButton(view, object, name);
    SceneObject& notice = Child(object, "CantUnequipConsumable");
    notice.AddBehaviour<Platform::Ui::RectTransform>();
    // The notice carries no text or picture of its own here; the widget gives the panel's code an
    // element with which to show or hide it.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(notice.AddBehaviour<Dudero::VisibleWidget>()));
    SceneObject& learnObject = Child(object, "LearnButton");
    learnObject.AddBehaviour<Platform::Ui::RectTransform>();
    auto& learn = learnObject.AddBehaviour<::Ui::Styles::StyledButtonBehaviour>();
    learn.Button = RefTo(learnObject.AddBehaviour<Platform::Ui::Button>());
    // The field holds the styled behaviour, which in turn refers to the plain button on the same
    // object. MakeButton is not used, so this button is not listed in Elements and has to be
    // reached through the field.
    view.LearnButton = RefTo(learn);
}

// Works for any widget class that offers SetButton, SetIcon and SetText. The button and the widget
// share the root object, while the picture and the text sit on children of it.
template <typename TWidget>
void BuildUnlockCell(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& button = object.AddBehaviour<Platform::Ui::Button>();
    auto& widget = object.AddBehaviour<TWidget>();
    widget.SetButton(button);
    auto& icon = Child(object, "Icon").AddBehaviour<Platform::Ui::Image>();
    // The picture takes no pointer hits, so it cannot catch a press meant for the button beneath
    // it.
    icon.RaycastTarget(false);
    widget.SetIcon(icon);
    widget.SetText(Child(object, "Text").AddBehaviour<Platform::Ui::Label>());
}

// The header only declares the template and its body is in this file, so other files link against
// these three instantiations. A fourth widget class needs its own line here, or its callers fail
// to link.
template void BuildUnlockCell<UnlockCellWidget>(SceneObject& object);
template void BuildUnlockCell<UnlockCellBigWidget>(SceneObject& object);
template void BuildUnlockCell<UnlockCellSmallWidget>(SceneObject& object);

// Registers five panel templates and builds nothing yet. The lambdas capture the tween manager and
// the scheduler by reference, so both must outlive every later use of these templates. The
// addresses of the three locked-cell widgets are not registered here, although their builders are
// instantiated above.
void RegisterInventoryWindowPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                   Platform::Tasks::MainThreadScheduler& scheduler) {
    // Unlike the four below, this address and its builder are not declared in this file's own
    // header; they come in through the other includes.
    assets.RegisterTemplate(std::string(ChestStationPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildChestStationPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(OrganizerPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildOrganizerPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(OrganizerHeaderPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildOrganizerHeaderPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(InventoryPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildInventoryPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(OrganizerContextMenuPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildOrganizerContextMenuPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::Organizers
