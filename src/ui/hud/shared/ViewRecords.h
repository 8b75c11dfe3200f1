/*
 * Declares the components that hold a bonus set's widgets, arranged as panels that each keep a
 * list of buff rows. Each panel's list accepts one row type only, so a row made for one panel
 * cannot be put in another's. Three of the row types share a base with a count, a label and an
 * icon, while the offer's row stands on its own.
 */
#pragma once

// The views of the bonus-set lists: fields only, set in the scene assets and
// read by the screens that show them.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <vector>

namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Hud {

class BonusSetBuffView : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> CountItems;
    Platform::Engine::Ref<Platform::Ui::Label> Label;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;

protected:
    // Protected, so a row can be created only as one of the derived types.
    BonusSetBuffView() = default;
};

// Adds no fields; the separate type is what keeps these rows apart from the item info rows in the
// panels' lists.
class CharacterBonusSetBuffView final : public BonusSetBuffView {};
class ItemInfoBonusSetBuffView final : public BonusSetBuffView {};

class OrganizerBonusSetBuffView final : public BonusSetBuffView {
public:
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> ActiveLocalization;
    Platform::Engine::Ref<Platform::Ui::Label> ActiveLabel;
};

// Not a BonusSetBuffView, so code written against that base cannot fill this row.
class OfferBonusSetBuffView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> CountRequired;
    Platform::Engine::Ref<Platform::Ui::Label> BuffLabel;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
};

class CharacterBonusSetPanelView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> EquipArmorGroup;
    Platform::Engine::Ref<Platform::Engine::SceneObject> BuffsGroup;
    std::vector<Platform::Engine::Ref<CharacterBonusSetBuffView>> Buffs;
};

class ItemInfoBonusSetPanelView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Label> Label;
    std::vector<Platform::Engine::Ref<ItemInfoBonusSetBuffView>> Buffs;
};

class OfferBonusSetPanelView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> OfferIcon;
    Platform::Engine::Ref<Platform::Ui::Label> Label;
    std::vector<Platform::Engine::Ref<OfferBonusSetBuffView>> Buffs;
};

class OrganizerBonusSetPanelView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Label> Label;
    // The panel's own count, separate from the CountItems each row inherits.
    Platform::Engine::Ref<Platform::Ui::Label> CountItems;
    std::vector<Platform::Engine::Ref<OrganizerBonusSetBuffView>> Buffs;
};

} // namespace Ui::Hud
