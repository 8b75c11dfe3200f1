#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zelk::Spreadsheets {

// Where a configuration asset's spreadsheet is and how to ask for it. The pass phrase has no
// built-in value: it is set per asset and never logged or saved.
struct SpreadsheetSettings {
    std::string Url;
    std::string Spreadsheet;
    std::string Password;
    float Timeout = 20.0f;
};

namespace Models {

// The wrapper a table's rows are read from in their text form.
template <typename T>
struct JsonItems {
    std::vector<T> List;
};

} // namespace Models

} // namespace Zelk::Spreadsheets

namespace Zelk::Storekeeper {

// A configuration asset whose rows are authored in a spreadsheet; at run time only its rows are
// read. Shipped content carries no settings.
class DownloadSpreadsheetScriptableObject {
public:
    std::optional<Spreadsheets::SpreadsheetSettings> Settings;

protected:
    DownloadSpreadsheetScriptableObject() = default;
    ~DownloadSpreadsheetScriptableObject() = default;
};

} // namespace Zelk::Storekeeper

namespace Zelk::Attributes {

// Marks the id field of a configuration row as a source of ids, for the authoring tools.
struct IdSourceAttribute {};

} // namespace Zelk::Attributes
