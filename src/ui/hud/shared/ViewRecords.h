#pragma once

// The views of the bonus-set lists and the debug panel: fields only, set in the scene assets and
// read by the screens that show them.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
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
    BonusSetBuffView() = default;
};

class CharacterBonusSetBuffView final : public BonusSetBuffView {};
class ItemInfoBonusSetBuffView final : public BonusSetBuffView {};

class OrganizerBonusSetBuffView final : public BonusSetBuffView {
public:
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> ActiveLocalization;
    Platform::Engine::Ref<Platform::Ui::Label> ActiveLabel;
};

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
    Platform::Engine::Ref<Platform::Ui::Label> CountItems;
    std::vector<Platform::Engine::Ref<OrganizerBonusSetBuffView>> Buffs;
};

// The debug panel's view.
class TestHelperPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Engine::SceneObject> Transform;
    Platform::Engine::Ref<Platform::Ui::Button> ShowButton;
    Platform::Engine::Ref<Platform::Ui::Label> StatsText;
    std::int32_t minHeight = 0;
    std::int32_t maxHeight = 0;
    Platform::Engine::Ref<Platform::Engine::SceneObject> ButtonParent;
    Platform::Engine::Ref<Platform::Engine::SceneObject> TextRoot;
    Platform::Engine::Ref<Platform::Ui::ScrollRect> TextScrollView;
    Platform::Engine::Ref<Platform::Engine::SceneObject> TextContainer;
    Platform::Engine::Ref<Platform::Ui::Label> TextPrefab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> CharacterInfoRoot;
    Platform::Engine::Ref<Platform::Ui::Label> CharacterInfoText;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Label;
    Platform::Engine::Ref<Platform::Ui::Label> LabelText;
};

} // namespace Ui::Hud
