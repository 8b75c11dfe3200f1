#pragma once

// The where-to-find panel's view model. It sits below the screens that fill it (the station
// screens list a recipe's ingredients into Items) and the window that draws it.

#include "ecs/Dudero/DuderoFwd.h"
#include "items/storekeeper/ItemId.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/guidance/keys/WhereToFindEntry.h"

#include <memory>
#include <vector>

namespace Ui::WhereToFind {

class WhereToFindPanelPresenter final : public Dudero::APresenter {
public:
    using Items_t = std::vector<Zelk::Storekeeper::ItemId>;
    using Entries_t = std::vector<WhereToFindEntry>;

    ~WhereToFindPanelPresenter() override { Dispose(); }

    Dudero::EventProperty<void> OnClose;
    // The item button element tapped last.
    Dudero::MutableProperty<DuderoEntity*> ClickedItem{nullptr};
    Dudero::MutableProperty<Zelk::Storekeeper::ItemId> SelectedItem;
    // Shared list objects: the item strip repeats Items into a copy, the source strip draws
    // Locations itself, so clearing the strips empties Locations and leaves Items.
    std::shared_ptr<Items_t> Items = std::make_shared<Items_t>();
    // Every source of the selected item, not only locations.
    std::shared_ptr<Entries_t> Locations = std::make_shared<Entries_t>();

protected:
    void OnDispose() override {
        OnClose.Dispose();
        ClickedItem.Dispose();
        SelectedItem.Dispose();
    }
};

} // namespace Ui::WhereToFind
