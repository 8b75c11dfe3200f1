#pragma once

// Scripts run as the dialogue runtime runs them: a recording verb library, a value store, localized lines
// from a small table, one dialogue runner; and a short form of the node a run gives.

#include "ParseCheck.h"

#include "progression/dialogues/language/talmis/TalmisDialogue.h"
#include "progression/dialogues/language/talmis/ValueDatabase.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TalmisCheck {

using Dialogs::CompiledTalmisScript;
using Dialogs::TalmisDialogue;
using Talmis::TalmisInterpreter;

// Every verb call as "Name(arg,arg)"; a known verb gives its name and argument count as text.
class RecordingLibrary : public Talmis::ITalmisLibrary {
public:
    Talmis::Value Execute(const std::string& name, const std::vector<Talmis::Value>& values) override {
        std::string call = name + "(";
        for (std::size_t i = 0; i < values.size(); ++i) call.append(i ? "," : "").append(values[i].ToString());
        Calls.push_back(call + ")");
        return Talmis::Value(name + std::to_string(values.size()));
    }
    bool Has(const std::string& name) const override { return Known.contains(name); }

    std::set<std::string> Known = {"Greet", "Give"};
    std::vector<std::string> Calls;
};

class KeyLocalization : public Talmis::ITalmisLocalization {
public:
    std::string GetString(const std::string& key) override { return "<" + key + ">"; }
};

// The parse of a list as the dialogue compiler keeps it.
inline std::shared_ptr<const CompiledTalmisScript> Compiled(const std::string& name, std::shared_ptr<Tokens> tokens) {
    Reports reports;
    TalmisParser parser(reports);
    auto tree = parser.Parse(std::move(tokens));
    auto script = std::make_shared<CompiledTalmisScript>();
    script->Name = name;
    script->Statements = std::move(tree.Statements);
    script->TokenList = std::move(tree.TokenList);
    return script;
}

inline std::shared_ptr<const CompiledTalmisScript> Compiled(const std::string& text) {
    return Compiled("S", FromText(text));
}

struct Runner {
    RecordingLibrary library;
    KeyLocalization localization;
    Talmis::ValueDatabase values;
    std::shared_ptr<TalmisInterpreter> interpreter =
        std::make_shared<TalmisInterpreter>(Talmis::TalmisInterpreterNeeds{library, localization, values});
    TalmisDialogue dialogue{interpreter};
};

// "name{text}[message->destination(?false)(!loud)(+body)...]", or "none".
inline std::string Shown(const std::shared_ptr<Talmis::Node>& node) {
    if (!node) return "none";
    std::string text = node->Name + "{" + node->Text + "}[";
    for (std::size_t i = 0; i < node->Replies.size(); ++i) {
        const Talmis::Reply& reply = node->Replies[i];
        text += (i ? ";" : "") + reply.Message + "->" + reply.Destination + (reply.Condition ? "" : "?false") +
                (reply.AreLoud ? "!loud" : "") + (reply.Block ? "+body" : "");
    }
    return text + "]";
}

} // namespace TalmisCheck
