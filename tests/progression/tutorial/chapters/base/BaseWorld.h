#pragma once

// The Base chapter's world for its steps: the step families' world with the characters the chapter
// names (Dider and the first enemy), the player's name, the Base's structures made on demand by
// name, and the services the steps are built with: statistics that keep their entries, the scene's
// input switch, a recording window opener and a clock the test moves. A scene's own needs go in its
// own test files over this fixture.

#include "progression/tutorial/families/FamilyWorld.h"

#include "ai/npc/keys/NpcId.h"
#include "platform/engine/Time.h"
#include "platform/math/Vector3.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/simpleui/InputModule.h"

#include <string>

class GameEntity;
class StructureEntity;

namespace Tests::TutorialBase {

using Platform::Vector3;
using Tests::TutorialFamilies::EPathProcessResult;
using Tests::TutorialFamilies::ITutorialStep;

struct BaseWorld : Tests::TutorialFamilies::FamilyWorld {
    inline static const Ecs::Npc::NpcId DiderId{"Dider"};
    inline static const Ecs::Npc::NpcId CrazyTutorialId{"CrazyTutorial"};
    inline static const std::string PlayerName = "Player";

    // The player at the origin named "Player", Dider and the first enemy, each with its NPC id and
    // its name, at their places below; the real-time clock at 100 s.
    BaseWorld();

    // The Base structure of that name, made at the position the first time it is asked for (a later
    // call returns it as it is).
    StructureEntity& Named(const std::string& name, const Vector3& position = {});
    // Dider or the first enemy taken out of the world, as a scene without them.
    void RemoveDider();
    void RemoveCrazyTutorial();
    void Seconds(double seconds) { time.AdvanceRealtime(seconds); }

    GameEntity* dider = nullptr;
    GameEntity* crazyTutorial = nullptr;

    Support::Analytics::EntryStatistics statistics;
    Platform::Engine::EngineTime time;
    Ecs::CanvasProvider canvases;
    Imra::SimpleUi::InputModule input{Imra::SimpleUi::InputModuleNeeds{canvases}};
    Support::Windows::RecordingWindowOpener windows;

    static constexpr Vector3 DiderAt{10.0f, 0.0f, 0.0f};
    static constexpr Vector3 CrazyTutorialAt{0.0f, 0.0f, 10.0f};
};

} // namespace Tests::TutorialBase
