#pragma once

// The bodies the hint drawers fill. A quest hint (a task or a tracked blueprint) is one layout of
// condition rows, a timer, a colour and the quest's header and description; the item, label and
// aura hints have their own. The information views of items are laid out in their templates and
// only keep their rows here.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string_view>
#include <vector>

namespace Zelk::Localization {
class LocalizationBehaviour;
}
namespace Ui::Guidance {
class AConditionBehaviour;
class LabelTimerBehaviour;
} // namespace Ui::Guidance
namespace Ui::Styles {
class UiColoredBehaviour;
}
namespace Ui::Inventory {
class ParameterListBehaviour;
}
namespace Ui::Hud {
class OrganizerBonusSetPanelView;
}

namespace Ui::Hints {

using Platform::Engine::Ref;

// The body of a quest's hint.
class HintDrawerView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Ref<Zelk::Localization::LocalizationBehaviour> Header;
    Ref<Zelk::Localization::LocalizationBehaviour> Description;
    std::vector<Ref<Ui::Guidance::AConditionBehaviour>> Conditions;
    // None in a layout without a timer.
    Ref<Ui::Guidance::LabelTimerBehaviour> Timer;
    Ref<Platform::Ui::Button> Button;
    Ref<Ui::Styles::UiColoredBehaviour> Colored;
    Ref<Zelk::Localization::LocalizationBehaviour> ReturnToNPC;
    Ref<Platform::Engine::SceneObject> IsReadyToComplete;
    Ref<Platform::Ui::RectTransform> Transform;
};

class TaskHintDrawerView final : public HintDrawerView {
public:
    using HintDrawerView::HintDrawerView;
};

class TrackingHintDrawerView final : public HintDrawerView {
public:
    using HintDrawerView::HintDrawerView;
};

// An item's hint: its texts, its parameters and its bonus set.
class CellHintDrawerView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Ref<Platform::Ui::Label> Header;
    Ref<Platform::Ui::Label> Description;
    Ref<Ui::Inventory::ParameterListBehaviour> ParametersList;
    Ref<Ui::Hud::OrganizerBonusSetPanelView> BonusSetPanelView;
    Ref<Platform::Engine::SceneObject> TypeContainer;
    Ref<Platform::Ui::Label> TypeValue;
    Ref<Platform::Ui::RectTransform> Transform;
    // Rebuilt at once after every filling.
    std::vector<Ref<Platform::Ui::RectTransform>> Layouts;
};

class LabelHintDrawerView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Ref<Platform::Ui::Label> Header;
    Ref<Platform::Ui::Label> Description;
    Ref<Platform::Ui::RectTransform> Transform;
};

class AuraHintDrawerView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Ref<Platform::Ui::Label> Header;
    Ref<Platform::Ui::Label> Description;
    Ref<Platform::Ui::Button> Button;
    Ref<Platform::Ui::RectTransform> Transform;
};

// One parameter line: a name and a value with two decimals.
class ParameterDrawerBehaviour final : public Platform::Engine::ABehaviour {
public:
    Ref<Platform::Ui::Label> Name;
    Ref<Platform::Ui::Label> Value;

    // Writes both and shows the line.
    void Set(std::string_view name, float value);
    void Hide();
};

// A stat row of an item's information, optionally with its level.
class LevelStatDrawerBehaviour final : public Platform::Engine::ABehaviour {
public:
    Ref<Platform::Ui::Label> Name;
    Ref<Platform::Ui::Label> Value;
    Ref<Platform::Ui::Label> Level;
};

class StatDrawerBehaviour final : public Platform::Engine::ABehaviour {
public:
    Ref<Platform::Ui::Label> Name;
    Ref<Platform::Ui::Label> Value;
};

class LocalizedStatDrawerBehaviour final : public Platform::Engine::ABehaviour {
public:
    Ref<Zelk::Localization::LocalizationBehaviour> Name;
    Ref<Platform::Ui::Label> Value;
};

class ClothInfoDrawerView final : public Platform::Engine::ABehaviour {
public:
    Ref<LevelStatDrawerBehaviour> Defence;
    Ref<LevelStatDrawerBehaviour> InventorySlots;
    Ref<LevelStatDrawerBehaviour> Durability;
    Ref<StatDrawerBehaviour> PetItem;
    Ref<Ui::Inventory::ParameterListBehaviour> List;
    Ref<Platform::Ui::RectTransform> Transform;
};

// The rows of a consumable's or a mod's effects.
class ABehavioursInfoDrawerView : public Platform::Engine::ABehaviour {
public:
    std::vector<Ref<LocalizedStatDrawerBehaviour>> Behaviours;
    Ref<Platform::Ui::RectTransform> Transform;

    // Every row off.
    void Clear();
    // The first row that is off; the first row when all are on; none without rows.
    LocalizedStatDrawerBehaviour* GetBehaviour() const;
};

class ConsumableInfoDrawerView final : public ABehavioursInfoDrawerView {};

class ModInfoDrawerView final : public ABehavioursInfoDrawerView {};

class ToolInfoDrawerView final : public Platform::Engine::ABehaviour {
public:
    Ref<LevelStatDrawerBehaviour> Durability;
    Ref<Platform::Ui::RectTransform> Transform;
};

class WeaponInfoDrawerView final : public Platform::Engine::ABehaviour {
public:
    Ref<LevelStatDrawerBehaviour> Attack;
    Ref<LevelStatDrawerBehaviour> StealthAttack;
    Ref<LevelStatDrawerBehaviour> AttackSpeed;
    Ref<LevelStatDrawerBehaviour> Durability;
    Ref<LevelStatDrawerBehaviour> CriticalChance;
    Ref<LevelStatDrawerBehaviour> CriticalDamage;
    Ref<Platform::Ui::RectTransform> Transform;
};

} // namespace Ui::Hints
