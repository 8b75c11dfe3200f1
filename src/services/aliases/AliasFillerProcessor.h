#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/aliases/AliasDatabases.h"
#include "services/aliases/IAliasFiller.h"
#include "services/localization/LocalizationAliasDatabase.h"

#include <vector>

namespace Aliases {

// Pours every filler's aliases into the three alias maps when the container initializes, after the
// fillers (they are bound before it). A key already present in a space stops the start.
class AliasFillerProcessor final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    AliasFillerProcessor(TradeItemsAliasDatabase& trade, ::Zelk::Localization::LocalizationAliasDatabase& localization,
                         ItemsAliasDatabase& items, std::vector<Ui::IAliasFiller*> fillers)
        : _trade(trade), _localization(localization), _items(items), _fillers(std::move(fillers)) {}

    // Fillers in container order, records in list order; each filler is cleared after its records.
    void Initialize() override;

private:
    TradeItemsAliasDatabase& _trade;
    ::Zelk::Localization::LocalizationAliasDatabase& _localization;
    ItemsAliasDatabase& _items;
    std::vector<Ui::IAliasFiller*> _fillers;
};

} // namespace Aliases
