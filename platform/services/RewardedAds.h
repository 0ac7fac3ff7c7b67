#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace kav {

class MainThreadQueue;

// Why the caller asks for an ad; both use the same ad unit.
enum class RVAdUnits { SHOP_RV = 0, MESSAGE_RV = 1 };

// What the ad service tells of one ad it loaded or showed.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;
    std::string placement;
    double revenue = 0;  // in US dollars
};

// The reward an ad grants, as the ad service names it.
struct AdReward {
    std::string label;
    int amount = 0;
};

// The ad service's rewarded-ad callbacks, all on the main thread.
class RewardedAdListener {
public:
    virtual void onRewardedAdLoaded(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void onRewardedAdLoadFailed(const std::string& adUnitId, const std::string& errorCode) = 0;
    virtual void onRewardedAdDisplayFailed(const std::string& adUnitId, const std::string& errorCode,
                                           const AdInfo& info) = 0;
    virtual void onRewardedAdDisplayed(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void onRewardedAdClicked(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void onRewardedAdHidden(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void onRewardedAdReceivedReward(const std::string& adUnitId, const AdReward& reward,
                                            const AdInfo& info) = 0;
    virtual void onRewardedAdRevenuePaid(const std::string& adUnitId, const AdInfo& info) = 0;

protected:
    ~RewardedAdListener() = default;
};

// The ad mediation service: started once with the build's key, it loads rewarded ads by unit and shows them,
// telling its listener what happens.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    virtual bool isInitialized() const = 0;
    virtual void setUserId(const std::string& userId) = 0;
    // `initialized` runs on the main thread once the service has started.
    virtual void initialize(const std::string& sdkKey, std::function<void()> initialized) = 0;
    // The one listener of the rewarded-ad callbacks; null stops them.
    virtual void setListener(RewardedAdListener* listener) = 0;
    virtual void loadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool isRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void showRewardedAd(const std::string& adUnitId) = 0;
    virtual void showMediationDebugger() = 0;
    // The user's consent geography is the region of the data protection rules.
    virtual bool inGdprRegion() const = 0;
    // The consent flow for an existing user; `done` gets the error text when it failed.
    virtual void showConsentFlow(std::function<void(std::optional<std::string> error)> done) = 0;
};

// What the placeholder video tells the ad service: the player watched it to the end, and it was closed.
struct VideoEvents {
    std::function<void()> watched;
    std::function<void()> closed;
};

// Stands in for the ad network on this machine. It fills every load (unless told to fail some), and shows its ad
// as a placeholder video through `playVideo`, which reports back when the video was watched and closed. Replies
// come on the main thread at the next frame, as a network's would.
class StandInRewardedAds final : public RewardedAds {
public:
    using PlayVideo = std::function<void(const AdInfo& ad, VideoEvents events)>;

    StandInRewardedAds(MainThreadQueue& mainThread, PlayVideo playVideo);

    bool isInitialized() const override { return initialized_; }
    void setUserId(const std::string& userId) override { userId_ = userId; }
    void initialize(const std::string& sdkKey, std::function<void()> initialized) override;
    void setListener(RewardedAdListener* listener) override { listener_ = listener; }
    void loadRewardedAd(const std::string& adUnitId) override;
    bool isRewardedAdReady(const std::string& adUnitId) const override { return loaded_.contains(adUnitId); }
    void showRewardedAd(const std::string& adUnitId) override;
    void showMediationDebugger() override;
    bool inGdprRegion() const override { return false; }
    void showConsentFlow(std::function<void(std::optional<std::string> error)> done) override;

    // Failure injection: the next `count` loads answer "NO_FILL"; the next show fails with `errorCode`.
    void failNextLoads(int count) { failingLoads_ = count; }
    void failNextShow(std::string errorCode) { failingShow_ = std::move(errorCode); }
    // How many loads were asked for, and how many ads were shown, since the start.
    int loadsAsked() const { return loadsAsked_; }
    int adsShown() const { return adsShown_; }

    static constexpr const char* networkName = "Stand-in network";
    static constexpr double revenuePerAd = 0.012;

private:
    // Runs `report` at the next frame, if a listener is there then.
    void report(std::function<void(RewardedAdListener&)> report);
    AdInfo infoOf(const std::string& adUnitId) const;

    MainThreadQueue& mainThread_;
    PlayVideo playVideo_;
    RewardedAdListener* listener_ = nullptr;
    std::string userId_;
    std::set<std::string> loaded_;
    bool initializing_ = false;
    bool initialized_ = false;
    int failingLoads_ = 0;
    std::optional<std::string> failingShow_;
    int loadsAsked_ = 0;
    int adsShown_ = 0;
    // Replies still on their way are dropped once this service is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace kav
