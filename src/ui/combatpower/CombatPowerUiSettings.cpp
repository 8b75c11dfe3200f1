/*
 * Turns the settings document into a list of suggestions, one per row of "Elements", kept in
 * document order.
 */
#include "ui/combatpower/CombatPowerUiSettings.h"

#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ui::CombatPowerPanel {

std::shared_ptr<CombatPowerUiSettings> CombatPowerUiSettings::Read(const nlohmann::json& document,
                                                                   const std::string& fileName) {
    Databases::Content::Fields fields(document, fileName);
    auto settings = std::make_shared<CombatPowerUiSettings>();
    fields.Objects("Elements", [&settings](Databases::Content::Fields& row) {
        // This reference is valid only while its own row is read, since the next row's
        // emplace_back may move the vector's storage.
        CombatPowerUiElementData& element = settings->Elements.emplace_back();
        row.RequiredEnum("Type", element.Type, ECombatPowerElementTypeMembers, "element type");
        row.Required("IconId", element.IconId);
        row.Required("DescriptionKey", element.DescriptionKey);
        row.Required("ButtonLabelKey", element.ButtonLabelKey);
    });
    // Comes last, once the document's fields have been read.
    fields.Done();
    return settings;
}

} // namespace Ui::CombatPowerPanel
