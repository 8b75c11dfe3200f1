/*
 * Builds the test-helper panel's object tree in code and hides its button root on activation. The
 * builder fills the view's references as it creates each object, and Activate later reaches the
 * button root through one of them. Registration ties the builder to the panel's address. Positions
 * are fixed offsets from the parent's top left, with y going negative downwards.
 */
#include "ui/testhelpers/TestHelperPanel.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"

#include <string>

namespace Ui::TestHelpers {

void TestHelperPanel::Activate() {
    auto* view = GetView<Hud::TestHelperPanelView>();
    // Without a view of this type, or with its ButtonParent gone, activation does nothing.
    if (view == nullptr) return;
    if (Platform::Engine::SceneObject* parent = view->ButtonParent.Get()) parent->SetActive(false);
}

using Platform::Engine::SceneObject;

namespace TestHelperPanelTemplate {

Platform::Ui::Label& LabelOn(SceneObject& object) {
    auto& label = object.AddBehaviour<Platform::Ui::Label>();
    // The text takes no pointer hits, so it cannot block controls that lie beneath it.
    label.RaycastTarget(false);
    return label;
}

} // namespace TestHelperPanelTemplate

SceneObject& PlaceTopLeft(SceneObject& parent, const char* name, Platform::Vector2 position, Platform::Vector2 size) {
    Platform::Ui::RectTransform& rect = Platform::Ui::TemplateParts::ChildRect(parent, name);
    // Both anchors and the pivot share the parent's top-left corner. That makes the anchored
    // position the offset of the child's own top-left corner, and the size delta its full size
    // whatever the parent measures.
    rect.AnchorMin({0.0f, 1.0f});
    rect.AnchorMax({0.0f, 1.0f});
    rect.Pivot({0.0f, 1.0f});
    rect.AnchoredPosition(position);
    rect.SizeDelta(size);
    return rect.Owner();
}

void BuildTestHelperPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::RefTo;
    using TestHelperPanelTemplate::LabelOn;
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the panel over its whole parent.
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 1.0f});
    rect.SizeDelta({0.0f, 0.0f});
    auto& view = object.AddBehaviour<Hud::TestHelperPanelView>(tweens, scheduler);
    view.Transform = object.GetRef();
    view.minHeight = 83;
    view.maxHeight = 830;

    SceneObject& show = PlaceTopLeft(object, "ShowButton", {0.0f, 0.0f}, {120.0f, 83.0f});
    show.AddBehaviour<Platform::Ui::Image>();
    view.ShowButton = RefTo(show.AddBehaviour<Platform::Ui::Button>());
    view.StatsText = RefTo(LabelOn(PlaceTopLeft(object, "StatsText", {130.0f, 0.0f}, {400.0f, 83.0f})));

    // The column starts 10 below the 83-high top row: 83 + 10 = 93. It is left active here, and
    // Activate is what hides it.
    SceneObject& buttons = PlaceTopLeft(object, "ButtonParent", {0.0f, -93.0f}, {512.0f, 830.0f});
    auto& column = buttons.AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
    column.Spacing(2.0f);
    // The layout group only stacks the children 2 apart; each keeps its own height.
    column.ChildControlHeight(false);
    column.ChildForceExpandHeight(false);
    view.ButtonParent = buttons.GetRef();

    SceneObject& textRoot = PlaceTopLeft(object, "TextRoot", {530.0f, -93.0f}, {600.0f, 400.0f});
    view.TextRoot = textRoot.GetRef();
    view.TextScrollView = RefTo(textRoot.AddBehaviour<Platform::Ui::ScrollRect>());
    SceneObject& lines = PlaceTopLeft(textRoot, "TextContainer", {0.0f, 0.0f}, {600.0f, 400.0f});
    lines.AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
    view.TextContainer = lines.GetRef();
    // The line template hangs under TextRoot, not under TextContainer, so the container's layout
    // does not count it as a line.
    SceneObject& line = PlaceTopLeft(textRoot, "TextPrefab", {0.0f, 0.0f}, {600.0f, 40.0f});
    view.TextPrefab = RefTo(LabelOn(line));
    // Hidden on its own as well, so that showing TextRoot later does not reveal the template.
    line.SetActive(false);
    textRoot.SetActive(false);

    // Placed 10 below the text list: 93 + 400 + 10 = 503.
    SceneObject& info = PlaceTopLeft(object, "CharacterInfoRoot", {530.0f, -503.0f}, {600.0f, 200.0f});
    view.CharacterInfoRoot = info.GetRef();
    view.CharacterInfoText = RefTo(LabelOn(PlaceTopLeft(info, "CharacterInfoText", {0.0f, 0.0f}, {600.0f, 200.0f})));
    info.SetActive(false);

    SceneObject& label = PlaceTopLeft(object, "Label", {130.0f, -40.0f}, {400.0f, 40.0f});
    view.Label = label.GetRef();
    view.LabelText = RefTo(LabelOn(PlaceTopLeft(label, "LabelText", {0.0f, 0.0f}, {400.0f, 40.0f})));
    label.SetActive(false);
}

void RegisterTestHelperPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    // The references captured here must stay valid for as long as the template can be built.
    assets.RegisterTemplate(std::string(TestHelperPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildTestHelperPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::TestHelpers
