#pragma once

// The hand-written members of the Ecs.Storekeeper components of the Storage context. Each generated
// component derives from its <Class>Members<Fields>; Fields holds the schema's fields.

#include "ecs/Storekeeper/ComponentMemberParts.h"
#include "items/storekeeper/EStorageType.h"

namespace Ecs::Storekeeper {

template <class Fields>
using StorageTypeComponentMembers = MemberParts::LabelledBy<"StorageType", Fields, &Fields::Type>;
template <class Fields>
using TradeItemIdComponentMembers = MemberParts::LabelledConversion<"TradeItemId", Fields, &Fields::Id>;

} // namespace Ecs::Storekeeper
