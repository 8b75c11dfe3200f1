/*
 * Converts the list of character names to and from JSON and moves it between its record and the
 * Shared context. The load sets the stored list, or the default one, on the context, and the save
 * copies the context's list into a fresh record. The member names are spelled out in both
 * converters and must match, or the stored names are dropped at the next load.
 */
#include "persistence/saves/records/CharacterNamesProcessors.h"

#include "ecs/Shared/SharedContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/JsonFields.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>
#include <string_view>
#include <utility>

namespace Saves {

using namespace JsonFields;
using Ecs::Shared::CharacterName;

// Serves the load twice: as the fallback handed to GetObject and as the replacement after a failed
// read.
CharacterNamesSave CharacterNamesSave::Default() {
    CharacterNamesSave save;
    save.List.push_back(CharacterName{"Player", "Player", ""});
    return save;
}

void to_json(Json& json, const CharacterNamesSave& save) {
    Json list = Json::array();
    for (const CharacterName& entry : save.List) {
        Json element = Json::object();
        element["Character"] = entry.Character;
        element["Name"] = entry.Name;
        element["OldName"] = entry.OldName;
        list.push_back(std::move(element));
    }
    json = Json::object();
    json["List"] = std::move(list);
}

// Fills a local record and moves it into save at the very end, so a refusal halfway leaves save
// untouched. A record without "List", such as {}, gives an empty list and not the default one.
void from_json(const Json& json, CharacterNamesSave& save) {
    constexpr std::string_view R = "CharacterNamesSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    CharacterNamesSave read;
    ReadField(json, "List", [&](const Json& list) {
        ReadArray(list, R, "List", [&](const Json& element) {
            // The element's kind is checked before its members are looked up.
            Object(element, R, "List");
            CharacterName entry;
            ReadField(element, "Character", [&](const Json& v) { entry.Character = String(v, R, "Character"); });
            ReadField(element, "Name", [&](const Json& v) { entry.Name = String(v, R, "Name"); });
            ReadField(element, "OldName", [&](const Json& v) { entry.OldName = String(v, R, "OldName"); });
            read.List.push_back(std::move(entry));
        });
    });
    save = std::move(read);
}

void CharacterNamesLoadProcessor::Initialize() {
    CharacterNamesSave save;
    try {
        save = _dataService.GetObject<CharacterNamesSave>(CharacterNamesSave::Key, CharacterNamesSave::Default());
    } catch (const Platform::DataException& error) {
        D::Error("[CharacterNamesLoadProcessor]",
                 std::string("Can't read the record [") + CharacterNamesSave::Key + "]: " + error.what());
        // Must come before the next save, which puts new text under the same key.
        KeepTextBackup(_dataService, CharacterNamesSave::Key);
        save = CharacterNamesSave::Default();
    }
    _shared.SetCharacterNames(save.List);
}

void CharacterNamesSaveProcessor::Save() {
    if (!_shared.hasCharacterNames()) return;
    CharacterNamesSave save;
    save.List = _shared.characterNames().List;
    _dataService.SetObject(CharacterNamesSave::Key, save);
}

} // namespace Saves
