#pragma once

#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/elements/widgets/HintWidgets.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"

// Element pools of other screens that live beside the popup's: other screens take and return their
// elements by hand. A returned element waits under the main canvas with all its values.
namespace Ui::Popup {

// A pool of W whose returned elements wait under the canvas, keeping their subscribers too.
template <class W>
class ACanvasElementPool : public Ecs::Duderos::Pools::ACanvasParkedPool<W> {
public:
    using Ecs::Duderos::Pools::ACanvasParkedPool<W>::ACanvasParkedPool;

    void Return(DuderoEntity& value) override {
        this->MoveUnderCanvas(value);
        Dudero::ADuderoPool<W>::Return(value);
    }
};

// Makes the element W from its asset.
template <class W>
class ElementWidgetFactory final : public Dudero::ABehaviourFactory<W> {
public:
    using Dudero::ABehaviourFactory<W>::ABehaviourFactory;
};

class RewardItemWidgetPool final : public ACanvasElementPool<Dudero::RewardItemWidget> {
public:
    using RewardItemWidgetFactory = ElementWidgetFactory<Dudero::RewardItemWidget>;
    RewardItemWidgetPool(RewardItemWidgetFactory& factory, DuderoContext& butler,
                         const Imra::SimpleUi::ICanvasProvider& canvasProvider)
        : ACanvasElementPool(factory, butler, canvasProvider) {}
};

class ColorizableTextWidgetPool final : public ACanvasElementPool<Ecs::Duderos::ColorizableTextWidget> {
public:
    using ColorizableTextWidgetFactory = ElementWidgetFactory<Ecs::Duderos::ColorizableTextWidget>;
    ColorizableTextWidgetPool(ColorizableTextWidgetFactory& factory, DuderoContext& butler,
                              const Imra::SimpleUi::ICanvasProvider& canvasProvider)
        : ACanvasElementPool(factory, butler, canvasProvider) {}
};

class BlueprintIngredientCostWidgetPool final : public ACanvasElementPool<Dudero::BlueprintIngredientCostWidget> {
public:
    using BlueprintIngredientCostWidgetFactory = ElementWidgetFactory<Dudero::BlueprintIngredientCostWidget>;
    BlueprintIngredientCostWidgetPool(BlueprintIngredientCostWidgetFactory& factory, DuderoContext& butler,
                                      const Imra::SimpleUi::ICanvasProvider& canvasProvider)
        : ACanvasElementPool(factory, butler, canvasProvider) {}
};

class HelpMessageWidgetFactory final : public Dudero::ABehaviourFactory<Dudero::HelpMessageWidget> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

class HelpMessageWidgetPool final : public Dudero::ADuderoPool<Dudero::HelpMessageWidget> {
public:
    HelpMessageWidgetPool(HelpMessageWidgetFactory& factory, DuderoContext& butler) : ADuderoPool(factory, butler) {}
};

} // namespace Ui::Popup
