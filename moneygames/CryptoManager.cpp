/*
 * Builds the mining panel's node tree and runs it. A status answer goes into the player record and
 * three members, initValues turns those into texts and button states, and a countdown routine asks
 * the backend again when it runs out. Answers are handled by functions that take the game manager
 * rather than the panel, so they can arrive after the panel has closed. Tree and manager are tied
 * by child names and positions: awake looks up paths, while the button and bar helpers climb
 * parents and take child 0. Renaming or reordering children therefore breaks the manager.
 */
#include "moneygames/CryptoManager.h"

#include <cmath>
#include <utility>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TimeFormat.h"
#include "moneygames/CryptoReplies.h"
#include "moneygames/GatePayment.h"
#include "moneygames/MoneyGameReply.h"
#include "moneygames/PanelWidgets.h"
#include "platform/data/SpriteFolder.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr std::int64_t kSellShownInFull = 9999;
constexpr Color kPage = Color::rgb(0x14203A);
constexpr Color kCard = Color::rgb(0x1F2E52);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kMuted = Color::rgb(0xA9B4CC);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kEther = Color::rgb(0x7FD8E6);
constexpr Color kSellFace = Color::rgb(0x3FB36B);
constexpr Color kUpgradeFace = Color::rgb(0x3563E9);
constexpr Color kTimerGround = Color::rgb(0x0E1730);

// Without a SoundManager instance the sound is skipped, so the buttons work without one.
void playSound(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

// A button's image is the first child of its label's parent; grey and still while it cannot be pressed.
void setPressable(Button& button, const Text& label, bool pressable) {
    button.interactable = pressable;
    // Works for both foot buttons because buildFootButton puts the face and the labels under the
    // same holder. A node added before the face would be taken for it here.
    label.node().parent()->child(0)->get<Image>()->material = pressable ? ImageMaterial::Normal : ImageMaterial::Grey;
}

// Rows are 170 high and start every 195, which leaves gaps of 25. Row 2 starts at 390 and ends at
// 560, the height of the "Stats" node, so a fourth row needs a taller node and a lower timer.
void buildStat(Node& stats, const char* name, int row, const char* caption, std::shared_ptr<const Sprite> icon,
               Color iconColour) {
    Node& line = stats.addChild(name);
    line.rect = RectLayout::at({0.5f, 0}, {1320, 170}, {0, row * 195.0f}, {0.5f, 0});
    line.add<Image>(kCard);
    addPicture(line, "Icon", RectLayout::at({0, 0.5f}, {110, 110}, {40, 0}, {0, 0.5f}), std::move(icon), iconColour);
    addLabel(line, "Caption", RectLayout::fill(180, 0, 620, 0), 52, kMuted, caption).horizontal = TextAlign::Start;
    addLabel(line, "Value", RectLayout::fill(700, 0, 40, 0), 64, kInk).horizontal = TextAlign::End;
}

// A button of the panel's foot: its face first, a label on top, and the value under it.
void buildFootButton(Node& holder, const char* label, const char* value, Color face) {
    Node& faceNode = holder.addChild("Face");
    faceNode.rect = RectLayout::fill();
    faceNode.add<Image>(face);
    addLabel(holder, "Label", RectLayout::spanX(0, 1, 0, 100, 35), 62, kInk, label);
    // The value node's name differs by button: awake looks for "Value" under Sell/Content and for
    // "Cost" under Upgrade.
    addLabel(holder, value, RectLayout::spanX(0, 1, 0, 90, 135), 58, kGold);
}

// The picture starts as that of level 1, or without a sprite when there are no pictures;
// initValues replaces it with the picture of the record's level.
void buildFacility(Node& panel, const SpriteFolder* pictures) {
    Node& facility = panel.addChild("Facility");
    facility.rect = RectLayout::at({0.5f, 0}, {1320, 640}, {0, 200}, {0.5f, 0});
    facility.add<Image>(kCard);
    addPicture(facility, "Picture", RectLayout::at({0, 0.5f}, {840, 576}, {24, 0}, {0, 0.5f}),
               pictures ? pictures->find("mining_facility_1") : nullptr, kTimerGround);
    Node& level = facility.addChild("Level");
    level.rect = RectLayout::at({1, 0.5f}, {440, 380}, {-20, 0}, {1, 0.5f});
    addLabel(level, "Caption", RectLayout::spanX(0, 1, 0, 130, 20), 56, kMuted, "LEVEL");
    addLabel(level, "Value", RectLayout::spanX(0, 1, 0, 200, 130), 170, kGold);
}

void buildTimer(Node& panel) {
    Node& timer = panel.addChild("Timer");
    timer.rect = RectLayout::at({0.5f, 0}, {1320, 130}, {0, 1580}, {0.5f, 0});
    timer.add<Image>(kTimerGround);
    // The bar has to stay the timer's first child, since timerBar finds it by position.
    Node& bar = timer.addChild("Bar");
    bar.rect = RectLayout::fill(8, 8, 8, 8);
    bar.add<Image>(Color::rgb(0x2E6E8E));
    addLabel(timer, "Value", RectLayout::fill(), 62, kInk);
    addLabel(timer, "Caption", RectLayout::spanX(0, 1, 0, 70, -90), 50, kMuted, "NEXT COLLECTION IN");
}

// The two 640-wide buttons sit 340 to either side of the middle. That leaves a gap of 40 between
// them and a total width of 1320, the same as the cards above.
void buildFoot(Node& panel) {
    Node& sell = panel.addChild("Sell");
    sell.rect = RectLayout::at({0.5f, 0}, {640, 250}, {-340, 1800}, {0.5f, 0});
    // Sell has one more level than Upgrade, so sellButton climbs two parents from its value text
    // and upgradeButton climbs one.
    Node& content = sell.addChild("Content");
    content.rect = RectLayout::fill();
    buildFootButton(content, "SELL ETHER", "Value", kSellFace);
    // The manager is looked up at the click because it is added to the panel after the foot is
    // built.
    sell.add<Button>([&panel] { panel.get<CryptoManager>()->convertCrypto(); });
    Node& upgrade = panel.addChild("Upgrade");
    upgrade.rect = RectLayout::at({0.5f, 0}, {640, 250}, {340, 1800}, {0.5f, 0});
    buildFootButton(upgrade, "UPGRADE", "Cost", kUpgradeFace);
    upgrade.add<Button>([&panel] { panel.get<CryptoManager>()->upgradeMiningFacility(); });
}

}  // namespace

