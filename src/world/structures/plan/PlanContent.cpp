/*
 * Reads a location's plan from JSON text into a PlanContent and refuses anything it does not
 * understand. Load reads the file and hands the text to Parse, which parses it and runs a Reader
 * over the document. The Reader walks down from the outdoor and the buildings to floors, rooms,
 * triggers and nested objects, carrying a row path for error messages. Problems it finds end in a
 * DataException, so a caller gets a whole plan or none. LoadPresets is a separate step that fills
 * in the presets and the container database for a scene.
 */
#include "world/structures/plan/PlanContent.h"

#include "creatures/sound/SoundNames.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/core/Exception.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/Files.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/structures/plan/PlanChildKindNames.h"
#include "world/structures/plan/PlanStructureKinds.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/presets/LocationPresetFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>

namespace Ecs::Structures {

namespace {

using Json = nlohmann::json;

// The kinds the plan makes itself and so never names for an object.
constexpr EStructureType PlanKinds[] = {EStructureType::Trigger, EStructureType::Outdoor, EStructureType::Building,
                                        EStructureType::Floor, EStructureType::Room};
// The upper end of the scan in KindOf, which starts at 0. A kind numbered after Cage would be
// refused as unknown until this constant moves with it.
constexpr std::int32_t LastKind = static_cast<std::int32_t>(EStructureType::Cage);

// The one receiver kind that SignalSettings accepts; another text in a receiver's "Kind" fails the
// load.
constexpr std::string_view RotateReceiver = "Rotate";

// Turns one parsed document into plan content. Its methods are const and keep no progress between
// calls: the place in the document travels as the row argument, so the recursion through nested
// objects needs no state to restore.
class Reader {
public:
    Reader(std::string fileName, const Platform::Physics::LayerTable& layers, const PlanKindsList& kinds)
        : _fileName(std::move(fileName)), _layers(layers), _kinds(kinds) {}

    // Builds a message such as: x.plan.json: row Outdoor.Objects[2] ("Gate"): unknown kind "Foo".
    // An empty row prints as (top), and an empty name is left out. It never returns, and callers
    // count on that: they dereference iterators, pointers and optionals right after a check that
    // ends here.
    [[noreturn]] void Fail(const std::string& row, const std::string& name, const std::string& why) const {
        std::string text = _fileName + ": row " + (row.empty() ? std::string("(top)") : row);
        if (!name.empty()) text += " (\"" + name + "\")";
        throw Platform::DataException(text + ": " + why);
    }

    // Checks the keys as well as the type, since the lookups treat a missing key as a default.
    // Without this a misspelt "Postion" would quietly leave the object at the default position. It
    // returns the value it was given, so a caller can check and bind in one line.
    const Json& Object(const Json& value, const std::string& row, std::initializer_list<std::string_view> keys) const {
        if (!value.is_object()) Fail(row, {}, "expected an object");
        for (const auto& [key, item] : value.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                Fail(row, NameOf(value), "unknown key \"" + key + "\"");
            }
        }
        return value;
    }

    // Serves error messages only, so it must not fail itself: a missing or non-text name gives an
    // empty string, which Fail then leaves out.
    static std::string NameOf(const Json& value) {
        const auto name = value.find("Name");
        return name != value.end() && name->is_string() ? name->get<std::string>() : std::string();
    }

    // The strict counterpart of NameOf, for rows that must be named. It does not look for
    // duplicates; callers pass the result to Unique with the set for their own list.
    std::string Name(const Json& value, const std::string& row) const {
        const auto name = value.find("Name");
        if (name == value.end() || !name->is_string() || name->get<std::string>().empty()) {
            Fail(row, {}, "expected a non-empty \"Name\"");
        }
        const std::string text = name->get<std::string>();
        // Full names are joined with dots, so a room "A.B" could not be told from a room "B" under
        // "A".
        if (text.find('.') != std::string::npos) Fail(row, text, "a name holds no \".\": it joins the full names");
        return text;
    }

    // Null means the key is absent, while an empty list comes back as a valid pointer. The pointer
    // leads into the parsed document and lives no longer than it does.
    const Json* Array(const Json& value, std::string_view key, const std::string& row) const {
        const auto found = value.find(key);
        if (found == value.end()) return nullptr;
        if (!found->is_array()) Fail(row, NameOf(value), "\"" + std::string(key) + "\" is not a list");
        return &*found;
    }

