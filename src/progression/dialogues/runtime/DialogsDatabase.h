#pragma once

#include "platform/engine/Resources.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvantis::Languages::Talmis {

// A script as shipped: its bytes in the compiled format.
struct TalmisByteScript {
    std::vector<std::uint8_t> Data;
};

// A script as source text.
struct TalmisScript {
    std::string Text;
};

} // namespace Orvantis::Languages::Talmis

namespace Dialogs {

// Where a dialogue opens for a quest or a tutorial step: the script (its scope), the start node
// (empty: the script's first node) and the seconds to wait first.
struct OpenDialogEntry {
    std::string Name;
    std::string Script;
    std::string Node;
    float Delay = 0.0f;
};

// The shipped dialogue scripts and the open-dialogue list.
class DialogsDatabase {
public:
    // The list file under content/ and where the build put the scripts' bytes.
    static constexpr std::string_view FileName = "dialogues.json";
    static constexpr std::string_view ResourceFolder = "Dialogues";

    std::vector<Orvantis::Languages::Talmis::TalmisByteScript> Dialogs;
    std::vector<OpenDialogEntry> OpenDialogList;

    // The first entry of that name, in list order; throws "No dialog for [" + id + "]!" when none.
    const OpenDialogEntry& GetDialog(const std::string& id) const;

    // The resource path of a listed script's bytes: "Dialogues/<name>.bytes".
    static std::string ResourcePath(std::string_view script);

    // "dialogues.json": {"Scripts": [script names, in the order they are merged], "OpenDialogList":
    // [{"Name", "Script", "Node" (optional), "Delay" (optional)}]}; each script's bytes are read from the
    // resources. The first fault throws Platform::DataException naming the file and the row.
    static std::shared_ptr<DialogsDatabase> Read(std::string_view text, const std::string& fileName,
                                                 const Platform::Engine::IResources& compiled);
    static std::shared_ptr<DialogsDatabase> Load(const std::filesystem::path& file,
                                                 const Platform::Engine::IResources& compiled);
    // The names "Scripts" lists, in order, as the build tool reads them.
    static std::vector<std::string> ReadScriptNames(std::string_view text, const std::string& fileName);
};

} // namespace Dialogs
