#pragma once

// How a card shows a save: its level and coins, and the instant it was made as a date and a time
// in UTC, whatever the device's zone.

#include "persistence/cloud/ServerSaveRecords.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Zelk::DataService {
class IDataService;
}

namespace Ui::SaveSelectionUi {

class SaveDataUi;

struct SaveSelectionPanelHelper {
    // A card without a save shows nothing: so does one whose time is no decimal integer of
    // milliseconds (or lies outside the calendar's years).
    static void SetData(SaveDataUi& card, const Zelk::ServerSave::IServerSaveInfo& info);
    // The local save's record; nothing before the first game save, or when the store can't read it
    // (the store logs that).
    static std::optional<Zelk::ServerSave::LocalServerDataSave> ReadLocalSave(Zelk::DataService::IDataService& data);
    // The local card: the record's save, or nothing to show without one.
    static void SetLocalData(SaveDataUi& card, const std::optional<Zelk::ServerSave::LocalServerDataSave>& record);
    static void SetSaveData(SaveDataUi& card, std::int32_t level, std::int32_t coins, const std::string& time);
    // The date ("d": "MM/dd/yyyy") and the time ("T": "HH:mm:ss") of Unix milliseconds in UTC, of
    // the invariant culture the game formats in; nothing for a text that can't be formatted.
    static std::optional<std::pair<std::string, std::string>>
    UnixMillisecondsToFormattedDateTime(const std::string& time);
    static std::pair<std::string, std::string>
    GetFormattedDateTime(std::chrono::sys_time<std::chrono::milliseconds> at);
};

} // namespace Ui::SaveSelectionUi
