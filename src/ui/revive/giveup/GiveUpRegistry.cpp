// The give-up and its punishments, the give-up commands' strategy and the death processor, as the
// gameplay, base, arena, raid and world-map scenes bind them.

#include "core/strategies/GenericStrategies.h"
#include "platform/di/catalog/Registration.h"
#include "ui/revive/giveup/ChestItemsCollector.h"
#include "ui/revive/giveup/DefaultDeathProcessor.h"
#include "ui/revive/giveup/GiveUpProcessor.h"
#include "ui/revive/giveup/PunishmentCollectors.h"

namespace Registries {

void RegisterGiveUp(Composition::Registry& registry) {
    registry.Add<Ecs::GiveUpProcessorStrategy>("GiveUpProcessorStrategy");
    registry.Add<Ui::Death::GiveUpPunishmentProvider>("GiveUpPunishmentProvider");
    registry.Add<Ui::Death::RegularPunishmentCollector>("RegularPunishmentCollector");
    registry.Add<Ui::Death::ArenaPunishmentCollector>("ArenaPunishmentCollector");
    registry.Add<Ui::Death::MutantAttackPunishmentCollector>("MutantAttackPunishmentCollector");
    registry.Add<Ui::MutantAttack::ChestItemsCollector>("ChestItemsCollector");
    registry.Add<Ui::Death::GiveUpProcessorProcessor>("GiveUpProcessorProcessor");
    registry.Add<Ui::Death::DefaultDeathProcessor>("DefaultDeathProcessor");
    registry.Add<Ui::Dead::OnGiveUpListener>("OnGiveUpListener");
    registry.Add<Ui::Dead::RaidOnGiveUpListener>("RaidOnGiveUpListener");
    registry.Add<Ui::Dead::ClearReviveOnBaseNoticeListener>("ClearReviveOnBaseNoticeListener");
}

} // namespace Registries
