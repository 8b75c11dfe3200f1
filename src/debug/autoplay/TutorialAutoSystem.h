#pragma once

// Plays the tutorial by itself while the "AutoTutor" switch is on: a second after a step became
// current, if the step has not moved on, it picks the dialogue's first reply, walks the player to
// where the guidance arrow points and clicks the element the tutorial points at.

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Kernel.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <string>
#include <vector>

class DuderoEntity;

namespace Dialogs {
class DialoguePanelPresenter;
class IClickableView;
} // namespace Dialogs
namespace Ui::Guidance {
class ILocationAddressDereferencer;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Ui::Hud {
class PlayerGotoModel;
}

namespace Ui::Cheats {

class TutorialAutoSystem final : public ::Ecs::AReactiveSystem<SharedEntity, Platform::Di::IDisposable> {
public:
    static constexpr const char* Key = "AutoTutor";
    static constexpr std::int64_t WaitMilliseconds = 1000;
    static constexpr const char* DialogueWindow = "Root.Dialogue";

    TutorialAutoSystem(::Shared::SharedContextProvider& shared, DuderoContext& dudero, Hud::PlayerGotoModel& gotoModel,
                       Guidance::ILocationAddressDereferencer& addresses, ::Shared::TutorialContextProvider& tutorial,
                       Dialogs::DialoguePanelPresenter& dialogue, Platform::Tasks::MainThreadScheduler& scheduler);

    // Routines still waiting stop with the scene: what they would touch goes with it.
    void Dispose() override { _lifetime.Cancel(); }

    void TryClickDialog();
    void TryGoToPosition();
    void TryClick();
    // The element the tutorial points at; none without one.
    DuderoEntity* GetButton();
    // Where the guidance arrow points; the zero vector without one.
    Platform::Vector3 GetPoint();
    // Calls the method of that name on the view; only "OnClicked" is known, another is logged.
    static void CallMethod(Dialogs::IClickableView& view, const std::string& methodName);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    bool IsOn();
    Platform::Tasks::Task<> Step(SharedEntity& tutorial, Platform::Tasks::CancellationToken token);

    ::Shared::SharedContextProvider& _shared;
    DuderoContext& _dudero;
    Hud::PlayerGotoModel& _gotoModel;
    Guidance::ILocationAddressDereferencer& _addresses;
    ::Shared::TutorialContextProvider& _tutorial;
    Dialogs::DialoguePanelPresenter& _dialogue;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ui::Cheats
