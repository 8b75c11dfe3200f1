#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/aliases/AliasDatabases.h"
#include "services/aliases/IAliasFiller.h"
#include "services/localization/LocalizationAliasDatabase.h"

#include <vector>

namespace Aliases {

// What AliasFillerProcessor keeps.
struct AliasFillerProcessorNeeds {
    TradeItemsAliasDatabase& _trade;
    ::Zelk::Localization::LocalizationAliasDatabase& _localization;
    ItemsAliasDatabase& _items;
    std::vector<Ui::IAliasFiller*> _fillers;
};

// Pours every filler's aliases into the three alias maps when the container initializes, after the
// fillers (they are bound before it). A key already present in a space stops the start.
class AliasFillerProcessor final : public Platform::Di::IInitializable,
                                   private Platform::Di::Keeps<AliasFillerProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    explicit AliasFillerProcessor(const AliasFillerProcessorNeeds& needs) : Keeps(needs) {}

    // Fillers in container order, records in list order; each filler is cleared after its records.
    void Initialize() override;
};

} // namespace Aliases
