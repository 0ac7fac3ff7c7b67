/*
 * Sets up one curl easy handle for a TransferJob, passes the body to the job's reply as it
 * arrives, and turns curl's result code into an HttpResult. The code that runs the handle reports
 * back through finish() with curl's code, or through fail() with an error of its own; both end in
 * deliver(). When receive() turns bytes down, it leaves the reason in refused_ for outcome() to
 * report. deliver() empties the reply and the callback, so a transfer must be ended only once.
 */
#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kav::detail {
namespace {

constexpr const char* kWebProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// A cap above this would turn negative when cast to curl_off_t, so configure() lowers it to this
// value first.
constexpr std::size_t kLargestLength = std::numeric_limits<curl_off_t>::max();

// curl takes 0 as no limit of the caller's own, so a tiny positive time must not round down to it:
// 0.0002 s gives 1, 1.5 s gives 1500, and zero or less gives 0.
long milliseconds(double seconds) { return seconds > 0.0 ? std::max(1L, std::lround(seconds * 1000.0)) : 0L; }

HttpError::Kind errorKind(CURLcode code, bool requestWasSent) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpError::Kind::InvalidUrl;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return HttpError::Kind::Connect;
        // A time-out before anything was sent is a failed connect, and as safe to send again.
        case CURLE_OPERATION_TIMEDOUT: return requestWasSent ? HttpError::Kind::Timeout : HttpError::Kind::Connect;
        default: return HttpError::Kind::Transfer;
    }
}

}  // namespace

// The handle stores this object's address and pointers into its members, so the object must stay
// where it is for as long as the handle lives. When curl gives no handle, easy_ is null and
// nothing is configured.
CurlTransfer::CurlTransfer(TransferJob job) : job_(std::move(job)), easy_(curl_easy_init()) {
    if (easy_) configure();
}

CurlTransfer::~CurlTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    // Freed after the handle, because curl uses the header list without copying it.
    curl_slist_free_all(headers_);
}

void CurlTransfer::configure() {
    // Lets code that has only the easy handle find its transfer again.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, job_.request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    // Set apart from the first request's protocols, so that a redirect cannot lead to another
    // scheme either.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for time-outs, which would not work well in a program with
    // several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // curl writes its detailed message here, and outcome() prefers it to the general text for the
    // code.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    const long timeout = milliseconds(job_.request.timeoutSeconds);
    const long connectTimeout = milliseconds(job_.request.connectTimeoutSeconds);
    // Connecting counts towards the total time, so its limit is kept within the total: 5 s in all
    // and 10 s to connect gives 5000 ms for both. Without a total, the connect limit stands alone.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                     timeout > 0 ? std::min(timeout, connectTimeout) : connectTimeout);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, job_.request.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, job_.request.lowSpeedSeconds);
    // Refuses an announced length over the cap before any of the body; collect() caps the rest.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::min<std::size_t>(job_.request.maxResponseBytes, kLargestLength)));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::collect);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);

    for (const auto& [name, value] : job_.request.headers)
        headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    // No "100-continue" round trip before larger bodies.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

    // GET is curl's default and needs nothing more; a body given with it is not sent.
    if (job_.request.method == "GET") return;
    // The explicit size lets the body hold zero bytes. curl keeps only the pointer set below, so
    // job_.request.body must stay unchanged until the transfer ends.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job_.request.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, job_.request.body.c_str());
    // Setting the post fields has already made this a POST; another method, such as PUT, replaces
    // just the name and sends the body the same way.
    if (job_.request.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, job_.request.method.c_str());
}

std::size_t CurlTransfer::collect(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<CurlTransfer*>(self)->receive(std::string_view(data, size * count));
}

// Takes one piece of the body. The cap is checked before anything is written: with a cap of 1000
// and 900 bytes received, a piece of 200 is refused whole.
std::size_t CurlTransfer::receive(std::string_view bytes) {
    // Returning less than was given ends the transfer with a write error.
    if (received_ + bytes.size() > job_.request.maxResponseBytes) {
        refused_ = tooLarge();
        return 0;
    }
    if (auto written = job_.reply->write(bytes, status()); !written) {
        refused_ = std::move(written.error());
        return 0;
    }
    received_ += bytes.size();
    const curl_off_t length = announcedLength();
    // Without an announced length, which curl reports as -1, there is no progress to tell; 250 of
    // 1000 bytes gives 0.25.
    if (job_.progress && length > 0)
        job_.progress(static_cast<float>(static_cast<double>(received_) / static_cast<double>(length)));
    return bytes.size();
}

// Gives 0 while no response has arrived.
int CurlTransfer::status() const {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

curl_off_t CurlTransfer::announcedLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

HttpError CurlTransfer::tooLarge() const {
    return HttpError{HttpError::Kind::Transfer,
                     "the reply is larger than " + std::to_string(job_.request.maxResponseBytes) + " bytes"};
}

bool CurlTransfer::requestWasSent() const {
    long requestBytes = 0;
    curl_easy_getinfo(easy_, CURLINFO_REQUEST_SIZE, &requestBytes);
    return requestBytes > 0;
}

HttpResult CurlTransfer::outcome(CURLcode code) {
    // Comes first because curl sees a refusal only as a write error, which would hide the real
    // reason.
    if (refused_) return std::unexpected(std::move(*refused_));
    if (code == CURLE_FILESIZE_EXCEEDED) return std::unexpected(tooLarge());
    if (code != CURLE_OK) {
        const std::string message = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code);
        return std::unexpected(HttpError{errorKind(code, requestWasSent()), message});
    }
    // curl itself fails a body that ends early; the file sink keeps nothing short even so.
    const curl_off_t length = announcedLength();
    // An unknown length is -1 and skips this check; 600 bytes received of an announced 1000 is an
    // error.
    if (length >= 0 && static_cast<curl_off_t>(received_) != length)
        return std::unexpected(HttpError{
            HttpError::Kind::Transfer,
            "the reply ended after " + std::to_string(received_) + " of " + std::to_string(length) + " bytes"});
    return job_.reply->finish(status());
}

void CurlTransfer::deliver(HttpResult result) {
    // The reply goes first, so a failed download's file is gone by the time anyone hears of the failure.
    job_.reply.reset();
    // The callback is taken out of the job before it runs, and nothing of this object is used
    // after it returns.
    std::exchange(job_.deliver, nullptr)(std::move(result));
}

void CurlTransfer::finish(CURLcode code) { deliver(outcome(code)); }

// The reply's finish() is not called on this path; the reply is just dropped.
void CurlTransfer::fail(HttpError error) { deliver(std::unexpected(std::move(error))); }

}  // namespace kav::detail
