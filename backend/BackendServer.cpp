/*
 * Runs the game API on a loopback HTTP server and gives its owner a handle on the clock, the
 * switches and the stored players. A request goes through serve(): it is counted, may be delayed,
 * dropped or answered by a switch, and then works on the shared state under one mutex. The
 * switches are used without that mutex, so a call kept waiting does not block the others. start()
 * builds the state before it listens, and stop() ends the waiting calls and joins the listener
 * before it drops the state.
 */
#include "backend/BackendServer.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "backend/BackendState.h"
#include "backend/ClientCalls.h"
#include "backend/ContentFiles.h"
#include "backend/EmbeddedData.h"
#include "backend/ServerCalls.h"
#include "backend/SwitchBoard.h"
#include "platform/data/Files.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

// Loopback only: the stand-in has no business on any other interface.
constexpr const char* kHost = "127.0.0.1";
// 1 << 20 is 1,048,576 bytes; the HTTP library refuses a larger body before serve() sees it.
constexpr std::size_t kLargestBody = 1 << 20;
constexpr const char* kJsonType = "application/json";

// Merges one lambda for each switch kind into a single visitor. The using line is needed so that
// overload resolution sees the call operators of all the bases together.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without deduction for aggregates.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The names a call is counted and switched under: a script's FunctionName before "ExecuteCloudScript".
std::vector<std::string> callNames(const std::string& call, const std::expected<Json, std::string>& body) {
    // The body is tested first because it may hold a parse error instead of JSON. With an
    // unreadable body, or a FunctionName that is not text, the call goes by its REST name alone.
    const Json* function = body && call == "ExecuteCloudScript" ? findMember(*body, "FunctionName") : nullptr;
    if (function && function->is_string()) return {function->get<std::string>(), call};
    return {call};
}

void sendReply(httplib::Response& response, const ApiReply& reply) {
    response.status = reply.httpStatus;
    response.set_content(dumpJson(reply.body), kJsonType);
}

// Promises a body and then ends the connection before any of it.
void dropConnection(httplib::Response& response) {
    // The headers announce 64 bytes, and the provider's false makes the library give up before it
    // sends one.
    response.set_content_provider(64, kJsonType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

// Loads all that the calls work on and returns the first failure. The folder comes first because
// the database lies in it; the database is opened only after the other data has parsed, so bad
// title data leaves it untouched.
std::expected<BackendState, std::string> openState(const BackendServerSettings& settings, SignInCodes& googleCodes,
                                                   SignInCodes& gameCenterCodes) {
    if (!makeFolders(settings.dataDirectory))
        return std::unexpected("cannot make the data folder " + settings.dataDirectory.string());
    auto titleData = TitleData::load(settings.titleDataFile);
    if (!titleData) return std::unexpected(titleData.error());
    auto catalogue = StoryCatalogue::parse(storyCatalogue());
    if (!catalogue) return std::unexpected(catalogue.error());
    auto cards = CardTable::parse(cardTable());
    if (!cards) return std::unexpected(cards.error());
    auto storePackList = StoreCatalogue::parse(storePacks());
    if (!storePackList) return std::unexpected(storePackList.error());
    auto store = PlayerStore::open(settings.dataDirectory / "backend.sqlite3");
    if (!store) return std::unexpected(store.error());
    // Reads the title data, so it must run before the move into the state below.
    ChapterDocuments documents = ChapterDocuments::open(settings.contentDirectory, *titleData);
    // The values follow the order of BackendState's members. The two code stores are held by
    // reference: they belong to Impl, must outlive the state, and keep their codes when the state
    // is dropped and built again.
    BackendState state{settings.titleId,  std::move(*store),  std::move(*titleData), std::move(*catalogue),
                       std::move(*cards), standardScripts(),  SessionTickets(),      googleCodes,
                       gameCenterCodes,   std::move(documents)};
    state.storyRewardsByChest = settings.storyRewardsByChest;
    state.storePacks = std::move(*storePackList);
    return state;
}

}  // namespace

// The code stores are declared before the state that refers to them, so they are destroyed after
// it.
struct BackendServer::Impl {
    BackendServerSettings settings;
    SwitchBoard switches;
    // Guards everything below: the state, the codes and the clock.
    mutable std::mutex mutex;
    Clock clock = [] { return std::chrono::system_clock::now(); };
    SignInCodes googleCodes;
    SignInCodes gameCenterCodes;
    std::optional<BackendState> state;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
    std::atomic<bool> listenerEnded = false;

    // Callers hold the mutex, since setClock() may replace the clock at any time.
    std::int64_t nowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock().time_since_epoch()).count();
    }

    void serve(const httplib::Request& request, httplib::Response& response);
    // What a switch does to the call: false when it answered or dropped the call itself.
    bool playFault(const std::string& call, const Switch::Kind& kind, httplib::Response& response,
                   std::optional<std::string>& forcedScriptError);
    void route();
};

