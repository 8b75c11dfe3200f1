/*
 * Fetches a sheet by posting a form to a web script and hands the table text to a callback.
 * GetTable builds the fields, SpreadsheetConnection adds the credentials and waits frame by frame
 * for the answer, and Unpack cuts off the type header. A timeout or connection error ends the task
 * normally without the callback, so awaiting it doesn't show success. Both objects must outlive
 * the task, which uses their members after suspending.
 */
#include "services/configuration/Spreadsheet.h"
#include "platform/core/Exception.h"

#include "platform/core/Result.h"
#include "platform/engine/Files.h"
#include "services/logging/D.h"
#include "services/logging/NumberText.h"

#include <algorithm>
#include <exception>

namespace Zelk::Spreadsheets {

Platform::Tasks::Task<> SpreadsheetConnection::Create(FormFields form,
                                                      std::function<void(const std::string&)> callback) {
    form.emplace_back("ssid", _settings.Spreadsheet);
    form.emplace_back("pass", _settings.Password);
    // A negative Timeout is passed to the client as 0.
    Platform::Http::HttpHandle request =
        _http.PostForm(_settings.Url, std::move(form), static_cast<double>(std::max(_settings.Timeout, 0.0f)));
    const double start = _time.RealtimeSinceStartup();
    while (!request.IsDone()) {
        const double elapsed = _time.RealtimeSinceStartup() - start;
        // Checked once per frame and only while the request is unfinished, so an answer already
        // there is used even if late. A Timeout of 0 gives up on the first pass unless the request
        // is done.
        if (elapsed >= static_cast<double>(_settings.Timeout)) {
            D::Log("Time out:", Logging::NumberText(elapsed));
            // Released, the exchange is dropped: a late answer is never delivered.
            request.Release();
            co_return;
        }
        co_await _scheduler.WaitForFrames(1);
    }
    const std::string seconds = Logging::NumberText(_time.RealtimeSinceStartup() - start);
    if (!request.Succeeded()) {
        D::Log("Connection error after", seconds, "seconds:", request.Error(), seconds);
        co_return;
    }
    // Copied out so that the text outlives the released request.
    const std::string answer = request.Result().body;
    request.Release();
    callback(answer);
}

Platform::Tasks::Task<> Spreadsheet::GetTable(std::string sheet, std::function<void(const std::string&)> completed) {
    SpreadsheetConnection::FormFields form{{"action", "GetTableMapped"}, {"type", std::move(sheet)}};
    co_await _connection.Create(std::move(form), [this, completed = std::move(completed)](const std::string& response) {
        Unpack(response, completed);
    });
}

void Spreadsheet::Unpack(const std::string& response, const std::function<void(const std::string&)>& completed) const {
    // A response that can't be read is logged and kept in the log file for whoever looks into it.
    const auto refused = [&](const std::string& why) {
        D::Error("Response: " + response);
        D::Error(why);
        Save(response);
        D::Log("[Spreadsheet]", (_dataFolder / LogFileName).generic_string());
    };
    const std::size_t marker = response.find(TypeEnd);
    if (marker == std::string::npos) {
        refused("[Spreadsheet] The response has no \"_ENDTYPE\" marker");
        return;
    }
    // The reader of the table stops on a table it can't read.
    try {
        // The first marker counts. In "a:int_ENDTYPE\nid" it is found at 5 and is 9 characters
        // long, so the table starts at 14 with "id".
        completed(response.substr(marker + TypeEnd.size()));
    } catch (const Platform::Exception& error) {
        refused(error.what());
        return;
    }
    // Saved after the callback, so a refused response, already saved by refused, isn't written
    // twice.
    Save(response);
}

void Spreadsheet::Save(const std::string& response) const {
    auto written = Platform::Engine::Files::WriteAtomically(_dataFolder / LogFileName, response);
    // A failed write is only logged; it doesn't change the outcome of the fetch.
    if (!written) D::Error("[Spreadsheet]", "json.log could not be written:", written.Error());
}

} // namespace Zelk::Spreadsheets
