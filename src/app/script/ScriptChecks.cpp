/*
 * Decides whether a script's check holds at this moment and, where it does not, words what was
 * seen instead. Evaluate picks one method by the check's kind; the method asks _game for the
 * state, turns a failed query into a failing result with the query's error as its text, then
 * compares the answer with the check. Most methods keep nothing between calls. The creature and
 * marker checks do: _seenCreatures and _seenMarkers remember ids found by earlier checks, so the
 * outcome of a later check can depend on which ones ran before it.
 */
#include "app/script/ScriptChecks.h"

#include "app/script/GameState.h"
#include "app/script/IGameQueries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Ecs::Bootstrap::Script {

namespace {

CheckResult Pass() { return {true, {}}; }
// Serves for a mismatch and for a failed query alike, so only the text tells the two apart.
CheckResult Saw(std::string what) { return {false, std::move(what)}; }
const char* NoLocation = "no location loaded";

} // namespace

// Experience and Level share one method, which looks at the kind again to choose the value. The
// switch has no default, so a compiler that warns of unhandled enumerators can point at a kind
// added without a case.
CheckResult ScriptChecks::Evaluate(const Check& check) {
    switch (check.Kind) {
    case ECheck::Location:
        return Location(check);
    case ECheck::Item:
        return Item(check);
    case ECheck::Trade:
        return Trade(check);
    case ECheck::Quest:
        return Quest(check);
    case ECheck::Incident:
        return Incident(check);
    case ECheck::Destination:
        return Destination(check);
    case ECheck::Element:
        return Element(check);
    case ECheck::ElementHint:
        return ElementHint(check);
    case ECheck::ElementShown:
        return ElementShown(check);
    case ECheck::Label:
        return Label(check);
    case ECheck::Cheat:
        return Cheat(check);
    case ECheck::ElementAnimating:
        return ElementAnimating(check);
    case ECheck::Pointer:
        return Pointer(check);
    case ECheck::Cursor:
        return Cursor(check);
    case ECheck::Tutorial:
        return Tutorial(check);
    case ECheck::CreatureDead:
        return CreatureDead(check);
    case ECheck::Experience:
    case ECheck::Level:
        return Progress(check);
    case ECheck::Mutation:
        return Mutation(check);
    case ECheck::SkinHair:
        return SkinHair(check);
    case ECheck::CraftDone:
        return CraftDone(check);
    case ECheck::TripDone:
        return TripDone(check);
    case ECheck::Notification:
        return Notification(check);
    case ECheck::SoundHeard:
        return SoundHeard(check);
    case ECheck::DataFile:
        return DataFile(check);
    case ECheck::CreatureNear:
        return CreatureNear(check);
    case ECheck::Structure:
        return Structure(check);
    case ECheck::Gate:
        return Gate(check);
    case ECheck::Camera:
        return Camera(check);
    case ECheck::Highlight:
        return Highlight(check);
    case ECheck::Props:
        return Props(check);
    case ECheck::Weapon:
        return Weapon(check);
    case ECheck::PlayerPart:
        return PlayerPart(check);
    case ECheck::CameraTarget:
        return CameraTarget(check);
    case ECheck::Scenario:
        return Scenario(check);
    case ECheck::CreatureBar:
        return CreatureBar(check);
    case ECheck::ActionIcons:
        return CreatureIcons(check);
    case ECheck::Marker:
        return CreatureMarker(check);
    case ECheck::Cell:
        return CellShows(check);
    case ECheck::CanvasText:
        return CanvasText(check);
    case ECheck::IconPart:
        return IconPart(check);
    case ECheck::TimeOfDay:
        return TimeOfDay(check);
    }
    // Reached only by a kind without a case above; it fails the check instead of running off the
    // end of a function that must return a value.
    return Saw("an unknown check");
}

