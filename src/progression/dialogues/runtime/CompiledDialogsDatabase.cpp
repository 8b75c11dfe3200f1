/*
 * Turns a list of dialogue scripts into a map from scope to one merged script, which Get then
 * looks up. Both concrete classes pass CompileAll a loader that returns the script at an index:
 * the byte one in its constructor, the text one when Compile is called. Merged scripts gather in a
 * local list and reach _db only after the last index, so an exception that escapes the loading
 * loop leaves the map as it was.
 */
#include "progression/dialogues/runtime/CompiledDialogsDatabase.h"
#include "platform/core/Exception.h"

#include "services/databases/MapFailures.h"
#include "services/logging/D.h"

#include <exception>
#include <utility>

namespace Dialogs {

namespace Talmis = Orvantis::Languages::Talmis;

namespace {

constexpr const char* Tag = "[CompiledDialogsDatabase]";

// The scope a script names in its first statement, or none.
const Talmis::SyntaxToken* LeadingScope(const CompiledTalmisScript& script) {
    if (script.Statements.empty() || !script.Statements.front()) return nullptr;
    const Talmis::Statement& first = *script.Statements.front();
    if (first.Kind() != Talmis::Statement::EKind::Scope) return nullptr;
    // The Kind check above is what makes this cast valid. Name may itself be null, which the
    // caller treats like a missing scope.
    return static_cast<const Talmis::Statement::Scope&>(first).Name;
}

} // namespace

ACompiledDialogsDatabase::ACompiledDialogsDatabase(TalmisDialogueCompiler& compiler, DialogsDatabase& database)
    : _compiler(compiler), _database(database) {
    _db.reserve(10);
}

std::shared_ptr<const CompiledTalmisScript> ACompiledDialogsDatabase::Get(const std::string& scope) {
    const auto found = _db.find(scope);
    if (found != _db.end()) return found->second;
    D::Error(Tag, "Database does not contains script with '" + scope + "' scope!");
    Databases::ThrowMissingKey(scope);
}

void ACompiledDialogsDatabase::CompileAll(
    std::size_t count, const std::function<std::shared_ptr<CompiledTalmisScript>(std::size_t)>& load) {
    // Scopes in the order their first script came, so the log of a run reads as the list does.
    std::vector<std::pair<std::string, std::shared_ptr<CompiledTalmisScript>>> merged;
    // Maps a scope to its position in merged, so a later script of that scope finds the one it
    // joins.
    std::unordered_map<std::string, std::size_t> byScope;
    merged.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        std::shared_ptr<CompiledTalmisScript> script;
        try {
            script = load(index);
        } catch (const Platform::Exception& failure) {
            // Only a Platform::Exception costs just its own script; another type leaves CompileAll
            // and ends the run.
            D::Error(Tag,
                     "The script [" + std::to_string(index) + "] is left out: it can't be loaded:", failure.what());
            continue;
        }
        if (!script) {
            D::Error(Tag, "The script [" + std::to_string(index) + "] is left out: it can't be loaded");
            continue;
        }
        const Talmis::SyntaxToken* scope = LeadingScope(*script);
        if (!scope) {
            D::Error(Tag, "The script [" + std::to_string(index) + "] is left out: it does not begin with its scope");
            continue;
        }
        // merged.size() is the position a new entry is about to take. For scopes A, B, A the first
        // two get 0 and 1; the third inserts nothing and gets 0 back, so it joins the first.
        const auto [at, added] = byScope.try_emplace(scope->Value, merged.size());
        if (added) {
            merged.emplace_back(scope->Value, std::move(script));
            continue;
        }
        CompiledTalmisScript& into = *merged[at->second].second;
        // Statement 0 is the scope statement, which the first script already has. Scripts of 3 and
        // 4 statements merge into 6.
        for (std::size_t i = 1; i < script->Statements.size(); ++i)
            into.Statements.push_back(std::move(script->Statements[i]));
        // script ends with this pass, while a Scope statement refers to its name by token pointer,
        // so the token lists move over along with the statements.
        into.MergedTokenLists.push_back(std::move(script->TokenList));
        for (auto& list : script->MergedTokenLists) into.MergedTokenLists.push_back(std::move(list));
    }
    for (auto& [scope, script] : merged) {
        script->Name = scope;
        // Replaces what an earlier run stored for the scope and keeps scopes this run didn't meet.
        // A script Get already handed out lives on through its shared pointer.
        _db.insert_or_assign(scope, std::move(script));
    }
}

CompiledFromBytesDialogsDatabase::CompiledFromBytesDialogsDatabase(TalmisDialogueCompiler& compiler,
                                                                   DialogsDatabase& database)
    : ACompiledDialogsDatabase(compiler, database) {
    // The base constructor has already set _compiler and _database, which the loader uses.
    CompileAll(_database.Dialogs.size(), [this](std::size_t index) {
        const std::vector<std::uint8_t>& bytes = _database.Dialogs[index].Data;
        return _compiler.Load(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    });
}

CompiledFromTextDialogsDatabase::CompiledFromTextDialogsDatabase(TalmisDialogueCompiler& compiler,
                                                                 DialogsDatabase& database)
    : ACompiledDialogsDatabase(compiler, database) {}

void CompiledFromTextDialogsDatabase::Compile(const std::vector<Talmis::TalmisScript>& scripts) {
    CompileAll(scripts.size(), [this, &scripts](std::size_t index) { return _compiler.Load(scripts[index].Text); });
}

void CompiledFromTextDialogsDatabase::Recompile() { _db.clear(); }

} // namespace Dialogs
