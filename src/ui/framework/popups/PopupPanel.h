#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/APresenter.h"
#include "ui/elements/ElementHandle.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/worldcanvas/tweens/MiniTween.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Ui {
class CanvasGroup;
}

namespace Ui::Popup {

class APopupPositionBehaviour;
class IPopupWidgetPool;
struct PopupData;

using PopupContainers = std::vector<Platform::Engine::Ref<APopupPositionBehaviour>>;

// The popup panel's values: the view's containers, set when the panel is built, and IsActive while
// the popup shows.
class PopupPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    void Dispose() override { APresenter::Dispose(); }

    Dudero::MutableProperty<PopupContainers> Containers;

protected:
    void OnDispose() override { Containers.Dispose(); }
};

namespace View {

// The popup panel's view: the part that pops in, its transparency and the places widgets go to,
// in the asset's order (the first that takes a block wins). The pop-in runs on real time, so it
// also plays while the game is paused.
class PopupPanelView final : public Tarvesk::Windows::PanelView {
public:
    static constexpr float PopInDuration = 0.2f;

    // The loop steps the pop-in and gives its real time; it lives for the whole run.
    PopupPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                   Platform::Engine::FrameLoop& loop);

    // Grows the panel from nothing to its size (shrinks it when hiding).
    void SetVisible(bool targetVisible);
    const Ecs::WorldCanvas::MiniTween& Tween() const { return _tween; }

    Platform::Engine::Ref<Platform::Engine::SceneObject> Transform;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Group;
    PopupContainers Containers;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();

    Platform::Engine::FrameLoop& _loop;
    Ecs::WorldCanvas::MiniTween _tween;
    Platform::Ui::FrameStep _step;
};

} // namespace View

// What PopupPanel keeps.
struct PopupPanelNeeds {
    IPopupWidgetPool& _pool;
    PopupPanelPresenter& _presenter;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// The popup window's one panel: at each show it turns the popup's blocks, in order, into pooled
// widgets named after the panel's element and the block's index, and it gives them back a frame
// after the popup hides (or before the next popup's widgets are taken). Its waits end with it.
class PopupPanel final : public Tarvesk::Windows::APanelBuilder,
                         public Platform::Di::IDisposable,
                         private Platform::Di::Keeps<PopupPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    explicit PopupPanel(const PopupPanelNeeds& needs);
    ~PopupPanel() override;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The popup to show next; given before the window shows.
    void Open(std::shared_ptr<PopupData> data);
    // Lets go of the widgets without returning them, and ends the waits.
    void Dispose() override;

    // The widgets of the popup now shown, in block order; those destroyed meanwhile are left out.
    std::vector<DuderoEntity*> Widgets() const;

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    Platform::Tasks::Task<> OnOpen(std::shared_ptr<PopupData> data);
    Platform::Tasks::Task<> OnClear();
    void ReturnWidgets();
    View::PopupPanelView& PopupView() const;

    std::shared_ptr<PopupData> _data;
    // This panel's own: another scene's panel never sees them, and they go with the panel.
    std::vector<std::unique_ptr<Dudero::ElementHandle>> _widgets;
    std::shared_ptr<Platform::CompositeDisposable> _disposable = std::make_shared<Platform::CompositeDisposable>();
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ui::Popup
