/*
 * Builds the dialogue database from a JSON document: the bytes of each compiled script it names
 * and the list of dialogs that can be opened. Read takes the document as text and Load as a file;
 * both end in FromDocument, which checks the shape, loads the scripts through the resources and
 * then reads the dialog entries row by row. A part of the wrong shape throws a DataException
 * naming the file, so a caller gets the whole database or none. ReadScriptNames stops at the names
 * and loads no resource.
 */
#include "progression/dialogues/runtime/DialogsDatabase.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

namespace Dialogs {

namespace {

namespace Content = Databases::Content;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Returns a reference into document, which must outlive it. A missing field and one that isn't an
// array fail alike; the message looks at found only when there is something to look at.
const nlohmann::json& Field(const nlohmann::json& document, const std::string& fileName, const char* name) {
    const auto found = document.find(name);
    if (found == document.end() || !found->is_array())
        throw Platform::DataException(fileName + ": field " + Quoted(name) + ": expected array, found " +
                                      (found == document.end() ? std::string("nothing") : Content::Found(*found)));
    return *found;
}

// A name that stays a plain file name below the resource folder.
bool IsPlainName(const std::string& name) {
    // Separators and the colon are refused anywhere in the name, dots only as the whole name:
    // "intro.v2" passes, while "a/b", ".." and "C:x" don't.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

std::vector<std::string> ScriptNames(const nlohmann::json& document, const std::string& fileName) {
    std::vector<std::string> names;
    const nlohmann::json& scripts = Field(document, fileName, "Scripts");
    for (std::size_t row = 0; row < scripts.size(); ++row) {
        const nlohmann::json& name = scripts[row];
        // The type is tested first because get_ref throws the JSON library's own exception on a
        // value that isn't a string, without the file and row given here.
        if (!name.is_string() || !IsPlainName(name.get_ref<const std::string&>()))
            throw Platform::DataException(fileName + ": Scripts [" + std::to_string(row) +
                                          "]: expected a script name (a plain file name), found " +
                                          (name.is_string() ? Quoted(name.get<std::string>()) : Content::Found(name)));
        names.push_back(name.get<std::string>());
    }
    return names;
}

nlohmann::json Document(std::string_view text, const std::string& fileName) {
    nlohmann::json document = Content::ParseText(text, fileName);
    // find gives end() on anything but an object, so without this check a top-level array would be
    // reported as a missing field.
    if (!document.is_object())
        throw Platform::DataException(fileName + ": expected an object, found " + Content::Found(document));
    return document;
}

// The fallback stands in only for an absent field. One that is present but can't be read as T
// throws, even when it is optional.
template <class T>
T Read(const nlohmann::json& row, const std::string& fileName, std::size_t index, const char* field, bool required,
       T fallback) {
    const auto found = row.find(field);
    if (found == row.end()) {
        if (!required) return fallback;
        throw Platform::DataException(Content::Where(fileName, index, "", field) + "expected a value, found nothing");
    }
    Platform::Result<T> value = Content::ReadValue<T>(*found);
    if (!value) throw Platform::DataException(Content::Where(fileName, index, "", field) + value.Error());
    return std::move(value).Value();
}

} // namespace

// Scans in list order, so the first of two entries with one name wins. The reference points into
// OpenDialogList and is good only while that list stays unchanged.
const OpenDialogEntry& DialogsDatabase::GetDialog(const std::string& id) const {
    for (const OpenDialogEntry& entry : OpenDialogList)
        if (entry.Name == id) return entry;
    throw Platform::Exception("No dialog for [" + id + "]!");
}

// For "intro" this gives the resource folder, then "/intro.bytes". The name is not checked here;
// ScriptNames does that before FromDocument calls this.
std::string DialogsDatabase::ResourcePath(std::string_view script) {
    return std::string(ResourceFolder) + "/" + std::string(script) + ".bytes";
}

std::vector<std::string> DialogsDatabase::ReadScriptNames(std::string_view text, const std::string& fileName) {
    return ScriptNames(Document(text, fileName), fileName);
}

static std::shared_ptr<DialogsDatabase> FromDocument(const nlohmann::json& document, const std::string& fileName,
                                                     const Platform::Engine::IResources& compiled) {
    if (!document.is_object())
        throw Platform::DataException(fileName + ": expected an object, found " + Content::Found(document));
    auto database = std::make_shared<DialogsDatabase>();
    // All names are checked before the first resource is loaded, so a bad last name fails early.
    // Dialogs keeps the order of Scripts, so the script index logged when the bytes are compiled
    // is also the row in that array.
    for (const std::string& name : ScriptNames(document, fileName)) {
        const auto bytes = compiled.Load(DialogsDatabase::ResourcePath(name));
        database->Dialogs.push_back(Orvantis::Languages::Talmis::TalmisByteScript{*bytes});
    }
    // The array is required even when there are no dialogs: an empty one gives an empty list, a
    // missing one throws.
    const nlohmann::json& entries = Field(document, fileName, "OpenDialogList");
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const nlohmann::json& entry = entries[row];
        if (!entry.is_object())
            throw Platform::DataException(fileName + ": OpenDialogList [" + std::to_string(row) +
                                          "]: expected an object, found " + Content::Found(entry));
        OpenDialogEntry read;
        read.Name = Read<std::string>(entry, fileName, row, "Name", true, {});
        read.Script = Read<std::string>(entry, fileName, row, "Script", true, {});
        // An entry with only Name and Script gets an empty Node and a Delay of 0.
        read.Node = Read<std::string>(entry, fileName, row, "Node", false, {});
        read.Delay = Read<float>(entry, fileName, row, "Delay", false, 0.0f);
        database->OpenDialogList.push_back(std::move(read));
    }
    return database;
}

std::shared_ptr<DialogsDatabase> DialogsDatabase::Read(std::string_view text, const std::string& fileName,
                                                       const Platform::Engine::IResources& compiled) {
    return FromDocument(Content::ParseText(text, fileName), fileName, compiled);
}

std::shared_ptr<DialogsDatabase> DialogsDatabase::Load(const std::filesystem::path& file,
                                                       const Platform::Engine::IResources& compiled) {
    // The path serves as the file name in error messages, with forward slashes on Windows too.
    return FromDocument(Content::ReadFile(file), file.generic_string(), compiled);
}

} // namespace Dialogs
