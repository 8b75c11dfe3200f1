/*
 * Keeps script variables in named maps and works either on the current one, picked by SetScope, or
 * on one named in the call. Calls without a scope name go through Current(), which throws until a
 * scope has been set. Both forms of Set end in OnStored, so a derived class is told once the new
 * value can already be read.
 */
#include "progression/dialogues/language/talmis/ValueDatabase.h"

#include "platform/core/Exception.h"

namespace Orvantis::Languages::Talmis {

namespace {

[[noreturn]] void MissingScope(const std::string& scope) {
    throw Platform::Exception("DB does not contain scope with name " + scope + "!");
}

} // namespace

// Creates the scope when it is missing, unlike Set and Get with a scope name, which throw.
void ValueDatabase::SetScope(const std::string& scope) { _scope = &_db[scope]; }

// A scope that already exists keeps its values.
void ValueDatabase::AddScope(const std::string& scope) { _db.try_emplace(scope); }

void ValueDatabase::Set(const std::string& name, Value value) {
    Current().insert_or_assign(name, std::move(value));
    OnStored();
}

void ValueDatabase::Set(const std::string& scopeId, const std::string& name, Value value) {
    const auto scope = _db.find(scopeId);
    if (scope == _db.end()) MissingScope(scopeId);
    scope->second.insert_or_assign(name, std::move(value));
    OnStored();
}

Value ValueDatabase::Get(const std::string& name) const { return Find(Current(), name); }

Value ValueDatabase::Get(const std::string& scopeId, const std::string& name) const {
    const auto scope = _db.find(scopeId);
    if (scope == _db.end()) MissingScope(scopeId);
    return Find(scope->second, name);
}

bool ValueDatabase::Has(const std::string& name) const { return Current().contains(name); }

bool ValueDatabase::Has(const std::string& scopeId, const std::string& name) const {
    const auto scope = _db.find(scopeId);
    // An unknown scope gives a plain false here, where Get would throw.
    return scope != _db.end() && scope->second.contains(name);
}

ValueDatabase::Scope& ValueDatabase::Current() const {
    if (!_scope) throw Platform::Exception("The value store has no current scope: call SetScope first");
    return *_scope;
}

Value ValueDatabase::Find(const Scope& scope, const std::string& name) {
    const auto found = scope.find(name);
    if (found == scope.end()) throw Platform::Exception("DB does not contain value with name " + name + "!");
    return found->second;
}

} // namespace Orvantis::Languages::Talmis
