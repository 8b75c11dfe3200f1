#pragma once

// The stored player record "Player.SaveData": everything about the player that outlives a location.
// Always written as version 10; older records stop at the last field their version carried and
// leave the rest as a new record has them, which is what the loader relies on.

#include "combat/keys/EWeaponType.h"
#include "economy/offers/keys/SituationalOfferData.h"
#include "economy/store/keys/ECustomerType.h"
#include "economy/store/keys/TradeImplementation/ECohortType.h"
#include "ecs/components/Ecs/Shared/MutationsComponent.h"
#include "ecs/components/Ecs/Shared/SaveCharacterComponent.h"
#include "ecs/components/Ecs/Shared/SkinComponent.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "persistence/saves/records/FeatureSubSaves.h"
#include "platform/math/Vector3.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/stations/keys/StationSaveEntry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Saves {

class PlayerSave final : public Zelk::DataService::IBinarySerializableObject {
public:
    static constexpr const char* Key = "Player.SaveData";
    static constexpr std::uint8_t CurrentVersion = 10;

    std::uint8_t Version = CurrentVersion;
    std::string Preset;
    Plan::LocationId Location;
    Plan::LocationId LastLocation;
    double FirstRunTimestamp = 0.0;
    double LatestPurchaseTimestamp = 0.0;
    bool IsPaymentCompliant = false;
    TradeImplementation::ECohortType Cohort = TradeImplementation::ECohortType::Default;
    Ecs::Shared::ECustomerType Customer = Ecs::Shared::ECustomerType::None;
    std::vector<ItemSaveEntry> Inventory;
    // The three blocks are component objects, written and read by the components' own serializers;
    // held by handle since components are not copied. A copy of the record shares them.
    std::shared_ptr<Ecs::Shared::SaveCharacterComponent> Character;
    std::shared_ptr<Ecs::Shared::SkinComponent> Skin;
    std::vector<Ecs::Shared::StationSaveEntry> Stations;
    std::shared_ptr<Ecs::Shared::MutationsComponent> Mutations;
    std::int32_t ArenaLevel = 0;
    std::string ArenaBatch;
    std::vector<std::int32_t> ArenaRewardsReceived;
    std::vector<std::int32_t> ArenaRewardsAvailable;
    bool ArenaIsRestarted = false;
    bool DeathOnArena = false;
    Ecs::Shared::EWeaponType LastWeaponType = Ecs::Shared::EWeaponType::Melee;
    Platform::Vector3 Position{0.0f, 0.0f, 0.0f};
    float Rotation = 0.0f;
    std::int32_t MaxGearScore = 0;
    std::vector<Ecs::Shared::SituationalOfferData> SituationalOffersData;
    std::vector<GuaranteedDropboxRewardsSave> GuaranteedDropboxRewards;
    std::vector<CountDropboxRewardsSave> CountDropboxRewards;

    PlayerSave();

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    // Reads into a new record first, so damaged bytes leave this one as it was.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
    // The inventory entries in the layout of that record version.
    static std::vector<ItemSaveEntry> ReadInventory(QuorvelLib::Utils::NetDataReader& reader, std::uint8_t version);
    // Refuses, as damaged bytes are refused, a record whose values read but lie outside their domain
    // (an enum member that does not exist, a position that is not finite); both forms of the record
    // are checked with it once read.
    void RequireDomain() const;

private:
    void ReadFields(QuorvelLib::Utils::NetDataReader& reader);
};

} // namespace Saves
