#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/widgets/ButtonWidgets.h"

namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Styles {
class StyledButtonBehaviour;
}

// The popups' buttons: a styled button whose caption is its value or label, and its kinds with a
// price, an icon or a discount.
namespace Ui::Popup::View {

class ButtonPopupWidget : public Dudero::ButtonWidget,
                          public Ecs::Duderos::IOnLocalizationValueChangedListener,
                          public Ecs::Duderos::IOnLabelChangedListener,
                          public Ecs::Duderos::IOnButtonStyleChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnLabelChanged(DuderoEntity& element) override;
    // The styled button takes the style.
    void OnButtonStyleChanged(DuderoEntity& element) override;

    Platform::Engine::Ref<Ui::Styles::StyledButtonBehaviour> _uiButton;

protected:
    Platform::Ui::Label* Caption() const;
};

// The count shows the number and takes the caption's colour with each style; its icon is the
// asset's own.
class PriceButtonPopupWidget : public ButtonPopupWidget, public Ecs::Duderos::IOnLevelChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnButtonStyleChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;

    Platform::Engine::Ref<Platform::Ui::Label> _countLabel;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
};

// The wide last button of a popup.
class BigPriceButtonPopupWidget final : public PriceButtonPopupWidget {};

// A count shown only when 0 or more, an icon, and Boolean deciding whether the icon follows the
// caption's colour; a style change colours it whatever the flag says.
class IconButtonPopupWidget final : public ButtonPopupWidget,
                                    public Ecs::Duderos::IOnIconChangedListener,
                                    public Ecs::Duderos::IOnLevelChangedListener,
                                    public Ecs::Duderos::IOnBooleanChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnButtonStyleChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void SyncColor();

    Platform::Engine::Ref<Platform::Ui::Label> _countLabel;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    bool _colorizeIcon = false;

private:
    void TakeCaptionColor();
};

class DiscountButtonPopupWidget final : public ButtonPopupWidget,
                                        public Ecs::Duderos::IOnIconChangedListener,
                                        public Ecs::Duderos::IOnStringChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The fake (crossed) price.
    void OnStringChanged(DuderoEntity& element) override;
    // The discount badge.
    void OnIconChanged(DuderoEntity& element) override;

    Platform::Engine::Ref<Platform::Ui::Label> _fakePrice;
    Platform::Engine::Ref<Platform::Ui::Image> _discountIcon;
};

class CloseButtonPopupWidget final : public Dudero::ButtonWidget {};
class CloseBackgroundPopupWidget final : public Dudero::ButtonWidget {};

} // namespace Ui::Popup::View
