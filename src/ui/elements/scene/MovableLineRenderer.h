#pragma once

#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "platform/ui/FrameStep.h"

#include <cstdint>
#include <memory>

namespace Ecs::Duderos {

// A line whose texture can scroll along it: while it moves, the line material's main texture offset
// is speed x time x the scroll direction. Given a loop, it scrolls each frame while it is enabled on
// an active object; without one, whoever holds it calls Scroll.
class MovableLineRenderer final : public Platform::Engine::ABehaviour {
public:
    static constexpr std::int32_t MainTexture = Platform::Render::PropertyToId("_MainTex");

    // The loop outlives the line.
    explicit MovableLineRenderer(Platform::Engine::FrameLoop* loop = nullptr) : _loop(loop) {}

    Platform::Engine::Ref<Platform::Render::LineRenderer> _line;
    Platform::Vector2 _offset{1.0f, 0.0f};

    // The line drawn; nullptr once it went.
    Platform::Render::LineRenderer* Line() const { return _line.Get(); }
    bool IsMoving() const { return _isMoving; }
    void IsMoving(bool moving) { _isMoving = moving; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // The texture offset at the game's scaled time since start, in seconds; nothing while still.
    void Scroll(double time) {
        if (!_isMoving) return;
        Platform::Render::LineRenderer* line = Line();
        Platform::Render::Material* material = line != nullptr ? line->SharedMaterial() : nullptr;
        if (material == nullptr) return;
        const float travelled = static_cast<float>(static_cast<double>(_speed) * time);
        material->SetTextureOffset(MainTexture, {travelled * _offset.x, travelled * _offset.y});
    }

    // A copy of the template's object as the last child of the parent: the line with the same look
    // and positions on its own copy of the materials (so each copy scrolls on its own), the same
    // speed, direction and moving state, and the template's active state.
    static MovableLineRenderer& Instantiate(const MovableLineRenderer& original,
                                            Platform::Engine::SceneObject& parent) {
        const Platform::Engine::SceneObject& source = original.Owner();
        Platform::Engine::SceneObject& object = parent.CreateChild(source.Name());
        object.SetActive(false);
        object.Layer(source.Layer());
        object.LocalPosition(source.LocalPosition());
        object.LocalRotation(source.LocalRotation());
        object.LocalScale(source.LocalScale());

        Platform::Engine::Ref<Platform::Render::LineRenderer> line;
        if (const Platform::Render::LineRenderer* from = original.Line()) {
            auto& copy = object.AddBehaviour<Platform::Render::LineRenderer>();
            copy.IsEnabled(from->IsEnabled());
            copy.SortingLayer = from->SortingLayer;
            for (const auto& material : from->Materials) {
                copy.Materials.push_back(material != nullptr ? std::make_shared<Platform::Render::Material>(*material)
                                                             : nullptr);
            }
            copy.UseWorldSpace = from->UseWorldSpace;
            copy.WidthCurve = from->WidthCurve;
            copy.WidthMultiplier = from->WidthMultiplier;
            copy.StartColor = from->StartColor;
            copy.EndColor = from->EndColor;
            copy.SetPositions(from->Positions());
            line = object.GetBehaviourRefTo(copy);
        }
        auto& made = object.AddBehaviour<MovableLineRenderer>(original._loop);
        made._line = line;
        made._offset = original._offset;
        made._speed = original._speed;
        made._isMoving = original._isMoving;
        made.Enabled(original.Enabled());
        object.SetActive(source.ActiveSelf());
        return made;
    }

protected:
    void OnEnable() override {
        if (_loop == nullptr) return;
        _step.Start(*_loop, [this] { Scroll(_loop->Time().ScaledTimeSinceStart()); });
    }
    void OnDisable() override { _step.Stop(); }

private:
    Platform::Engine::FrameLoop* _loop;
    Platform::Ui::FrameStep _step;
    bool _isMoving = false;
    float _speed = 0.0f;
};

} // namespace Ecs::Duderos