// Runs without the mutex, because a Delay or Hold blocks the worker here. True lets the call go on
// to its normal answer; false means the response is already settled and must not be written again.
bool BackendServer::Impl::playFault(const std::string& call, const Switch::Kind& kind, httplib::Response& response,
                                    std::optional<std::string>& forcedScriptError) {
    // A wait that reports false was cut short, as when the server stops, and the call then ends
    // without a reply.
    const auto dropUnless = [&](bool waited) {
        if (!waited) dropConnection(response);
        return waited;
    };
    return std::visit(Overloaded{
                          [&](const Switch::Delay& delay) { return dropUnless(switches.delay(call, delay.seconds)); },
                          [&](const Switch::Hold&) { return dropUnless(switches.hold(call)); },
                          [&](const Switch::Drop&) {
                              dropConnection(response);
                              return false;
                          },
                          [&](const Switch::Http500&) {
                              sendReply(response, errorReply({ApiErrorKind::InternalServerError, "switched to fail"}));
                              return false;
                          },
                          [&](const Switch::MalformedJson&) {
                              // The status is 200 but the body ends inside a string, so the client
                              // fails at parsing and not at the status.
                              response.set_content(R"({"code":200,"status":"OK","data":{"cut short)", kJsonType);
                              return false;
                          },
                          [&](const Switch::ScriptError& error) {
                              // Nothing is sent yet: the message goes with the call into the
                              // normal answer path.
                              forcedScriptError = error.message;
                              return true;
                          },
                          [&](const Switch::ScriptAnswer& answer) {
                              // The result is pasted in as raw text, so it has to be JSON already:
                              // a text result needs its own quotes, as in "done" with them
                              // included. The script itself does not run.
                              response.set_content(R"({"code":200,"status":"OK","data":{"FunctionResult":)" +
                                                       answer.functionResult +
                                                       R"(,"Logs":[],"ExecutionTimeSeconds":0}})",
                                                   kJsonType);
                              return false;
                          },
                      },
                      kind);
}

void BackendServer::Impl::serve(const httplib::Request& request, httplib::Response& response) {
    const bool server = request.matches[1] == "Server";
    const std::string call = request.matches[2];
    // An empty body reads as {}, so a call without parameters may send nothing. A parse error is
    // not answered here but handed on inside the value.
    const auto body = parseJson(request.body.empty() ? std::string_view("{}") : std::string_view(request.body));
    const std::vector<std::string> names = callNames(call, body);
    std::optional<std::string> forcedScriptError;
    // The call is counted and its fault played before the lock is taken. Waiting with the lock
    // held would stall the other calls and methods such as playerRecord().
    if (auto fault = switches.arrive(names); fault && !playFault(fault->call, fault->kind, response, forcedScriptError))
        return;
    // The state is present here: start() fills it before the listener runs, and stop() clears it
    // only after the listener has been joined.
    std::lock_guard lock(mutex);
    if (server)
        sendReply(response, answerServerCall(*state, call, body, request.get_header_value("X-SecretKey"),
                                             settings.developerKey, nowMs(), forcedScriptError));
    else
        sendReply(response, answerClientCall(*state, call, body, request.get_header_value("X-Authorization"), nowMs(),
                                             forcedScriptError));
}

