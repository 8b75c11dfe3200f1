/*
 * Mirrors the Hint mark onto the item hint panel: the collector gathers elements whose mark came
 * or went, Filter keeps the kinds the panel serves, and React shows or hides it.
 */
#include "ui/guidance/hints/ItemHintObserverSystem.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ui/guidance/hints/HintsProvider.h"
#include "ui/guidance/hints/items/ItemHintPanel.h"

namespace Ui::ItemInformationPanel {

using Ecs::Duderos::EUiType;

ItemHintObserverSystem::ItemHintObserverSystem(const ItemHintObserverSystemNeeds& needs, DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::Hint(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool ItemHintObserverSystem::Filter(DuderoEntity* entity) {
    if (!entity->hasUiType() || entity->isBlockHint()) return false;
    const EUiType type = entity->uiType().Value;
    return type == EUiType::Hint || type == EUiType::InventoryCell || (type == EUiType::Cell && entity->hasCellId());
}

void ItemHintObserverSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        // The collector does not say which way the mark changed, so its present state decides: a
        // mark removed and set again before React counts as shown.
        if (!element->isHint()) {
            // The hiding runs on its own; a failure is logged by the task.
            (void)_panel.Hide();
            continue;
        }
        // With no body the panel is left as it is.
        if (Platform::Ui::RectTransform* body = _provider.Get(*element)) _panel.Show(*element, *body);
    }
}

} // namespace Ui::ItemInformationPanel
