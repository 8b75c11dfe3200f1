/*
 * Builds the drop box hints' object trees in code: two hint drawers, registered as templates under
 * their addresses, and the hint element for a window. Each drawer builder makes the root a fitted
 * column, adds the view, then creates the children and stores references to them in the view,
 * which the drawers later fill with texts and rewards. The order in which children are created
 * follows the order in which the hint reads from top to bottom.
 */
#include "ui/inventory/dropboxes/DropboxHintTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "platform/ui/TextTemplateParts.h"
#include "ui/inventory/dropboxes/DropboxHints.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"

#include <string>

namespace Ui::Dropboxes {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::RectTransform;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::FittedColumn;
using Platform::Ui::TemplateParts::ReadOnlyLabel;
using Platform::Ui::TemplateParts::RefTo;

} // namespace

// Returns the view so that a caller building the tree directly can use it; the registered template
// ignores the result.
Ui::ItemInformationPanel::Drawers::DropboxHintDrawerView&
BuildDropboxHintDrawerView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler) {
    RectTransform& root = FittedColumn(object, 8.0f);
    auto& view = object.AddBehaviour<Ui::ItemInformationPanel::Drawers::DropboxHintDrawerView>(tweens, scheduler);
    view.Transform = RefTo(root);
    // The root is both the rectangle handed out for the hint and the outer layout to rebuild; the
    // inner column below is rebuilt separately.
    view.ContentFitter = RefTo(root);
    view.ItemName = RefTo(ReadOnlyLabel(object, "ItemName"));
    RectTransform& content = FittedColumn(ChildRect(object, "Content").Owner(), 4.0f);
    view.ChildContentFitter = RefTo(content);
    view.GuaranteedOnOpen = RefTo(ReadOnlyLabel(content.Owner(), "GuaranteedOnOpen"));
    view.PossibleOnOpen = RefTo(ReadOnlyLabel(content.Owner(), "PossibleOnOpen"));
    view.ChancesLabel = RefTo(ReadOnlyLabel(content.Owner(), "ChancesLabel"));
    // The drawer pairs chances with lines by index, so the lines have to stay in the order of
    // Grades(), and both lists must grow together.
    for (const Zelk::Storekeeper::EGrade grade : DropboxUiHelper::Grades()) {
        SceneObject& line = ChildRect(content.Owner(), Zelk::Storekeeper::ToString(grade) + "Chance").Owner();
        view.ChanceLabelContainers.push_back(line.GetRef());
        view.ChanceLabels.push_back(RefTo(ReadOnlyLabel(line, "Text")));
        // Lines start hidden; the drawer switches on those whose grade has a chance worth showing.
        line.SetActive(false);
    }
    return view;
}

Ui::Hints::DropboxInfoDrawerView& BuildDropboxInfoDrawerView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                             Platform::Tasks::MainThreadScheduler& scheduler) {
    RectTransform& root = FittedColumn(object, 8.0f);
    auto& view = object.AddBehaviour<Ui::Hints::DropboxInfoDrawerView>(tweens, scheduler);
    view.Transform = RefTo(root);
    // Only the root is listed for rebuilding after the rewards have been filled in.
    view.Layouts.push_back(RefTo(root));
    view.Header = RefTo(ReadOnlyLabel(object, "Header"));
    view.Description = RefTo(ReadOnlyLabel(object, "Description"));
    SceneObject& guaranteed = FittedColumn(ChildRect(object, "Guaranteed").Owner(), 4.0f).Owner();
    // The whole guaranteed column is listed, not just its row, so a box without guaranteed rewards
    // hides the block with one switch.
    view.GuaranteedObjects.push_back(guaranteed.GetRef());
    RectTransform& guaranteedRow = ChildRect(guaranteed, "GuaranteedRewardsContainer");
    // The grid arranges the reward elements put into the row; the row itself is built empty, as is
    // the possible one.
    guaranteedRow.Owner().AddBehaviour<Platform::Ui::GridLayoutGroup>();
    view.GuaranteedRewardsContainer = RefTo(guaranteedRow);
    RectTransform& possibleRow = ChildRect(object, "PossibleRewardsContainer");
    possibleRow.Owner().AddBehaviour<Platform::Ui::GridLayoutGroup>();
    view.PossibleRewardsContainer = RefTo(possibleRow);
    return view;
}

DropboxHintWidget& BuildDropboxHintWidget(SceneObject& parent) {
    SceneObject& object = ChildRect(parent, "DropboxHint").Owner();
    auto& widget = object.AddBehaviour<DropboxHintWidget>();
    widget.SetName("DropboxHint");
    // This kind is what DropboxHintDrawer accepts; the item-info drawer answers to DropboxItemInfo
    // instead.
    widget.HintType = Ecs::Duderos::EHintType::DropboxInfo;
    return widget;
}

void RegisterDropboxHintDrawers(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler) {
    // The lambdas hold the tween manager and the scheduler by reference, so both must live as long
    // as the templates can be built.
    assets.RegisterTemplate(std::string(DropboxHintDrawerAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildDropboxHintDrawerView(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(DropboxItemInfoHintDrawerAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildDropboxInfoDrawerView(object, tweens, scheduler);
    });
}

} // namespace Ui::Dropboxes
