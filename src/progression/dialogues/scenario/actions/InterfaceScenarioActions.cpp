/*
 * Carries out the scenario steps that touch windows, sound, cameras, timelines, input and the log.
 * Each Execute works from settings stored on the action and hands the work to the dependencies or
 * the scene. Only the dialogue step reads a variable from the brain, and only the timeline step
 * keeps the brain connected after it returns. Steps that look up a scene object check it first and
 * call Fail with the missing name.
 */
#include "progression/dialogues/scenario/actions/InterfaceScenarioActions.h"

#include "ai/fsm/keys/Scenario/TimelineNotification.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/anim/SequencePlayer.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneObject.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "services/logging/D.h"
#include "ui/framework/simpleui/IInputModule.h"
#include "ui/hud/screens/ScreenWindows.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Scenario {

void BackWindowScenarioAction::Execute(ScenarioFsmEntity&) const {
    if (_isRoot) {
        Dependencies().RootWindow();
    } else {
        Dependencies().BackWindow();
    }
}

void MovieModeScenarioAction::Execute(ScenarioFsmEntity&) const {
    if (_isPause) {
        Dependencies().OpenWindow<Ui::MovieModeWindow>();
    } else {
        Dependencies().OpenWindow<Ui::MovieModeNonPauseWindow>();
    }
}

std::pair<std::string, std::string> OpenDialogScenarioAction::Split(const std::string& text) {
    // The null character stands for "no separator found yet". The candidates are tried in order of
    // priority, not of position in the text, so "Shop.Greet:2" is split at the colon into
    // "Shop.Greet" and "2".
    char separator = '\0';
    for (const char candidate : {':', '.', ' '}) {
        if (text.find(candidate) != std::string::npos) {
            separator = candidate;
            break;
        }
    }
    if (separator == '\0')
        throw Platform::Exception("[OpenDialogScenarioAction] The text '" + text +
                                  "' holds no dialogue and node: no ':', '.' or ' ' separates them");
    // Anything from the second separator on is dropped. For "Shop.Greet.2" first is 4 and second
    // is 10, so the node is the 5 characters "Greet". With no second separator the node runs to
    // the end of the text, and it is empty when the text ends in the separator.
    const std::size_t first = text.find(separator);
    const std::size_t second = text.find(separator, first + 1);
    return {text.substr(0, first),
            text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

void OpenDialogScenarioAction::Execute(ScenarioFsmEntity& brain) const {
    const auto text = ScenarioFsmContextExtensions::GetVariable<std::string>(brain, _name.Variable);
    // Split runs before the window call, so a text without a separator throws and no window is
    // opened.
    Dependencies().OpenWindow<Dialogs::DialogueWindow>(Split(text));
}

void PlaySoundScenarioAction::Execute(ScenarioFsmEntity&) const {
    if (_soundId == ::Audio::SoundId::None()) return;
    Sound::SoundContextExtensions::Play(Sound(), _soundId, Sound::ESoundType::Sound, 0.0f);
}

void PlayTimelineScenarioAction::Execute(ScenarioFsmEntity& brain) const {
    StructureEntity& structure = StructureNamed(_structureWithDirector);
    Platform::Engine::ABehaviour* behaviour =
        structure.hasBehaviour() ? structure.behaviour().Component.Get() : nullptr;
    // The lines below use the pointer at once, so they depend on Fail not returning.
    if (behaviour == nullptr) Fail("The structure '" + _structureWithDirector + "' has no scene behaviour");
    auto* player = behaviour->Owner().GetBehaviour<Platform::Anim::SequencePlayer>();
    if (player == nullptr) Fail("The structure '" + _structureWithDirector + "' has no sequence player");
    Platform::Engine::SceneObject& object = player->Owner();
    // The receiver is looked for on the player's own object, which keeps a replay from adding a
    // second one. It is linked before Play, so it is in place when the sequence starts.
    if (object.GetBehaviour<TimelineNotificationRecieverBehaviour>() == nullptr)
        object.AddBehaviour<TimelineNotificationRecieverBehaviour>().Link(brain);
    player->Play();
}

void LogScenarioAction::Execute(ScenarioFsmEntity&) const { D::Log("[LogScenarioAction]", _message); }

void SetCameraActiveScenarioAction::Execute(ScenarioFsmEntity&) const {
    StructureContext& structures = Structure();
    if (!_isActive) {
        Structures::StructureContextExtension::DeactivateCamera(structures);
        return;
    }
    if (GetEntityWithName(structures, _structureCameraName) == nullptr) {
        // The shot the scenario meant can't be shown; none of another is left on screen.
        Structures::StructureContextExtension::DeactivateCamera(structures);
        // The camera is already off here, because Fail leaves the method and nothing after it
        // would run.
        Fail("No camera is named '" + _structureCameraName + "'");
    }
    Structures::StructureContextExtension::ActivateCamera(structures, _structureCameraName);
}

void SetInputStateScenarioAction::Execute(ScenarioFsmEntity&) const {
    Dependencies().Resolve<Imra::SimpleUi::IInputModule>().IsEnabled(_isEnabled);
}

} // namespace Ecs::Scenario
