/*
 * Reads the animation table from JSON into typed entries and serves clips by action from two
 * lookup databases. Load and LoadFile both go through Reader, which checks the fields of each
 * object, turns clip and mixer names into references from the clip table and refuses a name the
 * table does not list. The database constructors then fill their containers from the loaded asset,
 * so reading must come first. The short database keeps the death clips apart, as a list it draws
 * from at random. The weapon records stay in the asset and are used by neither database.
 */
#include "creatures/views/animation/AnimationsDatabase.h"

#include "platform/anim/AnimationTable.h"
#include "platform/core/Random.h"
#include "services/databases/ContentTable.h"
#include "startup/inventory/ContentReading.h"

#include <set>
#include <string>

namespace Ecs::Games {

namespace {

namespace Reading = Ecs::Databases::ContentReading;
using Humans::Enums::EHumanAnimatorAction;
using Humans::Enums::EHumanAnimatorLongAction;

// Keeps only a view of the file name and a reference to the clip table, so both must outlive it.
// The checks rely on Place::Fail not returning: they have no else branch and use the value
// straight after.
class Reader {
public:
    Reader(std::string_view fileName, const Platform::Anim::AnimationTable& clips) : _file(fileName), _clips(clips) {}

    AnimationsDatabase Read(const nlohmann::json& document) {
        const Reading::Place root{_file, 0, "animations"};
        // Records is optional. It is named in the field list only when the document has it, so a
        // table without records passes the check. A document that is not an object falls to the
        // second branch, where CheckObject judges it.
        if (document.is_object() && document.contains("Records")) {
            Reading::CheckObject(document, root, "", {"ShortAnimations", "LongAnimations", "Records"});
        } else {
            Reading::CheckObject(document, root, "", {"ShortAnimations", "LongAnimations"});
        }
        AnimationsDatabase asset;
        ReadShort(Reading::Checked(document, "ShortAnimations"), asset.ShortAnimations);
        ReadLong(Reading::Checked(document, "LongAnimations"), asset.LongAnimations);
        if (document.contains("Records")) ReadRecords(Reading::Checked(document, "Records"), asset.Records);
        return asset;
    }

private:
    void ReadShort(const nlohmann::json& data, ShortAnimationData& into) {
        const Reading::Place place{_file, 0, "ShortAnimations"};
        Reading::CheckObject(data, place, "", {"Deaths", "All"});
        const nlohmann::json& deaths = Array(data, place, "Deaths");
        for (std::size_t i = 0; i < deaths.size(); ++i) {
            // Repeats are not refused in this list. A clip named twice takes two places in the
            // draw: with A, A, B and an even draw, A comes up two times in three.
            into.Deaths.push_back(ClipNamed(deaths[i], place, Reading::At("", "Deaths", i)));
        }
        const nlohmann::json& all = Array(data, place, "All");
        std::set<EHumanAnimatorAction> seen;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::string path = Reading::At("", "All", i);
            Reading::CheckObject(all[i], place, path, {"Event", "Clip"});
            ShortAnimationEntry entry;
            // 0 and WakingUp bound the accepted actions, so an enum value added after WakingUp
            // needs this bound moved as well.
            entry.Event = Reading::NamedField<EHumanAnimatorAction>(all[i], place, path, "Event", 0,
                                                                    static_cast<int>(EHumanAnimatorAction::WakingUp));
            // insert reports false when the action is already in the set. Refusing it here keeps
            // the later lookup to one entry per action.
            if (!seen.insert(entry.Event).second) place.Fail(path + ".Event", "the action is given twice");
            entry.Clip = ClipNamed(Reading::Checked(all[i], "Clip"), place, path + ".Clip");
            into.All.push_back(std::move(entry));
        }
    }

