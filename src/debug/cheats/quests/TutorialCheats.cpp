#include "debug/cheats/quests/TutorialCheats.h"

#include "debug/autoplay/TutorialAutoSystem.h"
#include "debug/cheats/CheatDrawers.h"
#include "debug/testhelpers/TestTutorialStep.h"
#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialEntity.h"
#include "progression/tutorial/ITutorialStep.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/guidance/overlays/TutorLabel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Ui::Cheats {

void TutorialInfoCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Tutorial");
    drawer.ContinueHorizontalGroup("Toggles");
    // The label's own state decides, whatever the toggle shows.
    drawer.AddToggle({"Tutorial", "Tutorial"}, 20.0f, [this](bool) { FlipLabel(); });
    drawer.EndGroup();
    drawer.AddToggle({"Manual tutorial", "Auto tutorial"}, [this](bool isOn) { SetAutoPlay(isOn); });
    drawer.AddButton("Complete", [this] { Complete(); });
    drawer.EndFolder();
}

void TutorialInfoCheat::FlipLabel() { _label.Visible.Value(!_label.Visible.Value()); }

void TutorialInfoCheat::SetAutoPlay(bool isOn) {
    SharedContext& shared = _shared.Context();
    if (shared.hasTutorialCompleteStatus() && shared.tutorialCompleteStatus().Complete) return;
    TutorialContext& tutorial = _tutorial.Context();
    const std::string key = TutorialAutoSystem::Key;
    TutorialEntity* autoTutor = GetEntityWithName(tutorial, key);
    if (autoTutor == nullptr) autoTutor = tutorial.CreateEntity();
    autoTutor->ReplaceName(key);
    autoTutor->isCurrent(isOn);
    // Replacing the step with itself wakes automatic play at once.
    if (SharedEntity* active = ::Ecs::Shared::SharedContextExtensions::GetActiveTutorial(shared)) {
        const auto& step = active->tutorial();
        const std::string name = step.Step;
        active->ReplaceTutorial(step.Index, step.HighestIndex, name, step.IsNewRecord);
    }
}

void TutorialInfoCheat::Complete() {
    constexpr std::int32_t Last = std::numeric_limits<std::int32_t>::max();
    SharedContext& shared = _shared.Context();
    // In place, so that no reactive system takes it for a change of its own.
    if (shared.hasTutorialCompleteStatus())
        shared.tutorialCompleteStatus().Complete = true;
    else
        shared.SetTutorialCompleteStatus(true);
    SharedEntity* active = ::Ecs::Shared::SharedContextExtensions::GetActiveTutorial(shared);
    if (active == nullptr) return;
    // Copied: the replace below drops the component they were read from.
    const std::int32_t index = active->tutorial().Index;
    const std::string current = active->tutorial().Step;
    for (::Ecs::Duderos::Tutorial::ITutorialStep* step : _steps) {
        if (step != nullptr && step->Id() == current) {
            step->Exit();
            break;
        }
    }
    active->ReplaceTutorial(Last, Last, std::string(CompleteStep), true);
    active->ReplaceTutorialPreviousStep(index, current);
    active->isActive(false);
    _message.Message.Value("Tutorial.CompleteTutorial");
    _message.Clickable.Value(false);
    const std::string scene = shared.hasScene() ? shared.scene().Current.Value() : std::string();
    _statistics.IncrementValue("Tutorial." + scene + ".Index", static_cast<double>(Last));
}

} // namespace Ui::Cheats