void BackendServer::Impl::route() {
    http->set_payload_max_length(kLargestBody);
    // One request per connection: an idle kept-alive connection would hold stop() for its whole time-out.
    http->set_keep_alive_max_count(1);
    // The first group picks the interface and the second the call name, which serve() reads as
    // matches 1 and 2. Names hold only letters and digits.
    http->Post(R"(/(Client|Server)/([A-Za-z0-9]+))",
               [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); });
    // Without a content folder the route is not registered. These requests take no lock, since the
    // settings stay as the constructor left them.
    if (settings.contentDirectory) {
        http->Get(R"(/content/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const auto file = contentFile(*settings.contentDirectory, request.matches[1].str());
            const auto bytes = file ? readFile(*file) : std::nullopt;
            // A path that contentFile() turns down and a file that cannot be read look the same to
            // the client.
            if (!bytes) {
                response.status = 404;
                return;
            }
            response.set_content(*bytes, contentType(*file));
        });
    }
    // An exception that leaves a handler becomes a 500 in the usual envelope. The lock in serve()
    // is released as the exception unwinds, so later calls can go on.
    http->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        Log::warning("backend: a call failed inside the server");
        sendReply(response, errorReply({ApiErrorKind::InternalServerError, "the server failed"}));
    });
}

BackendServer::BackendServer(BackendServerSettings settings) : impl_(std::make_unique<Impl>()) {
    impl_->settings = std::move(settings);
}

// Destroying a thread that is still joinable would end the process, so the listener has to be
// joined first.
BackendServer::~BackendServer() { stop(); }

std::expected<int, std::string> BackendServer::start() {
    Impl& impl = *impl_;
    // A joinable thread marks a running server. That stays true if the listening loop ends by
    // itself, so stop() is needed before another start.
    if (impl.listener.joinable()) return std::unexpected("the backend is already running");
    {
        std::lock_guard lock(impl.mutex);
        auto state = openState(impl.settings, impl.googleCodes, impl.gameCenterCodes);
        if (!state) return std::unexpected(state.error());
        // The state has reference members and so cannot be assigned; it is built in place.
        impl.state.emplace(std::move(*state));
    }
    impl.http = std::make_unique<httplib::Server>();
    impl.route();
    // Port 0 lets the system choose and yields the chosen number; a fixed port yields itself.
    // Either way a failed bind comes out as -1.
    const int port = impl.settings.port == 0                              ? impl.http->bind_to_any_port(kHost)
                     : impl.http->bind_to_port(kHost, impl.settings.port) ? impl.settings.port
                                                                          : -1;
    // Dropping the state closes what openState() opened, so a later start() begins afresh.
    if (port <= 0) {
        std::lock_guard lock(impl.mutex);
        impl.state.reset();
        return std::unexpected("cannot listen on " + std::string(kHost) + ":" + std::to_string(impl.settings.port));
    }
    {
        std::lock_guard lock(impl.mutex);
        impl.state->contentBase = "http://" + std::string(kHost) + ":" + std::to_string(port);
    }
    // The counterpart of shutDown() in stop(), for a server that is started again.
    impl.switches.reopen();
    // Must be cleared before the thread starts: a true left from an earlier run would end the wait
    // below too soon.
    impl.listenerEnded = false;
    impl.listener = std::thread([&impl] {
        impl.http->listen_after_bind();
        // Lets start() stop waiting when the loop returns before it was seen running.
        impl.listenerEnded = true;
    });
    // The server's stop() reaches only a loop that has begun; a stop right after start must not miss it.
    while (!impl.http->is_running() && !impl.listenerEnded) std::this_thread::yield();
    Log::debug("backend: listening on http://" + std::string(kHost) + ":" + std::to_string(port));
    return port;
}

