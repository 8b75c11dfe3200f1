#pragma once

#include "progression/dialogues/language/talmis/DialogueNode.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"

#include "platform/di/Injection.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Dialogs {

// The compiled scripts by scope.
class ICompiledDialogsDatabase {
public:
    virtual ~ICompiledDialogsDatabase() = default;
    // Logs and throws the missing-key failure when no script has the scope.
    virtual std::shared_ptr<const CompiledTalmisScript> Get(const std::string& scope) = 0;
};

// What both databases share: the map of scopes and the merge of the scripts of one scope.
class ACompiledDialogsDatabase : public ICompiledDialogsDatabase {
public:
    std::shared_ptr<const CompiledTalmisScript> Get(const std::string& scope) override;

protected:
    ACompiledDialogsDatabase(TalmisDialogueCompiler& compiler, DialogsDatabase& database);

    // Loads the count scripts in order through load and merges those of one scope, the first script's
    // statements first. A script that fails to load or does not begin with its scope statement is left
    // out with an error naming its index.
    void CompileAll(std::size_t count, const std::function<std::shared_ptr<CompiledTalmisScript>(std::size_t)>& load);

    std::unordered_map<std::string, std::shared_ptr<const CompiledTalmisScript>> _db;
    TalmisDialogueCompiler& _compiler;
    DialogsDatabase& _database;
};

// The one the game binds: the shipped byte scripts, compiled when it is made.
class CompiledFromBytesDialogsDatabase final : public ACompiledDialogsDatabase {
public:
    using Injection = Platform::Di::Interfaces<ICompiledDialogsDatabase>;
    CompiledFromBytesDialogsDatabase(TalmisDialogueCompiler& compiler, DialogsDatabase& database);
};

// The same from source texts, compiled on request; for authoring.
class CompiledFromTextDialogsDatabase final : public ACompiledDialogsDatabase {
public:
    CompiledFromTextDialogsDatabase(TalmisDialogueCompiler& compiler, DialogsDatabase& database);

    void Compile(const std::vector<Orvantis::Languages::Talmis::TalmisScript>& scripts);
    // Forgets every compiled script until the next Compile.
    void Recompile();
    static const std::string& GetText(const Orvantis::Languages::Talmis::TalmisScript& script) { return script.Text; }
};

} // namespace Dialogs
