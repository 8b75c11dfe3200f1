/*
 * Hosts a hint body beside an element and fades it in and out. The panel checks the element's
 * window, remembers the element's id and passes the body to its view; the view shows that body
 * alone and starts a coroutine that sizes and places it before the fade. Hiding, a newer show and
 * destruction all go through StopPlacement, so one placement at most is under way. Closing only
 * clears the element's hint flag and does not fade the view itself.
 */
#include "ui/guidance/hints/items/ItemHintPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/hints/panels/HintPlacement.h"

#include <algorithm>

namespace Ui::ItemInformationPanel::Drawers {

using Platform::Engine::Ref;
using Platform::Tasks::Task;
using Platform::Ui::RectTransform;

// --- ItemHintPanelView ---

void ItemHintPanelView::Show(DuderoEntity& element, RectTransform& body) {
    // Bodies are compared by address through their live references, so showing the same body again
    // adds no second entry.
    const bool known = std::any_of(_bodies.begin(), _bodies.end(),
                                   [&body](const Ref<RectTransform>& shown) { return shown.Get() == &body; });
    if (!known) _bodies.push_back(body.Owner().GetBehaviourRefTo(body));
    for (const Ref<RectTransform>& shown : _bodies)
        if (RectTransform* live = shown.Get()) live->Owner().SetActive(false);
    body.Owner().SetActive(true);

    Alpha(0.0f);
    if (Platform::Ui::CanvasGroup* group = _group.Get()) group->BlocksRaycasts(true);
    if (RectTransform* container = _container.Get()) {
        body.Owner().SetParent(&container->Owner());
        body.Owner().LocalPosition({});
    }
    if (Platform::Ui::ContentSizeFitter* fitter = _contentSizeFitter.Get()) {
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    RebuildLayout();

    // Must come before the new target is set, because it cancels the earlier placement and also
    // resets _target.
    StopPlacement();
    _target.Reset(&element);
    _placement = std::make_unique<Platform::Tasks::CancellationSource>();
    _placing = Place(body.Owner().GetBehaviourRefTo(body));
    _placing.Own(_placement->Token());
}

Task<> ItemHintPanelView::Place(Ref<RectTransform> body) {
    // Each pass waits a frame first, then measures and places; the second pass repeats the work
    // with the sizes the first one's layout rebuild produced.
    for (int frame = 0; frame < PlacementFrames; ++frame) {
        co_await Scheduler().WaitForFrames(1, Lifetime());
        DuderoEntity* element = _target.Get();
        RectTransform* live = body.Get();
        // The element or the body went meanwhile: the panel stays where it is, unseen.
        if (element == nullptr || !element->isEnabled() || live == nullptr) {
            StopPlacement();
            co_return;
        }
        // Sized before ShowHorizontal, which reads the container's rectangle to choose the
        // position.
        if (RectTransform* container = _container.Get()) container->SizeDelta(live->Size());
        ShowHorizontal(*element);
        live->Owner().LocalPosition({});
        RebuildLayout();
    }
    // A fade-out left from an earlier Hide would pull the alpha down against the fade-in, so the
    // running tweens are ended first.
    _sequence.Kill();
    KillGroupTweens(false);
    Fade(1.0f, FadeSeconds);
    // Done: the element is let go, and the next hide has no placement to stop.
    StopPlacement();
}

void ItemHintPanelView::ShowHorizontal(const DuderoEntity& element) {
    // The panel fits the container, which has just taken the body's size.
    const RectTransform* container = _container.Get();
    const Platform::Rect size = container != nullptr ? container->GetRect() : Platform::Rect{};
    const Ui::Hints::HintPosition place =
        Ui::Hints::HintHelper::GetHintPosition(element, size, Platform::Ui::EAxis::Vertical);
    MoveTo({place.Hint.x, place.Hint.y});
}

void ItemHintPanelView::Hide(float pause) {
    StopPlacement();
    // Touches pass through from the start of the fade-out, not from its end.
    if (Platform::Ui::CanvasGroup* group = _group.Get()) group->BlocksRaycasts(false);
    KillGroupTweens(true);
    _sequence.Kill();
    _sequence = Tweens().Sequence();
    // With a pause of 0 the panel is gone after 0.25 seconds; with a pause of 1 it would be after
    // 1.25.
    _sequence.AppendInterval(pause).Append(Fade(0.0f, FadeSeconds));
    _sequence.SetLink(_group);
}

// May be called with nothing under way: a null source is skipped, and resetting it is what turns
// IsPlacing false.
void ItemHintPanelView::StopPlacement() {
    if (_placement != nullptr) _placement->Cancel();
    _placement.reset();
    _target.Reset();
}

// --- ItemHintPanel ---

ItemHintPanel::~ItemHintPanel() {
    Dispose();
    if (auto* view = GetView<ItemHintPanelView>()) view->StopPlacement();
}

void ItemHintPanel::Show(DuderoEntity& element, RectTransform& body) {
    if (!element.hasId()) return;
    const DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::FindWindow(_dudero, element.id().Value);
    if (window == nullptr || !window->isActive()) {
        element.isHint(false);
        return;
    }
    auto* view = GetView<ItemHintPanelView>();
    if (view == nullptr) return;
    // Set only once the window and the view are known to be there, so a show that is turned down
    // leaves the earlier target in place.
    _target = element.id().Value;
    // The showing runs on its own; a failure is logged by the task.
    (void)APanelBuilder::Show();
    view->Show(element, body);
}

Task<> ItemHintPanel::Hide() {
    // Once cleared, a press on a close button during the fade-out does nothing, as OnClose returns
    // early.
    _target = InstanceId::None();
    if (auto* view = GetView<ItemHintPanelView>()) view->Hide(0.0f);
    // The task completes without waiting for the fade, which runs on in the view.
    co_return;
}

void ItemHintPanel::OnClose() {
    if (_target == InstanceId::None()) return;
    // Looked up by id instead of through a kept pointer, so an element that has gone since is
    // simply not found.
    if (DuderoEntity* element = GetEntityWithId(_dudero, _target)) element->isHint(false);
}

void ItemHintPanel::Activate() {
    APanelBuilder::Activate();
    auto* view = GetView<ItemHintPanelView>();
    if (view == nullptr) return;
    for (const Ref<Platform::Ui::Button>* button : {&view->_backgroundCloseButton, &view->_closeButton})
        if (Platform::Ui::Button* live = button->Get())
            _disposables.emplace_back(*button, live->OnClick().Subscribe([this] { OnClose(); }));
}

// The click handlers capture this panel, so they have to be removed before it dies; otherwise a
// button that outlives it would call into a destroyed object. Each token is kept with its button
// because it is given back to that button's own event.
void ItemHintPanel::Dispose() {
    for (auto& [button, token] : _disposables)
        if (Platform::Ui::Button* live = button.Get()) live->OnClick().Unsubscribe(token);
    _disposables.clear();
}

} // namespace Ui::ItemInformationPanel::Drawers
