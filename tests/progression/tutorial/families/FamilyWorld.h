#pragma once

// The contexts the step families read, with their indices, the world arrow's element and the
// collaborators families are built from, and small makers of elements, structures, actions and
// creatures. Play runs a step as the runner does: Enter, Execute frame by frame, Exit. A group's
// own needs go in a fixture of its own over this one; a chapter through the runner is
// tests/progression/tutorial/runner/TutorialChapter over `shared`, binding real steps with
// BindExtra.

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/NpcId.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/ITutorialStep.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/LocationNavigator.h"

#include <functional>
#include <string>
#include <vector>

class ActionsEntity;
class DuderoEntity;
class GameEntity;
class NpcEntity;
class StructureEntity;

namespace Tests::TutorialFamilies {

using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::ITutorialStep;
using Platform::Vector3;

struct FamilyWorld {
    FamilyWorld();

    // An element under its full dotted name, active or not.
    DuderoEntity& Element(const std::string& name, bool active = true);
    // A structure of that name and type at the position, with an id.
    StructureEntity& Structure(const std::string& name, const Vector3& position = {},
                               Ecs::Structures::EStructureType type = Ecs::Structures::EStructureType::Container);
    // An action of that name on the structure, at its place.
    ActionsEntity& Action(const std::string& name, StructureEntity& structure);
    // A creature with a name, or with an NPC id, at the position, with an id.
    GameEntity& Creature(const std::string& name, const Vector3& position = {});
    GameEntity& Creature(const Ecs::Npc::NpcId& npc, const Vector3& position = {});
    // The Npc context's record of an NPC.
    NpcEntity& NpcRecord(const Ecs::Npc::NpcId& npc);
    // The player's creature, made at the origin by the constructor.
    void MovePlayer(const Vector3& position);

    // Enter, then Execute once per frame until a result other than InProgress or the frames run
    // out (between runs after every frame but the last), then Exit; the last result.
    EPathProcessResult Play(ITutorialStep& step, int frames = 1, const std::function<void(int)>& between = {});

    // The guidance marks the families leave.
    bool ArrowOn();
    Vector3 ArrowPosition();
    std::string ArrowTarget();
    // The UI path's names; empty when there is none.
    std::vector<std::string> UiPath();

    ::Contexts contexts;
    SharedContext& shared = contexts.shared();
    GameContext& game = contexts.game();
    StructureContext& structures = contexts.structure();
    ActionsContext& actions = contexts.actions();
    DuderoContext& dudero = contexts.dudero();
    NpcContext& npc = contexts.npc();
    Ecs::Structures::LocationNavigator navigator{{contexts.building(), structures, actions, game, contexts.umpire()}};
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::TutorialContextProvider tutorialProvider{contexts};
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    GameEntity* player = nullptr;
};

} // namespace Tests::TutorialFamilies
