/*
 * Answers look-ups over a loaded ability database by walking its vectors from the front. The
 * single look-ups throw a DataException when nothing matches, so their callers need no null check.
 * Results refer to elements inside the asset, so they hold only while the asset lives and its
 * vectors are not changed.
 */
#include "ai/abilities/AbilityAssets.h"

#include "core/strings/StringExtensions.h"
#include "platform/core/Exception.h"

namespace Ecs::Abilities {

using Zelk::Extensions::StringExtensions::FormatFrom;

const AbilityState& AbilityAsset::GetState(std::int32_t uid) const {
    for (const AbilityState& state : States) {
        if (state.Uid == uid) return state;
    }
    throw Platform::DataException(FormatFrom("Can't find state with uid '{0}'!", uid));
}

const AbilityState& AbilityAsset::GetStateWithPort(std::int32_t portUid) const {
    for (const AbilityState& state : States) {
        for (const PortConnection& port : state.Connections) {
            if (port.Id == portUid) return state;
        }
    }
    throw Platform::DataException(FormatFrom("Can't find state with connection id '{0}'!", portUid));
}

// A node without components is a normal case and gives an empty vector, not an exception. The
// pointers are borrowed from Components and must not be deleted.
std::vector<const AbilityStateComponent*> AbilityAsset::GetComponentsFor(std::int32_t nodeUid) const {
    std::vector<const AbilityStateComponent*> found;
    for (const AbilityStateComponent& component : Components) {
        if (component.Parent == nodeUid) found.push_back(&component);
    }
    return found;
}

const AbilityAsset& AbilitiesDatabaseAsset::Get(const AbilityId& id) const {
    for (const AbilityAsset& ability : Abilities) {
        if (ability.Id == id) return ability;
    }
    throw Platform::DataException(FormatFrom("Can't find AbilityAsset with '{0}'!", id.Value()));
}

const NodeFormatData& AbilitiesDatabaseAsset::GetNodeFormat(const std::string& id) const {
    for (const NodeFormatData& format : NodeFormats) {
        if (format.Id == id) return format;
    }
    throw Platform::DataException("Can't find port with '" + id + "'!");
}

} // namespace Ecs::Abilities