CryptoManager::CryptoManager(GameManager& game, std::shared_ptr<const SpriteFolder> pictures)
    : SingleInstance(this, "crypto mining panels"), game_(game), pictures_(std::move(pictures)) {}

// Each path must match a name given by the build functions. The results are dereferenced
// unchecked, here and in initValues, so awake has to run before start and before any answer
// reaches the panel.
void CryptoManager::awake() {
    Node& panel = node();
    levelText = panel.find("Facility/Level/Value")->get<Text>();
    facilityPicture = panel.find("Facility/Picture")->get<Image>();
    cryptoStock = panel.find("Stats/Ether/Value")->get<Text>();
    cryptoRealTimeValue = panel.find("Stats/Price/Value")->get<Text>();
    productionValue = panel.find("Stats/Production/Value")->get<Text>();
    timerText = panel.find("Timer/Value")->get<Text>();
    conversionValue = panel.find("Sell/Content/Value")->get<Text>();
    upgradeCost = panel.find("Upgrade/Cost")->get<Text>();
}

void CryptoManager::start() {
    init();
    // Set even when init had no data and has just sent its question; the panel then shows the
    // record with a cost and production of zero until the answer comes.
    IsLoaded = true;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "mining_opened",
                                 Json{{"episodes", Utility::episodesText(game_.currentPlayer)}});
    game_.showInfoBubble("Mining involves obtaining cryptocurrency, in this case Ether. Every hour of mining will increase "
                         "your Ether balance. You can then sell your mined Ether for cash.",
                         "mining", 745, 350);
}

