/*
 * Turns the JSON form of the player record into a PlayerSave, key by key, in a fresh record that
 * replaces the caller's after the last check has passed. Most keys pair ReadField with a lambda
 * that converts the value and stores it in one field; helpers do the same for colours, lists and
 * the two component blocks. Dotted paths such as "Skin.HairColor.r" travel down with the record
 * name so that a refused value can be located. The key strings are a stored format: renaming one
 * here makes existing records fall back to the default for that field.
 */
#include "persistence/saves/PlayerSaveJson.h"

#include "persistence/saves/ItemSaveEntryJson.h"
#include "persistence/saves/JsonFields.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>

namespace Saves {

using namespace JsonFields;

namespace {

// Passed to the converters as the record's name, next to the field path, so both can appear in a
// data error.
constexpr std::string_view R = "PlayerSave";

// Builds a new colour and returns it whole, so a channel missing from the JSON takes
// Platform::Color's own default and not the value the skin held before. The prefix turns
// "Skin.HairColor" into "Skin.HairColor.r" for the red channel.
Platform::Color ReadColor(const Json& json, std::string_view field) {
    Object(json, R, field);
    Platform::Color color;
    const std::string prefix(field);
    ReadField(json, "r", [&](const Json& v) { color.r = Float(v, R, prefix + ".r"); });
    ReadField(json, "g", [&](const Json& v) { color.g = Float(v, R, prefix + ".g"); });
    ReadField(json, "b", [&](const Json& v) { color.b = Float(v, R, prefix + ".b"); });
    ReadField(json, "a", [&](const Json& v) { color.a = Float(v, R, prefix + ".a"); });
    return color;
}

// Serves both the character's own mutations and the separate mutations block; `field` changes
// nothing but the path used in errors. The result replaces the target list, it is not appended to
// it. An element that lacks Name or Level is still added, with the default for what is missing.
std::vector<Ecs::Shared::MutationElement> ReadMutations(const Json& json, std::string_view field) {
    std::vector<Ecs::Shared::MutationElement> list;
    const std::string prefix(field);
    ReadArray(json, R, field, [&](const Json& e) {
        Object(e, R, field);
        Ecs::Shared::MutationElement element;
        ReadField(e, "Name",
                  [&](const Json& v) { element.Name = Ecs::Umpire::MutationId(IdValue(v, R, prefix + ".Name")); });
        ReadField(e, "Level", [&](const Json& v) { element.Level = Int(v, R, prefix + ".Level"); });
        list.push_back(std::move(element));
    });
    return list;
}

// Elements share the path of the whole list, so an error names the list and not the position of
// the bad element.
std::vector<std::int32_t> ReadInts(const Json& json, std::string_view field) {
    std::vector<std::int32_t> list;
    ReadArray(json, R, field, [&](const Json& e) { list.push_back(Int(e, R, field)); });
    return list;
}

// Writes straight into the component, so a failure halfway leaves it partly filled. That is
// harmless to the caller because from_json passes the component of its temporary record.
void ReadCharacter(const Json& json, Ecs::Shared::SaveCharacterComponent& character) {
    Object(json, R, "Character");
    ReadField(json, "Level", [&](const Json& v) { character.Level = Int(v, R, "Character.Level"); });
    ReadField(json, "Health", [&](const Json& v) { character.Health = Float(v, R, "Character.Health"); });
    ReadField(json, "Experience", [&](const Json& v) { character.Experience = Float(v, R, "Character.Experience"); });
    ReadField(json, "Hunger", [&](const Json& v) { character.Hunger = Float(v, R, "Character.Hunger"); });
    ReadField(json, "Psyche", [&](const Json& v) { character.Psyche = Float(v, R, "Character.Psyche"); });
    ReadField(json, "Stamina", [&](const Json& v) { character.Stamina = Float(v, R, "Character.Stamina"); });
    ReadField(json, "Thirst", [&](const Json& v) { character.Thirst = Float(v, R, "Character.Thirst"); });
    ReadField(json, "Mutations", [&](const Json& v) { character.Mutations = ReadMutations(v, "Character.Mutations"); });
}

// Fills the component in place like ReadCharacter; the two colours are the exception, as each is
// replaced as a whole once its object is present.
void ReadSkin(const Json& json, Ecs::Shared::SkinComponent& skin) {
    Object(json, R, "Skin");
    ReadField(json, "IsFemale", [&](const Json& v) { skin.IsFemale = Bool(v, R, "Skin.IsFemale"); });
    ReadField(json, "Hair", [&](const Json& v) { skin.Hair = Int(v, R, "Skin.Hair"); });
    ReadField(json, "FacialHair", [&](const Json& v) { skin.FacialHair = Int(v, R, "Skin.FacialHair"); });
    ReadField(json, "SkinColor", [&](const Json& v) { skin.SkinColor = ReadColor(v, "Skin.SkinColor"); });
    ReadField(json, "HairColor", [&](const Json& v) { skin.HairColor = ReadColor(v, "Skin.HairColor"); });
}

} // namespace

void from_json(const Json& json, PlayerSave& save) {
    Object(json, R, "record");
    // Starting from a new record means a missing key gives the default, not what `save` held: with
    // ArenaLevel 7 in `save` and no "ArenaLevel" key, the result is 0. Version stays at
    // CurrentVersion, since the JSON carries none.
    PlayerSave read;
    ReadField(json, "Preset", [&](const Json& v) { read.Preset = String(v, R, "Preset"); });
    ReadField(json, "Location", [&](const Json& v) { read.Location = Plan::LocationId(IdValue(v, R, "Location")); });
    ReadField(json, "LastLocation",
              [&](const Json& v) { read.LastLocation = Plan::LocationId(IdValue(v, R, "LastLocation")); });
    ReadField(json, "FirstRunTimestamp",
              [&](const Json& v) { read.FirstRunTimestamp = Double(v, R, "FirstRunTimestamp"); });
    ReadField(json, "LatestPurchaseTimestamp",
              [&](const Json& v) { read.LatestPurchaseTimestamp = Double(v, R, "LatestPurchaseTimestamp"); });
    ReadField(json, "IsPaymentCompliant",
              [&](const Json& v) { read.IsPaymentCompliant = Bool(v, R, "IsPaymentCompliant"); });
    // The cast accepts integers that match no member; RequireDomain at the end is what refuses
    // them. Customer and LastWeaponType rely on it in the same way.
    ReadField(json, "Cohort",
              [&](const Json& v) { read.Cohort = static_cast<TradeImplementation::ECohortType>(Int(v, R, "Cohort")); });
    ReadField(json, "Customer",
              [&](const Json& v) { read.Customer = static_cast<Ecs::Shared::ECustomerType>(Int(v, R, "Customer")); });
    // get<ItemSaveEntry>() calls the from_json declared for that type, so entry fields and their
    // errors are handled there. Entries keep the order of the array.
    ReadField(json, "Inventory", [&](const Json& v) {
        ReadArray(v, R, "Inventory", [&](const Json& e) { read.Inventory.push_back(e.get<ItemSaveEntry>()); });
    });
    // Dereferences the handle without a check, so the constructor must leave Character non-null;
    // the same holds for Skin and Mutations.
    ReadField(json, "Character", [&](const Json& v) { ReadCharacter(v, *read.Character); });
    ReadField(json, "Skin", [&](const Json& v) { ReadSkin(v, *read.Skin); });
    // Stations are appended as they come: two elements with the same Id give two entries.
    ReadField(json, "Stations", [&](const Json& v) {
        ReadArray(v, R, "Stations", [&](const Json& e) {
            Object(e, R, "Stations");
            Ecs::Shared::StationSaveEntry station;
            ReadField(e, "Id",
                      [&](const Json& i) { station.Id = ::Stations::StationId(IdValue(i, R, "Stations.Id")); });
            ReadField(e, "Level", [&](const Json& l) { station.Level = Int(l, R, "Stations.Level"); });
            read.Stations.push_back(std::move(station));
        });
    });
    ReadField(json, "Mutations", [&](const Json& v) {
        Object(v, R, "Mutations");
        // The arrow binds before the star, so this assigns to the list that List refers to and
        // needs List to be set by the constructor. Without a "List" key that list stays as
        // constructed.
        ReadField(v, "List", [&](const Json& list) { *read.Mutations->List = ReadMutations(list, "Mutations.List"); });
    });
    ReadField(json, "ArenaLevel", [&](const Json& v) { read.ArenaLevel = Int(v, R, "ArenaLevel"); });
    ReadField(json, "ArenaBatch", [&](const Json& v) { read.ArenaBatch = String(v, R, "ArenaBatch"); });
    ReadField(json, "ArenaRewardsReceived",
              [&](const Json& v) { read.ArenaRewardsReceived = ReadInts(v, "ArenaRewardsReceived"); });
    ReadField(json, "ArenaRewardsAvailable",
              [&](const Json& v) { read.ArenaRewardsAvailable = ReadInts(v, "ArenaRewardsAvailable"); });
    ReadField(json, "ArenaIsRestarted", [&](const Json& v) { read.ArenaIsRestarted = Bool(v, R, "ArenaIsRestarted"); });
    ReadField(json, "DeathOnArena", [&](const Json& v) { read.DeathOnArena = Bool(v, R, "DeathOnArena"); });
    ReadField(json, "LastWeaponType", [&](const Json& v) {
        read.LastWeaponType = static_cast<Ecs::Shared::EWeaponType>(Int(v, R, "LastWeaponType"));
    });
    // Axes are read separately, so one that is missing stays 0: x 3.5 and z 5.5 alone give (3.5,
    // 0, 5.5).
    ReadField(json, "Position", [&](const Json& v) {
        Object(v, R, "Position");
        ReadField(v, "x", [&](const Json& x) { read.Position.x = Float(x, R, "Position.x"); });
        ReadField(v, "y", [&](const Json& y) { read.Position.y = Float(y, R, "Position.y"); });
        ReadField(v, "z", [&](const Json& z) { read.Position.z = Float(z, R, "Position.z"); });
    });
    ReadField(json, "Rotation", [&](const Json& v) { read.Rotation = Float(v, R, "Rotation"); });
    ReadField(json, "MaxGearScore", [&](const Json& v) { read.MaxGearScore = Int(v, R, "MaxGearScore"); });
    ReadField(json, "SituationalOffersData", [&](const Json& v) {
        ReadArray(v, R, "SituationalOffersData", [&](const Json& e) {
            Object(e, R, "SituationalOffersData");
            Ecs::Shared::SituationalOfferData offer;
            ReadField(e, "OfferId", [&](const Json& i) {
                offer.OfferId = TradeImplementation::Assets::OfferId(IdValue(i, R, "SituationalOffersData.OfferId"));
            });
            // Read as an integer through Long, unlike the record's two own timestamps, which are
            // doubles.
            ReadField(e, "ResetTimestamp", [&](const Json& t) {
                offer.ResetTimestamp = Long(t, R, "SituationalOffersData.ResetTimestamp");
            });
            read.SituationalOffersData.push_back(std::move(offer));
        });
    });
    ReadField(json, "GuaranteedDropboxRewards", [&](const Json& v) {
        ReadArray(v, R, "GuaranteedDropboxRewards", [&](const Json& e) {
            Object(e, R, "GuaranteedDropboxRewards");
            GuaranteedDropboxRewardsSave reward;
            // This version belongs to the single reward entry and is kept as data; it has no
            // bearing on the record's Version or on how the entry is read here.
            ReadField(e, "Version",
                      [&](const Json& n) { reward.Version = Int(n, R, "GuaranteedDropboxRewards.Version"); });
            ReadField(e, "DropboxId", [&](const Json& i) {
                reward.DropboxId = Ui::Dropboxes::DropboxId(IdValue(i, R, "GuaranteedDropboxRewards.DropboxId"));
            });
            ReadField(e, "Indices",
                      [&](const Json& i) { reward.Indices = ReadInts(i, "GuaranteedDropboxRewards.Indices"); });
            read.GuaranteedDropboxRewards.push_back(std::move(reward));
        });
    });
    ReadField(json, "CountDropboxRewards", [&](const Json& v) {
        ReadArray(v, R, "CountDropboxRewards", [&](const Json& e) {
            Object(e, R, "CountDropboxRewards");
            CountDropboxRewardsSave reward;
            ReadField(e, "Version", [&](const Json& n) { reward.Version = Int(n, R, "CountDropboxRewards.Version"); });
            ReadField(e, "DropboxId", [&](const Json& i) {
                reward.DropboxId = Ui::Dropboxes::DropboxId(IdValue(i, R, "CountDropboxRewards.DropboxId"));
            });
            ReadField(e, "Count", [&](const Json& n) { reward.Count = Int(n, R, "CountDropboxRewards.Count"); });
            read.CountDropboxRewards.push_back(std::move(reward));
        });
    });
    // Has to run before the move: a value that converts but lies outside its domain then throws
    // while `save` is still untouched.
    read.RequireDomain();
    // Replaces the component handles instead of writing through them, so another copy of the old
    // record that shares its blocks does not change.
    save = std::move(read);
}

} // namespace Saves
