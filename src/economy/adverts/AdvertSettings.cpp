/*
 * Reads the advert settings from JSON into two shared objects, one for each top-level section.
 * Text and Part do the checking, and Part calls itself through the callbacks to descend into
 * nested sections. A fault ends the read by an exception, so no half-filled settings are returned.
 */
#include "economy/adverts/AdvertSettings.h"

#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

namespace Advertising {

namespace {

using Databases::Content::Fields;

void Text(Fields& fields, std::string_view name, std::string& out) {
    fields.Required(name, out);
    // A field that is present but holds "" is refused just like a faulty one.
    if (out.empty()) fields.Refuse(name, "empty");
}

template <class F>
void Part(Fields& fields, std::string_view name, F&& read) {
    const nlohmann::json* object = fields.Object(name);
    // Relies on Refuse throwing, since the next line dereferences the pointer.
    if (object == nullptr) fields.Refuse(name, "missing");
    Fields part(*object, fields.Where(), fields.Path(name));
    read(part);
    // Comes after the callback, once the section's fields have been read.
    part.Done();
}

} // namespace

AdvertSettings AdvertSettings::Read(const nlohmann::json& document, const std::string& fileName) {
    Fields fields(document, fileName);
    // Both objects exist before any section is read, because the callbacks write straight into
    // them.
    AdvertSettings settings{std::make_shared<Mediation::MediationAdvertise::Settings>(),
                            std::make_shared<AdNetwork::AdNetworkSettings>()};
    Part(fields, "Mediation", [&](Fields& mediation) {
        Text(mediation, "Android", settings.Mediation->Android);
        Text(mediation, "Ios", settings.Mediation->Ios);
    });
    Part(fields, "AdNetwork", [&](Fields& network) {
        Text(network, "RewardedTestAndroid", settings.AdNetwork->RewardedTestAndroid);
        Text(network, "RewardedTestIos", settings.AdNetwork->RewardedTestIos);
        Part(network, "Android",
             [&](Fields& android) { Text(android, "AdRewarded", settings.AdNetwork->Android.AdRewarded); });
        Part(network, "Ios", [&](Fields& ios) { Text(ios, "AdRewarded", settings.AdNetwork->Ios.AdRewarded); });
    });
    fields.Done();
    return settings;
}

AdvertSettings AdvertSettings::Load(const std::filesystem::path& file) {
    return Read(Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Advertising
