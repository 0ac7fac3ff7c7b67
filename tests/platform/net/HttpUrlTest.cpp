#include "platform/net/HttpUrl.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(HttpUrl, OnlyHttpAndHttpsAreWebUrls) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8123/Client/GetTitleData", true},
        {"HTTPS://example.org/", true},
        {"ftp://127.0.0.1/file", false},
        {"file:///etc/hostname", false},
        {"gopher://example.org", false},
        {"127.0.0.1:8123/Client", false},
        {"http:/one-slash", false},
        {"", false},
    };
    for (const auto& [url, web] : cases) EXPECT_EQ(isWebUrl(url), web) << url;
}

TEST(HttpUrl, LoggedUrlsLoseUserInformationQueryAndFragment) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8123/Client/Login", "http://127.0.0.1:8123/Client/Login"},
        {"https://host/path?ticket=secret&x=1", "https://host/path"},
        {"https://host/path#part", "https://host/path"},
        {"https://user:password@host/path", "https://host/path"},
        {"https://host/path/a@b", "https://host/path/a@b"},
        {"https://user@host?q=a@b", "https://host"},
    };
    for (const auto& [url, logged] : cases) EXPECT_EQ(urlForLog(url), logged) << url;
}

}  // namespace
}  // namespace kav
