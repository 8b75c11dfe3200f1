/*
 * Copies values from UI elements onto the graphics of the burglar window. In each widget,
 * BuildHierarchy lets the base class make the element and then subscribes the widget to the values
 * it draws; the change handlers do the rest. Parts are held as references that may resolve to
 * nothing, so they are checked before use and a missing part is skipped. The case cell also runs a
 * step each frame to turn its glow.
 */
#include "ui/inventory/burglar/BurglarWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/math/Quaternion.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"

#include <algorithm>

namespace Ui::Inventory {

namespace {

constexpr Platform::Color Black{0.0f, 0.0f, 0.0f, 1.0f};

// The element holds its sprite weakly. One that has already been released comes back as null and
// is drawn just like an element without an icon.
Platform::Ui::SpriteRef SpriteOf(const DuderoEntity& element) {
    return element.hasIcon() ? element.icon().Sprite.lock() : nullptr;
}

template <typename TGraphic>
void Paint(const Platform::Engine::Ref<TGraphic>& graphic, const Platform::Color& color) {
    if (TGraphic* live = graphic.Get()) live->SetColor(color);
}

template <typename TBehaviour>
void Show(const Platform::Engine::Ref<TBehaviour>& part, bool shown) {
    if (TBehaviour* live = part.Get()) live->Owner().SetActive(shown);
}

// Serves references to whole scene objects, such as the Crate and Empty groups, which are switched
// directly; the template above goes through a behaviour's owner.
void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool shown) {
    if (Platform::Engine::SceneObject* live = part.Get()) live->SetActive(shown);
}

} // namespace

// Case cell ------------------------------------------------------------------------------------

DuderoEntity* BurglarLootboxButtonBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnSelectedChangedListener(this);
    element->AddOnFlagChangedListener(this);
    return element;
}

// The step runs only while the cell is enabled, as OnDisable stops it.
void BurglarLootboxButtonBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void BurglarLootboxButtonBehaviour::Step() {
    Platform::Ui::RectTransform* aura = _auraIcon.Get();
    // A hidden glow does not turn; it resumes from the angle it had.
    if (aura == nullptr || !aura->Owner().ActiveInHierarchy()) return;
    Platform::Engine::SceneObject& glow = aura->Owner();
    // The turn is counted in frames and not in time: at one degree a frame, a full circle takes
    // 360 frames, so six seconds at 60 frames a second.
    glow.LocalRotation(glow.LocalRotation() *
                       Platform::Quaternion::AngleAxis(GlowDegreesPerFrame, Platform::Vector3{0.0f, 0.0f, 1.0f}));
}

void BurglarLootboxButtonBehaviour::OnIconChanged(DuderoEntity& element) {
    const Platform::Ui::SpriteRef sprite = SpriteOf(element);
    // The empty graphic and the icon replace each other, so exactly one is asked to show.
    Show(_emptyImage, sprite == nullptr);
    Show(_icon, sprite != nullptr);
    // Without a sprite the icon keeps its last picture, which stays unseen because the icon has
    // just been hidden.
    if (Platform::Ui::Image* icon = _icon.Get(); icon != nullptr && sprite != nullptr) icon->SetSprite(sprite);
}

void BurglarLootboxButtonBehaviour::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_cellStatus, element.localizationValue().Value);
}

void BurglarLootboxButtonBehaviour::OnBooleanChanged(DuderoEntity& element) {
    Show(_auraIcon, element.boolean().Value);
}

// Black is used for a selected cell and for one without a colour. The element's own colour is left
// untouched, so a red cell turns black when selected and red again when deselected. Both the
// colour and the selection handler call this, since either value can change the result.
void BurglarLootboxButtonBehaviour::ApplyColor(const DuderoEntity& element) {
    Platform::Color color = Black;
    if (!element.isSelected() && element.hasColor()) color = element.color().Value;
    Paint(_cellStatus, color);
    Paint(_emptyImage, color);
    Paint(_timerIcon, color);
}

void BurglarLootboxButtonBehaviour::OnColorChanged(DuderoEntity& element) { ApplyColor(element); }

void BurglarLootboxButtonBehaviour::OnSelectedChanged(DuderoEntity& element) {
    ApplyColor(element);
    const bool selected = element.isSelected();
    Paint(_selectedImage, selected ? _selectedColor : _unselectedColor);
    if (Platform::Ui::RectTransform* icon = _iconTransform.Get()) {
        // With the template's sizes the icon is a square of 150 while selected and 120 otherwise.
        const auto side = static_cast<float>(selected ? _selectedSize : _unselectedSize);
        icon->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, side);
        icon->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, side);
    }
}

void BurglarLootboxButtonBehaviour::OnFlagChanged(DuderoEntity& element) { Show(_timerIcon, element.flag().Value); }

// Crate area -----------------------------------------------------------------------------------

DuderoEntity* BurglarPanelBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnColorChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnStringChangedListener(this);
    return element;
}

void BurglarPanelBehaviour::OnColorChanged(DuderoEntity& element) {
    if (!element.hasColor()) return;
    Paint(_caseNameLabel, element.color().Value);
    // The background takes the same tint as the caption, on top of the sprite chosen by grade.
    Paint(_background, element.color().Value);
}

void BurglarPanelBehaviour::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_caseNameLabel, element.localizationValue().Value);
}

void BurglarPanelBehaviour::OnIconChanged(DuderoEntity& element) {
    const Platform::Ui::SpriteRef sprite = SpriteOf(element);
    Show(_icon, sprite != nullptr);
    if (Platform::Ui::Image* icon = _icon.Get(); icon != nullptr && sprite != nullptr) icon->SetSprite(sprite);
}

void BurglarPanelBehaviour::OnStringChanged(DuderoEntity& element) {
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // method ends.
    const std::string& grade = element.hasString() ? element.string().Value : std::string();
    // Only the exact name "None" gives the empty look. A grade without an entry in _backgrounds
    // still shows the crate, but with the background hidden.
    const bool empty = grade == EmptyGrade;
    Show(_crate, !empty);
    Show(_empty, empty);
    const auto found = std::find_if(_backgrounds.begin(), _backgrounds.end(),
                                    [&grade](const BurglarCrateBackground& entry) { return entry.Type == grade; });
    Show(_background, found != _backgrounds.end());
    if (Platform::Ui::Image* background = _background.Get(); background != nullptr && found != _backgrounds.end())
        background->SetSprite(found->Image);
}

// Item preview ---------------------------------------------------------------------------------

DuderoEntity* BurglarPreviewItemsBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // The widget publishes itself as the element's reward-items view, so code that holds only the
    // element can reach the cells through Items().
    element->AddRewardItemsView(Platform::Engine::Ref<Dudero::IRewardItemsView>(Dudero::WidgetParts::RefTo(*this)));
    element->AddOnStringChangedListener(this);
    for (const auto& item : _items) {
        // The preview's element is passed as the parent, which places the item cells beneath it.
        if (Ui::Hud::IconCountableViewBehaviour* live = item.Get()) live->BuildHierarchy(context, element);
    }
    return element;
}

void BurglarPreviewItemsBehaviour::OnStringChanged(DuderoEntity& element) {
    Zelk::Localization::LocalizationBehaviour* label = _findLabel.Get();
    if (label == nullptr || !element.hasString()) return;
    label->Key(element.string().Value);
    // Refreshed after the key is set, so that the caption follows the new key.
    label->Refresh();
}

} // namespace Ui::Inventory
