/*
 * Builds the object trees of the cell templates in code: each public builder adds a RectTransform
 * and one view or widget to the given object, then creates named children and stores references to
 * them in the view's fields. Shared helpers make the parts that several templates have in common.
 * Parts that depend on the item mostly start hidden, so a cell shows little until a drawer fills
 * it. Hiding takes two forms: a part kept as an object is made inactive, while one kept as an
 * image or label has that behaviour disabled.
 */
#include "ui/inventory/cells/CellTemplates.h"

#include "platform/tween/Gradient.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/inventory/cells/CellDrawers.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/cells/SlotDrawers.h"

#include <vector>

namespace Ui::InventoryUi {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// Red when worn out, through yellow, to green when whole.
Platform::Tween::Gradient DurabilityGradient() {
    Platform::Tween::Gradient gradient;
    // The first list pairs colours with positions from 0 to 1, the second pairs alpha with
    // positions. Alpha is 1 at both ends, so the bar stays opaque at any durability.
    gradient.SetKeys(
        {{{0.85f, 0.2f, 0.15f, 1.0f}, 0.0f}, {{0.95f, 0.8f, 0.2f, 1.0f}, 0.5f}, {{0.35f, 0.8f, 0.3f, 1.0f}, 1.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return gradient;
}

// A child of that name with a picture, hidden until the drawer shows it.
Platform::Engine::Ref<SceneObject> HiddenImage(SceneObject& object, const char* name) {
    SceneObject& child = Child(object, name);
    child.AddBehaviour<Platform::Ui::Image>();
    child.SetActive(false);
    return child.GetRef();
}

// The "Stars" row of three hidden stars.
Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> StarsRow(SceneObject& object) {
    // The row itself stays active and only the stars are hidden, so a star needs just its own
    // object switched on.
    SceneObject& row = Child(object, "Stars");
    auto& stars = row.AddBehaviour<Ui::Blueprints::RecipeLevelStarBehaviour>();
    std::vector<Platform::Engine::Ref<Platform::Ui::Image>> images;
    for (const char* name : {"Star0", "Star1", "Star2"}) {
        auto& star = Part<Platform::Ui::Image>(row, name);
        star.Owner().SetActive(false);
        images.push_back(RefTo(star));
    }
    // The stars are handed over in the order of the names above, Star0 first.
    stars.SetStars(std::move(images));
    return RefTo(stars);
}

// The item's icon, its count and its durability bar, hidden until a cell is drawn.
template <class TView>
void BuildItemCountParts(SceneObject& object, TView& view) {
    auto& icon = Part<Platform::Ui::Image>(object, "Icon");
    // The icon lies within the cell and must not take pointer hits itself.
    icon.RaycastTarget(false);
    icon.Enabled(false);
    view.Icon = RefTo(icon);
    auto& quantity = Part<Platform::Ui::Label>(object, "Quantity");
    quantity.Enabled(false);
    view.QuantityText = RefTo(quantity);
    auto& bar = Part<Platform::Ui::Slider>(object, "Bar");
    view.Bar = RefTo(bar);
    view.BarFill = RefTo(Part<Platform::Ui::Image>(bar.Owner(), "Fill"));
    // The whole object is switched off, not just the slider, so that the Fill child disappears
    // with it.
    bar.Owner().SetActive(false);
}

// The parts common to the views derived from ACellItemView. Border and icon refuse raycasts, while
// the background keeps the setting it comes with.
void BuildItemParts(SceneObject& object, ACellItemView& view) {
    view.Gradient = DurabilityGradient();
    auto& background = Part<Platform::Ui::Image>(object, "Background");
    view.Background = RefTo(background);
    auto& border = Part<Platform::Ui::Image>(object, "Border");
    border.RaycastTarget(false);
    view.Border = RefTo(border);
    auto& colored = border.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    // The target is looked up on the border's own object, so the image must be there before this
    // line runs.
    colored.Target = border.Owner().GetBehaviourRef<Platform::Ui::AGraphic>();
    view.BorderColor = RefTo(colored);
    BuildItemCountParts(object, view);
    view.Block = HiddenImage(object, "Block");
}

} // namespace

void BuildCellDrawerView(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<CellDrawerView>();
    BuildItemParts(object, view);
    view.BrokenBackground = HiddenImage(object, "BrokenBackground");
    view.Stars = StarsRow(object);
    view.CanUpgradeIcon = HiddenImage(object, "CanUpgrade");
}

// Has the same parts as BuildCellDrawerView plus a label and a hint image. A part added to one of
// the two builders is not added to the other by itself.
void BuildIconLabeledCellDrawerView(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<IconLabeledCellDrawerView>();
    BuildItemParts(object, view);
    view.BrokenBackground = HiddenImage(object, "BrokenBackground");
    view.Stars = StarsRow(object);
    view.CanUpgradeIcon = HiddenImage(object, "CanUpgrade");
    view.Label = RefTo(Part<Platform::Ui::Label>(object, "Label"));
    auto& hint = Part<Platform::Ui::Image>(object, "HintImage");
    // The hint image is left enabled, unlike the icon, and only kept from taking pointer hits.
    hint.RaycastTarget(false);
    view.HintImage = RefTo(hint);
}

// This view gets no broken background, stars or upgrade icon; it has a second count label instead,
// which starts disabled like the first.
void BuildCellSlotDrawerView(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<CellSlotDrawerView>();
    BuildItemParts(object, view);
    auto& other = Part<Platform::Ui::Label>(object, "QuantityOther");
    other.Enabled(false);
    view.QuantityOther = RefTo(other);
}

// Makes its parts by hand, as the widget's set differs from that of BuildItemParts. Icon, count
// and bar are set up just as in BuildItemCountParts, so a change to their starting state there has
// to be repeated here.
void BuildCellDrawerWidget(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& widget = object.AddBehaviour<CellDrawerWidget>();
    widget.Gradient = DurabilityGradient();
    // Runs from white at 0 to a dark grey of 0.45 at 1, opaque throughout.
    widget.LockedGradient.SetKeys({{{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f}, {{0.45f, 0.45f, 0.45f, 1.0f}, 1.0f}},
                                  {{1.0f, 0.0f}, {1.0f, 1.0f}});
    auto& cell = Part<Platform::Ui::Image>(object, "Cell");
    cell.RaycastTarget(false);
    widget.Cell = RefTo(cell);
    auto& background = Part<Platform::Ui::Image>(object, "Background");
    widget.Background = RefTo(background);
    auto& brokenCell = Part<Platform::Ui::Image>(object, "BrokenCellBackground");
    // Kept as an image, so the image is disabled; BrokenBackground below is kept as an object and
    // is inactive instead.
    brokenCell.Enabled(false);
    widget.BrokenCellBackground = RefTo(brokenCell);
    widget.BrokenBackground = HiddenImage(object, "BrokenBackground");
    auto& border = Part<Platform::Ui::Image>(object, "Border");
    border.RaycastTarget(false);
    auto& colored = border.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    colored.Target = border.Owner().GetBehaviourRef<Platform::Ui::AGraphic>();
    // The widget keeps only the colouring behaviour, which reaches the border's image through its
    // Target.
    widget.BorderColor = RefTo(colored);
    // Not made with HiddenImage, because this icon's object starts active.
    SceneObject& typeIcon = Child(object, "TypeIcon");
    typeIcon.AddBehaviour<Platform::Ui::Image>();
    widget.TypeIcon = typeIcon.GetRef();
    auto& icon = Part<Platform::Ui::Image>(object, "Icon");
    icon.RaycastTarget(false);
    icon.Enabled(false);
    widget.Icon = RefTo(icon);
    widget.BrokenIcon = HiddenImage(object, "BrokenIcon");
    auto& quantity = Part<Platform::Ui::Label>(object, "Quantity");
    quantity.Enabled(false);
    widget.QuantityText = RefTo(quantity);
    auto& bar = Part<Platform::Ui::Slider>(object, "Bar");
    widget.Bar = RefTo(bar);
    widget.BarFill = RefTo(Part<Platform::Ui::Image>(bar.Owner(), "Fill"));
    bar.Owner().SetActive(false);
    widget.Stars = StarsRow(object);
    widget.CanUpgradeIcon = HiddenImage(object, "CanUpgrade");
}

// Takes only the count parts, since this view has a preview in place of the background, border and
// block. The gradient is set here because BuildItemCountParts does not set it.
void BuildClothCellDrawerView(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ClothCellDrawerView>();
    view.Gradient = DurabilityGradient();
    // The preview is neither disabled nor made inactive here, unlike the icon, count and bar that
    // follow.
    view.Preview = RefTo(Part<Platform::Ui::Image>(object, "Preview"));
    BuildItemCountParts(object, view);
    view.Stars = StarsRow(object);
}

} // namespace Ui::InventoryUi
