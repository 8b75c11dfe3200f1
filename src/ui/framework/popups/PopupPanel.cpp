/*
 * Turns a popup's blocks into pooled widgets when the panel shows and gives them back after it
 * hides. Open only stores the data; OnShowBegin starts the task that clears old widgets and takes
 * new ones, and OnHideBegin starts a clearing of its own. BuildHierarchy has to run before a popup
 * is shown, because widget names start with the panel element's name. Both tasks work on _widgets,
 * and their waits carry the token of _lifetime. The view separately steps the scale of the pop-in.
 */
#include "ui/framework/popups/PopupPanel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/popups/APopupPositionBehaviour.h"
#include "ui/framework/popups/IPopupWidgetPool.h"
#include "ui/framework/popups/keys/PopupData.h"

#include <string>
#include <utility>

namespace Ui::Popup {

using Platform::Tasks::Task;

namespace View {

PopupPanelView::PopupPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                               Platform::Engine::FrameLoop& loop)
    : PanelView(tweens, scheduler), _loop(loop), _tween(loop.Time()) {}

// Only sets up and starts the tween; the scale itself changes in Step, which runs while the view
// is enabled.
void PopupPanelView::SetVisible(bool targetVisible) {
    _tween.Duration(PopInDuration);
    _tween.From = targetVisible ? 0.0f : 1.0f;
    _tween.To = targetVisible ? 1.0f : 0.0f;
    _tween.Play();
}

void PopupPanelView::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void PopupPanelView::OnDisable() { _step.Stop(); }

void PopupPanelView::Step() {
    // Once the tween has ended, scale and alpha are no longer written.
    if (_tween.IsComplete()) return;
    const float scale = _tween.Update();
    if (Platform::Engine::SceneObject* transform = Transform.Get())
        transform->LocalScale(Platform::Vector3(scale, scale, scale));
    // OnShowBegin sets the alpha to 0, and it comes back only here, after the first scale is
    // applied, so the panel doesn't flash at its previous size.
    if (Platform::Ui::CanvasGroup* group = Group.Get()) group->Alpha(1.0f);
}

} // namespace View

PopupPanel::PopupPanel(const PopupPanelNeeds& needs) : Keeps(needs) {}

// Ends a pending wait, so that OnClear doesn't resume on a destroyed panel.
PopupPanel::~PopupPanel() { _lifetime.Cancel(); }

View::PopupPanelView& PopupPanel::PopupView() const {
    View::PopupPanelView* view = GetView<View::PopupPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[PopupPanel] The panel's view is not a PopupPanelView",
                                  "Load the panel first, from an asset whose view is a PopupPanelView");
    }
    return *view;
}

DuderoEntity* PopupPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated call returns the element already built, so the containers are published only
    // once.
    if (DuderoEntity* built = UiElement()) return built;
    View::PopupPanelView& view = PopupView();
    DuderoEntity* element = CreateOwnElement(context, parent, &view.Owner());
    element->AddCompositeDisposable(_disposable, true);
    _presenter.Containers.Value(view.Containers);
    return element;
}

// The data stays until the next Open replaces it, so another show without an Open builds the same
// popup again.
void PopupPanel::Open(std::shared_ptr<PopupData> data) { _data = std::move(data); }

// The order matters: the containers are switched off before OnOpen runs, because switching them
// off later would hide those that had just received widgets.
void PopupPanel::OnShowBegin() {
    View::PopupPanelView& view = PopupView();
    if (Platform::Ui::CanvasGroup* group = view.Group.Get()) group->Alpha(0.0f);
    // Each is shown again only when a block is placed in it.
    for (const Platform::Engine::Ref<APopupPositionBehaviour>& container : view.Containers) {
        if (APopupPositionBehaviour* live = container.Get()) live->Owner().SetActive(false);
    }
    // Runs at once up to its first wait; a failure is reported as an unobserved task failure.
    OnOpen(_data).Own(_lifetime.Token());
    APanelBuilder::OnShowBegin();
    view.SetVisible(true);
    _presenter.IsActive->Value(true);
}

void PopupPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    OnClear().Own(_lifetime.Token());
    _presenter.IsActive->Value(false);
}

// Takes its own share of the data, so the popup survives the wait below even if Open replaces
// _data meanwhile.
Task<> PopupPanel::OnOpen(std::shared_ptr<PopupData> data) {
    co_await OnClear();
    if (data == nullptr) co_return;
    DuderoEntity* element = UiElement();
    if (element == nullptr) throw Platform::Exception("[PopupPanel] Shown before its element was built");
    const std::string parentName = element->name().Value;
    for (std::size_t i = 0; i < data->Blocks.size(); ++i) {
        IPopupBlock* block = data->Blocks[i].get();
        if (block == nullptr) throw Platform::Exception("[PopupPanel] Block " + std::to_string(i) + " is none");
        // The index makes each name unique within the popup: under a parent named "Popup" the
        // third block's widget is "Popup.2".
        DuderoEntity& widget = _pool.Get(*block, std::to_string(i), parentName);
        auto handle = std::make_unique<Dudero::ElementHandle>();
        handle->Follow(widget);
        // Stored as soon as it is taken, so if a later block throws, the widgets before it are
        // still in the list and go back at the next clearing.
        _widgets.push_back(std::move(handle));
    }
}

Task<> PopupPanel::OnClear() {
    // With nothing held there is no wait, so a first show takes its widgets within OnShowBegin
    // itself.
    if (_widgets.empty()) co_return;
    co_await _scheduler.WaitForFrames(1, _lifetime.Token());
    ReturnWidgets();
}

void PopupPanel::ReturnWidgets() {
    // Taken out first: a pool that fails on one widget leaves no list half returned.
    std::vector<std::unique_ptr<Dudero::ElementHandle>> widgets = std::move(_widgets);
    _widgets.clear();
    for (const std::unique_ptr<Dudero::ElementHandle>& widget : widgets) {
        // A widget destroyed in the meantime yields null and is skipped.
        if (DuderoEntity* live = widget->Get()) _pool.Return(*live);
    }
}

// Positions can shift against the block indexes: if the second of three widgets is gone, the
// result has two entries and the last one belongs to block 2.
std::vector<DuderoEntity*> PopupPanel::Widgets() const {
    std::vector<DuderoEntity*> live;
    live.reserve(_widgets.size());
    for (const std::unique_ptr<Dudero::ElementHandle>& widget : _widgets) {
        if (DuderoEntity* element = widget->Get()) live.push_back(element);
    }
    return live;
}

void PopupPanel::Dispose() {
    // Cancelled before the list is emptied, so no waiting task goes on to use the panel's widgets.
    _lifetime.Cancel();
    _widgets.clear();
    _disposable->Dispose();
}

} // namespace Ui::Popup
