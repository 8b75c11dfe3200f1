#pragma once

// The widget of a locked cell in the cell grids: a button with the lock's picture and a text; the
// big and small variants only differ in their views.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/widgets/ButtonWidgets.h"

namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui

namespace Ui::Organizers {

class UnlockCellWidget : public Dudero::ButtonWidget,
                         public Ecs::Duderos::IOnIconChangedListener,
                         public Ecs::Duderos::IOnLocalizationValueChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Cell; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;

    void SetIcon(Platform::Ui::Image& image);
    void SetText(Platform::Ui::Label& label);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _text;
};

class UnlockCellBigWidget final : public UnlockCellWidget {};
class UnlockCellSmallWidget final : public UnlockCellWidget {};

// Makes the locked-cell widgets from their template.
class UnlockCellsFactory final : public Dudero::ABehaviourFactory<UnlockCellWidget> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

} // namespace Ui::Organizers