void CryptoManager::onApplicationPause(bool paused) {
    const auto now = game_.runtime().wallClock().utcNow();
    if (paused) {
        lastTimeMinimize = now;
        return;
    }
    // The countdown loop reads this member on each pass, so subtracting here shortens the running
    // countdown by the time spent away: 900 seconds left and a pause of 600 leave 300. If the
    // result is zero or less, the loop ends at its next check and the backend is asked.
    remainingSeconds -= static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(now - lastTimeMinimize).count());
}

// Runs from start and again from askCryptoStatus's answer. That answer puts the flag in place
// before calling, so the second run takes the lower branch and does not ask again.
void CryptoManager::init() {
    const Json* data = game_.getFlagData(CRYPTO_DATA);
    if (data == nullptr) {
        // Opened without an answer in hand: the panel asks for one, and shows it when it comes.
        Log::warning("the mining panel opened without \"cryptoData\"; it asks the backend");
        initValues();
        askCryptoStatus(game_);
        return;
    }
    // A copy, because data points at what the flag holds and the flag is deleted next. Deleting it
    // makes sure the same answer is not taken twice.
    const Json map = *data;
    game_.deleteFlag(CRYPTO_DATA);
    apply(takeCryptoStatus(game_, map));
}

// takeCryptoStatus has already put the answer's "cryptoInfo" into the record. The members are set
// before initValues because it reads the cost and the production from them, and the level, ether
// and price from the record.
void CryptoManager::apply(const CryptoStatus& status) {
    remainingSeconds = status.remainingTimeToCollect;
    nextUpgradeCost = status.nextUpgradeCost;
    production = status.production;
    initValues();
    countdown_ = node().scene().scheduler().start(timer(remainingSeconds), "mining countdown");
}

// Leaves the countdown alone: an upgrade answer changes the cost and the production but carries no
// collection time here. The caller updates the record first, since initValues shows its level.
void CryptoManager::showUpgrade(std::int64_t nextCost, float newProduction) {
    nextUpgradeCost = nextCost;
    production = newProduction;
    initValues();
}

void CryptoManager::initValues() {
    const CryptoInfo& info = game_.currentPlayer.cryptoInfo;
    levelText->text = std::to_string(info.facilityLevel);
    cryptoStock->text = productionText(info.cryptoAmount);
    cryptoRealTimeValue->text = std::to_string(info.etherumPrice);
    productionValue->text = productionText(production) + "/HOUR";
    upgradeCost->text = std::to_string(nextUpgradeCost);
    // In single precision and cut towards zero, as the backend sells it.
    const auto sellValue = static_cast<std::int64_t>(info.cryptoAmount * static_cast<float>(info.etherumPrice));
    // For example, 0.125 ether at a price of 2001 makes 250.125, shown as 250. With 0.0004 ether
    // at 2000 the product is 0.8, which is cut to 0.
    conversionValue->text = Utility::reduceNumber(sellValue, kSellShownInFull);
    // The test is on the text just written, so the button goes grey exactly when the player reads
    // a value of "0", even if a small fraction of ether is left.
    setPressable(sellButton(), *conversionValue, conversionValue->text != "0");
    // At level 15 the upgrade button turns grey, since no higher level exists.
    setPressable(upgradeButton(), *upgradeCost, info.facilityLevel < kMaxFacilityLevel);
    if (pictures_) {
        // The level is held to 1 to 15 for the picture's name: level 0 takes the first picture and
        // 16 would take the fifteenth. When the folder lacks a picture, the one already shown
        // stays.
        const int picture = std::clamp(info.facilityLevel, 1, static_cast<int>(kMaxFacilityLevel));
        if (auto sprite = pictures_->find("mining_facility_" + std::to_string(picture))) facilityPicture->sprite = sprite;
    }
}

