/*
 * Looks up a script's verb name in three places and runs what it finds: sub-libraries in
 * registration order, then verb objects, then plain functions. Has and Execute look in the same
 * places, so a name that Has accepts is one Execute can run. Registering a taken name replaces the
 * entry in its own map.
 */
#include "progression/dialogues/language/talmis/TalmisLibrary.h"

#include "platform/core/Exception.h"

#include <utility>

namespace Orvantis::Languages::Talmis {

TalmisLibrary::TalmisLibrary(const std::vector<std::shared_ptr<ITalmisFunction>>& functions) {
    for (const auto& function : functions) Register(function);
}

TalmisLibrary::TalmisLibrary(const std::vector<ITalmisFunction*>& functions) {
    // The shared pointer has no owner, so dropping it deletes nothing; a null verb still fails in
    // Register.
    for (ITalmisFunction* function : functions)
        Register(std::shared_ptr<ITalmisFunction>(std::shared_ptr<void>(), function));
}

void TalmisLibrary::Register(std::shared_ptr<ITalmisFunction> function) {
    if (!function) throw Platform::Exception("The verb library was given no verb");
    // The name is read before the pointer is moved away.
    const std::string name = function->Name();
    _db.insert_or_assign(name, std::move(function));
}

void TalmisLibrary::Register(std::shared_ptr<ISubLibrary> library) {
    if (!library) throw Platform::Exception("The verb library was given no sub-library");
    _libraries.push_back(std::move(library));
}

void TalmisLibrary::Register(const std::string& name, Function function) {
    _functions.insert_or_assign(name, std::move(function));
}

// Goes by name alone, so another verb stored under that name is removed.
void TalmisLibrary::Unregister(const ITalmisFunction& function) { _db.erase(function.Name()); }

void TalmisLibrary::Unregister(const std::string& name) {
    // Removes one entry at most: a plain function hidden behind a verb stays and becomes
    // reachable.
    if (_db.erase(name) == 0) _functions.erase(name);
}

bool TalmisLibrary::Has(const std::string& name) const {
    for (const auto& library : _libraries)
        if (library->Has(name)) return true;
    return _db.contains(name) || _functions.contains(name);
}

Value TalmisLibrary::Execute(const std::string& name, const std::vector<Value>& values) {
    for (const auto& library : _libraries)
        if (library->Has(name)) return library->Execute(name, values);
    if (const auto verb = _db.find(name); verb != _db.end()) return verb->second->Execute(values);
    const auto function = _functions.find(name);
    if (function == _functions.end())
        throw Platform::Exception("The given key '" + name + "' was not present in the dictionary.");
    return function->second(values);
}

void TalmisLibrary::Dispose() { _db.clear(); }

} // namespace Orvantis::Languages::Talmis
