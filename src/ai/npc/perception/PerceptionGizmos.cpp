/*
 * Shows perception as debug drawings, reading the entities' components and changing none of them.
 * NpcVisionGizmoSystem walks the entities that hold a vision list and draws straight into the
 * world. WarinessGizmoSystem takes one sample per pass from a single creature and stores it in its
 * WarinessGraph, which draws nothing until its own Draw is called. Sampling and drawing are thus
 * separate calls, joined by the data provider that the graph is built on.
 */
#include "ai/npc/perception/PerceptionGizmos.h"

#include "ai/npc/perception/WarinessExtensions.h"
#include "combat/GizmosSettings.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Fsm/FsmMatcher.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/engine/DebugRecorders.h"
#include "world/structures/keys/HorizontalVisionCone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ecs::Npc {

using Platform::Vector3;

namespace {

Vector3 Ahead(const Vector3& origin, const Structures::VisionLine& side, float length) {
    return origin + Vector3{side.X(), 0.0f, side.Z()} * length;
}

// A flat ring at the centre's height, made of 40 chords of 9 degrees each. It starts on the +x
// side, and the last step, a full turn, closes it there.
void Circle(Platform::Engine::IDebugDraw& draw, const Vector3& center, float radius, const Platform::Color& color) {
    constexpr float step = 2.0f * std::numbers::pi_v<float> / NpcVisionGizmoSystem::CircleSegments;
    Vector3 previous = center + Vector3{radius, 0.0f, 0.0f};
    for (int i = 1; i <= NpcVisionGizmoSystem::CircleSegments; ++i) {
        const float angle = step * static_cast<float>(i);
        const Vector3 next = center + Vector3{std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
        draw.Line(previous, next, color);
        previous = next;
    }
}

} // namespace

NpcVisionGizmoSystem::NpcVisionGizmoSystem(const NpcVisionGizmoSystemNeeds& needs)
    : Keeps(needs), _seers(needs._game.GetGroup(GameMatcher::VisionList())) {}

// Grows by 0.1 per unit of significance and is capped so that close sightings do not swamp the
// view: 1 gives 0.15, the cap is reached at 1.75, and a close sighting's 20 gives 0.225 instead of
// 2.05.
float NpcVisionGizmoSystem::SightingRadius(float significance) {
    return std::clamp(significance * 0.1f + 0.05f, 0.05f, 0.225f);
}

// Unlike SightingRadius this has no cap: a wariness of 0 still gives a ring of 0.175, and 1 gives
// 0.35.
float NpcVisionGizmoSystem::WarinessRadius(float wariness) { return wariness * 0.175f + 0.175f; }

void NpcVisionGizmoSystem::Gizmo(Platform::Engine::IDebugDraw& draw) {
    if (!_settings.IsNpcVisionEnabled()) return;
    for (GameEntity* seer : _seers) {
        if (!seer->hasPosition()) continue;
        const Vector3 origin = seer->position().Vector;
        draw.Sphere(origin, 0.25f, Grey);
        // The group asks only for a vision list, so a seer may lack eyes or a rotation; its
        // sightings and rings are still drawn.
        if (seer->hasVision() && seer->hasRotation()) {
            const float distance = seer->vision().Distance;
            draw.Line(origin, origin + Games::GameContextExtensions::GetFrontVector(*seer) * distance, Grey);
            const Structures::HorizontalVisionCone cone(origin, seer->rotation().Angle, seer->vision().Angle);
            draw.Line(origin, Ahead(origin, cone.LeftSide(), distance), Blue);
            draw.Line(origin, Ahead(origin, cone.RightSide(), distance), Green);
        }
        for (const Games::LastKnown& sighting : seer->visionList().List) {
            draw.Sphere(sighting.Position, SightingRadius(sighting.Significance), Red);
        }
        if (!seer->hasVisionWariness()) continue;
        for (const auto& [id, wariness] : seer->visionWariness().List.Entries()) {
            // Entries are kept by id and may outlast their creature, so one that no longer
            // resolves or has no place is skipped.
            const GameEntity* noticed = GetEntityWithId(_game, id);
            if (noticed == nullptr || !noticed->hasPosition()) continue;
            Circle(draw, noticed->position().Vector, WarinessRadius(wariness), Yellow);
        }
    }
}

namespace PerceptionGizmosGraph {

std::shared_ptr<Zelk::Extensions::Grizmo::FixedSizeArrayGraphDataProvider> Samples() {
    auto data = std::make_shared<Zelk::Extensions::Grizmo::FixedSizeArrayGraphDataProvider>(
        Zelk::Extensions::Grizmo::EValue::Percentage);
    // The provider's Points takes the number of lines and its Length the samples per line, so the
    // names run crosswise to this class's Points and Lines.
    data->Points(static_cast<int>(WarinessGraph::Lines));
    data->Length(static_cast<int>(WarinessGraph::Points));
    return data;
}

Zelk::Extensions::Grizmo::Grizmo::GrizmoGraphBuilder
Graph(const std::shared_ptr<Zelk::Extensions::Grizmo::FixedSizeArrayGraphDataProvider>& data) {
    using namespace Zelk::Extensions::Grizmo;
    auto graph = Grizmo::Create(data, std::make_shared<ExactColorProvider>(NpcVisionGizmoSystem::Yellow), {3.0f, 1.0f});
    graph.AddLayer(std::make_shared<AxisGraphLayer>(NpcVisionGizmoSystem::Grey))
        .AddLayer(std::make_shared<LineGraphLayer>())
        .AddLayer(std::make_shared<LegendGraphLayer>(
            std::vector<std::string>(WarinessGraph::Legend.begin(), WarinessGraph::Legend.end())));
    return graph;
}

} // namespace PerceptionGizmosGraph

// The graph is built from _data, so _data must stay declared before _graph in the class; members
// are initialised in that order.
WarinessGraph::WarinessGraph() : _data(PerceptionGizmosGraph::Samples()), _graph(PerceptionGizmosGraph::Graph(_data)) {}

// Every line gets a value on each call, which keeps the lines in step and lets one count serve
// them all. The count stops at Points.
void WarinessGraph::Add(const std::array<float, Lines>& values) {
    for (std::size_t line = 0; line < Lines; ++line) _data->Add(static_cast<int>(line), values[line]);
    _count = std::min(_count + 1, Points);
}

float WarinessGraph::Value(std::size_t line, std::size_t point) const {
    // The ring's columns are oldest first with the unfilled ones (zeros) on the left.
    const std::size_t wanted = Points - _count + point;
    // With 10 samples added, point 0 is column 86 and point 9 is column 95; with all 96, point and
    // column agree. A point at or past Count() runs off the end and reads 0.
    std::size_t k = 0;
    for (auto column : _data->Columns()) {
        if (k++ == wanted) return column[line].Value;
    }
    return 0.0f;
}

void WarinessGraph::Draw(Platform::Engine::Gizmos& gizmos, Zelk::Extensions::ScreenSpaceGizmoHelper& camera) const {
    const Platform::Matrix4x4 kept = gizmos.matrix();
    gizmos.matrix(camera.GetCameraMatrix(Offset));
    _graph.Draw(gizmos);
    gizmos.matrix(kept);
}

WarinessGizmoSystem::WarinessGizmoSystem(FsmContext& fsm, GameContext& game)
    : _observed(fsm.GetGroup(FsmMatcher::FsmObserved())), _game(game) {}

void WarinessGizmoSystem::Gizmo() {
    FsmEntity* brain = nullptr;
    // Only the group's first brain is graphed, even when several are observed.
    for (FsmEntity* entity : _observed) {
        brain = entity;
        break;
    }
    if (brain == nullptr || !brain->hasOwner()) return;
    const GameEntity* agent = GetEntityWithId(_game, brain->owner().Id);
    const GameEntity* player = _game.playerEntity();
    // A missing agent adds no sample, so the graph stands still. A missing player does not stop
    // it: the overall wariness is still graphed, with 0 on the other two lines.
    if (agent == nullptr) return;
    // No entry of the player reads as no wariness of it.
    const auto ofPlayer = [player](bool has, const WarinessMap* list) {
        // `has` is tested before `list` is used, because the callers below pass a null list
        // exactly when it is false.
        if (player == nullptr || !has || !player->hasId()) return 0.0f;
        return std::max(0.0f, WarinessExtensions::GetAmount(*list, player->id().Value));
    };
    // The order must match WarinessGraph::Legend: maximum, vision, hearing.
    _graph.Add(
        {WarinessExtensions::GetWarinessMaximum(*agent),
         ofPlayer(agent->hasVisionWariness(), agent->hasVisionWariness() ? &agent->visionWariness().List : nullptr),
         ofPlayer(agent->hasHearingWariness(),
                  agent->hasHearingWariness() ? &agent->hearingWariness().List : nullptr)});
}

} // namespace Ecs::Npc
