/*
 * Creates the tutorial entities and switches their Active flag, by which GetActiveTutorial picks
 * the chapter to run. The entities must exist before a location's chapter can be activated.
 */
#include "progression/tutorial/runner/TutorialChapterSystems.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "progression/tutorial/keys/TutorialStepsData.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Ecs::Duderos::Tutorial {

namespace Extensions = ::Ecs::Shared::SharedContextExtensions;

void InitializeTutorialSystem::Initialize() {
    // Any greater record index beats this value, so the first step entered counts as the highest
    // yet. The empty step id given with it makes the runner resume at position 0.
    constexpr std::int32_t notStarted = std::numeric_limits<std::int32_t>::min();
    for (const TutorialScene& scene : _steps.Scenes) {
        const std::string name = Extensions::TutorialName(scene.Name);
        if (GetEntityWithName(_shared, name) != nullptr) continue;
        SharedEntity* tutorial = _shared.CreateEntity();
        tutorial->AddName(name);
        tutorial->AddTutorial(notStarted, notStarted, std::string(), false);
        tutorial->isActive(true);
    }
}

void ActivateTutorialSystem::Initialize() {
    SharedContext& shared = _shared;
    Extensions::SetCurrentTutorialActive(shared, Extensions::GetPlayerLocation(shared).Value());
}

void DeactivateTutorialOnSceneChangeSystem::OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::PrepareToUnload) return;
    // There may be no active chapter, and then nothing is switched off.
    if (SharedEntity* active = Extensions::GetActiveTutorial(_shared)) active->isActive(false);
}

} // namespace Ecs::Duderos::Tutorial
