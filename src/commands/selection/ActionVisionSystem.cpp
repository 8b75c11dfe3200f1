/*
 * Picks one action per frame for the player and moves the Highlighted flag to it. Execute filters
 * the active actions by reach, sorts them by distance, splits them at a line behind the player and
 * takes the head of the front list, or else of the back list. The three lists stay filled after
 * the frame because DrawGizmos and the accessors read them. Distances are compared squared
 * throughout, so a new threshold must be squared as well.
 */
#include "commands/selection/ActionVisionSystem.h"

#include "combat/GizmosSettings.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/math/Color.h"
#include "world/structures/actions/ActionsContextExtensions.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Structures {

namespace {

// Gives the squared reach: an ActionRadius of 3 becomes 9, while the default is stored already
// squared and is returned as it is.
float ReachOf(const ActionsEntity& action) {
    if (!action.hasActionRadius()) return ActionVisionSystem::DefaultActionRadius;
    const float radius = action.actionRadius().Value;
    return radius * radius;
}

// Draws a flat ring at the height of the center from 40 chords of 9 degrees each. It starts on the
// +x side, and the last step, at a full turn, closes the ring.
void Circle(Platform::Engine::IDebugDraw& draw, const Platform::Vector3& center, float radius,
            const Platform::Color& color) {
    constexpr int Segments = 40;
    constexpr float Step = 6.2831853f / Segments;
    Platform::Vector3 previous{center.x + radius, center.y, center.z};
    for (int i = 1; i <= Segments; ++i) {
        const float angle = Step * static_cast<float>(i);
        const Platform::Vector3 next{center.x + radius * std::cos(angle), center.y,
                                     center.z + radius * std::sin(angle)};
        draw.Line(previous, next, color);
        previous = next;
    }
}

} // namespace

ActionVisionSystem::ActionVisionSystem(const ActionVisionSystemNeeds& needs)
    : Keeps(needs), _group(needs._actions.GetGroup(ActionsMatcher::Active())) {}

void ActionVisionSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    // Leaving here touches neither the lists nor the flag, so both stay as the last full run left
    // them.
    if (player == nullptr || !player->hasPosition()) return;
    _candidates.clear();
    _front.clear();
    _behind.clear();

    const Platform::Vector3 p = player->position().Vector;
    const float yaw = (player->hasRotation() ? player->rotation().Angle : 0.0f) * DegreesToRadians;
    // Yaw 0 faces +z and yaw 90 faces +x. A player without a rotation is treated as facing +z.
    const float fx = std::sin(yaw);
    const float fz = std::cos(yaw);
    const float ox = p.x - LineOffset * fx;
    const float oz = p.z - LineOffset * fz;

    _group.GetEntities(_buffer);
    for (std::size_t i = 0; i < _buffer.size(); ++i) {
        ActionsEntity* action = _buffer[i];
        if (!ActionsContextExtensions::IsOffered(*action) || !action->hasPosition()) continue;
        const float d = _database.Settings.SqrDistance(action->position().Vector, p);
        if (d <= ReachOf(*action)) _candidates.push_back({d, action, i, action->position().Vector});
    }
    // Equal distances keep the group's order, so the choice does not flicker between frames.
    std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
        // std::sort is not stable, so the index has to be part of the comparison.
        return a.SqrDistance < b.SqrDistance || (a.SqrDistance == b.SqrDistance && a.Order < b.Order);
    });
    for (const Candidate& candidate : _candidates) {
        const Platform::Vector3& a = candidate.Position;
        // The sign of this dot product tells the side of the line. With the player at the origin
        // facing +z the line runs at z = -0.5: an action at z = -0.3 gives 0.2 and counts as in
        // front, one at z = -1 gives -0.5 and counts as behind. One behind with a squared distance
        // of 4 enters neither list, even if its reach is 6.25.
        if (fx * (a.x - ox) + fz * (a.z - oz) > 0.0f) {
            _front.push_back(candidate);
        } else if (candidate.SqrDistance < BehindSqrDistance) {
            _behind.push_back(candidate);
        }
    }

    // Both lists were filled in sorted order, so their first entries are the nearest. Anything in
    // front wins over a nearer action behind.
    ActionsEntity* chosen = !_front.empty()    ? _front.front().Action
                            : !_behind.empty() ? _behind.front().Action
                                               : nullptr;
    if (chosen == nullptr || !chosen->isHighlighted()) {
        // The old holder loses the flag before the new one gets it, so two actions are never
        // highlighted at once by this step. With nothing chosen the flag is just taken away.
        if (ActionsEntity* holder = _actions.highlightedEntity()) holder->isHighlighted(false);
        if (chosen != nullptr) chosen->isHighlighted(true);
    }
    _buffer.clear();
}

void ActionVisionSystem::DrawGizmos(Platform::Engine::IDebugDraw& draw, const Ecs::Combat::IGizmosSettings& settings) {
    if (!settings.IsPlayerVisionEnabled()) return;
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition()) return;
    const Platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const Platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Platform::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    // The lists of the last frame, by the places they were seen at.
    for (const Candidate& c : _candidates) draw.Sphere(c.Position, 0.25f, grey);
    for (const Candidate& c : _behind) draw.Sphere(c.Position, 0.2f, red);
    // Spheres shrink from list to list, so a candidate that is also in front or behind shows both
    // colors.
    for (const Candidate& c : _front) draw.Sphere(c.Position, 0.175f, green);
    const Platform::Vector3 p = player->position().Vector;
    // The grey ring is the default reach, the root of 6.25; the red one is close to the root of 3,
    // the limit behind the line. Actions with their own ActionRadius do not change the rings.
    Circle(draw, p, 2.5f, grey);
    Circle(draw, p, 1.75f, red);
    Circle(draw, p, 0.8f, green);
}

} // namespace Ecs::Structures
