#pragma once

// The scene view of a slot machine: one frame, one cell strip and one spacer per reel, and the
// reels' timing and cell sizes. Its reels spin as routines that run on it, one step a frame, and
// end with it.

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Ui::Styles {
class UiButtonBehaviour;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Offers {

class AHolderSlotMachinePanelView : public Tarvesk::Windows::PanelView {
public:
    AHolderSlotMachinePanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                                const Platform::Engine::ITime& time)
        : PanelView(tweens, scheduler), _routineScheduler(scheduler), _time(time) {}
    ~AHolderSlotMachinePanelView() override { _routines.Cancel(); }

    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _headerText;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _descriptionText;
    Platform::Engine::Ref<Styles::UiButtonBehaviour> GetRewardButton;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> Spinners;
    std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>> ItemContainers;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> EmptyElements;
    // The first reel's spin in seconds, and, rounded, the whole turns every reel makes.
    float Duration = 3.0f;
    // Elapsed share of the spin to travelled share of the way.
    Platform::Tween::AnimationCurve Curve = Platform::Tween::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float CellSize = 248.0f;
    float Offset = 19.0f;

    virtual void SetTextStart() = 0;
    virtual void SetTextEnd() = 0;
    // The reward button shows exactly while the reward does.
    void Refresh(bool showReward);

    // Runs the routine on this view: it is resumed a frame at a time only while the view lives.
    void StartRoutine(Platform::Tasks::Task<> routine) { routine.Own(_routines.Token()); }
    Platform::Tasks::CancellationToken RoutineLifetime() const { return _routines.Token(); }
    Platform::Tasks::MainThreadScheduler& RoutineScheduler() const { return _routineScheduler; }
    const Platform::Engine::ITime& Time() const { return _time; }

private:
    Platform::Tasks::MainThreadScheduler& _routineScheduler;
    const Platform::Engine::ITime& _time;
    Platform::Tasks::CancellationSource _routines;
};

} // namespace Ui::Offers
