/*
 * Lets trade item ids key configuration tables by their text.
 */
#pragma once

#include "ecs/keys/Trade/TradeItemId.h"
#include "services/databases/KeyTraits.h"

#include <string>

// Trade item ids as configuration table keys.
template <>
struct Databases::KeyTraits<Trade::TradeItemId> {
    static void AppendText(std::string& out, const Trade::TradeItemId& key) { out += key.Value(); }
    // No id is reported missing, even one with empty text.
    static bool IsMissing(const Trade::TradeItemId&) { return false; }
};
