/*
 * Reads camera impulses from JSON rows into a list and finds one by the text of its id.
 */
#include "items/configuration/weapons/ImpulseDatabase.h"

#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Storekeeper::Weapons {

// Scans the list from the front, so the first match wins. The pointer leads into Impulses and is
// no longer valid once that vector reallocates or is destroyed; callers don't own it.
const ImpulseEntry* ImpulseDatabase::Find(const ::Ecs::Umpire::ImpulseId& id) const {
    for (const ImpulseEntry& entry : Impulses) {
        if (entry.Id.Value() == id.Value()) return &entry;
    }
    return nullptr;
}

std::shared_ptr<ImpulseDatabase> ImpulseDatabase::Read(const nlohmann::json& document, const std::string& fileName) {
    using ::Databases::Content::Fields;
    auto database = std::make_shared<ImpulseDatabase>();
    database->Impulses = ::Databases::Content::ReadRows<ImpulseEntry>(
        document, fileName, "Id", true, [](Fields& fields, ImpulseEntry& row, const std::string& id) {
            row.Id = ::Ecs::Umpire::ImpulseId(id);
            // Both numbers go through Required, so the zero defaults of ImpulseDefinition aren't
            // the documented way to leave a field out.
            fields.Required("Amplitude", row.Impulse.Amplitude);
            fields.Required("Duration", row.Impulse.Duration);
        });
    return database;
}

} // namespace Storekeeper::Weapons