    void ReadLong(const nlohmann::json& data, LongAnimationData& into) {
        const Reading::Place place{_file, 0, "LongAnimations"};
        Reading::CheckObject(data, place, "", {"All"});
        const nlohmann::json& all = Array(data, place, "All");
        std::set<EHumanAnimatorLongAction> seen;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::string path = Reading::At("", "All", i);
            Reading::CheckObject(all[i], place, path, {"Event", "Enter", "Loop", "End"});
            LongAnimationEntry entry;
            // DogSit is the upper bound here, and it has to follow the enum when a later long
            // action is added.
            entry.Event = Reading::NamedField<EHumanAnimatorLongAction>(
                all[i], place, path, "Event", 0, static_cast<int>(EHumanAnimatorLongAction::DogSit));
            if (!seen.insert(entry.Event).second) place.Fail(path + ".Event", "the action is given twice");
            // All three clips are required: ClipNamed takes strings only, so a null is refused
            // here, unlike in the weapon records.
            entry.Enter = ClipNamed(Reading::Checked(all[i], "Enter"), place, path + ".Enter");
            entry.Loop = ClipNamed(Reading::Checked(all[i], "Loop"), place, path + ".Loop");
            entry.End = ClipNamed(Reading::Checked(all[i], "End"), place, path + ".End");
            into.All.push_back(std::move(entry));
        }
    }

    void ReadRecords(const nlohmann::json& data, std::vector<AnimationsDatabase::Record>& into) {
        const Reading::Place place{_file, 0, "Records"};
        // The section is itself an array, so Array, which looks up a field inside an object, does
        // not fit. The path is empty because the place already names Records.
        if (!data.is_array()) place.Fail("", "expected array, found " + ::Databases::Content::Found(data));
        for (std::size_t i = 0; i < data.size(); ++i) {
            const std::string path = Reading::At("", "Records", i);
            Reading::CheckObject(data[i], place, path,
                                 {"Type", "Idle", "Stance", "CrouchStance", "Attack", "FinisherDealer",
                                  "FinisherVictim", "Equip", "Unequip"});
            const nlohmann::json& row = data[i];
            AnimationsDatabase::Record record;
            // Types are not checked for repeats as the actions are: rows with the same type are
            // all kept, in the order of the document.
            record.Type = Reading::NamedField<EWeaponAnimationType>(row, place, path, "Type", 0,
                                                                    static_cast<int>(EWeaponAnimationType::Liquidator));
            record.Idle = MixerOrNone(Reading::Checked(row, "Idle"), place, path + ".Idle");
            record.Stance = MixerOrNone(Reading::Checked(row, "Stance"), place, path + ".Stance");
            record.CrouchStance = MixerOrNone(Reading::Checked(row, "CrouchStance"), place, path + ".CrouchStance");
            const nlohmann::json& attack = Reading::Checked(row, "Attack");
            if (!attack.is_array()) {
                place.Fail(path + ".Attack", "expected array, found " + ::Databases::Content::Found(attack));
            }
            // A null inside the list is refused, since each element must name a clip. An empty
            // list is accepted and leaves the record without attack clips.
            for (std::size_t a = 0; a < attack.size(); ++a) {
                record.Attack.push_back(ClipNamed(attack[a], place, Reading::At(path, "Attack", a)));
            }
            record.FinisherDealer =
                ClipOrNone(Reading::Checked(row, "FinisherDealer"), place, path + ".FinisherDealer");
            record.FinisherVictim =
                ClipOrNone(Reading::Checked(row, "FinisherVictim"), place, path + ".FinisherVictim");
            record.Equip = ClipOrNone(Reading::Checked(row, "Equip"), place, path + ".Equip");
            record.Unequip = ClipOrNone(Reading::Checked(row, "Unequip"), place, path + ".Unequip");
            into.push_back(std::move(record));
        }
    }

    // Null is how a row says it has no such clip, and it gives an empty reference. Anything else
    // must be a listed name, so a misspelt one is refused instead of passing for none.
    AnimationClipRef ClipOrNone(const nlohmann::json& value, const Reading::Place& place, const std::string& path) {
        return value.is_null() ? nullptr : ClipNamed(value, place, path);
    }

    LinearMixerTransitionRef MixerOrNone(const nlohmann::json& value, const Reading::Place& place,
                                         const std::string& path) {
        if (value.is_null()) return nullptr;
        if (!value.is_string()) place.Fail(path, "expected mixer name, found " + ::Databases::Content::Found(value));
        LinearMixerTransitionRef mixer = _clips.Mixer(value.get_ref<const std::string&>());
        // dump writes the value as JSON, so the name stands in quotes in the message.
        if (!mixer) place.Fail(path, "names the mixer " + value.dump() + ", which the clip table does not list");
        return mixer;
    }

