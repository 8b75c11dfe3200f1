#pragma once

// What the character panel shares with the systems that build and redraw it: whether it is shown,
// the redraw of its figures, and its equipment cell drawers by container type.

#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <memory>
#include <utility>
#include <vector>

namespace Ui::InventoryUi {
class ACellDrawer;
}

namespace Ui::Organizers {

// The drawers of one container type, drawer i drawing cell i.
struct CellDrawerList {
    Ecs::Storekeeper::EContainerType Type = Ecs::Storekeeper::EContainerType::None;
    std::vector<std::shared_ptr<::Ui::InventoryUi::ACellDrawer>> Drawers;
};

// Container types to their drawers, kept in the order they were added: the panel builds and
// redraws in that order.
class CellDrawerMap {
public:
    // Appends the type's list; a type added again gets its list replaced in place.
    CellDrawerList& Add(Ecs::Storekeeper::EContainerType type,
                        std::vector<std::shared_ptr<::Ui::InventoryUi::ACellDrawer>> drawers);
    // None when the type has no list.
    const CellDrawerList* Find(Ecs::Storekeeper::EContainerType type) const;
    bool Contains(Ecs::Storekeeper::EContainerType type) const { return Find(type) != nullptr; }
    // Every list emptied, then the map.
    void Clear();

    bool empty() const { return _lists.empty(); }
    std::size_t size() const { return _lists.size(); }
    std::vector<CellDrawerList>::const_iterator begin() const { return _lists.begin(); }
    std::vector<CellDrawerList>::const_iterator end() const { return _lists.end(); }

private:
    std::vector<CellDrawerList> _lists;
};

class CharacterPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Fired to make the panel redraw its figures.
    Dudero::EventProperty<void> OnRefresh;
    // The panel's drawers; empty until the panel is bound.
    Dudero::MutableProperty<CellDrawerMap> Cells;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override {
        OnRefresh.Dispose();
        Cells.Dispose();
    }
};

} // namespace Ui::Organizers
