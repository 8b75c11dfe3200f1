/*
 * Carries the named characters between the stored save and their records in the NpcContext. At
 * start, Initialize reads the save, adds an entry for each additional table row it lacks and then
 * makes records from the entries, so new and returning characters take the same path. In a save
 * pass, NpcCharacterSaveProcessor first copies the live umpire sheets into the records, and
 * NpcContextSaveProcessor later builds a fresh save from the records and writes it. The records
 * are the state these steps share, so a change must reach its record before that last step to be
 * stored.
 */
#include "ai/npc/unique/NpcSaveProcessors.h"

#include "ai/npc/entities/NpcContextExtensions.h"
#include "character/Character.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace Ecs::Npc {

using ::Ecs::Shared::EWeaponType;
using ::Ecs::Shared::SaveCharacterComponent;

// --- NpcContextLoadProcessor ---

void NpcContextLoadProcessor::Initialize() {
    if (_dataService.Has(OldLocationsKey)) _dataService.Delete(OldLocationsKey);

    UniqueNpcSave save = Read();
    for (const NpcAdditionalEntry& row : _database.Additional()) {
        const std::string& name = row.Id.ToString();
        // A character already in the save keeps its entry; only a missing one gets the table's
        // start location and starting items.
        if (save.Find(name) != nullptr) continue;
        std::vector<::Saves::ItemSaveEntry> inventory;
        _startingInventory.Fill(name, inventory);
        // The null character makes CreateRecord build a sheet from the table's parameters, and the
        // state None lets the table's start state take over there.
        save.Set(name, row.StartLocation, row.StartPoint, ENpcState::None, std::move(inventory), EWeaponType::Melee,
                 nullptr, 0, EPetStateDuringMutantAttack::Default);
    }

    for (const UniqueNpcEntry& entry : save.Entries) {
        // A character the table no longer lists is not made, and so drops out of the next save.
        const NpcAdditionalEntry* row = _database.FindAdditional(NpcId(entry.Name));
        if (row == nullptr) continue;
        // The record's indices hold one character per name; a second entry of it would stop the start.
        if (GetEntityWithNpcId(_records, row->Id) != nullptr) {
            D::Error(Tag, std::string(UniqueNpcSave::Key) + " holds \"" + entry.Name + "\" twice; the first is kept");
            continue;
        }
        CreateRecord(entry, *row);
    }
}

// Success returns from inside the try, so the backup and the empty save are reached only after a
// DataException. The backup is made here because the next save writes to the same key. Exceptions
// of other types pass through and end Initialize.
UniqueNpcSave NpcContextLoadProcessor::Read() {
    try {
        return _dataService.GetBinaryObject<UniqueNpcSave>(UniqueNpcSave::Key, UniqueNpcSave{});
    } catch (const Platform::DataException& error) {
        D::Error(Tag, std::string(UniqueNpcSave::Key) + " cannot be read, the characters start anew: " + error.what());
    }
    ::Saves::KeepBackup(_dataService, UniqueNpcSave::Key);
    return UniqueNpcSave{};
}

void NpcContextLoadProcessor::CreateRecord(const UniqueNpcEntry& entry, const NpcAdditionalEntry& row) {
    NpcEntity& record = NpcContextExtensions::Create(_records, row.Id);
    record.AddWhereabouts(entry.Scene, entry.Point);
    record.AddNpcState(entry.State);
    record.AddInventory(entry.Inventory);
    record.AddLastWeaponType(entry.LastWeaponType);
    record.AddPetTakeCount(entry.TakeCount);

    if (const NpcStartStateData* start = _database.FindStartState(row.Id)) {
        // None counts as not yet set: a stored state other than None wins over the table's start
        // state. The entry's state has to be added before this, as it is read here.
        if (record.npcState().Value == ENpcState::None) record.ReplaceNpcState(start->State);
        for (const SerializableValueVariable& variable : start->Variables)
            NpcContextExtensions::SetVariable(record, variable.Name, variable.Value);
    }

    if (entry.Character) {
        const SaveCharacterComponent& sheet = *entry.Character;
        record.AddSaveCharacter(sheet.Level, sheet.Health, sheet.Experience, sheet.Hunger, sheet.Psyche, sheet.Stamina,
                                sheet.Thirst, sheet.Mutations);
    } else {
        // The record's level must be present by now; nothing in this method adds it.
        const std::shared_ptr<NpcParameters>& parameters =
            _database.GetNpc(row.Id).GetParametersToLevel(record.level().Value);
        // Without parameters there are no values to fill a new sheet from, so the start ends with
        // an error naming the character and level.
        if (!parameters) {
            throw Platform::Exception("The NPC \"" + row.Id.ToString() + "\" has no parameters for level " +
                                      std::to_string(record.level().Value));
        }
        // A new sheet starts with health, hunger, stamina and thirst at their maximum, psyche at
        // its plain value, no experience and no mutations.
        const ::Ecs::Umpire::Character character = parameters->ToCharacter();
        record.AddSaveCharacter(character.Level, character.HealthMaximum, 0.0f, character.HungerMaximum,
                                character.Psyche, character.StaminaMaximum, character.ThirstMaximum, {});
    }

    // Absence of the component stands for Default, and Build writes Default for a record without
    // it, so the value survives a save and load.
    if (entry.PetStateDuringMutantAttack != EPetStateDuringMutantAttack::Default)
        record.AddPetStateDuringMutantAttack(entry.PetStateDuringMutantAttack);
}