// The count lives in remainingSeconds rather than in a local, so that onApplicationPause can
// shorten it while the routine waits. A start value of zero or less skips the loop and asks at
// once. The answer to that question comes back through init and apply, which start the next
// countdown.
Routine CryptoManager::timer(std::int32_t seconds) {
    remainingSeconds = seconds;
    while (remainingSeconds > 0) {
        // The formatter is given milliseconds, and the multiplication is done in 64 bits so that a
        // large count cannot overflow.
        timerText->text = Utility::getTimeForEvents(std::int64_t{remainingSeconds} * 1000);
        // The share of an hour still to go: 1800 seconds left fill half the bar.
        timerBar().fillAmount = static_cast<float>(remainingSeconds) / kCollectionSeconds;
        co_await Wait::seconds(1.0);
        --remainingSeconds;
    }
    askCryptoStatus(game_);
}

void CryptoManager::upgradeMiningFacility() {
    playSound(SFXList::CHOOSE);
    // The game manager runs it: a player who leaves while the gate's popup is open and then buys still gets the
    // upgrade the gems paid for.
    game_.startRoutine(actionCoroutine(game_, nextUpgradeCost), "mining upgrade");
}

// Static, with the cost passed by value, so nothing here depends on the panel once the gate's
// popup has suspended the routine. The cost stays the one shown when the button was pressed.
Routine CryptoManager::actionCoroutine(GameManager& game, std::int64_t cost) {
    const std::optional<GatePayment> paid = co_await GatePayment::pay(game, cost);
    // Without a payment no script is sent, so the facility stays as it is.
    if (!paid) co_return;
    // The payment is copied into the callback, as this routine may have finished by the time the
    // answer arrives. It is also handed over as .payment, to be given back when the script does
    // not succeed.
    sendMoneyGameScript(game, "upgradeCryptoFacility", std::nullopt,
                        {.succeeded = [&game, payment = *paid](const Json& map) { takeUpgrade(game, map, payment); },
                         .payment = paid});
}

void CryptoManager::convertCrypto() {
    playSound(SFXList::CHOOSE);
    // Captures the game manager and not this, because the player may close the panel before the
    // answer comes.
    sendMoneyGameScript(game_, "convertCrypto", std::nullopt,
                        {.succeeded = [&game = game_](const Json& map) { takeConversion(game, map); }});
}

void CryptoManager::back() {
    playSound(SFXList::DELETE);
    game_.showPrefab(PrefabType::INVESTMENTS);
}

Button& CryptoManager::sellButton() const { return *conversionValue->node().parent()->parent()->get<Button>(); }

Button& CryptoManager::upgradeButton() const { return *upgradeCost->node().parent()->get<Button>(); }

// Climbs from the time text to the timer node and takes its first child, the bar.
Image& CryptoManager::timerBar() const { return *timerText->node().parent()->child(0)->get<Image>(); }

Node& buildCryptoMiningPanel(Node& parent, GameManager& game, std::shared_ptr<const SpriteFolder> pictures) {
    Node& panel = parent.addChild("CryptoMiningPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPage);
    addHeader(panel, "Crypto Mining", kCard, kInk, [&panel] { panel.get<CryptoManager>()->back(); });
    buildFacility(panel, pictures.get());
    Node& stats = panel.addChild("Stats");
    stats.rect = RectLayout::at({0.5f, 0}, {1320, 560}, {0, 900}, {0.5f, 0});
    buildStat(stats, "Ether", 0, "ETHER MINED", pictures ? pictures->find("mining_ether") : nullptr, kEther);
    buildStat(stats, "Price", 1, "ETHER PRICE", pictures ? pictures->find("icon_cash") : nullptr, kGold);
    buildStat(stats, "Production", 2, "PRODUCTION", pictures ? pictures->find("mining_ether") : nullptr, kEther);
    buildTimer(panel);
    buildFoot(panel);
    // Added after all children so that the paths awake looks up exist. It also takes over the
    // pictures pointer, which the lines above still read, so this has to stay the last use of it.
    panel.add<CryptoManager>(game, std::move(pictures));
    return panel;
}

}  // namespace kav