    // A missing key gives the default Vector3 without an error. A caller that must tell missing
    // from given tests contains first, as ActionPlacement does for "IconPosition".
    Platform::Vector3 Vector(const Json& value, std::string_view key, const std::string& row) const {
        const auto found = value.find(key);
        if (found == value.end()) return {};
        if (!found->is_array() || found->size() != 3)
            Fail(row, NameOf(value), "\"" + std::string(key) + "\" is not [x, y, z]");
        float parts[3];
        for (std::size_t i = 0; i < 3; ++i) {
            if (!(*found)[i].is_number()) Fail(row, NameOf(value), "\"" + std::string(key) + "\" holds a non-number");
            parts[i] = (*found)[i].get<float>();
            // The test comes after the conversion to float because the narrowing matters: 1e39 is
            // finite as a double but beyond the range of a float.
            if (!std::isfinite(parts[i])) Fail(row, NameOf(value), "\"" + std::string(key) + "\" is not finite");
        }
        return {parts[0], parts[1], parts[2]};
    }

    // A point given as [x, y, z] by itself, in a list.
    Platform::Vector3 VectorOf(const Json& point, const std::string& row) const {
        if (!point.is_array() || point.size() != 3) Fail(row, {}, "a point is not [x, y, z]");
        float parts[3];
        for (std::size_t i = 0; i < 3; ++i) {
            if (!point[i].is_number()) Fail(row, {}, "a point holds a non-number");
            parts[i] = point[i].get<float>();
            if (!std::isfinite(parts[i])) Fail(row, {}, "a point is not finite");
        }
        return {parts[0], parts[1], parts[2]};
    }

    // Reads an optional scalar: the fallback stands in for an absent key only. A key that is
    // present with the wrong type fails, so null or a quoted number is not taken as missing.
    template <typename T>
    T Value(const Json& value, std::string_view key, const std::string& row, T fallback) const {
        const auto found = value.find(key);
        if (found == value.end()) return fallback;
        // bool has to be tested first, because std::is_integral_v<bool> is also true and would
        // send it to the integer branch.
        if constexpr (std::is_same_v<T, bool>) {
            if (!found->is_boolean()) Fail(row, NameOf(value), "\"" + std::string(key) + "\" is not true or false");
        } else if constexpr (std::is_integral_v<T>) {
            // A number written with a fraction part is refused even when it is whole: 2 passes and
            // 2.0 does not.
            if (!found->is_number_integer()) Fail(row, NameOf(value), "\"" + std::string(key) + "\" is not an integer");
            // Read as 64 bits so that the range can be checked before the final conversion narrows
            // it: 2147483648 is one above INT32_MAX and fails here.
            const auto number = found->get<std::int64_t>();
            if (number < INT32_MIN || number > INT32_MAX)
                Fail(row, NameOf(value), "\"" + std::string(key) + "\" is out of range");
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!found->is_number() || !std::isfinite(found->get<double>())) {
                Fail(row, NameOf(value), "\"" + std::string(key) + "\" is not a finite number");
            }
        } else {
            if (!found->is_string()) Fail(row, NameOf(value), "\"" + std::string(key) + "\" is not text");
        }
        return found->get<T>();
    }

    // Sibling names make the full names, which are unique within a location.
    static void Unique(std::set<std::string>& names, const std::string& name, const Reader& reader,
                       const std::string& row) {
        // insert reports false when the name is already in the set. The scope of uniqueness is
        // therefore the set the caller passes, and names may repeat between different sets.
        if (!names.insert(name).second) reader.Fail(row, name, "the name is given twice here");
    }

