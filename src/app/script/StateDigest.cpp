/*
 * Turns the answers of the game queries into plain text, one fact per line and each line starting
 * with "digest", so two states can be compared as strings. StateDigest asks for the sections in a
 * fixed order and appends each to one string; a query without an answer adds no line. The helpers
 * for quests, containers and characters collect whole lines first and hand them to Sorted, while
 * the other sections are written straight to the digest.
 */
#include "app/script/StateDigest.h"

#include "app/script/GameState.h"
#include "app/script/IGameQueries.h"

#include <algorithm>
#include <vector>

namespace Ecs::Bootstrap::Script {

namespace {

using GameState::Number;

// Cell order is kept, because an item's position is part of the state: 5 wood, an empty cell and 2
// stone give " wood:5 _ stone:2". Each entry brings its own leading space, so callers end their
// label with the colon, and no cells at all leave the line ending there.
std::string Cells(const std::vector<Cell>& cells) {
    std::string text;
    for (const Cell& cell : cells) {
        text += ' ';
        text += cell.Item.empty() ? std::string("_") : cell.Item + ":" + std::to_string(cell.Quantity);
    }
    return text;
}

// Each line sorted, so only what the state holds decides the order.
void Sorted(std::string& digest, std::vector<std::string> lines) {
    // The order is by the whole text of the line, so numbers inside compare as characters, and
    // "digest station" lines come before "digest stored" ones although they are collected after
    // them.
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) digest += line + '\n';
}

// Taken by value, since each quest's conditions are sorted in place.
void Quests(std::string& digest, std::vector<QuestState> quests) {
    std::vector<std::string> lines;
    for (QuestState& quest : quests) {
        // Sorting the lines later cannot even out the order inside one line, so the conditions
        // need their own sort here.
        std::sort(quest.Conditions.begin(), quest.Conditions.end());
        std::string line = "digest quest " + quest.Id + ":";
        const std::string flags = GameState::QuestFlags(quest.Flags, GameState::EFlags::Kept);
        line += flags.empty() ? std::string(" -") : " " + flags;
        for (const std::string& condition : quest.Conditions) line += "; " + condition;
        lines.push_back(std::move(line));
    }
    Sorted(digest, std::move(lines));
}

// The containers the player does not own (shelves, chests, stations' stores) and the stations' queues.
void LocationContainers(std::string& digest, const std::vector<StoredContainer>& stored,
                        const std::vector<Station>& stations) {
    std::vector<std::string> lines;
    for (const StoredContainer& container : stored) {
        lines.push_back("digest stored " + container.Owner + " " + container.Type + ":" + Cells(container.Cells));
    }
    for (const Station& station : stations) {
        std::string line = "digest station " + station.Name + ":";
        if (station.Queue.empty()) line += " idle";
        for (const QueuedCraft& craft : station.Queue) {
            line += " " + craft.Blueprint + (craft.Done ? "(done)" : "(crafting)");
        }
        lines.push_back(std::move(line));
    }
    Sorted(digest, std::move(lines));
}

void Characters(std::string& digest, const std::vector<Character>& characters) {
    std::vector<std::string> lines;
    for (const Character& record : characters) {
        std::string line = "digest character " + record.Id + ":";
        if (record.HasWhereabouts) line += " at " + record.Location + " " + record.Point;
        if (record.State) line += " state " + std::to_string(*record.State);
        // The test is for presence, not for the value, so a level of 0 is still written.
        // Experience appears only together with a level.
        if (record.Level) {
            line += " level " + std::to_string(*record.Level) + " experience " + Number(record.Experience);
        }
        if (record.Items) line += " items " + std::to_string(*record.Items);
        lines.push_back(std::move(line));
    }
    Sorted(digest, std::move(lines));
}

} // namespace

std::string StateDigest(const IGameQueries& game) {
    std::string digest;
    const std::string location = game.CurrentLocation();
    digest += "digest location " + (location.empty() ? std::string("-") : location) + '\n';
    if (const auto containers = game.PlayerContainers()) {
        for (const Container& container : *containers) {
            digest += "digest player " + container.Type + ":" + Cells(container.Cells) + '\n';
        }
    }
    if (const auto progress = game.PlayerProgress()) {
        digest +=
            "digest level " + std::to_string(progress->Level) + " experience " + Number(progress->Experience) + '\n';
    }
    if (auto items = game.TradeItems()) {
        // The trade items share a single line, so they are sorted by id here instead of through
        // Sorted.
        std::sort(items->begin(), items->end(), [](const TradeItem& a, const TradeItem& b) { return a.Id < b.Id; });
        std::string trade = "digest trade:";
        for (const TradeItem& item : *items) trade += " " + item.Id + ":" + std::to_string(item.Count);
        digest += trade + '\n';
    }
    if (auto quests = game.Quests()) Quests(digest, std::move(*quests));
    const auto stored = game.LocationContainers();
    const auto stations = game.Stations();
    // Both answers are needed: if either is absent, neither stored containers nor stations are
    // written. Empty lists do count as answers.
    if (stored && stations) LocationContainers(digest, *stored, *stations);
    if (const auto characters = game.Characters()) Characters(digest, *characters);
    if (const auto slots = game.CrateSlots()) {
        for (const CrateSlot& slot : *slots) {
            // An emptied slot keeps no crate row, whatever state it was left in.
            digest += "digest crate slot " + std::to_string(slot.Index) + ":" +
                      (slot.Crate.empty() ? std::string(" empty") : " " + slot.Crate + " " + slot.State) + '\n';
        }
    }
    // Only the claims: a reward that became claimable tells only how long the game ran.
    if (const auto rewards = game.PlayTimeRewardsClaimed()) {
        std::string line = "digest play-time " + rewards->ListId + ":";
        for (const bool received : rewards->Received) line += received ? " received" : " open";
        digest += line + '\n';
    }
    return digest;
}

} // namespace Ecs::Bootstrap::Script
