/*
 * Turns a save's level, coins and time into the texts of a card. Both cards end up in SetSaveData,
 * which parses the time first and then either fills all four labels or blanks them. The local card
 * has one step more: ReadLocalSave fetches its record, and a missing record blanks the card
 * without any parsing. Nothing is kept between calls.
 */
#include "ui/saveselection/SaveSelectionPanelHelper.h"
#include "platform/core/Exception.h"

#include "persistence/cloud/ServerSaveRecords.h"
#include "persistence/dataservice/IDataService.h"
#include "ui/saveselection/SaveSelectionPanelView.h"

#include <charconv>
#include <cstdio>
#include <exception>

namespace Ui::SaveSelectionUi {

namespace SaveSelectionPanelHelperParts {

// The years a date shows with four digits.
constexpr std::int64_t MinimumMilliseconds = -62135596800000; // 0001-01-01T00:00:00
constexpr std::int64_t MaximumMilliseconds = 253402300799999; // 9999-12-31T23:59:59.999

} // namespace SaveSelectionPanelHelperParts

void SaveDataUi::SetData(std::int32_t level, std::int32_t coins, const std::string& date, const std::string& time) {
    // Each label is checked on its own, so a card that lacks one still shows the others.
    if (Platform::Ui::Label* label = Level.Get()) label->Text(std::to_string(level));
    if (Platform::Ui::Label* label = Coins.Get()) label->Text(std::to_string(coins));
    if (Platform::Ui::Label* label = Date.Get()) label->Text(date);
    if (Platform::Ui::Label* label = Time.Get()) label->Text(time);
}

void SaveDataUi::SetEmpty() {
    for (const auto* field : {&Level, &Coins, &Date, &Time}) {
        if (Platform::Ui::Label* label = field->Get()) label->Text(std::string());
    }
}

void SaveSelectionPanelHelper::SetData(SaveDataUi& card, const Zelk::ServerSave::IServerSaveInfo& info) {
    SetSaveData(card, info.Level(), info.Coins(), info.Time());
}

std::optional<Zelk::ServerSave::LocalServerDataSave>
SaveSelectionPanelHelper::ReadLocalSave(Zelk::DataService::IDataService& data) {
    using Zelk::ServerSave::LocalServerDataSave;
    // Tells a record that was never written, the normal case before the first save, from one that
    // fails to read.
    if (!data.Has(LocalServerDataSave::Key)) return std::nullopt;
    // Only a DataException counts as having no save; any other exception goes on to the caller.
    try {
        return data.GetObject<LocalServerDataSave>(LocalServerDataSave::Key);
    } catch (const Platform::DataException&) {
        // The store has logged the unreadable record.
        return std::nullopt;
    }
}

void SaveSelectionPanelHelper::SetLocalData(SaveDataUi& card,
                                            const std::optional<Zelk::ServerSave::LocalServerDataSave>& record) {
    if (!record) {
        card.SetEmpty();
        return;
    }
    SetData(card, *record);
}

void SaveSelectionPanelHelper::SetSaveData(SaveDataUi& card, std::int32_t level, std::int32_t coins,
                                           const std::string& time) {
    const auto formatted = UnixMillisecondsToFormattedDateTime(time);
    // The time decides for the whole card: level 12 and 300 coins with the time "soon" show four
    // empty texts, not a card without a date.
    if (!formatted) {
        card.SetEmpty();
        return;
    }
    card.SetData(level, coins, formatted->first, formatted->second);
}

std::optional<std::pair<std::string, std::string>>
SaveSelectionPanelHelper::UnixMillisecondsToFormattedDateTime(const std::string& time) {
    using namespace SaveSelectionPanelHelperParts;
    std::int64_t milliseconds = 0;
    const char* const end = time.data() + time.size();
    const auto [stop, error] = std::from_chars(time.data(), end, milliseconds);
    // The number must fill the whole text: "12ab" parses as 12 but stops at the "a", so it is
    // refused, as are a leading space or plus sign and a value too large for 64 bits. A leading
    // minus is accepted.
    if (time.empty() || error != std::errc() || stop != end) return std::nullopt;
    // Both limits are inclusive. They keep the year within 1 to 9999, so the date takes ten
    // characters and fits its buffer.
    if (milliseconds < MinimumMilliseconds || milliseconds > MaximumMilliseconds) return std::nullopt;
    return GetFormattedDateTime(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(milliseconds)));
}

std::pair<std::string, std::string>
SaveSelectionPanelHelper::GetFormattedDateTime(std::chrono::sys_time<std::chrono::milliseconds> at) {
    using namespace std::chrono;
    // Rounds down, not towards zero, so the clock is never negative: -1 ms gives 12/31/1969 and
    // 23:59:59. For 90061000 ms the day is 01/02/1970 and the remaining 3661000 ms read 01:01:01.
    const sys_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss<milliseconds> clock(at - day);
    char dateText[16];
    char timeText[16];
    std::snprintf(dateText, sizeof dateText, "%02u/%02u/%04d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
    // The milliseconds are dropped, not rounded, so 23:59:59.999 can't turn into 24:00:00.
    std::snprintf(timeText, sizeof timeText, "%02d:%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return {dateText, timeText};
}

} // namespace Ui::SaveSelectionUi
