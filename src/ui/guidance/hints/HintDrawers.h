#pragma once

// The hint bodies of cells, items by id, labels, quest tasks, tracked blueprint quests and auras.
// Each drawer owns one view in the hints window, refills it for every hint and returns its
// rectangle; the provider asks them in binding order.

#include "ecs/Items/ItemsFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "platform/di/Injection.h"
#include "ui/elements/keys/IHintDrawer.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/guidance/hints/HintDrawerProcessors.h"

#include <vector>

namespace Ecs::Storekeeper {
class BonusSetModel;
}
namespace Ui::Hud {
class IAuraInfoPopup;
}
namespace Ui::Inventory {
class ItemsBonusSetProcessor;
class ItemsEntryParameterListProcessor;
class ItemsParameterListProcessor;
} // namespace Ui::Inventory
namespace Zelk::BbCode {
class IBbCodeFormatter;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Hints {

// What CellHintDrawer keeps.
struct CellHintDrawerNeeds {
    const Zelk::Localization::ILocalization& _localization;
    ItemsContext& _items;
    const Ui::Inventory::ItemsParameterListProcessor& _parameters;
    Ui::Inventory::ItemsBonusSetProcessor& _bonusSets;
};

// The item lying in a cell element's cell: its name, description, parameters and bonus set.
class CellHintDrawer final : public Tarvesk::Windows::APanelBuilder,
                             public IHintDrawer,
                             private Platform::Di::Keeps<CellHintDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawer>;
    using Keeps::Keeps;

    bool Accepts(const DuderoEntity& element) const override;
    // None for an empty cell.
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) override;
};

// What EquipmentHintDrawer keeps.
struct EquipmentHintDrawerNeeds {
    const Zelk::Localization::ILocalization& _localization;
    const Ui::Inventory::ItemsEntryParameterListProcessor& _parameters;
    Ui::Inventory::ItemsBonusSetProcessor& _bonusSets;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    Ecs::Storekeeper::BonusSetModel& _bonusSetModel;
};

// An item known only by its id (rewards, offers): as the cell hint, read from the tables. The
// bonus set shown is the item's first, with the tiers of every set of that id.
class EquipmentHintDrawer final : public Tarvesk::Windows::APanelBuilder,
                                  public IHintDrawer,
                                  private Platform::Di::Keeps<EquipmentHintDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawer>;
    using Rows = std::vector<Zelk::Storekeeper::RecordPtr<::Storekeeper::BonusSet>>;
    using Keeps::Keeps;

    bool Accepts(const DuderoEntity& element) const override;
    // None without an ItemId.
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) override;

    // The sets that share the first set's id, in their order; none for no sets.
    static Rows SetsOfFirstId(const Rows& sets);
};

// What LabelHintDrawer keeps.
struct LabelHintDrawerNeeds {
    const Zelk::Localization::ILocalization& _localization;
};

// A label's "Header" and "Description" in the label's own domain.
class LabelHintDrawer final : public Tarvesk::Windows::APanelBuilder,
                              public IHintDrawer,
                              private Platform::Di::Keeps<LabelHintDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawer>;
    using Keeps::Keeps;

    bool Accepts(const DuderoEntity& element) const override;
    // None when the element was not built by a label.
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) override;
};

// What TaskHintDrawer keeps.
struct TaskHintDrawerNeeds {
    IHintDrawerProcessor& _processor;
    QuestContext& _quests;
};

// A quest task's body, coloured by how far the player is with it.
class TaskHintDrawer final : public Tarvesk::Windows::APanelBuilder,
                             public IHintDrawer,
                             private Platform::Di::Keeps<TaskHintDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawer>;
    using Keeps::Keeps;

    bool Accepts(const DuderoEntity& element) const override;
    // None without a quest id or once the quest is gone.
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) override;
    // Orange once complete; grey once seen; light blue while new.
    static Styles::ETextType StyleOf(const QuestEntity& quest);
};

// What TrackingHintDrawer keeps.
struct TrackingHintDrawerNeeds {
    QuestContext& _quests;
    BlueprintHintDrawerProcessor& _processor;
};

// A tracked blueprint quest's body.
class TrackingHintDrawer final : public Tarvesk::Windows::APanelBuilder,
                                 public IHintDrawer,
                                 private Platform::Di::Keeps<TrackingHintDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawer>;
    using Keeps::Keeps;

    bool Accepts(const DuderoEntity& element) const override;
    // None without a quest id, or for a quest id that names no quest.
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) override;
    // Grey while seen and not complete; light green otherwise.
    static Styles::ETextType StyleOf(const QuestEntity& quest);
};

// What AuraHintDrawer keeps.
struct AuraHintDrawerNeeds {
    Zelk::BbCode::IBbCodeFormatter& _formatter;
    Ui::Hud::IAuraInfoPopup& _popup;
};

// An aura's header and description; its button opens the aura's popup.
class AuraHintDrawer final : public Tarvesk::Windows::APanelBuilder,
                             public IHintDrawer,
                             public Platform::Di::IDisposable,
                             private Platform::Di::Keeps<AuraHintDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawer, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~AuraHintDrawer() override { Dispose(); }

    bool Accepts(const DuderoEntity& element) const override;
    // None when the element was not built by an aura icon.
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) override;
    void Dispose() override { _click.Dispose(); }

private:
    ClickSubscriptions _click;
};

} // namespace Ui::Hints
