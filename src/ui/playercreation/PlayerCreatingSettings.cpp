/*
 * Turns two JSON documents into the choices on offer and the starting look. Both Read methods wrap
 * the document in Fields, take each required field through the small helpers, and call Done last,
 * before handing out the result. Colours go through ToColor whether they stand alone or in a list,
 * so the same limits hold for both. A refused value ends the read with an exception, so a caller
 * gets no partly filled object.
 */
#include "ui/playercreation/PlayerCreatingSettings.h"

#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Ui::PlayerCreation {

namespace PlayerCreatingSettingsReader {

using Databases::Content::Fields;

// [r, g, b, a], each in 0..1.
Platform::Color ToColor(Fields& fields, std::string_view name, const std::vector<float>& channels) {
    // The length is checked first because the return below indexes four channels without looking
    // again.
    if (channels.size() != 4)
        fields.Refuse(name, "expected [r, g, b, a], found " + std::to_string(channels.size()) + " numbers");
    for (const float channel : channels) {
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // The ends 0 and 1 are accepted.
        if (!(channel >= 0.0f && channel <= 1.0f))
            fields.Refuse(name, "expected channels in 0..1, found " + Databases::Content::NumberText(channel));
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Platform::Color Color(Fields& fields, std::string_view name) {
    std::vector<float> channels;
    fields.Required(name, channels);
    return ToColor(fields, name, channels);
}

// One bad row refuses the whole list, so no colour is dropped and the positions stay those of the
// document.
std::vector<Platform::Color> Colors(Fields& fields, std::string_view name) {
    std::vector<std::vector<float>> rows;
    fields.Required(name, rows);
    std::vector<Platform::Color> colors;
    colors.reserve(rows.size());
    for (const std::vector<float>& row : rows) colors.push_back(ToColor(fields, name, row));
    return colors;
}

// Zero is accepted and means no styles to choose from.
void Count(Fields& fields, std::string_view name, std::int32_t& out) {
    fields.Required(name, out);
    if (out < 0) fields.Refuse(name, "expected at least 0, found " + std::to_string(out));
}

} // namespace PlayerCreatingSettingsReader

std::shared_ptr<PlayerCreatingSettings> PlayerCreatingSettings::Read(const nlohmann::json& document,
                                                                     const std::string& fileName) {
    using namespace PlayerCreatingSettingsReader;
    Fields fields(document, fileName);
    auto settings = std::make_shared<PlayerCreatingSettings>();
    fields.Required("AllowGender", settings->AllowGender);
    settings->HairColors = Colors(fields, "HairColors");
    settings->SkinColors = Colors(fields, "SkinColors");
    Count(fields, "Hairstyles", settings->Hairstyles);
    Count(fields, "BeardStyles", settings->BeardStyles);
    fields.Done();
    return settings;
}

std::shared_ptr<PlayerCreatingModel> PlayerCreatingModel::Read(const nlohmann::json& document,
                                                               const std::string& fileName) {
    using namespace PlayerCreatingSettingsReader;
    Fields fields(document, fileName);
    auto model = std::make_shared<PlayerCreatingModel>();
    std::string gender;
    fields.Required("Gender", gender);
    // The match is exact, including case: "male" is refused.
    if (gender == "Male") {
        model->Gender = Ecs::Shared::EGender::Male;
    } else if (gender == "Female") {
        model->Gender = Ecs::Shared::EGender::Female;
    } else {
        fields.Refuse("Gender", "expected \"Male\" or \"Female\", found " + Databases::Content::Quoted(gender));
    }
    model->HairColor = Color(fields, "HairColor");
    model->SkinColor = Color(fields, "SkinColor");
    fields.Required("Hairstyle", model->Hairstyle);
    fields.Required("BeardStyle", model->BeardStyle);
    fields.Done();
    return model;
}

} // namespace Ui::PlayerCreation
