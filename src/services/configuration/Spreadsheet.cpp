#include "services/configuration/Spreadsheet.h"

#include "platform/core/Result.h"
#include "platform/engine/Files.h"
#include "services/logging/D.h"
#include "services/logging/NumberText.h"

#include <exception>

namespace Zelk::Spreadsheets {

Platform::Tasks::Task<> SpreadsheetConnection::Create(Platform::Engine::FormFields form,
                                                      std::function<void(const std::string&)> callback) {
    form.emplace_back("ssid", _settings.Spreadsheet);
    form.emplace_back("pass", _settings.Password);
    auto request = _post.Post(_settings.Url, form);
    _request = request;
    const double start = _time.RealtimeSinceStartup();
    while (!request->IsDone()) {
        const double elapsed = _time.RealtimeSinceStartup() - start;
        if (elapsed >= static_cast<double>(_settings.Timeout)) {
            D::Log("Time out:", Logging::NumberText(elapsed));
            request->Abort();
            if (_request == request) _request.reset();
            co_return;
        }
        co_await _scheduler.WaitForFrames(1);
    }
    if (_request == request) _request.reset();
    const std::string seconds = Logging::NumberText(_time.RealtimeSinceStartup() - start);
    const Platform::Result<std::string>& answer = request->Outcome();
    if (!answer) {
        D::Log("Connection error after", seconds, "seconds:", answer.Error(), seconds);
        co_return;
    }
    callback(*answer);
}

Platform::Tasks::Task<> Spreadsheet::GetTable(std::string sheet, std::function<void(const std::string&)> completed) {
    Platform::Engine::FormFields form{{"action", "GetTableMapped"}, {"type", std::move(sheet)}};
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
        completed(response.substr(marker + TypeEnd.size()));
    } catch (const std::exception& error) {
        refused(error.what());
        return;
    }
    Save(response);
}

void Spreadsheet::Save(const std::string& response) const {
    auto written = Platform::Engine::Files::WriteAtomically(_dataFolder / LogFileName, response);
    if (!written) D::Error("[Spreadsheet]", "json.log could not be written:", written.Error());
}

} // namespace Zelk::Spreadsheets