    // Reads the "Triggers" list of the outdoor or a room, in file order. A missing list gives an
    // empty result, but a trigger that is listed must bring a collider.
    std::vector<PlanTriggerContent> Triggers(const Json& owner, const std::string& row) const {
        std::vector<PlanTriggerContent> triggers;
        const Json* list = Array(owner, "Triggers", row);
        if (list == nullptr) return triggers;
        std::set<std::string> names;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = row + ".Triggers[" + std::to_string(i) + "]";
            const Json& entry = Object((*list)[i], at, {"Name", "Position", "Collider"});
            PlanTriggerContent trigger;
            trigger.Name = Name(entry, at);
            Unique(names, trigger.Name, *this, at);
            trigger.Position = Vector(entry, "Position", at);
            const auto collider = entry.find("Collider");
            if (collider == entry.end()) Fail(at, trigger.Name, "the trigger has no collider");
            // The collider has its own reader, which gets the layer table plus the file, row and
            // name, so its errors can point to the same place as those raised here.
            trigger.Collider = Platform::Physics::ReadColliderDescription(*collider, _layers, _fileName,
                                                                          at + " \"" + trigger.Name + "\"");
            triggers.push_back(std::move(trigger));
        }
        return triggers;
    }

    // Finds a kind by comparing the text with the name of each value from 0 to LastKind, so the
    // spelling accepted in a plan is exactly what StructureTypeText gives. No match gives an empty
    // optional, which Objects turns into an error.
    static std::optional<EStructureType> KindOf(std::string_view text) {
        for (std::int32_t value = 0; value <= LastKind; ++value) {
            const auto kind = static_cast<EStructureType>(value);
            if (Texts::StructureTypeText(kind) == text) return kind;
        }
        return std::nullopt;
    }

    // Reads an "Objects" list and, through itself, the lists nested in each object. Each call has
    // its own set of names, so an object may share a name with one under another parent but not
    // with a sibling.
    std::vector<PlanObjectContent> Objects(const Json& owner, const std::string& row) const {
        std::vector<PlanObjectContent> objects;
        const Json* list = Array(owner, "Objects", row);
        if (list == nullptr) return objects;
        std::set<std::string> names;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = row + ".Objects[" + std::to_string(i) + "]";
            const Json& entry =
                Object((*list)[i], at,
                       {"Kind",          "Name",        "Position", "Angle",        "Active",      "Persistent",
                        "PlaceholderId", "Children",    "Objects",  "Action",       "Operate",     "LockedByDefault",
                        "Collider",      "Destination", "Targets",  "Filter",       "StartSignal", "Receivers",
                        "Closed",        "CorpseType",  "Settings", "ResourceName", "Sound",       "Posts",
                        "Illumination"});
            PlanObjectContent object;
            object.Name = Name(entry, at);
            Unique(names, object.Name, *this, at);
            // A missing "Kind" becomes an empty text here, so it is reported by the unknown kind
            // check below, not by a check of its own.
            const std::string kind = Value<std::string>(entry, "Kind", at, {});
            const auto parsed = KindOf(kind);
            // Kinds that the plan makes itself get the same error as misspelt ones: "Room" is a
            // real structure kind but cannot be given to an object.
            if (!parsed || std::find(std::begin(PlanKinds), std::end(PlanKinds), *parsed) != std::end(PlanKinds)) {
                Fail(at, object.Name, "unknown kind \"" + kind + "\"");
            }
            object.Kind = *parsed;
            object.Position = Vector(entry, "Position", at);
            object.Angle = Value<float>(entry, "Angle", at, 0.0f);
            object.Active = Value<bool>(entry, "Active", at, true);
            object.Persistent = Value<bool>(entry, "Persistent", at, true);
            object.PlaceholderId = Value<std::string>(entry, "PlaceholderId", at, {});
            // Comparing the two booleans with != catches both mistakes at once: a placeholder
            // without the key, and another kind that has it.
            if ((object.Kind == EStructureType::Placeholder) != entry.contains("PlaceholderId")) {
                Fail(at, object.Name, "a placeholder, and only a placeholder, has a \"PlaceholderId\"");
            }
            if (const Json* children = Array(entry, "Children", at)) {
                for (const Json& child : *children) Child(child, at, object);
            }
            if (const auto action = entry.find("Action"); action != entry.end()) {
                object.Action = ActionPlacement(*action, at + ".Action");
            }
            object.Operate = OperateBits(entry, at);
            object.LockedByDefault = Value<bool>(entry, "LockedByDefault", at, false);
            if (entry.contains("Sound")) {
                Sound::EActionSoundType sound{};
                const std::string name = Value<std::string>(entry, "Sound", at, {});
                // Without the "Sound" key SoundType keeps its own default; with it, the text has
                // to parse.
                if (!Sound::TryParse(name, sound)) Fail(at, object.Name, "unknown sound kind \"" + name + "\"");
                object.SoundType = sound;
            }
            // The order matters. SignalSettings judges keys by the kind as written, while
            // KindSettings may replace a corpse's kind, which LightSettings and OtherSettings then
            // see.
            SignalSettings(entry, at, object);
            KindSettings(entry, at, object);
            LightSettings(entry, at, object);
            // Runs before the nested objects are read, so the Check of another area sees this
            // object with its Objects list still empty.
            OtherSettings(entry, at, object);
            // The recursion passes this object's row, so a nested error reads like
            // Outdoor.Objects[2].Objects[0].
            object.Objects = Objects(entry, at);
            objects.push_back(std::move(object));
        }
        // Targets name siblings, so they are checked once the whole list is read.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // A target may stand before or after its emitter in the list. It is matched on the
            // plain sibling name, so an object nested deeper or in another list is not found.
            for (const std::string& target : objects[i].Targets) {
                const bool found = std::any_of(objects.begin(), objects.end(),
                                               [&target](const PlanObjectContent& o) { return o.Name == target; });
                if (!found) {
                    Fail(row + ".Objects[" + std::to_string(i) + "]", objects[i].Name,
                         "the target \"" + target + "\" names no object here");
                }
            }
        }
        return objects;
    }

    // Appends one entry to Children and one to ChildSettings on each path that succeeds. The two
    // lists are read side by side by index, so a new branch has to add to both.
    void Child(const Json& child, const std::string& at, PlanObjectContent& object) const {
        // A null child still takes a slot, with an empty kind and empty settings, so the children
        // after it keep the index they have in the file.
        if (child.is_null()) {
            object.Children.emplace_back();
            object.ChildSettings.emplace_back();
            return;
        }
        // Plain names that the plan makes itself are matched first and carry no settings.
        const auto& kinds = PlanContent::ChildKinds();
        if (child.is_string() && std::find(kinds.begin(), kinds.end(), child.get<std::string>()) != kinds.end()) {
            object.Children.emplace_back(child.get<std::string>());
            object.ChildSettings.emplace_back();
            return;
        }
        // {"Kind": "PlanChildKindNames::RadarIcon", "Id": the radar picture}.
        const bool radarIcon =
            child.is_object() && child.contains("Kind") && *child.find("Kind") == PlanChildKindNames::RadarIcon;
        if (radarIcon) {
            const Json& icon = Object(child, at, {"Kind", "Id"});
            const std::string id = Value<std::string>(icon, "Id", at, {});
            if (id.empty()) Fail(at, object.Name, "a radar icon child names no \"Id\"");
            object.Children.emplace_back(std::string(PlanChildKindNames::RadarIcon));
            // For a radar icon the settings text is the bare id, unlike the children of other
            // areas, whose settings are the whole JSON object as text.
            object.ChildSettings.emplace_back(id);
            return;
        }
        // The other areas' children, by name or with their settings.
        const Json* kind = &child;
        // An object without "Kind" leaves the pointer null and ends in the unknown child kind
        // error, the same as a number or an unclaimed name.
        if (child.is_object()) {
            const auto found = child.find("Kind");
            kind = found != child.end() ? &*found : nullptr;
        }
        const bool known = kind != nullptr && kind->is_string() &&
                           std::any_of(_kinds.begin(), _kinds.end(), [&](const IPlanKinds* other) {
                               return other->MakesChild(kind->get<std::string>());
                           });
        if (!known) Fail(at, object.Name, "unknown child kind " + child.dump());
        object.Children.emplace_back(kind->get<std::string>());
        // The whole object is kept as text, "Kind" included, and is not examined further here. A
        // child given by name alone has an empty settings text.
        object.ChildSettings.emplace_back(child.is_object() ? child.dump() : std::string());
    }

    // The settings of another area's kind, which that area checks.
    void OtherSettings(const Json& entry, const std::string& at, PlanObjectContent& object) const {
        if (const auto settings = entry.find("Settings"); settings != entry.end()) {
            // "Settings" are accepted only if at least one area says it makes this kind; otherwise
            // nothing would read them and the mistake would go unnoticed.
            const bool made = std::any_of(_kinds.begin(), _kinds.end(),
                                          [&](const IPlanKinds* other) { return other->MakesStructure(object.Kind); });
            if (!made)
                Fail(at, object.Name, "\"Settings\" are not for the kind " + Texts::StructureTypeText(object.Kind));
            if (!settings->is_object()) Fail(at, object.Name, "\"Settings\" is not an object");
            object.Settings = settings->dump();
        }
        // Each area checks each object, with or without "Settings", so an area can also complain
        // that settings are missing. The first error ends the load.
        for (const IPlanKinds* other : _kinds) {
            if (const Platform::Result<> checked = other->Check(object); !checked)
                Fail(at, object.Name, checked.Error());
        }
    }

    // The keys of exits, emitters and receivers, each only on its own kind.
    void SignalSettings(const Json& entry, const std::string& at, PlanObjectContent& object) const {
        // Looks at whether the key is present, not at its value, so even an empty "Targets" list
        // on a door is refused.
        const auto only = [&](std::string_view key, EStructureType kind) {
            if (entry.contains(key) && object.Kind != kind) {
                Fail(at, object.Name,
                     "\"" + std::string(key) + "\" is only for the kind " + Texts::StructureTypeText(kind));
            }
        };
        only("Destination", EStructureType::Exit);
        only("Targets", EStructureType::SignalEmitter);
        only("Filter", EStructureType::SignalEmitter);
        only("StartSignal", EStructureType::SignalReceiver);
        only("Receivers", EStructureType::SignalReceiver);
        only("Posts", EStructureType::Container);
        if (const Json* posts = Array(entry, "Posts", at)) {
            for (std::size_t p = 0; p < posts->size(); ++p) {
                object.Posts.push_back(VectorOf((*posts)[p], at + ".Posts[" + std::to_string(p) + "]"));
            }
        }
        // A collider is not tied to one kind here; whichever object brings the key gets it read.
        if (const auto collider = entry.find("Collider"); collider != entry.end()) {
            object.Collider = Platform::Physics::ReadColliderDescription(*collider, _layers, _fileName,
                                                                         at + " \"" + object.Name + "\"");
        }
        object.Destination = Value<std::string>(entry, "Destination", at, {});
        if (const Json* targets = Array(entry, "Targets", at)) {
            for (const Json& target : *targets) {
                if (!target.is_string() || target.get<std::string>().empty()) {
                    Fail(at, object.Name, "an emitter target is empty or not a name");
                }
                // Only the form of a target is checked at this point. Whether it names a sibling
                // is settled in Objects, once the siblings are known.
                object.Targets.push_back(target.get<std::string>());
            }
        }
        if (const Json* teams = Array(entry, "Filter", at)) {
            // The teams are joined bit by bit: with values 1 and 4 the filter becomes 5, and
            // naming a team twice changes nothing. Without the "Filter" key the object keeps its
            // default filter, whereas an empty list sets it to 0.
            std::int64_t flags = 0;
            for (const Json& team : *teams) {
                // A non-text entry is treated as not found, and dump writes it into the message
                // whatever its JSON type is.
                const auto* found = team.is_string() ? FindTeam(team.get<std::string>()) : nullptr;
                if (found == nullptr) Fail(at, object.Name, "unknown team " + team.dump());
                flags |= found->value;
            }
            object.Filter = static_cast<Ecs::Umpire::ETeam>(flags);
        }
        object.StartSignal = Value<double>(entry, "StartSignal", at, 0.0);
        if (const Json* receivers = Array(entry, "Receivers", at)) {
            for (std::size_t r = 0; r < receivers->size(); ++r) {
                const std::string receiverAt = at + ".Receivers[" + std::to_string(r) + "]";
                const Json& receiver = Object((*receivers)[r], receiverAt, {"Kind", "From", "To"});
                PlanReceiverContent link;
                link.Kind = Value<std::string>(receiver, "Kind", receiverAt, {});
                if (link.Kind != RotateReceiver) Fail(receiverAt, {}, "unknown receiver kind \"" + link.Kind + "\"");
                link.From = Vector(receiver, "From", receiverAt);
                link.To = Vector(receiver, "To", receiverAt);
                object.Receivers.push_back(link);
            }
        }
    }

    // A light's row in the time-of-day table, which every light names.
    void LightSettings(const Json& entry, const std::string& at, PlanObjectContent& object) const {
        // Other kinds leave early but are still refused if they carry the key, while a light
        // without it, or with an empty text, fails below.
        const bool isLight =
            object.Kind == EStructureType::GlobalIllumination || object.Kind == EStructureType::LocalIllumination;
        if (!isLight) {
            if (entry.contains("Illumination"))
                Fail(at, object.Name,
                     "\"Illumination\" is only for the kinds GlobalIllumination and LocalIllumination");
            return;
        }
        object.Illumination = Value<std::string>(entry, "Illumination", at, {});
        if (object.Illumination.empty()) Fail(at, object.Name, "a light names its row in \"Illumination\"");
    }

    // A door's state and a corpse's type; a door's actions come with the presets, not the plan.
    void KindSettings(const Json& entry, const std::string& at, PlanObjectContent& object) const {
        // The kind flags are taken before the end of this method, where a corpse's Kind is
        // overwritten.
        const bool isDoor = object.Kind == EStructureType::Door;
        const bool isCorpse = object.Kind == EStructureType::Corpse;
        if (entry.contains("Closed") && !isDoor) Fail(at, object.Name, "\"Closed\" is only for the kind Door");
        if (entry.contains("CorpseType") && !isCorpse)
            Fail(at, object.Name, "\"CorpseType\" is only for the kind Corpse");
        if (isDoor && entry.contains("Action")) Fail(at, object.Name, "a door takes its actions from the presets");
        // Read for each object, so Closed is true on kinds other than doors as well and means
        // something only together with the kind Door.
        object.Closed = Value<bool>(entry, "Closed", at, true);
        const bool isResource = object.Kind == EStructureType::Resource;
        if (entry.contains("ResourceName") && !isResource)
            Fail(at, object.Name, "\"ResourceName\" is only for the kind Resource");
        if (isResource) {
            // "None", written out or by default, leaves ResourceName as the object was created.
            const std::string name = Value<std::string>(entry, "ResourceName", at, "None");
            if (name == "Tree") {
                object.ResourceName = EResourceName::Tree;
            } else if (name == "Ore") {
                object.ResourceName = EResourceName::Ore;
            } else if (name != "None") {
                Fail(at, object.Name, "unknown resource name \"" + name + "\"");
            }
        }
        if (!isCorpse) return;
        // A corpse without "CorpseType" counts as "Enemy". The text is kept in CorpseType, while
        // the kind found for it replaces Corpse as the object's Kind, so later code should tell
        // corpses by more than the kind Corpse.
        const std::string type = Value<std::string>(entry, "CorpseType", at, "Enemy");
        const auto kind = PlanCorpseKind(type);
        if (!kind) Fail(at, object.Name, "unknown corpse type \"" + type + "\"");
        object.CorpseType = type;
        object.Kind = *kind;
    }

    // Returns a pointer into the shared member table, or null for an unknown name. The comparison
    // is exact, including case.
    static const Ecs::Keys::EnumMember* FindTeam(const std::string& name) {
        for (const auto& member : Ecs::Umpire::TeamMembers) {
            if (member.name == name) return &member;
        }
        return nullptr;
    }

    // Reads where and how an action sits on its object. Only "Id" is required; the action itself
    // is not looked up here, so an id that matches nothing passes this step.
    PlanActionContent ActionPlacement(const Json& value, const std::string& row) const {
        const Json& entry = Object(value, row,
                                   {"Id", "Radius", "ActionRadius", "Offset", "IconPosition", "Rotation",
                                    "IgnoreRotation", "VisibleActionIcon"});
        PlanActionContent action;
        action.Id = Value<std::string>(entry, "Id", row, {});
        if (action.Id.empty()) Fail(row, {}, "expected a non-empty \"Id\"");
        action.Radius = Value<float>(entry, "Radius", row, 0.0f);
        action.ActionRadius = Value<float>(entry, "ActionRadius", row, 0.0f);
        action.Offset = Vector(entry, "Offset", row);
        // Assigned only when given, so an absent icon position keeps the member's own default,
        // unlike "Offset", which is always set.
        if (entry.contains("IconPosition")) action.IconPosition = Vector(entry, "IconPosition", row);
        action.Rotation = Value<float>(entry, "Rotation", row, 0.0f);
        action.IgnoreRotation = Value<bool>(entry, "IgnoreRotation", row, false);
        action.VisibleActionIcon = Value<bool>(entry, "VisibleActionIcon", row, true);
        return action;
    }

    // Combines the named bits with OR: bits worth 2 and 8 give 10, and order or repetition makes
    // no difference. One unknown name fails the whole object.
    EStructureOperate OperateBits(const Json& entry, const std::string& row) const {
        const Json* bits = Array(entry, "Operate", row);
        if (bits == nullptr) return EStructureOperate::None;
        std::int32_t value = 0;
        for (const Json& bit : *bits) {
            const auto* found = bit.is_string() ? FindMember(bit.get<std::string>()) : nullptr;
            if (found == nullptr) Fail(row, NameOf(entry), "unknown operate bit " + bit.dump());
            value |= static_cast<std::int32_t>(found->value);
        }
        return static_cast<EStructureOperate>(value);
    }

    static const Ecs::Keys::EnumMember* FindMember(const std::string& name) {
        for (const auto& member : EStructureOperateMembers) {
            if (member.name == name) return &member;
        }
        return nullptr;
    }

    // The entry point of the Reader. Values are copied out of the document into the plan, which
    // can therefore outlive the JSON.
    PlanContent Plan(const Json& document) const {
        PlanContent plan;
        const Json& top = Object(document, {}, {"Outdoor", "BuildingSettings", "Buildings", "TimeOfDaySettings"});
        plan.TimeOfDaySettings = Value<std::string>(top, "TimeOfDaySettings", {}, {});
        // The key may be left out, but an empty text is an error, so an empty TimeOfDaySettings in
        // the result means that the plan gave none.
        if (top.contains("TimeOfDaySettings") && plan.TimeOfDaySettings.empty())
            Fail({}, {}, "\"TimeOfDaySettings\" is empty");
        const auto outdoor = top.find("Outdoor");
        if (outdoor == top.end()) Fail({}, {}, "the plan has no \"Outdoor\"");
        // Called only for its checks; the returned reference is the same value and is not needed.
        Object(*outdoor, "Outdoor", {"Triggers", "Objects"});
        plan.OutdoorTriggers = Triggers(*outdoor, "Outdoor");
        plan.OutdoorObjects = Objects(*outdoor, "Outdoor");
        if (const auto settings = top.find("BuildingSettings"); settings != top.end())
            plan.BuildingSettings = BuildingSettings(*settings);
        std::set<std::string> buildingNames;
        if (const Json* buildings = Array(top, "Buildings", {})) {
            for (std::size_t b = 0; b < buildings->size(); ++b) {
                const std::string at = "Buildings[" + std::to_string(b) + "]";
                const Json& entry = Object((*buildings)[b], at, {"Name", "Position", "Objects", "Floors"});
                PlanBuildingContent building;
                building.Name = Name(entry, at);
                // A building is named on its own, so it must not take the outdoor's name either.
                if (building.Name == "Outdoor") Fail(at, building.Name, "a building is not named \"Outdoor\"");
                // Building names form one set for the whole location; the names inside a building
                // are checked separately by Objects and Floors.
                Unique(buildingNames, building.Name, *this, at);
                building.Position = Vector(entry, "Position", at);
                building.Objects = Objects(entry, at);
                building.Floors = Floors(entry, at);
                plan.Buildings.push_back(std::move(building));
            }
        }
        return plan;
    }

    // Called only when the section is present. Without it the plan keeps the default settings, and
    // "Enabled" is false unless the section says otherwise.
    PlanBuildingSettingsContent BuildingSettings(const Json& value) const {
        const std::string row = "BuildingSettings";
        const Json& entry = Object(value, row, {"Enabled", "Size", "CameraLimit"});
        PlanBuildingSettingsContent settings;
        settings.Enabled = Value<bool>(entry, "Enabled", row, false);
        if (const auto size = entry.find("Size"); size != entry.end()) {
            if (!size->is_array() || size->size() != 2) Fail(row, {}, "\"Size\" is not [x, z]");
            for (std::size_t i = 0; i < 2; ++i) {
                const Json& cells = (*size)[i];
                // The area is a box of the size plus one about the origin: below 0 it holds nothing.
                if (!cells.is_number_integer() || cells.get<std::int64_t>() < 0 || cells.get<std::int64_t>() > 100000)
                    Fail(row, {}, "\"Size\" holds no whole number of cells from 0 to 100000");
                // The bounds were checked on the 64-bit value, so this narrowing cannot lose
                // anything: 100000 fits easily in 32 bits.
                settings.Size[i] = static_cast<std::int32_t>(cells.get<std::int64_t>());
            }
        }
        if (const auto limit = entry.find("CameraLimit"); limit != entry.end()) {
            const std::string at = row + ".CameraLimit";
            const Json& box = Object(*limit, at, {"Position", "Scale"});
            PlanBuildingSettingsContent::Box made;
            made.Position = Vector(box, "Position", at);
            if (box.contains("Scale")) made.Scale = Vector(box, "Scale", at);
            // Without "Scale" the box keeps its own default, which passes through this check too.
            // Zero is allowed on each axis.
            if (made.Scale.x < 0.0f || made.Scale.y < 0.0f || made.Scale.z < 0.0f)
                Fail(at, {}, "\"Scale\" holds a negative size");
            settings.CameraLimit = made;
        }
        return settings;
    }

    // Reads the floors of one building with their rooms, in file order. A building without
    // "Floors" gets an empty list.
    std::vector<PlanFloorContent> Floors(const Json& building, const std::string& row) const {
        std::vector<PlanFloorContent> floors;
        const Json* list = Array(building, "Floors", row);
        if (list == nullptr) return floors;
        // Holds floor names and joined room names together: floor "F1" with room "Hall" adds "F1"
        // and "F1.Hall". As single names hold no dot, the two sorts cannot clash, and another
        // floor may have its own "Hall".
        std::set<std::string> names;
        for (std::size_t f = 0; f < list->size(); ++f) {
            const std::string at = row + ".Floors[" + std::to_string(f) + "]";
            const Json& entry = Object((*list)[f], at, {"Name", "Index", "Objects", "Rooms"});
            PlanFloorContent floor;
            floor.Name = Name(entry, at);
            Unique(names, floor.Name, *this, at);
            // Asked for explicitly, because the fallback of 0 below would otherwise pass a
            // forgotten index off as floor 0.
            if (!entry.contains("Index")) Fail(at, floor.Name, "the floor has no \"Index\"");
            floor.Index = Value<std::int32_t>(entry, "Index", at, 0);
            floor.Objects = Objects(entry, at);
            if (const Json* rooms = Array(entry, "Rooms", at)) {
                for (std::size_t r = 0; r < rooms->size(); ++r) {
                    const std::string roomAt = at + ".Rooms[" + std::to_string(r) + "]";
                    const Json& roomEntry = Object((*rooms)[r], roomAt, {"Name", "Triggers", "Objects"});
                    PlanRoomContent room;
                    room.Name = Name(roomEntry, roomAt);
                    // Rooms and the floor's objects share the floor's name space.
                    Unique(names, floor.Name + "." + room.Name, *this, roomAt);
                    room.Triggers = Triggers(roomEntry, roomAt);
                    room.Objects = Objects(roomEntry, roomAt);
                    floor.Rooms.push_back(std::move(room));
                }
            }
            floors.push_back(std::move(floor));
        }
        return floors;
    }