CheckResult ScriptChecks::DataFile(const Check& check) {
    const auto there = _game.HasDataFile(check.Id);
    // The result itself tests whether the query worked, and *there is its answer. Both must be
    // looked at in this order, here and in the methods below: a false answer is not an error.
    if (!there) return Saw(there.Error());
    // Comparing the two flags covers both wordings at once: a missing file passes a check for
    // absent. Past this line they differ, so the text names the state the check did not ask for.
    if (*there == check.Active) return Pass();
    return Saw(*there ? check.Id + " in the data folder" : "no " + check.Id + " in the data folder");
}

CheckResult ScriptChecks::SoundHeard(const Check& check) {
    const auto heard = _game.ClipsHeard();
    if (!heard) return Saw(heard.Error());
    // A match anywhere in the list passes, not just the latest clip; only the failure text is
    // limited to the last one.
    for (const std::string& clip : *heard) {
        if (clip == check.Id) return Pass();
    }
    return Saw(heard->empty() ? std::string("no clip heard") : "last clip heard " + heard->back());
}

CheckResult ScriptChecks::Location(const Check& check) {
    const std::string current = _game.CurrentLocation();
    if (current == check.Id) return Pass();
    return Saw(current.empty() ? std::string(NoLocation) : "location " + current);
}

// Adds up the item over every cell of the containers that count and wants exactly the number
// asked. With 2 in one container and 1 in another, a check for 3 passes, and one for 2 fails
// although that many are there.
CheckResult ScriptChecks::Item(const Check& check) {
    const auto containers = _game.PlayerContainers();
    if (!containers) return Saw(containers.Error());
    // Without this a check for 0 of an item would pass while there are no containers to look into.
    if (containers->empty()) return Saw("no player's containers");
    std::int64_t count = 0;
    // With no container named there is nothing to find, so this starts true. Otherwise it turns
    // true at the first container of that type, which keeps a wrong type name from passing as a
    // count of 0.
    bool found = check.Container.empty();
    for (const Container& container : *containers) {
        // Does not stop at the first match: several containers of the same type are added
        // together.
        if (!check.Container.empty() && container.Type != check.Container) continue;
        found = true;
        for (const Cell& cell : container.Cells) {
            if (cell.Item == check.Id) count += cell.Quantity;
        }
    }
    if (!found) return Saw("the player has no " + check.Container + " container");
    if (count == check.Count) return Pass();
    return Saw(std::to_string(count) + " " + check.Id +
               (check.Container.empty() ? std::string(" in the player's containers") : " in " + check.Container));
}

CheckResult ScriptChecks::Trade(const Check& check) {
    const auto count = _game.TradeCount(check.Id);
    if (!count) return Saw(count.Error());
    if (*count == check.Count) return Pass();
    return Saw(std::to_string(*count) + " " + check.Id);
}

CheckResult ScriptChecks::Quest(const Check& check) {
    const auto quests = _game.Quests();
    if (!quests) return Saw(quests.Error());
    const auto quest = std::find_if(quests->begin(), quests->end(),
                                    [&check](const QuestState& state) { return state.Id == check.Id; });
    // No flag means the quest must be absent, so here finding it is the failure, and its flags go
    // into the text.
    if (check.Flag.empty()) {
        if (quest == quests->end()) return Pass();
        return Saw("quest " + check.Id + " " + GameState::QuestFlags(quest->Flags));
    }
    // Has to come before the flags are read, since the iterator may be the end of the list.
    if (quest == quests->end()) return Saw("no quest " + check.Id);
    // One flag among the quest's is enough; a quest that is both Active and Tracked passes a check
    // for either.
    if (std::find(quest->Flags.begin(), quest->Flags.end(), check.Flag) != quest->Flags.end()) return Pass();
    const std::string flags = GameState::QuestFlags(quest->Flags);
    return Saw("quest " + check.Id + (flags.empty() ? std::string(" with no flags") : " " + flags));
}

CheckResult ScriptChecks::Incident(const Check& check) {
    const auto state = _game.IncidentState(check.Id);
    if (!state) return Saw(state.Error());
    if (*state == check.Flag) return Pass();
    return Saw("incident " + check.Id + " " + *state);
}

