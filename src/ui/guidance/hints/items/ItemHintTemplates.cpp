/*
 * Builds the scene objects behind the item hint and wires them into their views. One builder makes
 * the hosting panel with its container and two close buttons, the other makes the resource body
 * with its labels. The views read their parts through the references set here and pass over those
 * that are not live, so a part left unwired shows up as missing behaviour and not as an error.
 * Registration ties each builder to an address and builds nothing itself.
 */
#include "ui/guidance/hints/items/ItemHintTemplates.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "platform/ui/TextTemplateParts.h"
#include "ui/guidance/hints/items/ItemHintDrawer.h"
#include "ui/guidance/hints/items/ItemHintPanel.h"

#include <string>

namespace Ui::ItemInformationPanel::Drawers {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::RectTransform;
using Platform::Ui::TemplateParts::AnchoredChild;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::FittedColumn;
using Platform::Ui::TemplateParts::ReadOnlyLabel;
using Platform::Ui::TemplateParts::RefTo;

// Both close buttons are made here, so the full-size background and the small button react alike.
Platform::Ui::Button& CloseButton(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::Image>();
    return object.AddBehaviour<Platform::Ui::Button>();
}

} // namespace

ItemHintPanelView& BuildItemHintPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler) {
    auto& rect = object.AddBehaviour<RectTransform>();
    // Placed by its lower-left corner.
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({0.0f, 0.0f});
    rect.Pivot({0.0f, 0.0f});
    // The tween manager and the scheduler go into the view at construction; its fades and its
    // frame waits run on them.
    auto& view = object.AddBehaviour<ItemHintPanelView>(tweens, scheduler);
    view._rectTransform = RefTo(rect);
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    // Show sets the alpha back to zero and turns touch blocking on, and Hide turns the blocking
    // off again, both through this group.
    group.Alpha(0.0f);
    group.BlocksRaycasts(false);
    view._group = RefTo(group);
    auto& fitter = object.AddBehaviour<Platform::Ui::ContentSizeFitter>();
    fitter.HorizontalFit(Platform::Ui::EFitMode::PreferredSize);
    fitter.VerticalFit(Platform::Ui::EFitMode::PreferredSize);
    view._contentSizeFitter = RefTo(fitter);
    // A touch beside the body lets the hint go as the close button does.
    view._backgroundCloseButton = RefTo(CloseButton(AnchoredChild(object, "Background", {0.0f, 0.0f}, {1.0f, 1.0f})));
    // Created after the background, so as a later sibling it lies over it, and a touch on the body
    // does not land on the background button.
    auto& containerRect = ChildRect(object, "Container");
    // With both anchors on one point the size delta is the size itself: when Place passes a body
    // of 300 by 200, the container becomes 300 by 200 and grows up and to the right from the
    // panel's corner.
    containerRect.AnchorMin({0.0f, 0.0f});
    containerRect.AnchorMax({0.0f, 0.0f});
    containerRect.Pivot({0.0f, 0.0f});
    view._container = RefTo(containerRect);
    view._closeButton = RefTo(CloseButton(Child(object, "CloseButton")));
    // Switched off last, when all parts are in place; the view's Show activates the object again.
    object.SetActive(false);
    return view;
}

ItemHintDrawerView& BuildItemHintDrawer(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler) {
    RectTransform& root = FittedColumn(object, 8.0f);
    auto& view = object.AddBehaviour<ItemHintDrawerView>(tweens, scheduler);
    view.Transform = RefTo(root);
    // The root is the one layout listed, so it is what GetDrawer rebuilds after setting the texts.
    view.Layouts.push_back(RefTo(root));
    view.ItemName = RefTo(ReadOnlyLabel(object, "ItemName"));
    view.ItemDescription = RefTo(ReadOnlyLabel(object, "ItemDescription"));
    // The three counters get a row of their own inside the column, which sets them side by side
    // instead of one below another.
    RectTransform& counters = ChildRect(object, "Counters");
    counters.Owner().AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
    view.InventoryCounter = RefTo(ReadOnlyLabel(counters.Owner(), "InventoryCounter"));
    view.CaseCounter = RefTo(ReadOnlyLabel(counters.Owner(), "CaseCounter"));
    view.MailBoxCounter = RefTo(ReadOnlyLabel(counters.Owner(), "MailBoxCounter"));
    // The label sits inside the container that GetDrawer switches on and off, so hiding the
    // container hides the text with it. The station name below is built the same way.
    SceneObject& locations = ChildRect(object, "ItemLocationNameContainer").Owner();
    view.ItemLocationNameContainer = locations.GetRef();
    view.ItemLocationPosition = RefTo(ReadOnlyLabel(locations, "ItemLocationPosition"));
    SceneObject& stations = ChildRect(object, "StationNameContainer").Owner();
    view.StationNameContainer = stations.GetRef();
    view.StationName = RefTo(ReadOnlyLabel(stations, "StationName"));
    return view;
}

void RegisterItemHintTemplates(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    // The builder runs when the asset system makes an object from the template, not now. The
    // lambda holds the managers by reference, so they must still be alive then.
    assets.RegisterTemplate(std::string(ItemHintPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildItemHintPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(ItemHintDrawerAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildItemHintDrawer(object, tweens, scheduler);
    });
}

} // namespace Ui::ItemInformationPanel::Drawers
