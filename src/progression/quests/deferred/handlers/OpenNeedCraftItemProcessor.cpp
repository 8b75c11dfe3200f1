#include "progression/quests/deferred/handlers/OpenNeedCraftItemProcessor.h"

#include "services/logging/D.h"

#include <string>

namespace Ecs::DeferredMessage {

void OpenNeedCraftItemProcessor::Execute(const OpenNeedCraftItemData& data) {
    const std::string& needed = data.ItemId.HasValue() ? data.ItemId.Value() : data.TradeItemId.Value();
    D::Warning("[OpenNeedCraftItemProcessor] The need-item prompt for \"" + needed +
               "\" is not built yet; nothing is shown");
}

} // namespace Ecs::DeferredMessage