CheckResult ScriptChecks::Destination(const Check& check) {
    const auto location = _game.Destination();
    if (!location) return Saw(location.Error());
    if (*location == check.Id) return Pass();
    return Saw("destination " + *location);
}

CheckResult ScriptChecks::Element(const Check& check) {
    const auto active = _game.ElementActive(check.Id);
    if (!active) return Saw(active.Error());
    if (*active == check.Active) return Pass();
    return Saw("element " + check.Id + (*active ? " active" : " inactive"));
}

CheckResult ScriptChecks::ElementHint(const Check& check) {
    const auto hint = _game.ElementHint(check.Id);
    if (!hint) return Saw(hint.Error());
    if (*hint == check.Active) return Pass();
    return Saw("element " + check.Id + (*hint ? " hint" : " no-hint"));
}

CheckResult ScriptChecks::ElementShown(const Check& check) {
    const auto shown = _game.ElementShown(check.Id);
    if (!shown) return Saw(shown.Error());
    if (*shown == check.Active) return Pass();
    return Saw("element " + check.Id + (*shown ? " shown" : " hidden"));
}

CheckResult ScriptChecks::Label(const Check& check) {
    const auto text = _game.ElementText(check.Id);
    if (!text) return Saw(text.Error());
    // The whole text must be equal, unlike the world-canvas check, which accepts a part of it.
    if (*text == check.Text) return Pass();
    return Saw("element " + check.Id + " shows \"" + *text + "\"");
}

// The query's success is the whole answer: finding a button with this label passes, and what it
// returns is not used. The label is in Text, not in Id.
CheckResult ScriptChecks::Cheat(const Check& check) {
    const auto button = _game.CheatButton(check.Text);
    if (!button) return Saw(button.Error());
    return Pass();
}

CheckResult ScriptChecks::ElementAnimating(const Check& check) {
    const auto motion = _game.ElementMotion(check.Id);
    if (!motion) return Saw(motion.Error());
    // The motion has a third state, off the rest pose with no animation running, which passes
    // neither wording. That is why this is not a plain comparison of flags, and why "not
    // animating" must not be taken for resting.
    const bool passed = check.Active ? *motion == EElementMotion::Animating : *motion == EElementMotion::Resting;
    if (passed) return Pass();
    return Saw("element " + check.Id +
               (*motion == EElementMotion::Animating ? " animating"
                : *motion == EElementMotion::Resting ? " resting"
                                                     : " off its rest pose with no animation"));
}

CheckResult ScriptChecks::Pointer(const Check& check) {
    const auto pointed = _game.TutorialPointer();
    if (!pointed) return Saw(pointed.Error());
    // An empty name stands for no pointer on both sides, so the same comparison serves a check for
    // none.
    if (*pointed == check.Id) return Pass();
    return Saw("pointer " + (pointed->empty() ? std::string("none") : *pointed));
}

CheckResult ScriptChecks::Cursor(const Check& check) {
    const auto verdict = _game.CursorVerdict();
    if (!verdict) return Saw(verdict.Error());
    // The answer is an optional inside a result. No piece under the cursor becomes an empty
    // string, which equals the empty Id of a check for none.
    if (verdict->value_or(std::string()) == check.Id) return Pass();
    return Saw(*verdict ? "the cursor's piece " + **verdict : std::string("no piece under the cursor"));
}

CheckResult ScriptChecks::Tutorial(const Check& check) {
    const auto chapter = _game.Tutorial(check.Id);
    if (!chapter) return Saw(chapter.Error());
    // A chapter's Index at this largest value is what counts as complete.
    constexpr std::int32_t complete = std::numeric_limits<std::int32_t>::max();
    // A chapter that is not there counts as complete too, so this must stand before the next line,
    // which fails the other states for a missing chapter.
    if (check.Flag == "complete" && (!*chapter || (*chapter)->Index == complete)) return Pass();
    if (!*chapter) return Saw("no tutorial " + check.Id);
    const TutorialChapter& seen = **chapter;
    // A check for complete that gets this far has already failed above and ends in the last
    // branch. For index the step must be equal: with Count 3, a chapter at step 2 fails and the
    // text ends in "index 2".
    const bool passed = check.Flag == "active"     ? seen.Active
                        : check.Flag == "inactive" ? !seen.Active
                        : check.Flag == "index"    ? seen.Index == check.Count
                                                   : false;
    if (passed) return Pass();
    return Saw("tutorial " + check.Id + (seen.Active ? " active" : " inactive") + " index " +
               std::to_string(seen.Index));
}

