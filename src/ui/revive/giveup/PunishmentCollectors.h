#pragma once

// What giving up costs in each situation: a regular death takes a quarter of the largest item totals
// of the backpack and breaks some of its cells, a lost arena fight takes arena tokens, a lost mutant
// attack takes items from the base's chests. Each is collected anew when the death panel asks.

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/di/Injection.h"
#include "ui/revive/IGiveUp.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Ecs::Storekeeper {
class IBackpackDamageProcessor;
}
namespace GameSettings {
class MiscellaneousSettings;
}
namespace Ui::Arena {
class ArenaModel;
class IArenaDatabase;
} // namespace Ui::Arena
namespace Ui::MutantAttack {
class ChestItemsCollector;
}
namespace Ui::Revive {
class IRevivePriceCalculator;
}

namespace Ui::Death {

// What GiveUpPunishmentProvider keeps.
struct GiveUpPunishmentProviderNeeds {
    std::vector<IGiveUpPunishmentCollector*> _collectors;
};

// The location's collectors by their type; two of one type are a binding fault.
class GiveUpPunishmentProvider final : public IGiveUpPunishmentProvider,
                                       private Platform::Di::Keeps<GiveUpPunishmentProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IGiveUpPunishmentProvider>;
    explicit GiveUpPunishmentProvider(const GiveUpPunishmentProviderNeeds& needs);

    Dead::GiveUpPunishment Get(EPunishmentType type) override;

private:
    static std::size_t Slot(EPunishmentType type);

    // The bound collectors by their type's value.
    std::array<IGiveUpPunishmentCollector*, 3> _byType{};
};

// What RegularPunishmentCollector keeps.
struct RegularPunishmentCollectorNeeds {
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    Ecs::Storekeeper::IBackpackDamageProcessor& _damage;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Revive::IRevivePriceCalculator& _price;
};

// A quarter, rounded down, of each of the five largest item totals in the worn backpack, and the
// cells a death breaks in it; nothing is taken without a backpack.
class RegularPunishmentCollector final : public IGiveUpPunishmentCollector,
                                         private Platform::Di::Keeps<RegularPunishmentCollectorNeeds> {
public:
    static constexpr float ResourcesPercentage = 0.25f;
    static constexpr std::int32_t ResourcesMaximumLostCount = 5;
    static constexpr const char* LogTag = "[RegularPunishmentCollector]";

    using Injection = Platform::Di::Interfaces<IGiveUpPunishmentCollector>;
    using Keeps::Keeps;

    EPunishmentType Type() const override { return EPunishmentType::Regular; }
    Dead::GiveUpPunishment Collect() override;

private:
    // The totals of the backpack's kinds, largest first; empty between collections.
    std::vector<Zelk::Storekeeper::ItemAmount> _buffer;
};

// What ArenaPunishmentCollector keeps.
struct ArenaPunishmentCollectorNeeds {
    Arena::ArenaModel& _arena;
    const Arena::IArenaDatabase& _database;
};

// The arena tokens a lost fight costs; a paid revive costs the base price and a price per token.
class ArenaPunishmentCollector final : public IGiveUpPunishmentCollector,
                                       private Platform::Di::Keeps<ArenaPunishmentCollectorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IGiveUpPunishmentCollector>;
    using Keeps::Keeps;

    EPunishmentType Type() const override { return EPunishmentType::Arena; }
    Dead::GiveUpPunishment Collect() override;
};

// What MutantAttackPunishmentCollector keeps.
struct MutantAttackPunishmentCollectorNeeds {
    Revive::IRevivePriceCalculator& _price;
    MutantAttack::ChestItemsCollector& _chests;
    const GameSettings::MiscellaneousSettings& _settings;
};

// The share of the base's chest items that a lost attack takes, as the settings size it.
class MutantAttackPunishmentCollector final : public IGiveUpPunishmentCollector,
                                              private Platform::Di::Keeps<MutantAttackPunishmentCollectorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IGiveUpPunishmentCollector>;
    using Keeps::Keeps;

    EPunishmentType Type() const override { return EPunishmentType::MutantAttack; }
    Dead::GiveUpPunishment Collect() override;
};

} // namespace Ui::Death
