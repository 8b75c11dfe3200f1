#pragma once

// The character panel's view: the preview's touch area, the name and rename button, health, level
// and experience, the four combat figures, the need indicators, the characteristic rows, the eight
// equipment cells, the ranged weapon's ammunition box and the bonus-set rows.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/keys/AmmoContainerBehaviour.h"

#include <cstdint>
#include <string_view>

namespace Ui::Controls {
class DragBehaviour;
}
namespace Ui::Hud {
class CharacterBonusSetPanelView;
class GraphicStatusPanelView;
} // namespace Ui::Hud
namespace Ui::Hud::Behaviours {
class CurrentMaximumBarBehaviour;
}
namespace Ui::InventoryUi {
class IconLabeledCellDrawerView;
}

namespace Ui::Organizers {

// One characteristic row: a single value text.
class PlayerCharacteristicBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> _value;

    // The value cut toward zero to a whole number; past the integer range it saturates, not a
    // number reads 0.
    void SetValue(float value);
    void SetText(std::string_view text);
};

class PlayerCharacteristicPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<PlayerCharacteristicBehaviour> BaseAttack;
    Platform::Engine::Ref<PlayerCharacteristicBehaviour> BaseArmor;
    Platform::Engine::Ref<PlayerCharacteristicBehaviour> AttackSpeed;
    Platform::Engine::Ref<PlayerCharacteristicBehaviour> MovementSpeed;
    Platform::Engine::Ref<PlayerCharacteristicBehaviour> Stealth;
    Platform::Engine::Ref<PlayerCharacteristicBehaviour> BackDamageMultiplier;
};

class CharacterPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<::Ui::Controls::DragBehaviour> CharacterPreview;
    Platform::Engine::Ref<::Ui::Hud::Behaviours::CurrentMaximumBarBehaviour> Health;
    Platform::Engine::Ref<Platform::Ui::Label> PlayerName;
    Platform::Engine::Ref<Platform::Ui::Label> Power;
    Platform::Engine::Ref<Platform::Ui::Label> AttackMelee;
    Platform::Engine::Ref<Platform::Ui::Label> AttackRanged;
    Platform::Engine::Ref<Platform::Ui::Label> Defense;
    Platform::Engine::Ref<Platform::Ui::Button> ChangeNameButton;
    Platform::Engine::Ref<Platform::Ui::Label> Level;
    Platform::Engine::Ref<::Ui::Hud::Behaviours::CurrentMaximumBarBehaviour> Experience;
    Platform::Engine::Ref<::Ui::Hud::GraphicStatusPanelView> StatusPanel;
    Platform::Engine::Ref<PlayerCharacteristicPanelView> CharacteristicPanel;
    Platform::Engine::Ref<::Ui::InventoryUi::IconLabeledCellDrawerView> Head;
    Platform::Engine::Ref<::Ui::InventoryUi::IconLabeledCellDrawerView> Body;
    Platform::Engine::Ref<::Ui::InventoryUi::IconLabeledCellDrawerView> Legs;
    Platform::Engine::Ref<::Ui::InventoryUi::IconLabeledCellDrawerView> Boots;
    Platform::Engine::Ref<::Ui::InventoryUi::IconLabeledCellDrawerView> Melee;
    Platform::Engine::Ref<::Ui::InventoryUi::IconLabeledCellDrawerView> Ranged;
    Platform::Engine::Ref<AmmoContainerBehaviour> RangedAmmo;
    Platform::Engine::Ref<::Ui::InventoryUi::IconLabeledCellDrawerView> Belt;
    Platform::Engine::Ref<::Ui::InventoryUi::IconLabeledCellDrawerView> Backpack;
    Platform::Engine::Ref<::Ui::Hud::CharacterBonusSetPanelView> BonusSetPanelView;
};

} // namespace Ui::Organizers
