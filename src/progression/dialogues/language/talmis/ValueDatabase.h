#pragma once

#include "progression/dialogues/language/talmis/ITalmisValueDatabase.h"

#include "platform/di/Injection.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Orvantis::Languages::Talmis {

// Variables in memory, by scope. Nothing saves them.
class ValueDatabase : public ITalmisValueDatabase {
public:
    void SetScope(const std::string& scope) override;
    void AddScope(const std::string& scope) override;
    void Set(const std::string& name, Value value) override;
    void Set(const std::string& scopeId, const std::string& name, Value value) override;
    Value Get(const std::string& name) const override;
    Value Get(const std::string& scopeId, const std::string& name) const override;
    bool Has(const std::string& name) const override;
    bool Has(const std::string& scopeId, const std::string& name) const override;

protected:
    // After every Set that stored a value.
    virtual void OnStored() {}

private:
    using Scope = std::unordered_map<std::string, Value>;

    Scope& Current() const;
    static Value Find(const Scope& scope, const std::string& name);

    // Node-based, so the current scope's address holds while scopes are added.
    std::unordered_map<std::string, Scope> _db;
    Scope* _scope = nullptr;
};

} // namespace Orvantis::Languages::Talmis

namespace Dialogs {

// The store the game binds: the same store, telling one subscriber about every change.
class InMemoryVariableStorage : public Orvantis::Languages::Talmis::ValueDatabase {
public:
    using Injection = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisValueDatabase>;

    using Callback = std::function<void()>;

    // Replaces the one callback.
    void Subscribe(Callback callback) { _onChanged = std::move(callback); }

protected:
    void OnStored() override {
        if (_onChanged) _onChanged();
    }

private:
    Callback _onChanged;
};

} // namespace Dialogs
