/*
 * Binds what pouring aliases needs, the processor last; the processor also takes a
 * LocalizationAliasDatabase, which is not among these bindings.
 */
#include "services/aliases/AliasInstaller.h"

#include "platform/di/Container.h"
#include "services/aliases/AliasDatabases.h"
#include "services/aliases/AliasFillerProcessor.h"
#include "services/aliases/ItemsAliasFiller.h"

namespace Aliases {

void AliasInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<TradeItemsAliasDatabase>();
    container.Bind<ItemsAliasDatabase>();
    container.Bind<ItemsAliasFiller>();
    container.Bind<AliasFillerProcessor>();
}

} // namespace Aliases
