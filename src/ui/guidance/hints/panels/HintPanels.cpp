/*
 * Hosts a drawer view inside a hint panel, waits some frames for the layout to settle, then moves
 * the panel and its arrow beside the explained element. The panels start this in Show, which hosts
 * the drawer and launches the Place coroutine; Place calls the view's Refresh, which takes the
 * position from HintHelper and applies it in canvas scale. A counter raised by each Show lets an
 * older placement notice that it has been overtaken. The views own the tweens' target group and
 * the lifetime token that ends the waits. Label panels need a loaded view for most calls and throw
 * without one.
 */
#include "ui/guidance/hints/panels/HintPanels.h"

#include "platform/core/Exception.h"
#include "platform/math/Quaternion.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/hints/panels/HintPlacement.h"
#include "ui/inventory/keys/ACellDrawerView.h"

namespace Ui::Hints {

using Platform::Vector2;
using Platform::Vector3;
using Platform::Engine::Ref;
using Platform::Tasks::Task;
using Platform::Ui::RectTransform;
using Ui::Inventory::AUiDrawerBehaviour;

namespace {

// Moves the rectangle's object so that the point at `fraction` of its rectangle lands on `target`,
// both in world units; world offsets become local ones through the canvas scale.
void MovePointTo(RectTransform& rect, Vector2 fraction, Vector2 target, float scale) {
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    // Corners 0 and 2 are opposite, so the fraction is interpolated between them: with corners
    // (100, 50) and (300, 150), fraction (0.5, 0) gives (200, 50). For target (260, 80) and scale
    // 2 the local position then moves by (30, 15).
    const Vector2 point{corners[0].x + (corners[2].x - corners[0].x) * fraction.x,
                        corners[0].y + (corners[2].y - corners[0].y) * fraction.y};
    // A zero or negative scale would divide by zero or reverse the move, so it counts as 1.
    const float divisor = scale > 0.0f ? scale : 1.0f;
    Platform::Engine::SceneObject& object = rect.Owner();
    const Vector3 local = object.LocalPosition();
    object.LocalPosition({local.x + (target.x - point.x) / divisor, local.y + (target.y - point.y) / divisor, local.z});
}

// With no canvas found, world and local offsets count one to one.
float CanvasScale(Platform::Engine::SceneObject& object) {
    const Platform::Ui::Canvas* canvas = HintHelper::GetRootCanvas(object);
    return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
}

} // namespace

// --- AHintPanelView ---

float AHintPanelView::Alpha() const {
    const Platform::Ui::CanvasGroup* group = _group.Get();
    return group != nullptr ? group->Alpha() : 0.0f;
}

void AHintPanelView::Alpha(float alpha) {
    if (Platform::Ui::CanvasGroup* group = _group.Get()) group->Alpha(alpha);
}

// Finds tweens by their target, so it reaches those that Fade started, which carry the group as
// target.
void AHintPanelView::KillGroupTweens(bool complete) {
    if (const Platform::Ui::CanvasGroup* group = _group.Get()) _tweens.KillTarget(group, complete);
}

Platform::Tween::TweenHandle AHintPanelView::Fade(float alpha, float seconds) {
    // The tween keeps a handle and resolves it at each step, so a step after the group is
    // destroyed reads 0 and writes nothing.
    const Ref<Platform::Ui::CanvasGroup> group = _group;
    Platform::Tween::TweenHandle fade = _tweens.To<float>(
        [group] {
            const Platform::Ui::CanvasGroup* live = group.Get();
            return live != nullptr ? live->Alpha() : 0.0f;
        },
        [group](const float& value) {
            if (Platform::Ui::CanvasGroup* live = group.Get()) live->Alpha(value);
        },
        alpha, seconds);
    fade.SetTarget(group.Get());
    fade.SetLink(group);
    return fade;
}

void AHintPanelView::Host(AUiDrawerBehaviour& drawer) {
    RectTransform* container = _container.Get();
    // Without a container the drawer keeps its old parent.
    if (container == nullptr) return;
    Platform::Engine::SceneObject& object = drawer.Owner();
    object.SetParent(&container->Owner());
    // Set after the reparenting, so that zero is measured from the container. The container's size
    // must follow before the fitter lays out, as the fitter works from it.
    object.LocalPosition({});
    if (const auto* rect = object.GetBehaviour<RectTransform>()) container->SizeDelta(rect->Size());
    if (Platform::Ui::ContentSizeFitter* fitter = _contentSizeFitter.Get()) {
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
}

void AHintPanelView::RebuildLayout() {
    if (auto* rect = Owner().GetBehaviour<RectTransform>())
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void AHintPanelView::MoveTo(Vector2 world) {
    if (auto* panel = Owner().GetBehaviour<RectTransform>())
        MovePointTo(*panel, panel->Pivot(), world, CanvasScale(Owner()));
}

void AHintPanelView::Refresh(const DuderoEntity& element, const AUiDrawerBehaviour& drawer, Platform::Ui::EAxis axis,
                             Vector2 panelOffset, Vector2 arrowOffset) {
    // The drawer may have changed size since Host, so the container takes it again before the hint
    // is measured.
    RectTransform* container = _container.Get();
    const auto* drawerRect = drawer.Owner().GetBehaviour<RectTransform>();
    if (container != nullptr && drawerRect != nullptr) container->SizeDelta(drawerRect->Size());
    const Platform::Rect size = container != nullptr ? container->GetRect() : Platform::Rect{};
    const HintPosition place = HintHelper::GetHintPosition(element, size, axis);
    const float scale = CanvasScale(Owner());
    if (RectTransform* arrow = _arrow.Get()) {
        // In a vertical placement the anchor is the element's top when the hint sits above it, and
        // its bottom otherwise, so this comparison tells the two apart. For content at y 100 with
        // height 50, an anchor at 150 keeps the arrow upright and one at 100 turns it.
        const bool above = place.Anchor.y > place.Content.y;
        arrow->Owner().LocalRotation(above ? Platform::Quaternion::Identity()
                                           : Platform::Quaternion::AngleAxis(180.0f, {0.0f, 0.0f, 1.0f}));
    }
    // The panel moves first because the arrow is its child and would be carried along. Offsets are
    // in canvas units: 10 at scale 2 is 20 in world units.
    if (auto* panel = Owner().GetBehaviour<RectTransform>())
        MovePointTo(*panel, {0.0f, 0.0f}, {place.Hint.x + panelOffset.x * scale, place.Hint.y + panelOffset.y * scale},
                    scale);
    if (RectTransform* arrow = _arrow.Get())
        MovePointTo(*arrow, arrow->Pivot(),
                    {place.Anchor.x + arrowOffset.x * scale, place.Anchor.y + arrowOffset.y * scale}, scale);
}

// --- HintPanel ---

void HintPanel::Show(DuderoEntity& element, AUiDrawerBehaviour& drawer) {
    auto* view = GetView<HintPanelView>();
    if (view == nullptr) return;
    const Ref<AUiDrawerBehaviour> shown = drawer.Owner().GetBehaviourRefTo(drawer);
    bool known = false;
    // A drawer shown before is found by address and not added twice.
    for (const Ref<AUiDrawerBehaviour>& hosted : view->_drawers) known = known || hosted.Get() == &drawer;
    if (!known) view->_drawers.push_back(shown);
    for (const Ref<AUiDrawerBehaviour>& hosted : view->_drawers)
        if (AUiDrawerBehaviour* live = hosted.Get()) live->Owner().SetActive(false);
    drawer.Owner().SetActive(true);

    // Keeps the panel unseen while it is hosted and laid out; Place fades it in once it has its
    // position.
    view->Alpha(0.0f);
    view->Host(drawer);
    SetAsLastSibling();
    view->RebuildLayout();
    // The showing runs on its own; a failure is logged by the task.
    (void)APanelBuilder::Show();

    // Set before Place starts, since Place reads the element from here after its waits.
    _element.Reset(&element);
    _placing = Place(shown, ++_showing);
    _placing.Own(_placement.Token());
}

Task<> HintPanel::Place(Ref<AUiDrawerBehaviour> drawer, std::uint64_t showing) {
    auto* view = GetView<HintPanelView>();
    if (view == nullptr) co_return;
    // The second pass measures again a frame after the first one's rebuild, so it works with the
    // sizes that rebuild produced.
    for (int pass = 0; pass < 2; ++pass) {
        co_await view->Scheduler().WaitForFrames(1, view->Lifetime());
        // Another Show during the wait has raised _showing and started its own placement. The
        // element and drawer are looked up afresh below, because either can go away during a
        // frame; the panel then stays transparent.
        if (showing != _showing) co_return;
        DuderoEntity* element = _element.Get();
        const AUiDrawerBehaviour* live = drawer.Get();
        if (element == nullptr || !element->isEnabled() || live == nullptr) co_return;
        view->Refresh(*element, *live, Platform::Ui::EAxis::Vertical);
        view->RebuildLayout();
    }
    // A fade-out still waiting from Hide would otherwise pull the alpha down against this fade-in.
    view->KillGroupTweens(true);
    view->Fade(1.0f, HintFadeSeconds);
}

// The task ends as soon as the fade is started, not when it is done: the pause of 0.8 and the fade
// of 0.2 leave the panel transparent after about one second.
Task<> HintPanel::Hide() {
    auto* view = GetView<HintPanelView>();
    if (view == nullptr) co_return;
    view->KillGroupTweens(true);
    view->Fade(0.0f, HintFadeSeconds).SetDelay(HidePause);
}

// --- LabelHintPanelView ---

std::string LabelHintPanelView::ElementName() const { return _name.empty() ? Owner().Name() : _name; }

// The comparison is strict, so an alpha of exactly 0.5 does not block. The group's alpha changes
// during fades, which is why the rule is applied again each frame.
void LabelHintPanelView::UpdateRaycasts() {
    if (Platform::Ui::CanvasGroup* group = _group.Get())
        group->BlocksRaycasts(group->Alpha() > RaycastAlpha && IsInteractable);
}

void LabelHintPanelView::OnEnable() {
    UpdateRaycasts();
    // Zero means not subscribed, which keeps a repeated enable from subscribing twice. The
    // callback holds this, so the subscription must end before the view does.
    if (_update == 0) _update = _loop.OnUpdate().Subscribe([this] { UpdateRaycasts(); });
}

// Can be called repeatedly, as disabling, destruction and the destructor all come here; the token
// is cleared after the first.
void LabelHintPanelView::StopUpdates() {
    if (_update != 0) _loop.OnUpdate().Unsubscribe(_update);
    _update = 0;
}

// The time is ignored. The sequence goes first, so that a pending fade-out cannot start after the
// alpha is set to 1.
void TrackingHorizontalHintPanelView::Show(float) {
    _sequence.Kill();
    KillGroupTweens(false);
    Alpha(1.0f);
}

// Restarts the countdown on every call. A pause of 0.3 drops the running fades where they stand
// and ends the fade-out after 0.5 seconds; a pause of 2 leaves them running and ends after 2.2.
void TrackingHorizontalHintPanelView::Hide(float pause) {
    _sequence.Kill();
    if (pause < QuickPause) KillGroupTweens(false);
    _sequence = Tweens().Sequence();
    _sequence.AppendInterval(pause).Append(Fade(0.0f, HintFadeSeconds));
    _sequence.SetLink(_group);
}

// --- LabelHintPanel ---

LabelHintPanelView& LabelHintPanel::RequiredView() const {
    auto* view = GetView<LabelHintPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[LabelHintPanel] " + APanelBuilder::PanelName() +
                                      "'s view is not a loaded LabelHintPanelView",
                                  "Load the panel first, from an asset whose view is a LabelHintPanelView");
    }
    return *view;
}

// Tolerates a missing view, unlike RequiredView, so the name can be asked for before loading.
std::string LabelHintPanel::PanelName() const {
    const auto* view = GetView<LabelHintPanelView>();
    return view != nullptr ? view->ElementName() : APanelBuilder::PanelName();
}

DuderoEntity* LabelHintPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call returns the first element, whatever parent it names.
    if (DuderoEntity* built = UiElement()) return built;
    LabelHintPanelView& view = RequiredView();
    // With no parent the element stays bare: no type, widgets or listener are added here.
    if (parent == nullptr) return CreateOwnElement(context, parent);
    // The lookup name joins parent and view, so under a parent named "Hud" it is
    // "Hud.HorizontalHint". The parent must have a name.
    if (DuderoEntity* existing =
            Ecs::Duderos::DuderoContextExtensions::Find(context, parent->name().Value + "." + view.ElementName()))
        return existing;
    // The view gives the element its rectangle, as for any panel.
    DuderoEntity* element = CreateOwnElement(context, parent);
    element->ReplaceUiType(Ecs::Duderos::EUiType::TaskPanel);
    if (parent->hasCompositeDisposable())
        element->AddCompositeDisposable(parent->compositeDisposable().Reference, false);
    view.BuildHierarchy(*element);
    for (const Ref<Dudero::AUiElementBehaviour>& widget : view.Widgets())
        if (Dudero::AUiElementBehaviour* live = widget.Get()) live->BuildHierarchy(context, element);
    element->ReplaceOnActiveChangedListener(this);
    return element;
}

