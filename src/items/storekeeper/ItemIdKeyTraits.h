#pragma once

#include "items/storekeeper/ItemId.h"
#include "services/databases/KeyTraits.h"

#include <string>

// Item ids as configuration table keys: an id that wraps no string is a missing key.
template <>
struct Databases::KeyTraits<Zelk::Storekeeper::ItemId> {
    static void AppendText(std::string& out, const Zelk::Storekeeper::ItemId& key) { out += key.Value(); }
    static bool IsMissing(const Zelk::Storekeeper::ItemId& key) { return !key.HasValue(); }
};