CheckResult ScriptChecks::TimeOfDay(const Check& check) {
    const auto clock = _game.DayClock();
    if (!clock) return Saw(clock.Error());
    // The two words about the clock are tried first; whatever else the flag holds is compared with
    // the name of the period.
    const bool passed = check.Flag == "running"   ? clock->Running
                        : check.Flag == "stopped" ? !clock->Running
                                                  : clock->Period == check.Flag;
    if (passed) return Pass();
    return Saw("time of day " + clock->Period + (clock->Running ? ", running" : ", stopped"));
}

CheckResult ScriptChecks::Structure(const Check& check) {
    const auto shown = _game.StructureShown(check.Id);
    if (!shown) return Saw(shown.Error());
    // Three outcomes are kept apart: the query failed, there is no such structure, or it is shown
    // or hidden. A name that matches nothing therefore fails a check for hidden as well. The
    // player part, gate, camera and highlight checks work the same way.
    if (!*shown) return Saw("no structure " + check.Id);
    if (**shown == check.Active) return Pass();
    return Saw("structure " + check.Id + (**shown ? " shown" : " hidden"));
}

CheckResult ScriptChecks::PlayerPart(const Check& check) {
    const auto shown = _game.PlayerPartShown(check.Id);
    if (!shown) return Saw(shown.Error());
    if (!*shown) return Saw("no player part " + check.Id);
    if (**shown == check.Active) return Pass();
    return Saw("player part " + check.Id + (**shown ? " shown" : " hidden"));
}

CheckResult ScriptChecks::Gate(const Check& check) {
    const auto open = _game.StructureOpen(check.Id);
    if (!open) return Saw(open.Error());
    // A structure without a signal fails both open and shut, as it has no state to compare.
    if (!*open) return Saw("no structure " + check.Id + " with a signal");
    if (**open == check.Active) return Pass();
    return Saw("structure " + check.Id + (**open ? " open" : " shut"));
}

CheckResult ScriptChecks::Camera(const Check& check) {
    const auto live = _game.CameraLive(check.Id);
    if (!live) return Saw(live.Error());
    if (!*live) return Saw("no camera structure " + check.Id);
    if (**live == check.Active) return Pass();
    return Saw("camera " + check.Id + (**live ? " live" : " idle"));
}

CheckResult ScriptChecks::Highlight(const Check& check) {
    const auto shown = _game.HighlightShown(check.Id);
    if (!shown) return Saw(shown.Error());
    // A check for hidden needs a highlight that exists and is not showing; having none at all
    // fails it.
    if (!*shown) return Saw("no highlight of an action aimed at " + check.Id);
    if (**shown == check.Active) return Pass();
    return Saw("highlight " + check.Id + (**shown ? " shown" : " hidden"));
}

CheckResult ScriptChecks::Props(const Check& check) {
    const auto props = _game.ShelfProps(check.Id);
    if (!props) return Saw(props.Error());
    // No shelf is not the same as a shelf with 0 props, so a check for 0 still needs the shelf to
    // be there.
    if (!*props) return Saw("no shelf " + check.Id);
    if (**props == check.Count) return Pass();
    return Saw("structure " + check.Id + " props " + std::to_string(**props));
}

CheckResult ScriptChecks::Weapon(const Check& check) {
    const auto held = _game.WeaponInHand();
    if (!held) return Saw(held.Error());
    if (*held == check.Id) return Pass();
    return Saw(held->empty() ? std::string("no weapon in hand") : "weapon " + *held);
}

