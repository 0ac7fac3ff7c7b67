// A backend reply as it arrives over HTTP: the envelope, then every reader of its data, then the cloud-script
// result map the game's callers read, as a chapter's reward among others, and the title data's tuning values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/CloudScriptReply.h"
#include "core/player/StoryReward.h"
#include "core/utility/TitleConfig.h"
#include "fuzz/QuietLog.h"
#include "platform/services/BackendReaders.h"
#include "platform/services/BackendReply.h"

namespace {

void readCloudScript(const kav::Json& data) {
    auto result = kav::readCloudScriptResult(data);
    if (!result) return;
    kav::Utility::showPlayfabLogs(result->logs);
    if (result->error) kav::dumpJson(result->error->toJson());
    if (auto map = kav::resultMap(*result)) {
        kav::hasStatus(*map);
        kav::StoryReward reward;
        kav::readRecord(*map, reward);
    }
}

void readTitleData(const kav::Json& data) {
    auto values = kav::readTitleData(data);
    if (!values || !values->contains("config")) return;
    if (auto config = kav::parseJson(values->at("config")); config && config->is_object())
        kav::Utility::applyConfig(*config);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kav::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(bytes), size);
    // A success, and an overload answer that reads the error envelope.
    for (int status : {200, 429}) {
        auto data = kav::readBackendReply(kav::HttpResponse{status, body});
        if (!data) continue;
        readCloudScript(*data);
        kav::readSessionStart(*data);
        readTitleData(*data);
        kav::readDisplayName(*data);
        kav::readAccountInfo(*data);
    }
    return 0;
}
