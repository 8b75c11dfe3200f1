/*
 * Builds the object trees of the three hint views and registers them with the asset system as
 * templates under their addresses. Each builder adds a RectTransform first, then the view, then
 * the parts from BuildParts, and leaves references to those parts in the view, which later fades,
 * sizes and moves them. The two label views also get the frame loop, a name and a child label. A
 * finished tree is inactive and its group has alpha 0.
 */
#include "ui/guidance/hints/panels/HintPanelTemplates.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/hints/panels/HintPanels.h"

#include <string>

namespace Ui::Hints {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// The parts both views share: a transparent group that blocks nothing, the fitter, the container
// the drawer view goes into and a display-only arrow. The panel is placed by its lower-left corner.
void BuildParts(SceneObject& object, AHintPanelView& view) {
    // Dereferenced without a check, so the caller must add the RectTransform before it calls
    // BuildParts.
    auto& rect = *object.GetBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({0.0f, 0.0f});
    rect.Pivot({0.0f, 0.0f});
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    group.Alpha(0.0f);
    group.Interactable(false);
    group.BlocksRaycasts(false);
    view._group = RefTo(group);
    auto& fitter = object.AddBehaviour<Platform::Ui::ContentSizeFitter>();
    fitter.HorizontalFit(Platform::Ui::EFitMode::PreferredSize);
    fitter.VerticalFit(Platform::Ui::EFitMode::PreferredSize);
    view._contentSizeFitter = RefTo(fitter);
    auto& containerRect = ChildRect(object, "Container");
    // The container hangs from the same corner as the panel, so when it takes a drawer's size it
    // grows up and to the right while its corner stays put.
    containerRect.AnchorMin({0.0f, 0.0f});
    containerRect.AnchorMax({0.0f, 0.0f});
    containerRect.Pivot({0.0f, 0.0f});
    view._container = RefTo(containerRect);
    Platform::Ui::RectTransform& arrow = ChildRect(object, "Arrow");
    // Keeps the arrow from catching pointer rays once a label view lets its group block them.
    arrow.Owner().AddBehaviour<Platform::Ui::Image>().RaycastTarget(false);
    view._arrow = RefTo(arrow);
    object.SetActive(false);
}

// TView must derive from LabelHintPanelView, because the body fills _name, _text and _colored, and
// it must be constructible from the tweens, the scheduler and the loop.
template <typename TView>
void BuildLabelPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                     Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                     std::string name) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The view has to exist before BuildParts, which writes its references into it.
    auto& view = object.AddBehaviour<TView>(tweens, scheduler, loop);
    view._name = std::move(name);
    BuildParts(object, view);
    SceneObject& label = Child(object, "Label");
    label.AddBehaviour<Platform::Ui::Label>().RaycastTarget(false);
    view._text = RefTo(label.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    auto& colored = label.AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    colored.Initialize();
    view._colored = RefTo(colored);
    // The label stays hidden until SetLabel brings a non-empty key.
    label.SetActive(false);
}

} // namespace

// The plain view takes no frame loop, since the per-frame raycast rule belongs to the label views.
void BuildHintPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                    Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    BuildParts(object, object.AddBehaviour<HintPanelView>(tweens, scheduler));
}

void BuildHorizontalHintPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    BuildLabelPanel<HorizontalHintPanelView>(object, tweens, scheduler, loop, "HorizontalHint");
}

void BuildTrackingHorizontalHintPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler,
                                      Platform::Engine::FrameLoop& loop) {
    BuildLabelPanel<TrackingHorizontalHintPanelView>(object, tweens, scheduler, loop, "TrackingHorizontalHint");
}

void RegisterHintPanelTemplates(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    // The lambdas hold references, not copies, so the services must still be alive whenever a
    // template is built.
    assets.RegisterTemplate(std::string(HintPanelAddress),
                            [&tweens, &scheduler](SceneObject& object) { BuildHintPanel(object, tweens, scheduler); });
    assets.RegisterTemplate(std::string(HorizontalHintPanelAddress), [&tweens, &scheduler, &loop](SceneObject& object) {
        BuildHorizontalHintPanel(object, tweens, scheduler, loop);
    });
    assets.RegisterTemplate(std::string(TrackingHorizontalHintPanelAddress),
                            [&tweens, &scheduler, &loop](SceneObject& object) {
                                BuildTrackingHorizontalHintPanel(object, tweens, scheduler, loop);
                            });
}

} // namespace Ui::Hints