private:
    std::string _fileName;
    // Both this and the kinds list are held by reference, so a Reader must not outlive what it was
    // built from. Parse meets this by using a temporary within one statement.
    const Platform::Physics::LayerTable& _layers;
    const PlanKindsList& _kinds;
};

} // namespace

// Lists the child kinds that may be given as a bare name. RadarIcon is left out because it needs
// an "Id" and is handled as an object in Child. The list is built on first use and shared
// afterwards.
const std::vector<std::string_view>& PlanContent::ChildKinds() {
    using namespace PlanChildKindNames;
    static const std::vector<std::string_view> kinds = {SynchronizeRotation, ParentChanged, Damagable, AlwaysVisible,
                                                        StructureEffect};
    return kinds;
}

// A file that cannot be read is reported as a DataException with its name, the same type that
// Parse throws, so a caller handles both in one place.
PlanContent PlanContent::Load(const std::filesystem::path& file, const Platform::Physics::LayerTable& layers,
                              PlanKindsList kinds) {
    const std::string fileName = file.generic_string();
    const auto text = Platform::Engine::Files::ReadWhole(file, 16u * 1024u * 1024u);
    if (!text) throw Platform::DataException(fileName + ": " + text.Error());
    return Parse(*text, fileName, layers, std::move(kinds));
}

