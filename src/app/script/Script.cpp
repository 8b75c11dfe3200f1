/*
 * Turns the text of a play script into a list of numbered commands, or into a failure that names
 * the first bad line. Parse cuts the text into lines and words and hands each line to
 * ParseCommand, which passes the condition of wait-until and expect on to ParseCheck. The small
 * helpers at the top turn single words into numbers and states; a refusal comes back as a failure
 * with its reason, and Parse puts the line number in front of it. Describe goes the other way and
 * writes a parsed check back in script form. Words are views into the caller's text while parsing
 * runs, but commands and checks keep their own string copies.
 */
#include "app/script/Script.h"

#include "items/storekeeper/EContainerType.h"
#include "services/notifications/LocalNotification.h"
#include "world/building/keys/EBuildingFailingReason.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace Ecs::Bootstrap::Script {

namespace {

// Longer waits are typing mistakes, and a frame count that big would never end.
constexpr double MaxSeconds = 24.0 * 60.0 * 60.0;

// Splits at spaces and tabs, and a run of them counts as one break. The words are views, so they
// are good only as long as the text behind them. A carriage return is not a blank here, which is
// why Parse strips it first.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        // Trailing blanks leave start at the end of the text with nothing after it; without this
        // test "release " would gain an empty second word and fail its argument count.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Digits only: from_chars alone would take "-1" and stop at "1x".
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    // The test for empty text has to stand on its own, because all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits can still be too many: 9223372036854775808 is one past the largest 64-bit value,
    // from_chars reports it as out of range, and the caller gets no number instead of a wrapped
    // one.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A plain decimal ("2", "-0.5", "1.25"): no exponent, no "inf" or "nan".
std::optional<double> Decimal(std::string_view text) {
    // The filter looks at single characters, not at their order. It keeps out "1e5", "inf", "nan"
    // and a leading "+", while "1.2.3" and "1-2" still get through to from_chars.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; })) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches what the character filter lets by: for "1-2" from_chars reads 1 and stops at the
    // "-", so end is not the end of the text and the word is refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Gives a plain failure rather than a result of one type, so functions with different result types
// can return it directly.
Platform::Failure Bad(std::string why) { return Platform::Fail(std::move(why)); }

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// A character's state by the name the NPC table gives it.
std::optional<Ecs::Npc::ENpcState> NpcStateNamed(std::string_view text) {
    // The match is exact, including case, and the first entry with the name wins.
    for (const Ecs::Npc::NpcStateName& entry : Ecs::Npc::NpcStateNames)
        if (entry.name == text) return entry.state;
    return std::nullopt;
}

// Both ends are allowed: "0" and "86400" pass, "86400.5" and "-1" do not. The argument what is the
// command name that opens the message.
Platform::Result<double> Seconds(std::string_view what, std::string_view text) {
    const auto value = Decimal(text);
    if (!value || *value < 0.0 || *value > MaxSeconds) {
        // The limit is printed through int so that it reads 86400 and not 86400.000000.
        return Bad(std::string(what) + " needs seconds from 0 to " + std::to_string(static_cast<int>(MaxSeconds)) +
                   ", got " + Quoted(text));
    }
    return *value;
}

// Zero is allowed, and the only upper limit is that of a 64-bit integer. A sign is refused because
// WholeNumber takes digits only.
Platform::Result<std::int64_t> Count(std::string_view what, std::string_view text) {
    const auto value = WholeNumber(text);
    if (!value) return Bad(std::string(what) + " needs a whole number from 0, got " + Quoted(text));
    return *value;
}

// A tutorial step Index: a whole number of 32 bits, negative for a chapter never entered.
Platform::Result<std::int64_t> StepIndex(std::string_view text) {
    // The sign is taken off first because WholeNumber takes digits only. Just one is removed, so
    // "--5" leaves "-5" and fails, and a lone "-" leaves nothing and fails too.
    const bool negative = !text.empty() && text.front() == '-';
    const auto value = WholeNumber(negative ? text.substr(1) : text);
    // The value is never negative before this line, so changing its sign cannot overflow. Working
    // in 64 bits lets the 32-bit range be tested afterwards: -2147483648 passes, 2147483648 is
    // refused.
    const std::int64_t signedValue = value ? (negative ? -*value : *value) : 0;
    if (!value || signedValue < std::numeric_limits<std::int32_t>::min() ||
        signedValue > std::numeric_limits<std::int32_t>::max())
        return Bad("a tutorial index needs a whole number of 32 bits, got " + Quoted(text));
    return signedValue;
}

// The first word picks the branch. A branch checks its word count before it reads further words,
// then fills just the fields its kind uses. Most IDs and names are copied as written, without a
// test that such a thing exists. Where several branches share a first word, the narrower form has
// to come before the general one.
Platform::Result<Check> ParseCheck(std::span<const std::string_view> words) {
    if (words.empty()) return Bad("a check is missing");
    const std::string_view kind = words[0];
    const std::size_t arguments = words.size() - 1;
    // Counts the words after the kind, not the kind itself, and answers a wrong count with the
    // usage text. It has to pass before words[1] and later are read, since the span does no bounds
    // check of its own. Callers wrap the error again because this result carries no check.
    const auto arity = [&](std::size_t least, std::size_t most, std::string_view usage) -> Platform::Result<void> {
        if (arguments < least || arguments > most) return Bad("the check is '" + std::string(usage) + "'");
        return {};
    };
    Check check;
    if (kind == "location" || kind == "destination") {
        if (auto ok = arity(1, 1, std::string(kind) + " ID"); !ok) return Bad(ok.Error());
        check.Kind = kind == "location" ? ECheck::Location : ECheck::Destination;
        check.Id = std::string(words[1]);
        return check;
    }
    if (kind == "item" || kind == "trade") {
        const bool item = kind == "item";
        // An item takes two or three arguments, a trade exactly two, so the container step below
        // can only be reached by an item: "item Wood 5 Chest" goes there, "trade Wood 5 Chest"
        // fails here.
        if (auto ok = arity(2, item ? 3 : 2, item ? "item ID COUNT [CONTAINER]" : "trade ID COUNT"); !ok) {
            return Bad(ok.Error());
        }
        const auto count = Count(kind, words[2]);
        if (!count) return Bad(count.Error());
        check.Kind = item ? ECheck::Item : ECheck::Trade;
        check.Id = std::string(words[1]);
        check.Count = *count;
        if (arguments == 3) {
            Storekeeper::EContainerType type{};
            // The parsed type serves only as a test of the name; the check keeps the word itself.
            // None is refused even where it parses, since leaving the word out is how a script
            // asks for no particular container.
            if (!Storekeeper::TryParse(words[3], type) || type == Storekeeper::EContainerType::None) {
                return Bad("no container type " + Quoted(words[3]));
            }
            check.Container = std::string(words[3]);
        }
        return check;
    }
    if (kind == "quest") {
        if (auto ok = arity(2, 2, "quest ID FLAG|absent"); !ok) return Bad(ok.Error());
        check.Kind = ECheck::Quest;
        check.Id = std::string(words[1]);
        // The word "absent" is not stored. It leaves the flag unset, and Describe turns an unset
        // flag back into "absent".
        if (words[2] != "absent") {
            if (std::find(std::begin(QuestFlags), std::end(QuestFlags), words[2]) == std::end(QuestFlags)) {
                return Bad("no quest flag " + Quoted(words[2]));
            }
            check.Flag = std::string(words[2]);
        }
        return check;
    }
    if (kind == "incident") {
        if (auto ok = arity(2, 2, "incident ID STATE"); !ok) return Bad(ok.Error());
        // The state is compared with the known ones during parsing, so a misspelt state stops the
        // script before any of it is played.
        if (std::find(std::begin(IncidentStates), std::end(IncidentStates), words[2]) == std::end(IncidentStates)) {
            return Bad("no incident state " + Quoted(words[2]));
        }
        check.Kind = ECheck::Incident;
        check.Id = std::string(words[1]);
        check.Flag = std::string(words[2]);
        return check;
    }
    if (kind == "element") {
        if (auto ok = arity(2, 2, "element NAME active|inactive|shown|hidden|hint|no-hint|animating|resting"); !ok)
            return Bad(ok.Error());
        // The eight words are four pairs of opposites. The pair decides the kind and the side
        // decides Active: "no-hint" gives ElementHint with Active false, "animating" gives
        // ElementAnimating with Active true.
        const bool hint = words[2] == "hint" || words[2] == "no-hint";
        const bool shown = words[2] == "shown" || words[2] == "hidden";
        const bool animating = words[2] == "animating" || words[2] == "resting";
        if (words[2] != "active" && words[2] != "inactive" && !hint && !shown && !animating) {
            return Bad("an element is 'active', 'inactive', 'shown', 'hidden', 'hint', 'no-hint', 'animating' or "
                       "'resting', got " +
                       Quoted(words[2]));
        }
        check.Kind = hint        ? ECheck::ElementHint
                     : shown     ? ECheck::ElementShown
                     : animating ? ECheck::ElementAnimating
                                 : ECheck::Element;
        check.Id = std::string(words[1]);
        check.Active = words[2] == "active" || words[2] == "hint" || words[2] == "shown" || words[2] == "animating";
        return check;
    }
    if (kind == "pointer") {
        if (auto ok = arity(1, 1, "pointer ELEMENT|none"); !ok) return Bad(ok.Error());
        check.Kind = ECheck::Pointer;
        // For "none" the Id stays unset, which Describe prints as "none" again. An element that
        // was itself called "none" could therefore not be asked for.
        if (words[1] != "none") check.Id = std::string(words[1]);
        return check;
    }
    if (kind == "tutorial") {
        // The length test comes first so that words[2] is read only when it is there. The index
        // form needs one word more: "tutorial Camp index 3" has three arguments, "tutorial Camp
        // active" has two, and "tutorial Camp index" fails with the usage text.
        const bool index = arguments >= 2 && words[2] == "index";
        if (auto ok = arity(index ? 3 : 2, index ? 3 : 2, "tutorial LOCATION active|inactive|complete|index N"); !ok)
            return Bad(ok.Error());
        // The index form goes through this test as well, so TutorialStates has to contain "index"
        // beside the plain states.
        if (std::find(std::begin(TutorialStates), std::end(TutorialStates), words[2]) == std::end(TutorialStates))
            return Bad("a tutorial is 'active', 'inactive', 'complete' or 'index N', got " + Quoted(words[2]));
        check.Kind = ECheck::Tutorial;
        check.Id = std::string(words[1]);
        check.Flag = std::string(words[2]);
        if (index) {
            const auto value = StepIndex(words[3]);
            if (!value) return Bad(value.Error());
            check.Count = *value;
        }
        return check;
    }
    // Has to come before the general structure branch, which takes exactly two arguments and would
    // refuse "structure Shed props 3".
    if (kind == "structure" && arguments >= 2 && words[2] == "props") {
        if (auto ok = arity(3, 3, "structure NAME props N"); !ok) return Bad(ok.Error());
        const auto count = Count(kind, words[3]);
        if (!count) return Bad(count.Error());
        check.Kind = ECheck::Props;
        check.Id = std::string(words[1]);
        check.Count = *count;
        return check;
    }
    if (kind == "structure") {
        if (auto ok = arity(2, 2, "structure NAME shown|hidden|open|shut"); !ok) return Bad(ok.Error());
        // One script word serves two kinds: "open" and "shut" become a Gate check, "shown" and
        // "hidden" a Structure check. In both, Active holds the positive side.
        const bool gate = words[2] == "open" || words[2] == "shut";
        if (words[2] != "shown" && words[2] != "hidden" && !gate) {
            return Bad("a structure is 'shown', 'hidden', 'open' or 'shut', got " + Quoted(words[2]));
        }
        check.Kind = gate ? ECheck::Gate : ECheck::Structure;
        check.Id = std::string(words[1]);
        check.Active = words[2] == "shown" || words[2] == "open";
        return check;
    }
    // Only the "part" form exists for a player. Anything else that starts with "player" matches no
    // branch and ends at the last line of this function as an unknown check.
    if (kind == "player" && arguments >= 1 && words[1] == "part") {
        if (auto ok = arity(3, 3, "player part NAME shown|hidden"); !ok) return Bad(ok.Error());
        if (words[3] != "shown" && words[3] != "hidden") {
            return Bad("a player part is 'shown' or 'hidden', got " + Quoted(words[3]));
        }
        check.Kind = ECheck::PlayerPart;
        check.Id = std::string(words[2]);
        check.Active = words[3] == "shown";
        return check;
    }
    // The timer or the craft bar of the icons of the actions NAME names.
    if (kind == "icon") {
        if (auto ok = arity(3, 3, "icon NAME timer|progress shown|hidden"); !ok) return Bad(ok.Error());
        if (words[2] != "timer" && words[2] != "progress")
            return Bad("an icon check reads the 'timer' or the 'progress', got " + Quoted(words[2]));
        if (words[3] != "shown" && words[3] != "hidden")
            return Bad("an icon's " + std::string(words[2]) + " is 'shown' or 'hidden', got " + Quoted(words[3]));
        // Flag keeps which of the two parts is meant and Active whether it should be seen, so
        // "icon Chop timer hidden" becomes Flag "timer" with Active false.
        check.Kind = ECheck::IconPart;
        check.Id = std::string(words[1]);
        check.Flag = std::string(words[2]);
        check.Active = words[3] == "shown";
        return check;
    }
    if (kind == "weapon") {
        if (auto ok = arity(1, 1, "weapon ITEM"); !ok) return Bad(ok.Error());
        check.Kind = ECheck::Weapon;
        check.Id = std::string(words[1]);
        return check;
    }
    // Matches only with exactly four words. "creature Wolf near" without a distance passes on to
    // the last creature branch, whose message lists the forms a creature check can take.
    if (kind == "creature" && words.size() == 4 && words[2] == "near") {
        const auto distance = Decimal(words[3]);
        if (!distance || *distance <= 0.0 || *distance > 1000.0)
            return Bad("a creature near check needs metres above 0 and up to 1000, got " + Quoted(words[3]));
        check.Kind = ECheck::CreatureNear;
        check.Id = std::string(words[1]);
        check.Distance = *distance;
        return check;
    }
    // The health bar over the creature, the icons of the actions aimed at it, or the player's target
    // marker over it: shown or hidden.
    if (kind == "creature" && words.size() >= 3 && (words[2] == "bar" || words[2] == "icons" || words[2] == "marker")) {
        const bool icons = words[2] == "icons";
        // The usage text is built in a named string because arity takes a view of it, and the view
        // needs a string that is still alive during the call.
        const std::string form = "creature ID " + std::string(words[2]) + " shown|hidden";
        if (auto ok = arity(3, 3, form); !ok) return Bad(ok.Error());
        if (words[3] != "shown" && words[3] != "hidden") {
            return Bad("a creature's " + std::string(words[2]) + (icons ? " are" : " is") +
                       " 'shown' or 'hidden', got " + Quoted(words[3]));
        }
        check.Kind = words[2] == "bar" ? ECheck::CreatureBar : icons ? ECheck::ActionIcons : ECheck::Marker;
        check.Id = std::string(words[1]);
        check.Active = words[3] == "shown";
        return check;
    }
    // Takes whatever the two creature branches above did not, so it must stay last of the three.
    // Only "dead" is valid here; the long usage text covers the other forms for a script that got
    // one of them wrong.
    if (kind == "creature") {
        if (auto ok = arity(2, 2,
                            "creature ID dead, creature ID near METRES, creature ID bar shown|hidden, creature ID "
                            "icons shown|hidden, or creature ID marker shown|hidden");
            !ok)
            return Bad(ok.Error());
        if (words[2] != "dead")
            return Bad("a creature check is 'dead', 'near', 'bar', 'icons' or 'marker', got " + Quoted(words[2]));
        check.Kind = ECheck::CreatureDead;
        check.Id = std::string(words[1]);
        return check;
    }
    if (kind == "craft" || kind == "trip") {
        const bool craft = kind == "craft";
        if (auto ok = arity(2, 2, craft ? "craft STATION done" : "trip LOCATION done"); !ok) return Bad(ok.Error());
        if (words[2] != "done") return Bad("a " + std::string(kind) + " check is 'done', got " + Quoted(words[2]));
        check.Kind = craft ? ECheck::CraftDone : ECheck::TripDone;
        check.Id = std::string(words[1]);
        return check;
    }
    if (kind == "notification") {
        if (auto ok = arity(2, 2, "notification TYPE COUNT"); !ok) return Bad(ok.Error());
        bool known = false;
        // Tries the type numbers from 0 up to PetFoodRefill and compares their names with the
        // word. The end of the range is fixed here, so a type with a higher number is refused
        // until this bound is moved.
        for (std::int32_t type = 0;
             type <= static_cast<std::int32_t>(Zelk::LocalNotification::ENotificationType::PetFoodRefill); ++type)
            known = known || Zelk::LocalNotification::ToString(
                                 static_cast<Zelk::LocalNotification::ENotificationType>(type)) == words[1];
        if (!known) return Bad("no notification type " + Quoted(words[1]));
        const auto count = Count(kind, words[2]);
        if (!count) return Bad(count.Error());
        check.Kind = ECheck::Notification;
        check.Id = std::string(words[1]);
        check.Count = *count;
        return check;
    }
    if (kind == "data-file") {
        if (auto ok = arity(2, 2, "data-file NAME present|absent"); !ok) return Bad(ok.Error());
        if (words[2] != "present" && words[2] != "absent")
            return Bad("a data file is 'present' or 'absent', got " + Quoted(words[2]));
        // A plain name: the check looks in the data folder and nowhere else.
        if (words[1] == "." || words[1] == ".." || words[1].find('/') != std::string_view::npos)
            return Bad("a data file is a plain name, got " + Quoted(words[1]));
        check.Kind = ECheck::DataFile;
        check.Id = std::string(words[1]);
        check.Active = words[2] == "present";
        return check;
    }
    if (kind == "sound") {
        if (auto ok = arity(2, 2, "sound CLIP heard"); !ok) return Bad(ok.Error());
        if (words[2] != "heard") return Bad("a sound check is 'heard', got " + Quoted(words[2]));
        check.Kind = ECheck::SoundHeard;
        check.Id = std::string(words[1]);
        return check;
    }
    if (kind == "scenario") {
        if (auto ok = arity(2, 2, "scenario ID running|stopped|completed"); !ok) return Bad(ok.Error());
        if (words[2] != "running" && words[2] != "stopped" && words[2] != "completed")
            return Bad("a scenario is 'running', 'stopped' or 'completed', got " + Quoted(words[2]));
        check.Kind = ECheck::Scenario;
        check.Id = std::string(words[1]);
        check.Flag = std::string(words[2]);
        return check;
    }
    if (kind == "time-of-day") {
        if (auto ok = arity(1, 1, "time-of-day PERIOD|running|stopped"); !ok) return Bad(ok.Error());
        // Periods and the two clock states share one list and one field, so a check asks for
        // either a period or "running" or "stopped", not both. Case counts: here it is "None",
        // while pointer and cursor take "none".
        static constexpr std::string_view forms[] = {"None",  "Morning", "Afternoon", "Evening",
                                                     "Night", "running", "stopped"};
        if (std::find(std::begin(forms), std::end(forms), words[1]) == std::end(forms))
            return Bad("a time of day is None, Morning, Afternoon, Evening, Night, 'running' or 'stopped', got " +
                       Quoted(words[1]));
        check.Kind = ECheck::TimeOfDay;
        check.Flag = std::string(words[1]);
        return check;
    }
    if (kind == "cell") {
        if (auto ok = arity(2, 2, "cell NAME ITEM|empty"); !ok) return Bad(ok.Error());
        check.Kind = ECheck::Cell;
        check.Id = std::string(words[1]);
        // Unlike the "none" of a pointer, "empty" is stored as the word itself, so whatever reads
        // a cell check has to compare the flag with "empty" before treating it as an item.
        check.Flag = std::string(words[2]);
        return check;
    }
    if (kind == "cursor") {
        if (auto ok = arity(1, 1, "cursor VERDICT|none"); !ok) return Bad(ok.Error());
        check.Kind = ECheck::Cursor;
        // Returns before the search below, because "none" is not looked up as a verdict. The Id
        // stays unset, and Describe prints that as "none".
        if (words[1] == "none") return check;
        // The valid names come from the building enum's own member table, so a new member is
        // accepted here without a change. The message gives only two of them as samples.
        const auto& verdicts = Building::EBuildingFailingReasonMembers;
        if (std::none_of(std::begin(verdicts), std::end(verdicts),
                         [&](const Ecs::Keys::EnumMember& verdict) { return verdict.name == words[1]; }))
            return Bad("a cursor check names a placement verdict (Success, FailedDuePosition, ...) or none, got " +
                       Quoted(words[1]));
        check.Id = std::string(words[1]);
        return check;
    }
    if (kind == "camera") {
        if (auto ok = arity(2, 2, "camera NAME live|idle"); !ok) return Bad(ok.Error());
        if (words[2] != "live" && words[2] != "idle") {
            return Bad("a camera is 'live' or 'idle', got " + Quoted(words[2]));
        }
        check.Kind = ECheck::Camera;
        check.Id = std::string(words[1]);
        check.Active = words[2] == "live";
        return check;
    }
    if (kind == "highlight") {
        if (auto ok = arity(2, 2, "highlight NAME shown|hidden"); !ok) return Bad(ok.Error());
        if (words[2] != "shown" && words[2] != "hidden") {
            return Bad("a highlight is 'shown' or 'hidden', got " + Quoted(words[2]));
        }
        check.Kind = ECheck::Highlight;
        check.Id = std::string(words[1]);
        check.Active = words[2] == "shown";
        return check;
    }
    if (kind == "camera-target") {
        if (auto ok = arity(2, 2, "camera-target away METRES"); !ok) return Bad(ok.Error());
        // The word "away" is fixed and not stored; Describe writes it back by itself. Zero metres
        // is allowed here, unlike in "creature ID near METRES", where the distance must be above
        // 0.
        if (words[1] != "away") return Bad("a camera-target check is 'away', got " + Quoted(words[1]));
        const auto metres = Decimal(words[2]);
        if (!metres || *metres < 0.0 || *metres > 1000.0) {
            return Bad("a camera-target check needs metres from 0 to 1000, got " + Quoted(words[2]));
        }
        check.Kind = ECheck::CameraTarget;
        check.Distance = *metres;
        return check;
    }
    if (kind == "label") {
        // The text may hold spaces: the words after the element are joined by one.
        if (arguments < 2) return Bad("the check is 'label NAME TEXT'");
        // Runs of blanks in the script are lost when the words are joined, so "label Title Raw
        // meat" looks for "Raw meat". A text with two spaces in a row cannot be written. The
        // length is tested by hand because there is no upper limit on the words.
        check.Kind = ECheck::Label;
        check.Id = std::string(words[1]);
        for (const std::string_view word : words.subspan(2))
            check.Text += (check.Text.empty() ? "" : " ") + std::string(word);
        return check;
    }
    if (kind == "cheat") {
        // A cheat's label may hold spaces ("Favorite cheats [X]"): the words are joined by one.
        if (arguments < 1) return Bad("the check is 'cheat LABEL'");
        check.Kind = ECheck::Cheat;
        for (const std::string_view word : words.subspan(1))
            check.Text += (check.Text.empty() ? "" : " ") + std::string(word);
        return check;
    }
    if (kind == "canvas-text") {
        // The text may hold spaces (a loot line's "Raw meat +1"): the words are joined by one.
        if (arguments < 1) return Bad("the check is 'canvas-text TEXT'");
        // The joined text goes into Id here, not into Text as for label and cheat. Describe reads
        // it from Id too, so the two places have to change together.
        check.Kind = ECheck::CanvasText;
        for (const std::string_view word : words.subspan(1))
            check.Id += (check.Id.empty() ? "" : " ") + std::string(word);
        return check;
    }
    if (kind == "mutation") {
        if (auto ok = arity(2, 2, "mutation ID N"); !ok) return Bad(ok.Error());
        const auto count = Count(kind, words[2]);
        if (!count) return Bad(count.Error());
        check.Kind = ECheck::Mutation;
        check.Id = std::string(words[1]);
        check.Count = *count;
        return check;
    }
    // Only "hair" is known for a skin. A bare "skin" or another second word falls through to the
    // unknown check at the end.
    if (kind == "skin" && arguments >= 1 && words[1] == "hair") {
        if (auto ok = arity(2, 2, "skin hair N"); !ok) return Bad(ok.Error());
        const auto count = Count("skin hair", words[2]);
        if (!count) return Bad(count.Error());
        check.Kind = ECheck::SkinHair;
        check.Count = *count;
        return check;
    }
    if (kind == "experience" || kind == "level") {
        if (auto ok = arity(1, 1, std::string(kind) + " N"); !ok) return Bad(ok.Error());
        const auto count = Count(kind, words[1]);
        if (!count) return Bad(count.Error());
        check.Kind = kind == "level" ? ECheck::Level : ECheck::Experience;
        check.Count = *count;
        return check;
    }
    // Reached by an unknown first word, and also by "player" and "skin" when their second word
    // matches no form, so the message then names a kind that does exist.
    return Bad("no check " + Quoted(kind));
}

// Needs at least one word, because words[0] is read without a test; Parse skips blank lines before
// it calls this. As with checks, each command tests its word count before it reads its arguments.
// Names are copied as written, so one that fits nothing in the game is not noticed here.
Platform::Result<Command> ParseCommand(const std::vector<std::string_view>& words) {
    const std::string_view name = words[0];
    const std::size_t arguments = words.size() - 1;
    const auto usage = [](std::string_view text) { return Bad("the command is '" + std::string(text) + "'"); };
    Command command;
    if (name == "walk-to") {
        if (arguments < 1 || arguments > 2) return usage("walk-to NAME [RADIUS]");
        command.Kind = ECommand::WalkTo;
        command.Name = std::string(words[1]);
        // The default is set first and replaced only if a second argument gives a valid radius. A
        // bad radius fails the command and does not fall back to the default.
        command.Radius = DefaultWalkRadius;
        if (arguments == 2) {
            const auto radius = Decimal(words[2]);
            if (!radius || *radius <= 0.0 || *radius > 1000.0) {
                return Bad("walk-to needs a radius above 0 and up to 1000 metres, got " + Quoted(words[2]));
            }
            command.Radius = static_cast<float>(*radius);
        }
        return command;
    }
    if (name == "joystick") {
        if (arguments != 3) return usage("joystick X Y SECONDS");
        // X is read from words[1] and Y from words[2]. The range is tested on the double before it
        // is narrowed to float, and both -1 and 1 are allowed.
        float axes[2] = {};
        for (int i = 0; i < 2; ++i) {
            const auto value = Decimal(words[1 + i]);
            if (!value || *value < -1.0 || *value > 1.0) {
                return Bad("joystick needs X and Y from -1 to 1, got " + Quoted(words[1 + i]));
            }
            axes[i] = static_cast<float>(*value);
        }
        const auto seconds = Seconds("joystick", words[3]);
        if (!seconds) return Bad(seconds.Error());
        command.Kind = ECommand::Joystick;
        command.X = axes[0];
        command.Y = axes[1];
        command.Seconds = *seconds;
        return command;
    }
    if (name == "press") {
        if (arguments != 1) return usage("press ELEMENT");
        command.Kind = ECommand::PressElement;
        command.Name = std::string(words[1]);
        return command;
    }
    if (name == "release") {
        if (arguments != 0) return usage("release");
        command.Kind = ECommand::Release;
        return command;
    }
    if (name == "drag") {
        if (arguments != 3) return usage("drag ELEMENT DX DY");
        // The element name is words[1], so the two distances start at words[2], one place later
        // than the joystick axes. Negative values are allowed and keep their sign.
        float way[2] = {};
        for (int i = 0; i < 2; ++i) {
            const auto value = Decimal(words[2 + i]);
            if (!value || *value < -10000.0 || *value > 10000.0) {
                return Bad("drag needs DX and DY from -10000 to 10000 pixels, got " + Quoted(words[2 + i]));
            }
            way[i] = static_cast<float>(*value);
        }
        command.Kind = ECommand::Drag;
        command.Name = std::string(words[1]);
        command.X = way[0];
        command.Y = way[1];
        return command;
    }
    if (name == "tap") {
        // A scene object inside the element may be named: a button of a panel that is no element itself.
        if (arguments != 1 && arguments != 2) return usage("tap ELEMENT [OBJECT]");
        command.Kind = ECommand::Tap;
        command.Name = std::string(words[1]);
        // With one argument Object stays unset, and the tap is meant for the element as a whole.
        if (arguments == 2) command.Object = std::string(words[2]);
        return command;
    }
    if (name == "type") {
        if (arguments < 1) return usage("type TEXT");
        command.Kind = ECommand::Type;
        // Typed text follows the same joining rule as a label: blanks between words shrink to one
        // space, so "type a   b" enters "a b".
        for (std::size_t i = 1; i < words.size(); ++i)
            command.Text += (command.Text.empty() ? "" : " ") + std::string(words[i]);
        return command;
    }
    if (name == "tap-action" || name == "fight") {
        if (arguments != 1) return usage(std::string(name) + " NAME");
        command.Kind = name == "fight" ? ECommand::Fight : ECommand::TapAction;
        command.Name = std::string(words[1]);
        return command;
    }
    if (name == "wait") {
        if (arguments != 1) return usage("wait SECONDS");
        const auto seconds = Seconds("wait", words[1]);
        if (!seconds) return Bad(seconds.Error());
        command.Kind = ECommand::Wait;
        command.Seconds = *seconds;
        return command;
    }
    if (name == "wait-until") {
        // The timeout is the last word; the check is everything between.
        if (arguments < 2) return usage("wait-until CHECK TIMEOUT");
        // The last word counts as the timeout even after free text: "wait-until label Title Level
        // 5 30" looks for "Level 5" and takes 30 as the seconds.
        const auto seconds = Seconds("wait-until", words.back());
        // Leaves out the command name and the last word: "wait-until item Wood 5 10" has five
        // words, so the three in the middle, "item Wood 5", form the check. The argument test
        // above ensures that size minus 2 is at least 1 and cannot wrap around.
        auto check = ParseCheck(std::span(words).subspan(1, words.size() - 2));
        // A whole check with nothing that can be its timeout after it: the timeout was left out.
        if ((!seconds || !check) && ParseCheck(std::span(words).subspan(1))) {
            // For "wait-until item Wood 5" the 5 is first taken as the timeout and "item Wood"
            // fails as a check, yet all three words together are valid. Without this case the
            // script writer would be told that the item check is malformed, which hides the real
            // cause.
            return Bad("wait-until has no TIMEOUT after its check: the command is 'wait-until CHECK TIMEOUT'");
        }
        // When both parts are wrong, the timeout is the one reported.
        if (!seconds) return Bad(seconds.Error());
        if (!check) return Bad(check.Error());
        command.Kind = ECommand::WaitUntil;
        command.Seconds = *seconds;
        command.Condition = std::move(*check);
        return command;
    }
    if (name == "expect") {
        // With no words after "expect" the span is empty, and ParseCheck answers that a check is
        // missing, so no usage test is needed here.
        auto check = ParseCheck(std::span(words).subspan(1));
        if (!check) return Bad(check.Error());
        command.Kind = ECommand::Expect;
        command.Condition = std::move(*check);
        return command;
    }
    if (name == "order") {
        if (arguments != 2) return usage("order NAME follow|stay");
        if (words[2] != "follow" && words[2] != "stay")
            return Bad("an order is 'follow' or 'stay', got " + Quoted(words[2]));
        command.Kind = ECommand::Order;
        command.Name = std::string(words[1]);
        command.Order = std::string(words[2]);
        return command;
    }
    if (name == "send") {
        if (arguments != 3 && arguments != 4) return usage("send NAME LOCATION POINT [STATE]");
        command.Kind = ECommand::Send;
        command.Name = std::string(words[1]);
        command.Location = std::string(words[2]);
        command.Point = std::string(words[3]);
        if (arguments == 4) {
            // Without a fourth argument State stays unset, which tells "no state asked for" apart
            // from every named state. The name is turned into its enum value here, so a wrong one
            // fails before the script is played.
            command.State = NpcStateNamed(words[4]);
            if (!command.State) return Bad("no character state " + Quoted(words[4]));
        }
        return command;
    }
    if (name == "save-and-quit") {
        if (arguments != 0) return usage("save-and-quit");
        // Parse looks for this kind on the previous command to refuse any command after it.
        command.Kind = ECommand::SaveAndQuit;
        return command;
    }
    if (name == "accept-consent") {
        if (arguments != 0) return usage("accept-consent");
        command.Kind = ECommand::AcceptConsent;
        return command;
    }
    if (name == "tap-deal") {
        if (arguments != 1) return usage("tap-deal PRODUCT");
        command.Kind = ECommand::TapDeal;
        command.Name = std::string(words[1]);
        return command;
    }
    if (name == "wear") {
        if (arguments != 2) return usage("wear ITEM AMOUNT");
        // Zero is a whole number but no wear, so the lower bound is 1; "-1" has already failed in
        // WholeNumber. MaxWear itself is allowed.
        const auto amount = WholeNumber(words[2]);
        if (!amount || *amount < 1 || *amount > MaxWear)
            return Bad("wear needs an AMOUNT from 1 to " + std::to_string(MaxWear) + ", got " + Quoted(words[2]));
        command.Kind = ECommand::Wear;
        command.Name = std::string(words[1]);
        command.Amount = *amount;
        return command;
    }
    if (name == "tap-cheat") {
        if (arguments < 1) return usage("tap-cheat LABEL");
        command.Kind = ECommand::TapCheat;
        // Joined in the same way as the text of a cheat check, so one label written in both places
        // gives equal strings however it was spaced.
        for (std::size_t i = 1; i < words.size(); ++i)
            command.Text += (command.Text.empty() ? "" : " ") + std::string(words[i]);
        return command;
    }
    if (name == "open-window") {
        if (arguments != 1) return usage("open-window NAME");
        command.Kind = ECommand::OpenWindow;
        command.Name = std::string(words[1]);
        return command;
    }
    return Bad("no command " + Quoted(name));
}

} // namespace

// Gives either the whole script or one failure: the first bad line ends the work, and the lines
// read before it are dropped. Line numbers count from 1 and include blank and comment lines, so
// they agree with what an editor shows.
Platform::Result<std::vector<Line>> Parse(std::string_view text) {
    // Editors may start a UTF-8 file with a byte-order mark; it is no part of the first word.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    std::vector<Line> lines;
    int number = 0;
    std::size_t start = 0;
    // The "<=" lets empty text and the empty piece after a final newline have their turn. For
    // "a\n" the second round starts at 2, which is the size, finds nothing and leaves through the
    // break below.
    while (start <= text.size()) {
        // On the last line find returns npos, the largest possible value, and min brings it down
        // to the text size. The later tests of end against the size depend on this.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // A comment starts at a "#" that begins a word; one inside a word is part of it, as in the
        // tracking quest ids "Blueprint.Rope#Resource.Rope".
        for (std::size_t hash = raw.find('#'); hash != std::string_view::npos; hash = raw.find('#', hash + 1)) {
            // In "expect quest A#B absent # later" the first "#" follows a letter and stays, the
            // second follows a space and cuts the rest. It also means that no argument can start
            // with "#".
            if (hash == 0 || raw[hash - 1] == ' ' || raw[hash - 1] == '\t') {
                raw = raw.substr(0, hash);
                break;
            }
        }
        // Files with Windows line ends leave this character on the last word, and "release\r"
        // would be an unknown command. If a comment was cut, the character has already gone with
        // it.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::vector<std::string_view> words = Words(raw);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        // The lambda copies the current number, so it is made anew in each round, after the count
        // has gone up.
        const auto failed = [number](const std::string& why) {
            return Platform::Fail("line " + std::to_string(number) + ": " + why);
        };
        // Tested before the line is parsed, so even a misspelt command after save-and-quit gets
        // this message. Blank and comment lines may still follow, as they were skipped above.
        if (!lines.empty() && lines.back().Step.Kind == ECommand::SaveAndQuit) {
            return failed("nothing can follow save-and-quit: the game has quit");
        }
        auto command = ParseCommand(words);
        if (!command) return failed(command.Error());
        if (command->Kind == ECommand::AcceptConsent && !lines.empty()) {
            return failed("accept-consent can only open the script: the consent panel shows during the start");
        }
        std::string shown;
        // Rebuilds the line from its words, so the stored text has no comment and single spaces:
        // "tap   Bag  # open it" is kept as "tap Bag".
        for (const std::string_view word : words) shown += (shown.empty() ? "" : " ") + std::string(word);
        lines.push_back(Line{number, std::move(shown), std::move(*command)});
        if (end == text.size()) break;
    }
    // A script that plays nothing is a wrong or empty file, not a pass.
    if (lines.empty()) return Platform::Fail("the script has no commands");
    return lines;
}

// Writes a check in the form ParseCheck reads. Each case has to use the fields its parsing branch
// filled, so a new kind needs a branch there and a case here. Numbers come out in plain form, so a
// count written "05" is shown as 5.
std::string Describe(const Check& check) {
    switch (check.Kind) {
    case ECheck::Location:
        return "location " + check.Id;
    case ECheck::Destination:
        return "destination " + check.Id;
    case ECheck::Item:
        // The container is printed only if the script named one, which keeps the two-argument form
        // as it was written.
        return "item " + check.Id + " " + std::to_string(check.Count) +
               (check.Container.empty() ? "" : " " + check.Container);
    case ECheck::Trade:
        return "trade " + check.Id + " " + std::to_string(check.Count);
    case ECheck::Mutation:
        return "mutation " + check.Id + " " + std::to_string(check.Count);
    case ECheck::Quest:
        return "quest " + check.Id + " " + (check.Flag.empty() ? "absent" : check.Flag);
    case ECheck::Incident:
        return "incident " + check.Id + " " + check.Flag;
    case ECheck::Element:
        return "element " + check.Id + (check.Active ? " active" : " inactive");
    case ECheck::ElementHint:
        return "element " + check.Id + (check.Active ? " hint" : " no-hint");
    case ECheck::ElementShown:
        return "element " + check.Id + (check.Active ? " shown" : " hidden");
    case ECheck::ElementAnimating:
        return "element " + check.Id + (check.Active ? " animating" : " resting");
    case ECheck::Pointer:
        return "pointer " + (check.Id.empty() ? std::string("none") : check.Id);
    case ECheck::Cursor:
        return "cursor " + (check.Id.empty() ? std::string("none") : check.Id);
    case ECheck::Tutorial:
        // The count belongs to the index form alone. For the other states nothing set it, so it is
        // left out.
        return "tutorial " + check.Id + " " + check.Flag +
               (check.Flag == "index" ? " " + std::to_string(check.Count) : "");
    case ECheck::CreatureDead:
        return "creature " + check.Id + " dead";
    case ECheck::Structure:
        return "structure " + check.Id + (check.Active ? " shown" : " hidden");
    // Printed as "structure" and not as "gate", because that is the word the script uses for both
    // kinds.
    case ECheck::Gate:
        return "structure " + check.Id + (check.Active ? " open" : " shut");
    case ECheck::Camera:
        return "camera " + check.Id + (check.Active ? " live" : " idle");
    case ECheck::Props:
        return "structure " + check.Id + " props " + std::to_string(check.Count);
    case ECheck::Highlight:
        return "highlight " + check.Id + (check.Active ? " shown" : " hidden");
    case ECheck::CreatureBar:
        return "creature " + check.Id + " bar" + (check.Active ? " shown" : " hidden");
    case ECheck::ActionIcons:
        return "creature " + check.Id + " icons" + (check.Active ? " shown" : " hidden");
    case ECheck::Marker:
        return "creature " + check.Id + " marker" + (check.Active ? " shown" : " hidden");
    case ECheck::CanvasText:
        return "canvas-text " + check.Id;
    case ECheck::Label:
        return "label " + check.Id + " " + check.Text;
    case ECheck::Cheat:
        return "cheat " + check.Text;
    case ECheck::IconPart:
        return "icon " + check.Id + " " + check.Flag + (check.Active ? " shown" : " hidden");
    case ECheck::Weapon:
        return "weapon " + check.Id;
    case ECheck::PlayerPart:
        return "player part " + check.Id + (check.Active ? " shown" : " hidden");
    case ECheck::CreatureNear: {
        char metres[32];
        // %g drops trailing zeros and keeps six significant digits: 2.5 gives "2.5", 3.0 gives
        // "3", and 123.4567 gives "123.457". std::to_string would show 2.500000. Parsed distances
        // go up to 1000, so the buffer is amply long.
        std::snprintf(metres, sizeof metres, "%g", check.Distance);
        return "creature " + check.Id + " near " + metres;
    }
    case ECheck::Experience:
        return "experience " + std::to_string(check.Count);
    case ECheck::SoundHeard:
        return "sound " + check.Id + " heard";
    case ECheck::Level:
        return "level " + std::to_string(check.Count);
    case ECheck::SkinHair:
        return "skin hair " + std::to_string(check.Count);
    case ECheck::DataFile:
        return "data-file " + check.Id + (check.Active ? " present" : " absent");
    case ECheck::CraftDone:
        return "craft " + check.Id + " done";
    case ECheck::TripDone:
        return "trip " + check.Id + " done";
    case ECheck::Notification:
        return "notification " + check.Id + " " + std::to_string(check.Count);
    case ECheck::Scenario:
        return "scenario " + check.Id + " " + check.Flag;
    case ECheck::Cell:
        return "cell " + check.Id + " " + check.Flag;
    case ECheck::TimeOfDay:
        return "time-of-day " + check.Flag;
    case ECheck::CameraTarget: {
        char metres[32];
        std::snprintf(metres, sizeof metres, "%g", check.Distance);
        // The explicit string is needed because both parts are plain character pointers, which "+"
        // cannot join.
        return std::string("camera-target away ") + metres;
    }
    }
    // Reached only by a kind that has no case above, which then shows as an empty text.
    return {};
}

} // namespace Ecs::Bootstrap::Script
