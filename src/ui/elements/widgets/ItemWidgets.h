#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/widgets/ButtonWidgets.h"

#include <vector>

namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Blueprints {
class RecipeLevelStarBehaviour;
}
namespace Ecs::Duderos {
class IconWithLocalizationTextWidget;
}

// The widgets of item parameters, ingredient costs, offers, star ratings and repair choices.
namespace Dudero {

// A parameter row: LocalizationValue names it, String is its value, Color the value's colour.
class ItemParameterWidget final : public AWidget,
                                  public Ecs::Duderos::IOnColorChangedListener,
                                  public Ecs::Duderos::IOnStringChangedListener,
                                  public Ecs::Duderos::IOnLocalizationValueChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Parameter; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;

    void SetParts(Platform::Ui::Label& parameter, Platform::Ui::Label& value);

private:
    Platform::Engine::Ref<Platform::Ui::Label> _parameter;
    Platform::Engine::Ref<Platform::Ui::Label> _value;
};

// An ingredient: its icon, and its quantity (Index) shown above 0. It starts hidden and follows
// Visible. Not a widget: it takes itself out of its element's listeners when its object goes.
class ItemIngredientBehaviour final : public AUiElementBehaviour,
                                      public Ecs::Duderos::IOnIconChangedListener,
                                      public Ecs::Duderos::IOnIndexChangedListener,
                                      public Ecs::Duderos::IOnVisibleChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnVisibleChanged(DuderoEntity& element) override;

    void SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& quantity);

protected:
    void OnDestroy() override;

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _quantity;
    ElementHandle _element;
};

// A blueprint's ingredient cost: Level in the count text, Boolean switches the listed objects.
class BlueprintIngredientCostWidget final : public AWidget,
                                            public Ecs::Duderos::IOnLevelChangedListener,
                                            public Ecs::Duderos::IOnBooleanChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    void SetCount(Platform::Ui::Label& count);
    void AddElement(Platform::Engine::SceneObject& object);

private:
    Platform::Engine::Ref<Platform::Ui::Label> _count;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _elements;
};

// The items of an offer, each an icon with a caption under this element; it shows nothing itself.
class OfferElementsWidget final : public AWidget {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    void AddWidget(Ecs::Duderos::IconWithLocalizationTextWidget& widget);

private:
    std::vector<Platform::Engine::Ref<Ecs::Duderos::IconWithLocalizationTextWidget>> _iconWithLocalizationTextWidgets;
};

// A star rating: Level star slots, Icon the stars' picture, Index the lit stars; Boolean only
// switches the row's Inverted, which shows at the next Index.
class StarsPopupWidget final : public APopupWidget,
                               public Ecs::Duderos::IOnLevelChangedListener,
                               public Ecs::Duderos::IOnIconChangedListener,
                               public Ecs::Duderos::IOnBooleanChangedListener,
                               public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;

    void SetStars(Ui::Blueprints::RecipeLevelStarBehaviour& stars);

private:
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> _stars;
};

// A repair choice: icon, caption and a selection image; built selected. Each time it is shown it
// first moves to the end of its parent's children, so it is drawn and laid out last.
class RepairButtonWidget final : public ButtonWidget,
                                 public Ecs::Duderos::IOnIconChangedListener,
                                 public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                 public Ecs::Duderos::IOnSelectedChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnVisibleChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnSelectedChanged(DuderoEntity& element) override;

    void SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& text, Platform::Engine::SceneObject& selectImage);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _text;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _selectImage;
};

} // namespace Dudero