// Does nothing on a server that is not running, so the destructor may call it after an explicit
// stop.
void BackendServer::stop() {
    Impl& impl = *impl_;
    if (!impl.listener.joinable()) return;
    // Wakes the delayed and held calls first; the join below would otherwise wait for workers that
    // are themselves waiting.
    impl.switches.shutDown();
    impl.http->stop();
    // Joined before the mutex is taken, because workers finishing their calls need it; holding it
    // here would deadlock.
    impl.listener.join();
    std::lock_guard lock(impl.mutex);
    impl.state.reset();
}

// Works before start() and after stop() too, as the codes live outside the state.
std::string BackendServer::issueGoogleAuthCode(std::string accountId) {
    std::lock_guard lock(impl_->mutex);
    return impl_->googleCodes.issue(std::move(accountId), impl_->nowMs());
}

std::string BackendServer::issueGameCenterId(std::string accountId) {
    std::lock_guard lock(impl_->mutex);
    return impl_->gameCenterCodes.issue(std::move(accountId), impl_->nowMs());
}

void BackendServer::setClock(Clock clock) {
    std::lock_guard lock(impl_->mutex);
    impl_->clock = std::move(clock);
}

void BackendServer::setSwitch(std::string call, Switch s) { impl_->switches.set(std::move(call), std::move(s)); }
void BackendServer::clearSwitches() { impl_->switches.clear(); }
void BackendServer::setNewPlayersStory(std::string storyId) {
    std::lock_guard lock(impl_->mutex);
    // Has no effect while the server is stopped, and each start() builds a state without a story,
    // so set it after starting.
    if (impl_->state) impl_->state->newPlayersStory = std::move(storyId);
}
void BackendServer::setStoryRewardsByChest(bool on) {
    std::lock_guard lock(impl_->mutex);
    // Also ignored while stopped; start() goes back to the value in the settings.
    if (impl_->state) impl_->state->storyRewardsByChest = on;
}
void BackendServer::release(const std::string& call) { impl_->switches.release(call); }
bool BackendServer::awaitHeld(const std::string& call, std::chrono::milliseconds timeout) {
    return impl_->switches.awaitHeld(call, timeout);
}
int BackendServer::heldCalls() const { return impl_->switches.held(); }
int BackendServer::callCount(const std::string& name) const { return impl_->switches.count(name); }

std::optional<Json> BackendServer::playerRecord(const std::string& playFabId) const {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->state) return std::nullopt;
    PlayerStore& store = impl_->state->store;
    auto account = store.find(playFabId);
    auto statistics = store.statistics(playFabId);
    auto events = store.events(playFabId);
    // The lookup has two layers: the outer one fails on a storage error, the inner one is empty
    // for an unknown player. Both end as nullopt.
    if (!account || !*account || !statistics || !events) return std::nullopt;
    const Account& found = **account;
    // An account id that is not linked appears as JSON null, so the member is present either way.
    const auto text = [](const std::optional<std::string>& value) { return value ? Json(*value) : Json(); };
    return Json{{"PlayFabId", found.playFabId},         {"CustomId", text(found.customId)},
                {"GoogleId", text(found.googleId)},     {"GameCenterId", text(found.gameCenterId)},
                {"DisplayName", found.displayName},     {"PushDeviceToken", found.pushToken},
                {"Created", found.createdMs},           {"Record", found.record},
                {"Statistics", std::move(*statistics)}, {"Events", std::move(*events)}};
}

// The edit runs with the mutex held, so it must not call methods of this server that lock it, such
// as playerRecord(). If it throws, nothing is saved.
bool BackendServer::editPlayerRecord(const std::string& playFabId, const std::function<void(Json&)>& edit) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->state) return false;
    PlayerStore& store = impl_->state->store;
    auto account = store.find(playFabId);
    if (!account || !*account) return false;
    edit((*account)->record);
    return store.save(**account).has_value();
}

}  // namespace kav
