/*
 * Sorts the outcome of an HTTP call into a "data" object or a BackendError. readBackendReply rules
 * out a failed transport first, then a body that is no JSON object, then an error status or error
 * member, and last a missing "data"; each step relies on the ones before it. The helper that
 * builds each error also settles whether it is retryable, with worthRetrying judging the failures
 * that carry an HTTP error status or an error envelope.
 */
#include "platform/services/BackendReply.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kav {
namespace {

// These statuses win over the error name: a 400 that names "ServiceUnavailable" is still not
// retried.
constexpr std::array kNeverRetried = {400, 401, 403, 404, 413};
// Overload answers of the service: the request was turned away before it ran.
constexpr std::array<std::string_view, 3> kRetriedErrors = {"ServiceUnavailable", "APIClientRequestRateLimitExceeded",
                                                            "APIConcurrentRequestLimitExceeded"};

// The refusals must be tested first, since the name test below would otherwise let them through. A
// 409 is retried only if its error name is in kRetriedErrors, a 503 whatever its name.
bool worthRetrying(int httpStatus, std::string_view error) {
    if (std::ranges::find(kNeverRetried, httpStatus) != kNeverRetried.end()) return false;
    return httpStatus == 408 || httpStatus == 429 || (httpStatus >= 500 && httpStatus <= 599) ||
           std::ranges::find(kRetriedErrors, error) != kRetriedErrors.end();
}

bool isSuccess(int httpStatus) { return httpStatus >= 200 && httpStatus <= 299; }

// A null "error" counts as no error.
bool hasError(const Json& envelope) {
    const Json* error = findMember(envelope, "error");
    return error && !error->is_null();
}

std::string textMember(const Json& object, std::string_view name, std::string fallback) {
    const Json* member = findMember(object, name);
    return member && member->is_string() && !member->get_ref<const std::string&>().empty() ? member->get<std::string>()
                                                                                           : fallback;
}

int intMember(const Json& object, std::string_view name, int fallback) {
    const Json* member = findMember(object, name);
    return member ? static_cast<int>(readIntStrict(*member).value_or(fallback)) : fallback;
}

// Only a failed connection is retryable: the request never reached the service. After a timeout,
// for instance, the call may already have run, and sending it again could run it twice.
BackendError transportFailure(const HttpError& failure) {
    return BackendError{.error = httpErrorKindName(failure.kind),
                        .errorMessage = failure.message,
                        .transport = true,
                        .retryable = failure.kind == HttpError::Kind::Connect};
}

BackendError errorEnvelope(int httpStatus, const Json& envelope) {
    // An error inside an HTTP success still names its own status.
    if (isSuccess(httpStatus)) httpStatus = intMember(envelope, "code", httpStatus);
    // With HTTP 200 and "code" 429 the status is 429 by now, so the failure is retryable. With
    // HTTP 503 the envelope's "code" is not consulted.
    BackendError failure{.httpStatus = httpStatus,
                         .error = textMember(envelope, "error", "HttpError"),
                         .errorCode = intMember(envelope, "errorCode", 0),
                         .errorMessage = textMember(envelope, "errorMessage", "HTTP " + std::to_string(httpStatus))};
    failure.retryable = worthRetrying(httpStatus, failure.error);
    return failure;
}

// The body stays out of every report: a reply may carry a session ticket.
BackendError unreadableBody(int httpStatus, std::string problem) {
    // A success status suggests that the call ran, so the error must not be retryable. An error
    // status without an envelope, such as a 502 with an HTML page, is judged by its status alone.
    if (isSuccess(httpStatus)) return malformedReply(std::move(problem));
    return BackendError{.httpStatus = httpStatus,
                        .error = "HttpError",
                        .errorMessage = "HTTP " + std::to_string(httpStatus) + " without an envelope",
                        .retryable = worthRetrying(httpStatus, "")};
}

}  // namespace

// retryable keeps its default of false, so a call the service has accepted is not sent a second
// time.
BackendError malformedReply(std::string problem) {
    return BackendError{.httpStatus = 200, .error = "MalformedReply", .errorMessage = std::move(problem)};
}

std::expected<Json, BackendError> readBackendReply(const HttpResult& result) {
    if (!result) return std::unexpected(transportFailure(result.error()));
    const int status = result->status;
    const auto envelope = parseJson(result->body);
    if (!envelope || !envelope->is_object())
        return std::unexpected(unreadableBody(status, "the reply is not a JSON object"));
    if (!isSuccess(status) || hasError(*envelope)) return std::unexpected(errorEnvelope(status, *envelope));
    const Json* data = findMember(*envelope, "data");
    // Other statuses have returned above, so this is a success status and the result is a
    // MalformedReply.
    if (!data || !data->is_object()) return std::unexpected(unreadableBody(status, "the reply has no data"));
    return *data;
}

}  // namespace kav
