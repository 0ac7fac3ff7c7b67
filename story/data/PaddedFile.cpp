#include "story/data/PaddedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace kav {
namespace {

#ifdef MAP_POPULATE
// The whole file is read, so its pages are mapped at once rather than one fault at a time.
constexpr int kMapAtOnce = MAP_POPULATE;
#else
constexpr int kMapAtOnce = 0;
#endif

}  // namespace

std::optional<PaddedFile> PaddedFile::map(const std::filesystem::path& path, std::size_t padding) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<PaddedFile> file;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t length = (size + padding + page - 1) / page * page;
        // Zero pages to stand after the file, and the file mapped over their start: the rest of its last page
        // reads as zeros too.
        void* area = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area != MAP_FAILED) {
            if (::mmap(area, size, PROT_READ, MAP_PRIVATE | MAP_FIXED | kMapAtOnce, descriptor, 0) != MAP_FAILED)
                file = PaddedFile(area, size, length);
            else
                ::munmap(area, length);
        }
    }
    ::close(descriptor);
    return file;
}

PaddedFile::PaddedFile(PaddedFile&& other) noexcept
    : area_(std::exchange(other.area_, nullptr)), size_(other.size_), length_(other.length_) {}

PaddedFile& PaddedFile::operator=(PaddedFile&& other) noexcept {
    std::swap(area_, other.area_);
    std::swap(size_, other.size_);
    std::swap(length_, other.length_);
    return *this;
}

PaddedFile::~PaddedFile() {
    if (area_) ::munmap(area_, length_);
}

}  // namespace kav
