#pragma once

// Shows the item hint panel for the element whose hint is up (items, inventory cells and cells
// with a cell id) and hides it when the hint goes.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ui::ItemInformationPanel::Drawers {
class ItemHintPanel;
}

namespace Ui::Hints {
class HintsProvider;
}

namespace Ui::ItemInformationPanel {

// What ItemHintObserverSystem keeps.
struct ItemHintObserverSystemNeeds {
    Drawers::ItemHintPanel& _panel;
    const Ui::Hints::HintsProvider& _provider;
};

class ItemHintObserverSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                     private Platform::Di::Keeps<ItemHintObserverSystemNeeds> {
public:
    ItemHintObserverSystem(const ItemHintObserverSystemNeeds& needs, DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ui::ItemInformationPanel
