#pragma once

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <vector>

namespace Platform::Engine {
class IDebugDraw;
}
namespace Ecs::Combat {
class IGizmosSettings;
}

namespace Ecs::Structures {

class ActionsDatabase;

// What ActionVisionSystem keeps.
struct ActionVisionSystemNeeds {
    GameContext& _game;
    ActionsContext& _actions;
    const ActionsDatabase& _database;
};

// Keeps the Highlighted flag on the action the player would use now: among the active, unhidden
// actions within their reach of the player, the nearest one in front of the line half a unit
// behind the player, else the nearest one behind that line while it is still close. The flag moves
// only when the choice changes, so its watchers hear of changes alone.
class ActionVisionSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<ActionVisionSystemNeeds> {
public:
    // The reach of an action without ActionRadius, squared (2.5 units).
    static constexpr float DefaultActionRadius = 6.25f;
    // Squared distance under which an action behind the line still counts.
    static constexpr float BehindSqrDistance = 3.0f;
    // How far behind the player the dividing line runs.
    static constexpr float LineOffset = 0.5f;
    static constexpr float DegreesToRadians = 0.017453292f;

    struct Candidate {
        float SqrDistance = 0.0f;
        ActionsEntity* Action = nullptr;
        std::size_t Order = 0;      // place in the group, which breaks ties
        Platform::Vector3 Position; // copied, so drawing never reaches an entity gone since
    };

    explicit ActionVisionSystem(const ActionVisionSystemNeeds& needs);

    void Execute() override;

    // Editor drawing of the last choice, while the player-vision switch is on: the candidates, those
    // in front and those behind, and the reach circles around the player.
    void DrawGizmos(Platform::Engine::IDebugDraw& draw, const Ecs::Combat::IGizmosSettings& settings);

    // The last frame's lists; their entities are only good until the context next changes.
    const std::vector<Candidate>& Candidates() const { return _candidates; }
    const std::vector<Candidate>& InFront() const { return _front; }
    const std::vector<Candidate>& Behind() const { return _behind; }

private:
    Platform::Ecs::Group<ActionsEntity>& _group;
    std::vector<Candidate> _candidates;
    std::vector<Candidate> _front;
    std::vector<Candidate> _behind;
    std::vector<ActionsEntity*> _buffer;
};

} // namespace Ecs::Structures