CheckResult ScriptChecks::CellShows(const Check& check) {
    const auto shown = _game.CellItem(check.Id);
    if (!shown) return Saw(shown.Error());
    // An empty cell is given the word "empty", so one comparison serves both an item and an empty
    // cell. The conditional yields a new string, and binding it to the const reference keeps it
    // alive to the end of the method.
    const std::string& item = shown->empty() ? std::string("empty") : *shown;
    // Id names the cell here; the item expected is in Flag.
    if (item == check.Flag) return Pass();
    return Saw("cell " + check.Id + " " + item);
}

CheckResult ScriptChecks::CreatureDead(const Check& check) {
    const auto creatures = _game.CountCreatures(check.Id);
    if (!creatures) return Saw(creatures.Error());
    // Recorded before the verdict, and also when the check is about to fail, so that a later check
    // can tell a creature that is gone from one that never was.
    if (creatures->Living + creatures->Dead > 0) _seenCreatures.emplace(check.Id);
    // None may be living, and there must be a body or an earlier sighting. Say a first check finds
    // 2 living: it fails and remembers the id. A later one that finds 0 living and 0 dead passes,
    // though the bodies are gone. An id no check has met fails as unknown.
    if (creatures->Living == 0 && (creatures->Dead > 0 || _seenCreatures.contains(check.Id))) return Pass();
    if (creatures->Living == 0) return Saw("no creature " + check.Id);
    return Saw(std::to_string(creatures->Living) + " " + check.Id + " alive");
}

CheckResult ScriptChecks::CreatureBar(const Check& check) {
    const auto creatures = _game.CountCreatures(check.Id);
    if (!creatures) return Saw(creatures.Error());
    // Shares its memory with the check for dead creatures, so a sighting by either counts for
    // both. It is stored before the bars are asked for and stays even if that query fails.
    if (creatures->Living + creatures->Dead > 0) _seenCreatures.emplace(check.Id);
    const auto bars = _game.CreatureBars(check.Id);
    if (!bars) return Saw(bars.Error());
    // One drawn bar makes the kind count as shown, and hidden needs all of them undrawn: with one
    // bar drawn out of two, shown passes and hidden fails.
    const bool drawn = std::find(bars->begin(), bars->end(), true) != bars->end();
    if (drawn == check.Active) {
        // A creature never seen has no bar to be hidden: most likely a misspelt id.
        if (drawn || !bars->empty() || _seenCreatures.contains(check.Id)) return Pass();
        return Saw("no creature " + check.Id);
    }
    // From here on the check has failed. A drawn bar means hidden was wanted; the lines after it
    // explain a missing bar from the widest cause to the narrowest: no creature, no bar, a bar not
    // drawn.
    if (drawn) return Saw(check.Id + "'s bar shown");
    if (creatures->Living + creatures->Dead == 0) return Saw("no creature " + check.Id);
    if (bars->empty()) return Saw(check.Id + " without a bar");
    return Saw(check.Id + "'s bar hidden");
}

CheckResult ScriptChecks::CreatureIcons(const Check& check) {
    const auto icons = _game.CreatureActionIcons(check.Id);
    if (!icons) return Saw(icons.Error());
    // With no icons, 0 shown would equal both the number of icons and 0, and either wording would
    // pass.
    if (icons->empty()) return Saw("no action aimed at a creature " + check.Id);
    const auto shown = static_cast<std::size_t>(std::count(icons->begin(), icons->end(), true));
    // All or none: with 2 of 3 icons shown, both shown and hidden fail.
    if (shown == (check.Active ? icons->size() : 0u)) return Pass();
    return Saw(std::to_string(shown) + " of the " + std::to_string(icons->size()) + " icons of " + check.Id +
               "'s actions shown");
}

CheckResult ScriptChecks::CreatureMarker(const Check& check) {
    const auto markers = _game.CreatureMarkers(check.Id);
    if (!markers) return Saw(markers.Error());
    // Kept apart from the creatures seen: having met the creature does not prove that it ever had
    // a marker. A check for hidden passes only if this or an earlier marker check for the same id
    // found one, even one that failed while the marker was still there.
    if (*markers > 0) _seenMarkers.emplace(check.Id);
    if (check.Active) return *markers > 0 ? Pass() : Saw("no marker over " + check.Id);
    if (*markers > 0) return Saw(std::to_string(*markers) + " markers over " + check.Id);
    // A marker never seen can't have gone: most likely a misspelt id.
    return _seenMarkers.contains(check.Id) ? Pass() : Saw("no marker ever over " + check.Id);
}

