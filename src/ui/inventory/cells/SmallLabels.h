#pragma once

// The small label shown for a moment over a cell, fading by its curve: its view, factory and pool.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/ADuderoPool.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/ElementHandle.h"

#include <limits>
#include <string>
#include <string_view>

namespace Imra::SimpleUi {
class ICanvasProvider;
}
namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class CanvasGroup;
class Label;
class RectTransform;
} // namespace Platform::Ui

namespace Ui::InventoryUi {

inline constexpr std::string_view SmallLabelViewAddress = "Ui/Widgets/SmallLabelView";

// Shown, it fades by its curve over its visible time, then stays as the curve ends.
class SmallLabelView final : public Dudero::AUiElementBehaviour,
                             public Ecs::Duderos::IOnVisibleChangedListener,
                             public Ecs::Duderos::IOnLocalizationValueChangedListener,
                             public Ecs::Duderos::IOnColorChangedListener,
                             public Ecs::Duderos::IOnFloatChangedListener {
public:
    explicit SmallLabelView(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    Platform::Engine::Ref<Platform::Ui::Label> _label;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    // Alpha over seconds since shown.
    Platform::Tween::AnimationCurve _curve;
    float _visibleTime = 1.0f;

    // Cells' kind, so the cell look-ups see labels as they see cells.
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::InventoryCell; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnVisibleChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnFloatChanged(DuderoEntity& element) override;

    // One frame of the fade.
    void Step(float deltaTime);
    float Timeout() const { return _timeout; }

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }
    void OnDestroy() override { _entity.Reset(); }

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
    // Seconds since shown; a label never shown stays still.
    float _timeout = std::numeric_limits<float>::max();
    Dudero::ElementHandle _entity;
};

// Makes a label from its template through the container.
class SmallLabelFactory final : public Dudero::ABehaviourFactory<SmallLabelView> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

// Idle labels wait under the main canvas.
class SmallLabelPool final : public Dudero::ADuderoPool<SmallLabelView> {
public:
    SmallLabelPool(SmallLabelFactory& factory, DuderoContext& dudero, const Imra::SimpleUi::ICanvasProvider& canvases);

    // The label parent name + "." + name, in the parent transform (the parent element's own when
    // none is given); none while the parent element does not exist.
    DuderoEntity* Get(const std::string& name, const std::string& parentName, Platform::Ui::RectTransform* parent);
    void Return(DuderoEntity& element) override;

private:
    const Imra::SimpleUi::ICanvasProvider& _canvases;
};

// The label's template: a text in a canvas group that fades out over a second.
void BuildSmallLabelView(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop);

} // namespace Ui::InventoryUi
