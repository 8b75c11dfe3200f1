/*
 * Turns the marker style table from JSON into rows and looks a row up by state. Load reads the
 * file and hands its content to Parse, which converts each row and then checks that the states a
 * marker can take are covered. A table missing one of them stops at load with an error, so after a
 * successful Parse GetStyle finds a row for every listed state except, perhaps, None.
 */
#include "world/map/MapLocationButtonStyles.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ecs::Maps {

namespace Content = ::Databases::Content;

// The reference points into Styles, so it holds only while that vector is neither changed nor
// destroyed.
const MapLocationButtonStyle& MapLocationButtonStyles::GetStyle(ELocationState state) const {
    for (const MapLocationButtonStyle& style : Styles) {
        if (style.State == state) return style;
    }
    throw Platform::Exception("No style for [" + ToString(state) + "]");
}

std::shared_ptr<MapLocationButtonStyles> MapLocationButtonStyles::Parse(const nlohmann::json& document,
                                                                        const std::string& fileName) {
    Content::Fields root(document, fileName);
    auto styles = std::make_shared<MapLocationButtonStyles>();
    const nlohmann::json& rows = root.RequiredArray("Styles");
    root.Done();
    styles->Styles = Content::ReadRows<MapLocationButtonStyle>(
        rows, fileName + ": Styles", "State", true,
        [](Content::Fields& fields, MapLocationButtonStyle& row, const std::string& id) {
            bool known = false;
            // The row's id is matched by exact name and becomes the member's number:
            // "CloseByLevel" gives 4.
            for (const Ecs::Keys::EnumMember& member : ELocationStateMembers) {
                if (member.name == id) {
                    row.State = static_cast<ELocationState>(member.value);
                    known = true;
                }
            }
            if (!known) fields.Refuse("State", "unknown marker state " + Content::Quoted(id));
            fields.RequiredEnum("TextType", row.TextType, Ui::Styles::ETextTypeMembers, "text type");
            fields.Enum("CaptionSide", row.CaptionSide, ELocationCaptionSideMembers, "caption side");
            fields.Read("EnterButton", row.EnterButton);
            fields.Read("BaseOrDangerousContainer", row.BaseOrDangerousContainer);
            fields.Read("TimerContainer", row.TimerContainer);
        });
    // Every state but None can come out of a marker's refresh.
    for (const Ecs::Keys::EnumMember& member : ELocationStateMembers) {
        const auto state = static_cast<ELocationState>(member.value);
        // A table without a None row still loads, and GetStyle(None) then throws.
        if (state == ELocationState::None) continue;
        bool found = false;
        for (const MapLocationButtonStyle& style : styles->Styles) found = found || style.State == state;
        // With rows for states 1 to 7 only, the check stops at 8 and names IncidentAtBase.
        if (!found) {
            throw Platform::DataException(fileName + ": Styles: no row for the marker state " +
                                          Content::Quoted(member.name) + "; a marker in that state could not be drawn");
        }
    }
    return styles;
}

// The path is used with forward slashes as the table's name in error messages.
std::shared_ptr<MapLocationButtonStyles> MapLocationButtonStyles::Load(const std::filesystem::path& file) {
    return Parse(Content::ReadFile(file), file.generic_string());
}

} // namespace Ecs::Maps