CheckResult ScriptChecks::IconPart(const Check& check) {
    const auto icons = _game.ActionIcons(check.Id);
    if (!icons) return Saw(icons.Error());
    if (icons->empty()) return Saw("no action icon of " + check.Id);
    // Any flag but "timer" is read as the progress bar.
    const bool timer = check.Flag == "timer";
    const auto shown =
        static_cast<std::size_t>(std::count_if(icons->begin(), icons->end(), [timer](const ActionIconState& icon) {
            return timer ? icon.TimerShown : icon.ProgressShown;
        }));
    // One icon with the part is enough for shown, unlike the check of a creature's icons, which
    // wants all of them. With the timer on 1 of 3 icons, shown passes and hidden fails with "1 of
    // the 3 icons".
    if ((shown > 0) == check.Active) return Pass();
    return Saw(std::to_string(shown) + " of the " + std::to_string(icons->size()) + " icons of " + check.Id +
               " show the " + check.Flag);
}

CheckResult ScriptChecks::CanvasText(const Check& check) {
    const auto texts = _game.CanvasTexts();
    if (!texts) return Saw(texts.Error());
    // The failure names a few of the texts shown, enough to see a near miss.
    constexpr std::size_t Named = 8;
    std::string shown;
    std::size_t named = 0;
    for (const std::string& text : *texts) {
        if (text.find(check.Id) != std::string::npos) return Pass();
        // Only the collecting stops at the limit. The loop goes on, since a match may still come
        // after the eighth text, and the search above runs before this skip for that reason.
        if (text.empty() || named == Named) continue;
        shown += (shown.empty() ? "'" : ", '") + text + "'";
        ++named;
    }
    // Also the outcome when texts were returned but each of them is empty.
    return Saw(shown.empty() ? "no world-canvas text" : "world-canvas texts " + shown);
}

CheckResult ScriptChecks::CameraTarget(const Check& check) {
    const auto target = _game.CameraTarget();
    if (!target) return Saw(target.Error());
    if (!*target) return Saw("nothing the camera follows");
    const auto player = _game.Player();
    if (!player) return Saw(player.Error());
    // Only x and z enter the distance, so a difference in height does not count. With 3 m along
    // one and 4 m along the other the distance is 5: a check for 5 passes, as the limit itself is
    // included, and one for 6 fails with "5.00 m".
    const double dx = (*target)->x - player->Position.x;
    const double dz = (*target)->z - player->Position.z;
    const double distance = std::sqrt(dx * dx + dz * dz);
    if (distance >= check.Distance) return Pass();
    char metres[32];
    // Rounded for the text only. A target at 4.999 m fails a check for 5 and still prints as 5.00.
    std::snprintf(metres, sizeof metres, "%.2f", distance);
    return Saw(std::string("the camera target ") + metres + " m from the player");
}

// Measures on the ground as the camera target check does, but with the limit turned round: here
// the distance may be at most the one given. A single position is compared, whichever the query
// gives for the id.
CheckResult ScriptChecks::CreatureNear(const Check& check) {
    const auto where = _game.WhereIs(check.Id);
    if (!where) return Saw(where.Error());
    if (!*where) return Saw("no creature " + check.Id);
    const auto player = _game.Player();
    if (!player) return Saw(player.Error());
    const double dx = (*where)->x - player->Position.x;
    const double dz = (*where)->z - player->Position.z;
    const double distance = std::sqrt(dx * dx + dz * dz);
    if (distance <= check.Distance) return Pass();
    char metres[32];
    std::snprintf(metres, sizeof metres, "%.2f", distance);
    return Saw(check.Id + " " + metres + " m from the player");
}

