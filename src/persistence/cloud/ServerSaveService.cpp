/*
 * Uploads one save as a multipart POST. Save has GenerateForm turn the record into parts, starts
 * the request to the current upload address and then suspends frame by frame in WaitDone until the
 * exchange ends, whatever its outcome.
 */
#include "persistence/cloud/ServerSaveService.h"

#include "persistence/cloud/ServerSaveLoadHelper.h"
#include "persistence/cloud/ServerSaveSettings.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Zelk::ServerSave {

std::vector<Platform::Http::MultipartPart> ServerSaveService::GenerateForm(const ServerSaveData& data) {
    // A plain form field: the file name and content type stay empty, unlike in the "data" part
    // below.
    const auto field = [](std::string name, std::string value) {
        return Platform::Http::MultipartPart{std::move(name), std::move(value), {}, {}};
    };
    std::vector<Platform::Http::MultipartPart> form;
    // Both identifiers carry the same PlatformId.
    form.push_back(field("amid", data.PlatformId));
    form.push_back(field("plid", data.PlatformId));
    form.push_back(field("time", data.Time));
    // Only reports whether the bytes are compressed; nothing is compressed here.
    form.push_back(field("flags", data.IsCompressed ? "1" : "0"));
    form.push_back(field("version", data.Version));
    form.push_back(field("level", std::to_string(data.Level)));
    form.push_back(field("coins", std::to_string(data.Coins)));
    form.push_back(field("platform", data.Platform));
    form.push_back(Platform::Http::MultipartPart{"data", data.SaveData, "data.dat", "application/octet-stream"});
    return form;
}

Platform::Tasks::Task<> ServerSaveService::Save(ServerSaveData data) {
    Platform::Http::HttpHandle request =
        _http.PostMultipart(_settings.Current().SaveUrl, GenerateForm(data),
                            static_cast<double>(std::max(_settings.SaveToServerTimeout, 0)));
    co_await ServerSaveLoadHelper::WaitDone(_scheduler, request);
}

} // namespace Zelk::ServerSave