    // The result refers into the object passed in, so it is good only while the parsed document
    // lives.
    static const nlohmann::json& Array(const nlohmann::json& object, const Reading::Place& place, const char* field) {
        const nlohmann::json& value = Reading::Checked(object, field);
        if (!value.is_array()) place.Fail(field, "expected array, found " + ::Databases::Content::Found(value));
        return value;
    }

    // The type test has to come first: get_ref throws the JSON library's own error on a value that
    // is not a string, without the file and path that Fail is given.
    AnimationClipRef ClipNamed(const nlohmann::json& value, const Reading::Place& place, const std::string& path) {
        if (!value.is_string()) place.Fail(path, "expected clip name, found " + ::Databases::Content::Found(value));
        AnimationClipRef clip = _clips.Clip(value.get_ref<const std::string&>());
        if (!clip) place.Fail(path, "names the clip " + value.dump() + ", which the clip table does not list");
        return clip;
    }

    std::string_view _file;
    const Platform::Anim::AnimationTable& _clips;
};

} // namespace

// The parsed document is a temporary that lives until Read has returned, which is long enough for
// the references the reader takes into it.
AnimationsDatabase AnimationsDatabase::Load(std::string_view fileName, std::string_view json,
                                            const Platform::Anim::AnimationTable& clips) {
    return Reader(fileName, clips).Read(::Databases::Content::ParseText(json, fileName));
}

AnimationsDatabase AnimationsDatabase::LoadFile(const std::filesystem::path& path,
                                                const Platform::Anim::AnimationTable& clips) {
    // The whole path, so that a refusal says which folder's table it was.
    const std::string fileName = path.generic_string();
    // Reader only views fileName, which works because the local outlives the whole call.
    return Reader(fileName, clips).Read(::Databases::Content::ReadFile(path));
}

// Short actions ------------------------------------------------------------------------------------

ShortAnimationsDatabase::ShortAnimationsDatabase(const ShortAnimationsDatabaseNeeds& needs)
    : AContainerDatabase("Ecs.Games.ShortAnimationsDatabase"), Keeps(needs),
      _deaths(needs._asset.ShortAnimations.Deaths) {
    // Reader has refused repeated actions, so in a table it has read each Add brings a new key.
    for (const ShortAnimationEntry& entry : _asset.ShortAnimations.All) Add(entry.Event, entry.Clip);
}

AnimationClipRef ShortAnimationsDatabase::Get(const EHumanAnimatorAction& action) const {
    // Die is answered from the death list alone, so an entry for Die among the other short actions
    // is never returned here.
    if (action != EHumanAnimatorAction::Die) return AContainerDatabase::Get(action);
    if (_deaths.empty()) {
        // No index to draw from: no clip, which the animation player ends at once.
        D::Error("[ShortAnimationsDatabase] There are no death clips to play");
        return nullptr;
    }
    // This relies on the integer Range leaving out its upper bound: with 3 clips it must draw 0, 1
    // or 2, as 3 would read past the end.
    return _deaths[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_deaths.size())))];
}

void ShortAnimationsDatabase::Dispose() {
    AContainerDatabase::Dispose();
    // Once the list is cleared, a request for Die logs the error and gets no clip.
    _deaths.clear();
}

// Long actions -------------------------------------------------------------------------------------

LongAnimationsDatabase::LongAnimationsDatabase(const LongAnimationsDatabaseNeeds& needs)
    : AContainerDatabase("Ecs.Games.LongAnimationsDatabase"), Keeps(needs) {
    // The whole entry is stored under its action, so one lookup gives the enter, loop and end
    // clips together.
    for (const LongAnimationEntry& entry : _asset.LongAnimations.All) Add(entry.Event, entry);
}

LongAnimationEntry LongAnimationsDatabase::Get(const EHumanAnimatorLongAction& action) const {
    return AContainerDatabase::Get(action);
}

} // namespace Ecs::Games
