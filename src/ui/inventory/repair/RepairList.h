#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Color.h"
#include "ui/framework/properties/MutableProperty.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Duderos::Pools {
class ItemParameterPool;
class RepairButtonPool;
} // namespace Ecs::Duderos::Pools

namespace Ui::Repair {

class ItemsRepairPanelPresenter;
class RepairPanelPresenter;

// One button of the repair list. Every set tells the button.
class RepairElementPresenter final {
public:
    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<std::string> Key;
    Dudero::MutableProperty<std::string> Name;
    Dudero::MutableProperty<Zelk::Storekeeper::ItemInstanceId> Item{Zelk::Storekeeper::ItemInstanceId::None()};
    Dudero::MutableProperty<bool> IsSelected;
    Dudero::MutableProperty<bool> IsVisible;
    Dudero::MutableProperty<InstanceId> Container{InstanceId::None()};

    void Dispose();
};

// What RepairElementPool keeps.
struct RepairElementPoolNeeds {
    Ecs::Duderos::Pools::RepairButtonPool& _buttons;
    RepairPanelPresenter& _presenter;
    DuderoContext& _dudero;
};

// The repair list's buttons with their presenters. A returned presenter keeps its button, hidden;
// buttons never go back to the widget pool. A reused one is handed out as it is: its caller moves it
// by setting Container.
class RepairElementPool final : public Platform::Di::IDisposable, private Platform::Di::Keeps<RepairElementPoolNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    // A new button is named name under the panel PanelName names, in the container element's
    // transform; a panel or container that isn't there throws.
    RepairElementPresenter& Get(std::string_view name, InstanceId container);
    void Return(RepairElementPresenter& presenter);
    void Dispose() override;

    static constexpr const char* ReturnedKey = "Ui.Buttons.Good";

private:
    std::vector<std::unique_ptr<RepairElementPresenter>> _made;
    std::vector<RepairElementPresenter*> _free;
};

// One parameter line of the repair description. Every set but IsChanged tells the line's widget;
// IsChanged marks a line used by the drawing under way.
class RepairItemParameterPresenter final {
public:
    Dudero::MutableProperty<std::string> Key;
    Dudero::MutableProperty<std::string> Value;
    Dudero::MutableProperty<Platform::Color> Color;
    Dudero::MutableProperty<bool> IsVisible;
    Dudero::MutableProperty<std::string> Name;
    Dudero::MutableProperty<bool> IsChanged;

    void Dispose();
};

// What RepairItemParameterPool keeps.
struct RepairItemParameterPoolNeeds {
    Ecs::Duderos::Pools::ItemParameterPool& _parameters;
    RepairPanelPresenter& _presenter;
    DuderoContext& _dudero;
};

// The description's parameter lines with their presenters; like the list's buttons, a returned
// line keeps its widget, hidden and unnamed. A new line is renamed after its own element id.
class RepairItemParameterPool final : public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<RepairItemParameterPoolNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    RepairItemParameterPresenter& Get(std::string_view name, InstanceId container);
    void Return(RepairItemParameterPresenter& presenter);
    void Dispose() override;

    static constexpr const char* NamePrefix = "Root.Repair.Panel.Parameter:";
    static constexpr const char* ReturnedValue = "???";
    static constexpr const char* ReturnedKey = "Ui.Buttons.Good";

private:
    std::vector<std::unique_ptr<RepairItemParameterPresenter>> _made;
    std::vector<RepairItemParameterPresenter*> _free;
};

// What ItemsRepairPanelModel keeps.
struct ItemsRepairPanelModelNeeds {
    ItemsRepairPanelPresenter& _presenter;
    RepairElementPool& _pool;
    ItemsContext& _items;
};

// The repair list: a button per listed item, in the section of where the item lies.
class ItemsRepairPanelModel final : private Platform::Di::Keeps<ItemsRepairPanelModelNeeds> {
public:
    explicit ItemsRepairPanelModel(const ItemsRepairPanelModelNeeds& needs);

    // An id whose item is gone is passed over.
    void OnList(const std::vector<Zelk::Storekeeper::ItemInstanceId>& items);
    void OnChangeSelected(const Zelk::Storekeeper::ItemInstanceId& id);
    // Equipment (cloth, melee, ranged), then Pockets/Backpack, then Chest; anything else is pockets.
    InstanceId SelectContainer(const ItemsEntity& item) const;
    void ActivateContainer(InstanceId container);
    void Clear();
    void OnClose();

    const std::vector<RepairElementPresenter*>& Shown() const { return _shown; }

private:
    std::vector<RepairElementPresenter*> _shown;
};

} // namespace Ui::Repair
