#include "ui/guidance/hints/items/ItemHintTemplates.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/guidance/hints/items/ItemHintDrawer.h"
#include "ui/guidance/hints/items/ItemHintPanel.h"

#include <string>

namespace Ui::ItemInformationPanel::Drawers {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Label;
using Platform::Ui::RectTransform;
using Platform::Ui::TemplateParts::AnchoredChild;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// A column that grows with what it holds.
RectTransform& Column(SceneObject& object, float spacing) {
    auto* rect = object.GetBehaviour<RectTransform>();
    if (rect == nullptr) rect = &object.AddBehaviour<RectTransform>();
    object.AddBehaviour<Platform::Ui::VerticalLayoutGroup>().Spacing(spacing);
    object.AddBehaviour<Platform::Ui::ContentSizeFitter>().VerticalFit(Platform::Ui::EFitMode::PreferredSize);
    return *rect;
}

// A text only to read: it catches no touches.
Label& Text(SceneObject& parent, const std::string& name) {
    Label& label = ChildRect(parent, name).Owner().AddBehaviour<Label>();
    label.RaycastTarget(false);
    return label;
}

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
    auto& view = object.AddBehaviour<ItemHintPanelView>(tweens, scheduler);
    view._rectTransform = RefTo(rect);
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    group.Alpha(0.0f);
    group.BlocksRaycasts(false);
    view._group = RefTo(group);
    auto& fitter = object.AddBehaviour<Platform::Ui::ContentSizeFitter>();
    fitter.HorizontalFit(Platform::Ui::EFitMode::PreferredSize);
    fitter.VerticalFit(Platform::Ui::EFitMode::PreferredSize);
    view._contentSizeFitter = RefTo(fitter);
    // A touch beside the body lets the hint go as the close button does.
    view._backgroundCloseButton = RefTo(CloseButton(AnchoredChild(object, "Background", {0.0f, 0.0f}, {1.0f, 1.0f})));
    SceneObject& container = Child(object, "Container");
    auto& containerRect = *container.GetBehaviour<RectTransform>();
    containerRect.AnchorMin({0.0f, 0.0f});
    containerRect.AnchorMax({0.0f, 0.0f});
    containerRect.Pivot({0.0f, 0.0f});
    view._container = RefTo(containerRect);
    view._closeButton = RefTo(CloseButton(Child(object, "CloseButton")));
    object.SetActive(false);
    return view;
}

ItemHintDrawerView& BuildItemHintDrawer(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler) {
    RectTransform& root = Column(object, 8.0f);
    auto& view = object.AddBehaviour<ItemHintDrawerView>(tweens, scheduler);
    view.Transform = RefTo(root);
    view.Layouts.push_back(RefTo(root));
    view.ItemName = RefTo(Text(object, "ItemName"));
    view.ItemDescription = RefTo(Text(object, "ItemDescription"));
    RectTransform& counters = ChildRect(object, "Counters");
    counters.Owner().AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
    view.InventoryCounter = RefTo(Text(counters.Owner(), "InventoryCounter"));
    view.CaseCounter = RefTo(Text(counters.Owner(), "CaseCounter"));
    view.MailBoxCounter = RefTo(Text(counters.Owner(), "MailBoxCounter"));
    SceneObject& locations = ChildRect(object, "ItemLocationNameContainer").Owner();
    view.ItemLocationNameContainer = locations.GetRef();
    view.ItemLocationPosition = RefTo(Text(locations, "ItemLocationPosition"));
    SceneObject& stations = ChildRect(object, "StationNameContainer").Owner();
    view.StationNameContainer = stations.GetRef();
    view.StationName = RefTo(Text(stations, "StationName"));
    return view;
}

void RegisterItemHintTemplates(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    assets.RegisterTemplate(std::string(ItemHintPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildItemHintPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(ItemHintDrawerAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildItemHintDrawer(object, tweens, scheduler);
    });
}

} // namespace Ui::ItemInformationPanel::Drawers
