/*
 * Builds the burglar panel's object tree in code and registers that builder as the template for
 * the panel's address. Each widget sits on a child object, is wired to its labels and images by
 * reference, and is listed in the view's Elements. The item cells of the preview are the
 * exception: they hang on the preview widget, which builds them itself.
 */
#include "ui/inventory/burglar/BurglarTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/inventory/burglar/BurglarPanel.h"
#include "ui/inventory/burglar/BurglarWidgets.h"

#include <string>

namespace Ui::Inventory {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// The preview shows this many item cells.
constexpr int PreviewCells = 5;

// Adds a widget to the named child and lists it in the view's Elements. The extra arguments go to
// the widget's constructor by reference, as the frame loop does for a case cell. Plain labels and
// images made by LabelOn and ImageOn are not listed, since they are only parts of a widget.
template <typename TWidget, typename... TArgs>
TWidget& Widget(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object, TArgs&... args) {
    SceneObject& child = ChildRect(parent, object).Owner();
    auto& widget = child.AddBehaviour<TWidget>(args...);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

// Puts the image and the button control on the widget's own object and returns the same widget, so
// a call can wrap Widget and still be used to set further parts.
template <typename TWidget = Dudero::ButtonWidget>
TWidget& Button(TWidget& widget) {
    widget.Owner().template AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(widget.Owner().template AddBehaviour<Platform::Ui::Button>());
    return widget;
}

Platform::Ui::Label& LabelOn(SceneObject& parent, const std::string& name) {
    return ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Label>();
}

Platform::Ui::Image& ImageOn(SceneObject& parent, const std::string& name) {
    return ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Image>();
}

// Builds one case cell. The scene object and the widget carry different names: for index 2 the
// object is "CaseCell2" and the widget "CaseCell.2", so a lookup has to use the right form.
void CaseCell(Tarvesk::Windows::PanelView& view, SceneObject& parent, int index, Platform::Engine::FrameLoop& loop) {
    auto& cell = Button(Widget<BurglarLootboxButtonBehaviour>(view, parent, "CaseCell" + std::to_string(index), loop));
    cell.SetName("CaseCell." + std::to_string(index));
    SceneObject& object = cell.Owner();
    cell._cellStatus = RefTo(LabelOn(object, "Status"));
    Platform::Ui::Image& timer = ImageOn(object, "Timer");
    cell._timerIcon = RefTo(timer);
    // The icon is kept twice: its image takes the sprite, and its rectangle is resized when the
    // selection changes.
    Platform::Ui::RectTransform& iconRect = ChildRect(object, "Icon");
    Platform::Ui::Image& icon = iconRect.Owner().AddBehaviour<Platform::Ui::Image>();
    cell._icon = RefTo(icon);
    cell._iconTransform = RefTo(iconRect);
    Platform::Ui::RectTransform& aura = ChildRect(object, "Aura");
    cell._auraIcon = RefTo(aura);
    cell._selectedImage = RefTo(ImageOn(object, "Selection"));
    cell._selectedColor = {1.0f, 0.8f, 0.2f, 1.0f};
    // An unselected cell keeps its selection graphic, faded to 40 percent opacity, instead of
    // hiding it.
    cell._unselectedColor = {1.0f, 1.0f, 1.0f, 0.4f};
    cell._selectedSize = 150;
    cell._unselectedSize = 120;
    cell._emptyImage = RefTo(ImageOn(object, "Empty"));
    // The clock and the glow start hidden; the cell's flag and boolean handlers switch them later.
    timer.Owner().SetActive(false);
    aura.Owner().SetActive(false);
}

} // namespace

void BuildBurglarPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<BurglarPanelView>(tweens, scheduler);
    // The cells are made in index order because BurglarModel pairs them with the slots by
    // position; another order would show crates in the wrong cells.
    for (int i = 0; i < BurglarPanel::CaseCells; ++i) CaseCell(view, object, i, loop);

    auto& crate = Widget<BurglarPanelBehaviour>(view, object, "Container");
    SceneObject& crateObject = crate.Owner();
    crate._caseNameLabel = RefTo(LabelOn(crateObject, "CaseName"));
    crate._icon = RefTo(ImageOn(crateObject, "Icon"));
    crate._background = RefTo(ImageOn(crateObject, "Background"));
    // Crate and Empty are bare groups, of which the crate widget shows one at a time.
    crate._crate = ChildRect(crateObject, "Crate").Owner().GetRef();
    crate._empty = ChildRect(crateObject, "Empty").Owner().GetRef();

    // The description's label is on a sibling object, "DescriptionText", whereas the timer and the
    // price below carry their labels on their own objects.
    Widget<Ecs::Duderos::LocalizedWidget>(view, object, "Description").SetLabel(LabelOn(object, "DescriptionText"));
    auto& timer = Widget<Dudero::ClockWidget>(view, object, "TimerPanel");
    timer.SetLabel(timer.Owner().AddBehaviour<Platform::Ui::Label>());
    auto& paid = Widget<Dudero::TextWidget>(view, object, "Paid");
    paid.SetLabel(paid.Owner().AddBehaviour<Platform::Ui::Label>());

    auto& preview = Widget<BurglarPreviewItemsBehaviour>(view, object, "ItemsContainer");
    SceneObject& previewObject = preview.Owner();
    auto& findLabel = ChildRect(previewObject, "FindLabel").Owner();
    findLabel.AddBehaviour<Platform::Ui::Label>();
    // The preview keeps the localization behaviour and not the label, because it is given a text
    // key and not finished text.
    preview._findLabel = RefTo(findLabel.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    // These cells bypass Widget, so the view does not list them.
    // BurglarPreviewItemsBehaviour::BuildHierarchy goes through _items and builds them under its
    // own element; a cell left out of _items would never be built there.
    for (int i = 0; i < PreviewCells; ++i) {
        SceneObject& cellObject = ChildRect(previewObject, "Item" + std::to_string(i)).Owner();
        auto& cell = cellObject.AddBehaviour<Ui::Hud::IconCountableViewBehaviour>();
        cell.SetParts(RefTo(ImageOn(cellObject, "Icon")), RefTo(LabelOn(cellObject, "Count")),
                      RefTo(LabelOn(cellObject, "Label")));
        preview._items.push_back(RefTo(cell));
    }

    // All nine buttons exist whatever the crate's state; the panel model's RefreshButtons decides
    // which of them show.
    for (const char* button : {"BuyButton", "FreeOpenButton", "AdButton", "StartOpeningButton", "NotEnoughSpaceButton",
                               "QueueIsFullButton", "OpeningButton", "FindCaseButton", "GetItemButton"})
        Button(Widget<Dudero::ButtonWidget>(view, object, button));
}

void RegisterBurglarScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    // The builder holds the tween manager, the scheduler and the frame loop by reference, so all
    // three must outlive the registered template.
    assets.RegisterTemplate(std::string(BurglarPanelAddress), [&tweens, &scheduler, &loop](SceneObject& object) {
        BuildBurglarPanelView(object, tweens, scheduler, loop);
    });
}

} // namespace Ui::Inventory
