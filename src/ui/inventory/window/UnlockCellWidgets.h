#pragma once

// The widget of a locked cell in the cell grids: a button with the lock's picture and a text; the
// big and small variants only differ in their views.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/widgets/ButtonWidgets.h"

#include <cstdint>
#include <vector>

namespace Platform::Ui {
class Button;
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

// A locked slot's button in a hand-laid row of slots: its place in the row and its button.
class UnlockSlotButton final : public Platform::Engine::ABehaviour {
public:
    std::int32_t Index = 0;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
};

// A hand-laid row of locked-slot buttons, as a view names them for the inventory panel.
class UnlockSlotsBehaviour final : public Platform::Engine::ABehaviour {
public:
    std::vector<Platform::Engine::Ref<UnlockSlotButton>> UnlockSlotButtons;
};

} // namespace Ui::Organizers
