#pragma once

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/keys/FsmBlueprint.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ecs::Fsm {

// Every state-machine blueprint of the game, one JSON file each, named after the file. Read only
// after load; it serves every scene.
class FsmBlueprintsDatabase {
public:
    static constexpr std::string_view Folder = "fsm";

    explicit FsmBlueprintsDatabase(std::vector<FsmBlueprintRef> all) : _all(std::move(all)) {}

    // Reads every ".json" file of the folder, in name order; throws on the first fault, naming the
    // file and the node.
    static std::unique_ptr<FsmBlueprintsDatabase> Load(const std::filesystem::path& folder,
                                                       const FsmBlueprintReaders& readers);
    // Blueprints from texts by asset name; the same checks as Load.
    static std::unique_ptr<FsmBlueprintsDatabase>
    Parse(const std::vector<std::pair<std::string, std::string>>& namedTexts, const FsmBlueprintReaders& readers);

    const std::vector<FsmBlueprintRef>& All() const { return _all; }
    // The first blueprint of that asset name (exact), or null.
    FsmBlueprintRef Find(std::string_view name) const;

private:
    std::vector<FsmBlueprintRef> _all;
};

} // namespace Ecs::Fsm