CheckResult ScriptChecks::Notification(const Check& check) {
    const auto pending = _game.PendingNotifications();
    if (!pending) return Saw(pending.Error());
    // Each pending entry counts, repeats included. With the type pending twice among 3 entries, a
    // check for 2 passes and one for 1 fails with "2 ... pending of 3".
    const auto count = std::count(pending->begin(), pending->end(), check.Id);
    if (count == check.Count) return Pass();
    return Saw(std::to_string(count) + " " + check.Id + " notifications pending of " + std::to_string(pending->size()));
}

CheckResult ScriptChecks::Progress(const Check& check) {
    const auto progress = _game.PlayerProgress();
    if (!progress) return Saw(progress.Error());
    const bool level = check.Kind == ECheck::Level;
    // Both values go through double so that one comparison serves them. Experience keeps its
    // fraction: 99.5 does not pass a check for 99 or 100.
    const double value = level ? static_cast<double>(progress->Level) : progress->Experience;
    if (value == static_cast<double>(check.Count)) return Pass();
    return Saw((level ? "level " : "experience ") + GameState::Number(value));
}

CheckResult ScriptChecks::Mutation(const Check& check) {
    const auto level = _game.MutationLevel(check.Id);
    if (!level) return Saw(level.Error());
    if (*level == check.Count) return Pass();
    return Saw(check.Id + " at level " + std::to_string(*level));
}

CheckResult ScriptChecks::SkinHair(const Check& check) {
    const auto hair = _game.SkinHair();
    if (!hair) return Saw(hair.Error());
    if (*hair == check.Count) return Pass();
    return Saw("skin hair " + std::to_string(*hair));
}

// Done once the station's first craft is: that is the one the queue's first slot hands out.
CheckResult ScriptChecks::CraftDone(const Check& check) {
    const auto stations = _game.Stations();
    if (!stations) return Saw(stations.Error());
    const auto station = std::find_if(stations->begin(), stations->end(),
                                      [&check](const Station& found) { return found.Name == check.Id; });
    if (station == stations->end()) {
        std::string names;
        // Lists the stations there are, which shows a misspelt name at once: "no station A;
        // stations: B, C". With no stations nothing is added.
        for (const Station& found : *stations) names += (names.empty() ? "; stations: " : ", ") + found.Name;
        return Saw("no station " + check.Id + names);
    }
    // Guards front() below, which needs a queue that is not empty. It also means the check stops
    // holding once the finished craft has left the queue and nothing follows it.
    if (station->Queue.empty()) return Saw(check.Id + " idle");
    if (station->Queue.front().Done) return Pass();
    return Saw(check.Id + " crafting " + station->Queue.front().Blueprint);
}

// Done once the player stands at LOCATION on the map with no trip left: the map's markers take a
// tap again then.
CheckResult ScriptChecks::TripDone(const Check& check) {
    const auto trip = _game.PlayerTrip();
    if (!trip) return Saw(trip.Error());
    // The place alone is not enough: during a trip Location is reported as the place the player
    // left, so a check for that place would pass with the trip still under way.
    if (!trip->Travelling && trip->Location == check.Id) return Pass();
    if (trip->Travelling) return Saw("a trip under way from " + trip->Location);
    return Saw("the player at " + (trip->Location.empty() ? std::string("no place") : trip->Location));
}

CheckResult ScriptChecks::Scenario(const Check& check) {
    const auto scenario = _game.Scenario(check.Id);
    if (!scenario) return Saw(scenario.Error());
    // Any flag but completed and running is read as stopped. Completed and stopped do not exclude
    // each other: a scenario that has completed and no longer runs passes both.
    const bool holds = check.Flag == "completed" ? scenario->Completed
                       : check.Flag == "running" ? scenario->Running
                                                 : !scenario->Running;
    if (holds) return Pass();
    return Saw("scenario " + check.Id + (scenario->Running ? " running" : " stopped") +
               (scenario->Completed ? ", completed" : ", not completed"));
}

} // namespace Ecs::Bootstrap::Script