// --- NpcCharacterSaveProcessor ---

void NpcCharacterSaveProcessor::Save() {
    // The umpire sheet is looked up by the NPC id's text as its alias, and the first match is
    // used.
    _records.GetEntities(_buffer);
    for (NpcEntity* record : _buffer) {
        if (!record->hasNpcId()) continue;
        const auto& sheets = GetEntitiesWithAlias(_umpire, record->npcId().Id.ToString());
        // A character with no sheet in the umpire context keeps the values its record already
        // holds.
        if (sheets.Empty()) continue;
        const UmpireEntity& sheet = **sheets.begin();
        // Without a character reference the level becomes 0, which UniqueNpcEntry::Deserialize
        // takes as no character, so the next start builds the sheet from the table again.
        const std::int32_t level =
            sheet.hasCharacter() && sheet.character().Reference ? sheet.character().Reference->Level : 0;
        // A sheet without one of the values stores 0 for it rather than failing the pass.
        record->ReplaceSaveCharacter(
            level, sheet.hasHealth() ? sheet.health().Value : 0.0f,
            sheet.hasExperience() ? sheet.experience().Value : 0.0f, sheet.hasHunger() ? sheet.hunger().Value : 0.0f,
            sheet.hasPsyche() ? sheet.psyche().Value : 0.0f, sheet.hasStamina() ? sheet.stamina().Value : 0.0f,
            sheet.hasThirst() ? sheet.thirst().Value : 0.0f, {});
    }
    // Drops the entity pointers between passes while the vector keeps its capacity.
    _buffer.clear();
}

// --- NpcContextSaveProcessor ---

UniqueNpcSave NpcContextSaveProcessor::Build() {
    // Starts from an empty save each time, so a character whose record is gone also leaves the
    // stored data.
    UniqueNpcSave save;
    const UniqueNpcEntry defaults;
    _records.GetEntities(_buffer);
    for (NpcEntity* record : _buffer) {
        std::string missing;
        // Gathers the names into one list, so a record lacking two components gives a single
        // warning, such as "Whereabouts, Inventory".
        const auto note = [&](const char* component) {
            missing += missing.empty() ? component : std::string(", ") + component;
        };
        if (!record->hasName()) {
            // Without a name there is no entry to write.
            D::Warning(Tag, "A record without Name is not saved");
            continue;
        }
        if (!record->hasWhereabouts()) note("Whereabouts");
        if (!record->hasNpcState()) note("NpcState");
        if (!record->hasInventory()) note("Inventory");
        if (!record->hasLastWeaponType()) note("LastWeaponType");
        if (!record->hasSaveCharacter()) note("SaveCharacter");
        if (!record->hasPetTakeCount()) note("PetTakeCount");
        // PetStateDuringMutantAttack is not among the checks above, since a record without it is
        // normal.
        if (!missing.empty()) {
            D::Warning(Tag, "The record \"" + record->name().Value + "\" has no " + missing +
                                "; saved with the new entry's values");
        }

        // The save gets its own sheet object instead of a pointer to the record's component. When
        // the record has none, the pointer stays null and is written as an empty sheet.
        std::shared_ptr<SaveCharacterComponent> character;
        if (record->hasSaveCharacter()) {
            const SaveCharacterComponent& sheet = record->saveCharacter();
            character = std::make_shared<SaveCharacterComponent>();
            character->Level = sheet.Level;
            character->Health = sheet.Health;
            character->Experience = sheet.Experience;
            character->Hunger = sheet.Hunger;
            character->Psyche = sheet.Psyche;
            character->Stamina = sheet.Stamina;
            character->Thirst = sheet.Thirst;
            character->Mutations = sheet.Mutations;
        }
        save.Set(record->name().Value, record->hasWhereabouts() ? record->whereabouts().Name : defaults.Scene,
                 record->hasWhereabouts() ? record->whereabouts().Point : defaults.Point,
                 record->hasNpcState() ? record->npcState().Value : defaults.State,
                 record->hasInventory() ? record->inventory().Items : defaults.Inventory,
                 record->hasLastWeaponType() ? record->lastWeaponType().Type : defaults.LastWeaponType,
                 std::move(character), record->hasPetTakeCount() ? record->petTakeCount().Value : defaults.TakeCount,
                 record->hasPetStateDuringMutantAttack() ? record->petStateDuringMutantAttack().Value
                                                         : EPetStateDuringMutantAttack::Default);
    }
    _buffer.clear();
    return save;
}

// Build finishes before SetBinaryObject is called, so an exception while building leaves the
// stored data as it was.
void NpcContextSaveProcessor::Save() { _dataService.SetBinaryObject(UniqueNpcSave::Key, Build()); }

} // namespace Ecs::Npc
