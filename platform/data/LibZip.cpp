/*
 * Opens zip archives through libzip into an owning handle and turns libzip errors into text.
 */
#include "platform/data/LibZip.h"

namespace kav {

std::expected<ZipHandle, std::string> openZip(const std::filesystem::path& path, int flags) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), flags, &code);
    if (archive != nullptr) return ZipHandle(archive);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = "cannot open " + path.string() + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);
    return std::unexpected(text);
}

std::string zipErrorText(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

}  // namespace kav
