#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/AUiElementBehaviour.h"

#include <vector>

// Layouts that set visible children along a curve, steered through their element.
namespace Ui::Behaviours {

namespace CurveLayout {
// Child i of n at m = i / (n - 1), one child at the middle: (group width x m + child width / 2,
// group height x curve(m) + child height), by size deltas. The buffer is emptied afterwards.
void Place(const Platform::Ui::RectTransform& group, std::vector<Platform::Ui::RectTransform*>& buffer,
           const Platform::Tween::AnimationCurve& curve);
} // namespace CurveLayout

// GenericObject is a list of child element names: exactly the named children show, placed in the
// order of the children list.
class CurveLayoutGroupBehaviour final : public Dudero::AUiElementBehaviour,
                                        public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Layout; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnGenericObjectChanged(DuderoEntity& element) override;

    // Scene assets set these.
    void AddChild(Dudero::AUiElementBehaviour& child);
    void Curve(Platform::Tween::AnimationCurve curve) { _curve = std::move(curve); }

private:
    std::vector<Platform::Ui::RectTransform*> _buffer;
    std::vector<Platform::Engine::Ref<Dudero::AUiElementBehaviour>> _children;
    Platform::Tween::AnimationCurve _curve;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _transform;
};

// GenericObject is one boolean per child, in child order: the true ones show and are placed.
class HorizontalLayoutCurveGroup final : public Dudero::AUiElementBehaviour,
                                         public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    // Made on the object of its own rectangle, after its children, active or not: pivots (0, 0)
    // for itself and (1, 1) for its children, once, at its creation.
    explicit HorizontalLayoutCurveGroup(Platform::Ui::RectTransform& own);

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Layout; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // More booleans than children stop at the last child, with one log line.
    void OnGenericObjectChanged(DuderoEntity& element) override;
    // For the scene: lays out every active child once created.
    void UpdateGroup();

    void Curve(Platform::Tween::AnimationCurve curve) { _curve = std::move(curve); }

private:
    void Draw(const std::vector<bool>& shown);

    bool _initialized = false;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _transform;
    std::vector<Platform::Ui::RectTransform*> _buffer;
    Platform::Tween::AnimationCurve _curve;
};

} // namespace Ui::Behaviours
