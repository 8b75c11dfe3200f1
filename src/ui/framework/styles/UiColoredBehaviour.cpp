/*
 * Colours graphics from the window style configuration. A window behaviour hands its configuration
 * to the coloured behaviours below it, and each one keeps the pointer and looks up the colour of
 * its own text role. Storing a role or a style ends in the same plain repaint, so a role other
 * than None set before there is a style throws.
 */
#include "ui/framework/styles/UiColoredBehaviour.h"

#include "platform/core/Exception.h"
#include "ui/framework/styles/StyleConfig.h"

namespace Ui::Styles {

void UiColoredBehaviour::Set() {
    Platform::Ui::AGraphic* target = Target.Get();
    // Visibility is settled before the style check, so None hides the graphic even without a
    // style.
    if (target != nullptr) target->Enabled(Type != ETextType::None);
    if (Type == ETextType::None) return;
    if (_style == nullptr)
        throw Platform::Exception("[UiColoredBehaviour] No style configuration for '" + Owner().Name() + "'");
    _style->WindowStyle.GetLabelStyle(Type).Apply(*this);
}

void UiColoredBehaviour::Set(ETextType type) {
    Type = type;
    Set();
}

void UiColoredBehaviour::Set(const StyleConfig& style) {
    _style = &style;
    Set();
}

void UiColoredBehaviour::Set(const Platform::Color& color) {
    if (Platform::Ui::AGraphic* target = Target.Get()) target->SetColor(color);
}

void UiColoredBehaviour::Initialize() {
    Target = Owner().GetBehaviourRef<Platform::Ui::AGraphic>();
    // With no window found the earlier style stays; a window whose Style is null replaces it with
    // null.
    if (const UiWindowBehaviour* window = Owner().GetBehaviourInParent<UiWindowBehaviour>()) _style = window->Style;
}

void UiColoredGroupBehaviour::Set(ETextType type) {
    for (const Platform::Engine::Ref<UiColoredBehaviour>& behaviour : _behaviours) {
        // References that no longer resolve are skipped.
        if (UiColoredBehaviour* colored = behaviour.Get()) colored->Set(type);
    }
}

void UiWindowBehaviour::Set() {
    if (Style == nullptr)
        throw Platform::Exception("[UiWindowBehaviour] No style configuration for '" + Owner().Name() + "'");
    const WindowStyle& window = Style->WindowStyle;
    if (Platform::Ui::Image* background = Background.Get()) background->SetColor(window.Background);
    if (Platform::Ui::Image* border = Border.Get()) {
        border->SetColor(window.Border);
        border->Type(Platform::Ui::EImageType::Tiled);
        border->FillCenter(false);
        border->PixelsPerUnitMultiplier(0.75f);
    }
    if (Platform::Ui::Image* vezura = Vezura.Get()) {
        vezura->SetColor(window.Vezura);
        vezura->UseSpriteMesh(true);
    }
    if (_alsoSetLabels) SetLabels();
}

void UiWindowBehaviour::SetLabels() {
    if (Style == nullptr)
        throw Platform::Exception("[UiWindowBehaviour] No style configuration for '" + Owner().Name() + "'");
    // Each label also remembers this style, so its later role changes use it without the window.
    for (UiColoredBehaviour* label : Owner().GetBehavioursInChildren<UiColoredBehaviour>()) label->Set(*Style);
}

} // namespace Ui::Styles
