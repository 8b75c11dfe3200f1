/*
 * Shows list entries by copying an entity's components into interface parts. BuildHierarchy lets
 * the button base build the element, then registers the widget for the changes it displays; from
 * there each handler writes one aspect to its parts. The parts come from SetParts and are handles,
 * so a handler passes over those that do not resolve.
 */
#include "ui/behaviours/WhereToFindWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ui/elements/widgets/WidgetParts.h"

namespace Ui::Behaviours {

namespace {

// Does nothing for an object that is gone, so callers need no check of their own.
void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool shown) {
    if (auto* live = object.Get()) live->SetActive(shown);
}

// The icon component does not keep its sprite alive: both a missing icon and an expired sprite
// give null.
Platform::Ui::SpriteRef SpriteOf(const DuderoEntity& element) {
    return element.hasIcon() ? element.icon().Sprite.lock() : nullptr;
}

} // namespace

DuderoEntity* WhereToFindItemWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base call comes first because it supplies the element on which the listeners are
    // registered.
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnColorChangedListener(this);
    return element;
}

void WhereToFindItemWidget::OnIconChanged(DuderoEntity& element) {
    auto* icon = _icon.Get();
    if (icon == nullptr) return;
    auto sprite = SpriteOf(element);
    // The test must precede the next line, which moves the sprite away and would leave nothing to
    // compare.
    icon->Owner().SetActive(sprite != nullptr);
    icon->SetSprite(std::move(sprite));
}

void WhereToFindItemWidget::OnColorChanged(DuderoEntity& element) {
    auto* gradient = _gradient.Get();
    if (gradient == nullptr) return;
    // Written before the object is switched off and on, so that the rebuild picks up the new
    // colour.
    gradient->m_color2 = element.color().Value;
    auto& object = gradient->Owner();
    object.SetActive(false);
    object.SetActive(true);
}

void WhereToFindItemWidget::OnVisibleChanged(DuderoEntity& element) {
    ButtonWidget::OnVisibleChanged(element);
    // Only hiding is handled here; in this widget the icon's object is switched on again by
    // OnIconChanged.
    if (!element.isVisible()) {
        if (auto* icon = _icon.Get()) icon->Owner().SetActive(false);
    }
}

DuderoEntity* WhereToFindLocationWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnFlagChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnLabelChangedListener(this);
    return element;
}

void WhereToFindLocationWidget::OnIconChanged(DuderoEntity& element) {
    // One sprite serves all the pictures. When it is null they are given null but their objects
    // stay active, unlike the item widget's icon.
    const auto sprite = SpriteOf(element);
    for (const auto& image : _parts.images) {
        if (auto* live = image.Get()) live->SetSprite(sprite);
    }
}

void WhereToFindLocationWidget::OnLevelChanged(DuderoEntity& element) {
    if (auto* level = _parts.level.Get()) level->SetLevel(element.level().Value);
}

void WhereToFindLocationWidget::OnColorChanged(DuderoEntity& element) {
    if (auto* name = _parts.entryName.Get()) name->SetColor(element.color().Value);
}

void WhereToFindLocationWidget::OnBooleanChanged(DuderoEntity& element) {
    const bool location = element.boolean().Value;
    Show(_parts.locationContainer, location);
    // The level meter is switched separately from the location container, through its own owner
    // object.
    if (auto* level = _parts.level.Get()) level->Owner().SetActive(location);
    Show(_parts.itemContainer, !location);
}

void WhereToFindLocationWidget::OnFlagChanged(DuderoEntity& element) {
    // The presence test guards the read, so removing the flag hides the arrow just as setting it
    // to false does.
    Show(_parts.arrow, element.hasFlag() && element.flag().Value);
}

void WhereToFindLocationWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_parts.entryDescription, element.localizationValue().Value);
}

void WhereToFindLocationWidget::OnLabelChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_parts.entryName, element.label().Value);
}

} // namespace Ui::Behaviours