void LabelHintPanel::OnActiveChanged(DuderoEntity& element) {
    // Either runs on its own; a failure is logged by the task.
    if (element.isActive())
        (void)APanelBuilder::Show(); // on its own
    else
        (void)APanelBuilder::Hide(); // on its own
}

void LabelHintPanel::Show(DuderoEntity& element, AUiDrawerBehaviour& drawer) {
    LabelHintPanelView& view = RequiredView();
    AUiDrawerBehaviour* current = view._currentHint.Get();
    // Only a different drawer is switched off, so showing the same one again does not toggle it.
    if (current != nullptr && current != &drawer) current->Owner().SetActive(false);
    const Ref<AUiDrawerBehaviour> shown = drawer.Owner().GetBehaviourRefTo(drawer);
    view._currentHint = shown;
    view.Host(drawer);
    drawer.Owner().SetActive(true);
    // The showing runs on its own; a failure is logged by the task.
    (void)APanelBuilder::Show();
    view.RebuildLayout();

    _element.Reset(&element);
    // Takes the view's token, so destroying the view cancels the wait.
    _placing = Place(shown, view.Lifetime(), ++_showing);
    _placing.Own(_placement.Token());
}

Task<> LabelHintPanel::Place(Ref<AUiDrawerBehaviour> drawer, Platform::Tasks::CancellationToken token,
                             std::uint64_t showing) {
    LabelHintPanelView& view = RequiredView();
    co_await view.Scheduler().WaitForFrames(LabelHintPanelView::RefreshFrames, token);
    if (showing != _showing) co_return;
    DuderoEntity* element = _element.Get();
    AUiDrawerBehaviour* live = drawer.Get();
    if (element == nullptr || !element->isEnabled() || live == nullptr) co_return;
    view.Refresh(*element, *live, Platform::Ui::EAxis::Horizontal, view._panelOffset, view._arrowOffset);
    // Host set this to zero too, but layout may have moved the drawer during the frames waited.
    live->Owner().LocalPosition({});
    view.RebuildLayout();
    // The tracking view turns opaque here; the base Show, which the plain horizontal view keeps,
    // does nothing.
    view.Show(1.0f);
}

void LabelHintPanel::SetLabel(std::string_view key, Ui::Styles::ETextType style) {
    LabelHintPanelView& view = RequiredView();
    Zelk::Localization::LocalizationBehaviour* text = view._text.Get();
    if (text != nullptr) {
        // An empty key hides the label and leaves its last key in place.
        text->Owner().SetActive(!key.empty());
        if (!key.empty()) text->SetKey(key);
    }
    // Without a window style (a panel outside any styled window) the role is kept for when one comes.
    if (Ui::Styles::UiColoredBehaviour* colored = view._colored.Get()) {
        if (colored->Style() != nullptr)
            colored->Set(style);
        else
            colored->Type = style;
    }
}

// Has an effect on the tracking view, which overrides Hide; the base version does nothing.
void LabelHintPanel::Hide(float pause) { RequiredView().Hide(pause); }

// Reads false before the view is loaded, whereas the setter below throws.
bool LabelHintPanel::IsInteractable() const {
    const auto* view = GetView<LabelHintPanelView>();
    return view != nullptr && view->IsInteractable;
}

void LabelHintPanel::IsInteractable(bool interactable) { RequiredView().IsInteractable = interactable; }

} // namespace Ui::Hints
