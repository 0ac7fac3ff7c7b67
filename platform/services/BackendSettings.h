#pragma once

#include <string>

namespace kav {

struct BackendSettings {
    std::string baseUrl;  // such as "http://127.0.0.1:8123"; calls go to baseUrl + "/Client/<Call>"
    std::string titleId;
    double requestTimeoutSeconds = 30.0;
};

}  // namespace kav
