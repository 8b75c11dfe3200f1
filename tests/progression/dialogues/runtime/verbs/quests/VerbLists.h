#pragma once

// Every verb a script can call, by its script name and the class that the manifests' rows name.

#include "composition/InstallerManifest.h"
#include "progression/dialogues/runtime/verbs/VerbClasses.h"

#include <string>
#include <string_view>
#include <vector>

namespace QuestVerbsTest {

using VerbName = Dialogs::Verbs::VerbClass;

// The general verbs, those over quests, the tutorial and statistics, those over NPCs and the world,
// and those over items, stations and the player: the runtime's own table.
inline const std::vector<VerbName>& AllVerbs() { return Dialogs::Verbs::AllVerbClasses(); }

// The verbs the world map does not bind.
inline bool MapLacks(std::string_view name) {
    static const std::vector<std::string_view> names{"EnterNameVisibleCloseButton",
                                                     "GetTextPromptResult",
                                                     "GiveByBlueprint",
                                                     "HasItemForBlueprint",
                                                     "IsCurrentLocation",
                                                     "OpenArenaWindow",
                                                     "RequiredByBlueprint",
                                                     "SetPromptResultAsDogName",
                                                     "SetPromptResultAsPlayerName",
                                                     "SetSkin",
                                                     "SetStatistic",
                                                     "ShowTextPrompt",
                                                     "TakeByBlueprint"};
    for (std::string_view known : names) {
        if (known == name) return true;
    }
    return false;
}

// The row of the class in the manifest: 0 none, 1 listed but its class not made yet, 2 bound.
inline int RowState(const Composition::InstallerManifest& manifest, std::string_view className) {
    for (const auto& row : manifest.rows) {
        if (row.className == className) return row.bound != nullptr ? 2 : 1;
    }
    return 0;
}

} // namespace QuestVerbsTest