// Takes text directly, so a plan can be read without a file; fileName then serves to label errors.
PlanContent PlanContent::Parse(std::string_view text, const std::string& fileName,
                               const Platform::Physics::LayerTable& layers, PlanKindsList kinds) {
    Json document;
    // The plain reader would keep the last of a key given twice without a word.
    try {
        document = Platform::Json::Parse(text, fileName);
    } catch (const Platform::Json::ParseError& error) {
        // A duplicate key gets its own message because the text may otherwise be well-formed JSON,
        // and "not JSON" would mislead.
        if (error.Kind() == Platform::Json::ParseError::EKind::DuplicateKey)
            throw Platform::DataException(fileName + ": " + error.Position() + ": given twice");
        throw Platform::DataException(fileName + ": not JSON: " + error.Reason() + " (" + error.Position() + ")");
    }
    // The Reader refers to kinds, so the list may be moved into the plan only after this
    // statement, when the temporary is gone.
    PlanContent plan = Reader(fileName, layers, kinds).Plan(document);
    plan.Kinds = std::move(kinds);
    return plan;
}

// Completes an already parsed plan for a scene. The preset file is loaded into a local first, so
// if that throws, the members are still as they were. The leading :: on ::Plan is needed because
// Plan alone names a member here.
void PlanContent::LoadPresets(const std::filesystem::path& content, std::string_view scene,
                              const ::Plan::LocationsDatabase& locations) {
    LocationPresetFile presets = LocationPresetFile::Load(PresetsPath(content, scene));
    Plan = std::move(presets.Plan);
    BuildingPreset = std::move(presets.BuildingPreset);
    // Cleared first, so that a second call for a scene without a database does not keep the one
    // found earlier.
    Containers = nullptr;
    for (const ::Plan::LocationData& location : locations.Locations) {
        if (location.Scene.ToString() != scene) continue;
        Containers = locations.FindDatabase(location.Id.ToString());
        // Several locations may share a scene. The first one in list order that has a database
        // wins, and a match without one lets the search go on. If none has one, Containers stays
        // null.
        if (Containers) break;
    }
}

// The scene name is used twice, as folder and as file name: content "data" and scene "Farm" give
// data/locations/Farm/Farm.plan.json. It only builds the path and does not look whether the file
// exists.
std::filesystem::path PlanPath(const std::filesystem::path& content, std::string_view scene) {
    return content / "locations" / std::string(scene) / (std::string(scene) + ".plan.json");
}

} // namespace Ecs::Structures
