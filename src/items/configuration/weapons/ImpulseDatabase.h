#pragma once

#include "character/Ids.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Storekeeper::Weapons {

// A camera shake: how far the camera is thrown and for how long it settles. The camera rig reads it.
struct ImpulseDefinition {
    float Amplitude = 0;
    float Duration = 0;
};

struct ImpulseEntry {
    ::Ecs::Umpire::ImpulseId Id;
    ImpulseDefinition Impulse;
};

class IImpulseDatabase {
public:
    virtual ~IImpulseDatabase() = default;
    // The first entry of the id (text equality); null when none.
    virtual const ImpulseEntry* Find(const ::Ecs::Umpire::ImpulseId& id) const = 0;
};

// The camera impulses of the weapons, by id.
class ImpulseDatabase final : public IImpulseDatabase {
public:
    std::vector<ImpulseEntry> Impulses;

    const ImpulseEntry* Find(const ::Ecs::Umpire::ImpulseId& id) const override;
    // Sets entry to what Find gives; whether there is one.
    bool TryGet(const ::Ecs::Umpire::ImpulseId& id, const ImpulseEntry*& entry) const {
        entry = Find(id);
        return entry != nullptr;
    }

    // "impulses.json": [{"Id", "Amplitude", "Duration"}], each id once.
    static std::shared_ptr<ImpulseDatabase> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Storekeeper::Weapons
