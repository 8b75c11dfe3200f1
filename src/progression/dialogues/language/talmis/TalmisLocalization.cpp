/*
 * Builds a key-to-text table from lines and answers lookups from it. Load fetches a file through
 * the given reader and passes its text to LoadText, which adds to the table without clearing it,
 * so files can be layered. A missing key yields a readable message instead of a failure.
 */
#include "progression/dialogues/language/talmis/TalmisLocalization.h"

#include "platform/core/Exception.h"

#include <utility>

namespace Orvantis::Languages::Talmis {

TalmisLocalization::TalmisLocalization(FileReader reader) : _reader(std::move(reader)) {
    if (!_reader) throw Platform::Exception("The script localization needs a file reader");
}

void TalmisLocalization::Load(const std::filesystem::path& path) {
    Platform::Result<std::string> text = _reader(path);
    if (!text) throw Platform::Exception("Can't load the script localization " + path.string() + ": " + text.Error());
    LoadText(*text);
}

void TalmisLocalization::LoadText(std::string_view text) {
    std::size_t start = 0;
    // For "a|b" the end is 3 and the next start 4, which ends the loop; an empty text gives one
    // empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // The text is the part between the first and a second '|', as a split keeps it; a carriage
        // return stays part of the text.
        if (const std::size_t bar = line.find('|'); bar != std::string_view::npos) {
            std::string_view value = line.substr(bar + 1);
            // "k|a|b" keeps "a"; without a second bar the whole rest stays.
            value = value.substr(0, value.find('|'));
            _dictionary.insert_or_assign(std::string(line.substr(0, bar)), std::string(value));
        }
        start = end + 1;
    }
}

std::string TalmisLocalization::GetString(const std::string& key) {
    const auto found = _dictionary.find(key);
    if (found == _dictionary.end()) return "Key '" + key + "' was not found!";
    return found->second;
}

} // namespace Orvantis::Languages::Talmis
