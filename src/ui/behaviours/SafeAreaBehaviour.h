#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Zelk {

// Stretches a window's full-screen container over the part of the screen clear of cut-outs, and
// keeps it there when the screen changes.
class SafeAreaBehaviour final : public Platform::Engine::ABehaviour, public Platform::Ui::IRectDimensionsListener {
public:
    // The horizontal maximum anchor never passes this: a hundredth of the width stays free.
    static constexpr float MaxAnchorX = 0.99f;

    // The device lives for the whole run.
    explicit SafeAreaBehaviour(const Behaviours::IInput& input) : _input(input) {}

    void Start();
    void OnRectTransformDimensionsChange() override;
    static Platform::Rect GetSafeArea(const Behaviours::IInput& input) { return input.SafeArea(); }
    // Authoring.
    void Reset();

    const Platform::Rect& LastSafeArea() const { return _lastSafeArea; }

private:
    void UpdateSizeToSafeArea();

    const Behaviours::IInput& _input;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _safeAreaRect;
    Platform::Engine::Ref<Platform::Ui::Canvas> _canvas;
    Platform::Rect _lastSafeArea{};
};

// The root canvas above an object: the first canvas within 20 levels up, then its root; nullptr
// when there is none.
Platform::Ui::Canvas* FindRootCanvas(Platform::Engine::SceneObject& object);

} // namespace Zelk
