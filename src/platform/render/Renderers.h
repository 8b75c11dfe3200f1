#pragma once

#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/tween/AnimationCurve.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Render {

// What would be drawn for an object. Nothing is drawn here: the state is kept for tests to read.
class Renderer : public Engine::ABehaviour {
public:
    bool IsEnabled() const { return _enabled; }
    void IsEnabled(bool enabled) { _enabled = enabled; }
    int SortingLayer = 0;

    std::vector<std::shared_ptr<Material>> Materials;
    // The first material, or nullptr.
    Material* SharedMaterial() const { return Materials.empty() ? nullptr : Materials.front().get(); }
    // Puts the material in the first slot, adding the slot when there is none.
    void SharedMaterial(std::shared_ptr<Material> material) {
        if (Materials.empty()) {
            Materials.push_back(std::move(material));
        } else {
            Materials.front() = std::move(material);
        }
    }

    // The world box around what would be drawn.
    virtual Bounds WorldBounds() const = 0;

private:
    bool _enabled = true;
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer final : public Renderer {
public:
    // The mesh's recalculated bounds carried into the world; empty at the object without a mesh.
    Bounds WorldBounds() const override;
};

// A strip through a list of points, in world space or in the local space of its object.
class LineRenderer final : public Renderer {
public:
    bool UseWorldSpace = true;
    // Width along the line, 0 at its start to 1 at its end.
    Tween::AnimationCurve WidthCurve = Tween::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float WidthMultiplier = 1.0f;
    Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color EndColor{1.0f, 1.0f, 1.0f, 1.0f};

    std::size_t PositionCount() const { return _positions.size(); }
    // New points start at the origin; the capacity stays, so a line that changes length each
    // frame allocates nothing once it was at its longest.
    void PositionCount(std::size_t count) { _positions.resize(count); }
    void SetPosition(std::size_t index, const Vector3& position);
    Vector3 GetPosition(std::size_t index) const;
    void SetPositions(std::span<const Vector3> positions);
    std::span<const Vector3> Positions() const { return _positions; }

    Bounds WorldBounds() const override;

private:
    std::vector<Vector3> _positions;
};

// A flat picture at its object, tinted by its colour; the picture itself is scene data.
class SpriteRenderer final : public Renderer {
public:
    Color SpriteColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The picture's name; empty for none.
    std::string Sprite;

    // The object's world position, without extent.
    Bounds WorldBounds() const override;
};

enum class ELightShadows { None = 0, Hard = 1, Soft = 2 };

class Light final : public Engine::ABehaviour {
public:
    bool IsEnabled() const { return _enabled; }
    void IsEnabled(bool enabled) { _enabled = enabled; }
    Color LightColor{1.0f, 1.0f, 1.0f, 1.0f};
    float Intensity = 1.0f;
    ELightShadows Shadows = ELightShadows::None;

private:
    bool _enabled = true;
};

// The vector shapes of the attack indicators, in the local space of their object.
class AShape : public Engine::ABehaviour {
public:
    bool IsEnabled() const { return _enabled; }
    void IsEnabled(bool enabled) { _enabled = enabled; }
    Color ShapeColor{1.0f, 1.0f, 1.0f, 1.0f};

private:
    bool _enabled = true;
};

// A ring, or an arc of it from AngleRadiansStart to AngleRadiansEnd.
class Disc final : public AShape {
public:
    float Radius = 1.0f;
    float Thickness = 0.5f;
    float AngleRadiansStart = 0.0f;
    float AngleRadiansEnd = 6.28318530718f;
};

class Line final : public AShape {
public:
    Vector3 Start;
    Vector3 End{0.0f, 0.0f, 1.0f};
    float Thickness = 0.1f;
};

class Rectangle final : public AShape {
public:
    float Width = 1.0f;
    float Height = 1.0f;
};

} // namespace Platform::Render
