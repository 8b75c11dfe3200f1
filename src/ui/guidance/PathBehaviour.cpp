/*
 * Draws the guidance line and connects it to the UI element tree. SetPath fits the incoming points
 * to the renderer's point count, using either one fixed buffer or a pooled array per path length.
 * Enable and Disable switch the behaviour and its scene object together, while OnEnable and
 * OnDisable start and stop the per-frame step that scrolls the texture.
 */
#include "ui/guidance/PathBehaviour.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>

namespace Ui::Guidance {

using Platform::Vector3;

PathBehaviour::PathBehaviour(Platform::Engine::FrameLoop& loop) : _loop(loop) { _pool.reserve(PoolCapacity); }

void PathBehaviour::Link(GameEntity& entity) { AEcsBehaviour::Link(entity); }

void PathBehaviour::Unlink() {
    for (const auto& child : _children) {
        // A child reference may no longer lead to an object, so each is resolved before use.
        if (::Ecs::Games::AGameChildBehaviour* part = child.Get()) part->Unlink();
    }
}

DuderoEntity* PathBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr)
        throw Platform::Exception("[PathBehaviour] '" + Owner().Name() + "' has no parent element to build under");
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(
        context, *parent, ElementName, Ecs::Duderos::EUiType::Pointer,
        Dudero::UiElementRef(Platform::Engine::Ref<Dudero::IUiElement>(Owner().GetBehaviourRefTo(*this))));
    // This flag is how the path systems find the line's element.
    element->isScenePath(true);
    element->isActive(true);
    return element;
}

void PathBehaviour::SetPath(std::span<const Vector3> points) {
    Platform::Render::LineRenderer* line = _line.Get();
    const std::size_t count = points.size();
    // One point makes no segment. The line is emptied only if it still shows something, and the
    // buffers stay as they are.
    if (count <= 1) {
        if (line != nullptr && line->PositionCount() > 0) line->PositionCount(0);
        return;
    }
    const std::size_t maximum = static_cast<std::size_t>(std::max(_maxCount, 0));
    if (_pathMaximum.empty()) _pathMaximum.resize(maximum);
    if (count < maximum) {
        // The spare points go to the first segment, which is what the player walks first.
        const std::size_t first = maximum - (count - 2);
        const Vector3 from = points[0];
        const Vector3 along = points[1] - points[0];
        for (std::size_t i = 0; i < first; ++i) {
            // The fraction runs from 0 to just under 1, so the samples begin at the start point
            // and stop short of the first corner.
            _pathMaximum[i] = from + along * (static_cast<float>(i) / static_cast<float>(first));
        }
        std::copy(points.begin() + 2, points.end(), _pathMaximum.begin() + static_cast<std::ptrdiff_t>(first));
        _path = &_pathMaximum;
    } else {
        std::vector<Vector3>* target = nullptr;
        // A path as long as the last one overwrites the same array and skips the pool lookup.
        if (_path != nullptr && _path->size() == count) {
            target = _path;
        } else {
            auto found = _pool.find(count);
            // Growing an unordered_map does not move its elements, so _path may keep pointing at a
            // pooled array.
            if (found == _pool.end()) found = _pool.emplace(count, std::vector<Vector3>(count)).first;
            target = &found->second;
        }
        std::copy(points.begin(), points.end(), target->begin());
        _path = target;
    }
    if (line == nullptr) return;
    line->PositionCount(maximum);
    // Here the array holds at least maximum points: a path of 25 is copied whole, but with a
    // maximum of 20 the last 5 are not drawn.
    line->SetPositions(std::span<const Vector3>(_path->data(), maximum));
}

void PathBehaviour::Enable() {
    ABehaviour::Enabled(true);
    Owner().SetActive(true);
}

void PathBehaviour::Disable() {
    ABehaviour::Enabled(false);
    Owner().SetActive(false);
}

void PathBehaviour::Step() {
    if (!Enabled()) return;
    Platform::Render::LineRenderer* line = _line.Get();
    Platform::Render::Material* material = line != nullptr ? line->SharedMaterial() : nullptr;
    if (material == nullptr) return;
    const double time = _loop.Time().ScaledTimeSinceStart();
    // The offset comes from total time, not from a running sum, so skipped frames cause no drift:
    // speed -1 at 2.5 seconds gives -2.5. The product is taken in double and narrowed last.
    material->SetTextureOffset(MainTexture, {static_cast<float>(static_cast<double>(_speed) * time), 0.0f});
}

void PathBehaviour::OnEnable() {
    // The callback captures this, so OnDisable stops the step.
    _step.Start(_loop, [this] { Step(); });
}

void PathBehaviour::OnDisable() { _step.Stop(); }

} // namespace Ui::Guidance
