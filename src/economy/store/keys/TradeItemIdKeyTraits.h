/*
 * Lets the store's string ids act as keys of configuration tables, with one specialisation per id
 * type and the same pair of functions in each. A specialisation must be declared before the traits
 * are first used for its id, so code that keys a table by one of these ids includes this header.
 */
#pragma once

#include "economy/store/keys/FeatureId.h"
#include "economy/store/keys/ProductAliasId.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/keys/SkuId.h"
#include "economy/store/keys/TradeItemId.h"
#include "services/databases/KeyTraits.h"

#include <string>

// The store's ids as configuration table keys: each prints as its string, and every string is a key.
template <>
struct Databases::KeyTraits<Trade::TradeItemId> {
    // Appends to the buffer and keeps what it already holds, so a caller can build a longer text
    // around the key.
    static void AppendText(std::string& out, const Trade::TradeItemId& key) { out += key.Value(); }
    // Even an empty id is reported as present, so a caller that wants to reject one must test the
    // text itself.
    static bool IsMissing(const Trade::TradeItemId&) { return false; }
};

template <>
struct Databases::KeyTraits<Trade::ProductId> {
    static void AppendText(std::string& out, const Trade::ProductId& key) { out += key.Value(); }
    static bool IsMissing(const Trade::ProductId&) { return false; }
};

template <>
struct Databases::KeyTraits<Trade::SkuId> {
    static void AppendText(std::string& out, const Trade::SkuId& key) { out += key.Value(); }
    static bool IsMissing(const Trade::SkuId&) { return false; }
};

template <>
struct Databases::KeyTraits<Trade::ProductAliasId> {
    static void AppendText(std::string& out, const Trade::ProductAliasId& key) { out += key.Value(); }
    static bool IsMissing(const Trade::ProductAliasId&) { return false; }
};

template <>
struct Databases::KeyTraits<Trade::FeatureId> {
    static void AppendText(std::string& out, const Trade::FeatureId& key) { out += key.Value(); }
    static bool IsMissing(const Trade::FeatureId&) { return false; }
};
