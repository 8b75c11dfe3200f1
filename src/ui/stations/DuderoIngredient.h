#pragma once

// The ingredient cell of the building information panel and the station screens' ingredient rows:
// the item's icon and (have, need), the have count coloured by whether it is enough, a help mark
// while it is not; presses and releases go to its touch queue as a hint widget's.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/PointerEvents.h"
#include "ui/elements/AWidget.h"

#include <string_view>

namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui

namespace Ecs::Building::Ui {

inline constexpr std::string_view DuderoIngredientAddress = "Ui/Widgets/DuderoIngredient";

class DuderoIngredientBehaviour final : public Dudero::AWidget,
                                        public Ecs::Duderos::IOnIconChangedListener,
                                        public Ecs::Duderos::IOnIntRangeChangedListener,
                                        public Platform::Ui::IPointerDownHandler,
                                        public Platform::Ui::IPointerUpHandler {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::WhereToFind; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnIntRangeChanged(DuderoEntity& element) override;
    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;

    // Set in the asset.
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _minimum;
    Platform::Engine::Ref<Platform::Ui::Label> _maximum;
    // At 0 for too few, at 1 for enough.
    Platform::Tween::Gradient _color;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _helpIcon;
};

DuderoIngredientBehaviour& BuildDuderoIngredient(Platform::Engine::SceneObject& object);

} // namespace Ecs::Building::Ui
