#include "online/PlayerRankManager.h"

#include <string>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/DragEventRedirecter.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/EconomyFormulas.h"
#include "online/OtherPlayerManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr float kRowHeight = 170.0f;
constexpr float kRowGap = 16.0f;
constexpr Color kInk = Color::rgb(0xF6F1E4);
constexpr Color kGold = Color::rgb(0xF2C14E);

Text& label(Node& parent, const char* name, const RectLayout& rect, float size, TextAlign align, Color color = kInk) {
    Text& text = addText(parent, name, rect, size, color);
    text.bold = true;
    text.wrap = false;
    text.horizontal = align;
    return text;
}

}  // namespace

void PlayerRankManager::Init(const RankedPlayer& ranked, bool topRank) {
    player = ranked;
    if (player.DisplayName.empty()) player.DisplayName = "Guest_" + std::to_string(player.Position);
    isTopRank = topRank;
    if (ownRow()) mainSpriteIndex = 2;
    topRankElementContainer->color = playersSprite[static_cast<std::size_t>(mainSpriteIndex)];
    topDisplayNameText->text = player.DisplayName;
    topSocialPointsText->text = std::to_string(player.StatValue);
    topLevelText->text = std::to_string(Utility::socialPointsToLevel(player.StatValue));
    topRankText->text = "#" + std::to_string(static_cast<std::int64_t>(player.Position) + 1);
    topSocialPointsBarImage->color = socialBarSpriteList[ownRow() ? 1 : 0];
}

bool PlayerRankManager::ownRow() const { return player.PlayFabId == game_.currentPlayer.id; }

void PlayerRankManager::pressOnPanel(Image& image) const {
    image.color = playersSprite[static_cast<std::size_t>(mainSpriteIndex + 1)];
}

void PlayerRankManager::unPressOnPanel(Image& image) const {
    image.color = playersSprite[static_cast<std::size_t>(mainSpriteIndex)];
}

DragEventRedirecter& PlayerRankManager::redirecter() const {
    return *topRankElementContainer->node().get<DragEventRedirecter>();
}

void PlayerRankManager::showOtherProfile() {
    if (redirecter().dragType != 0 || ownRow()) return;
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    GameManager& game = game_;
    const RankedPlayer shown = player;
    game_.backend().callCloudScript(
        "getOtherProfile",
        [&game, shown](const CloudScriptResult& result) { openOtherProfile(game, shown, result); },
        Json{{"otherPlayfabId", player.PlayFabId}});
}

Node& buildPlayerRankRow(Node& rows, GameManager& game) {
    Node& row = rows.addChild("Row" + std::to_string(rows.childCount()));
    row.rect = RectLayout::spanX(0.03f, 0.97f, 0, kRowHeight);
    auto& rank = row.add<PlayerRankManager>(game);
    rank.playersSprite = {Color::rgb(0x1F2E52), Color::rgb(0x2C3E66), Color::rgb(0x5A4320), Color::rgb(0x7A5A28)};
    rank.socialBarSpriteList = {Color::rgb(0x7AC8FF), kGold};
    Image& background = row.add<Image>(rank.playersSprite[0]);
    rank.topRankElementContainer = &background;
    row.add<DragEventRedirecter>();
    auto& pointer = row.add<PointerHandlers>();
    pointer.onPress = [&rank, &background](const PointerEvent&) { rank.pressOnPanel(background); };
    pointer.onRelease = [&rank, &background](const PointerEvent&) { rank.unPressOnPanel(background); };
    pointer.onClick = [&rank](const PointerEvent&) { rank.showOtherProfile(); };

    rank.topRankText =
        &label(row, "Rank", RectLayout::at({0, 0.5f}, {200, 120}, {24, 0}, {0, 0.5f}), 60, TextAlign::Start, kGold);
    rank.topDisplayNameText =
        &label(row, "Name", RectLayout::at({0, 0}, {640, 80}, {240, 18}, {0, 0}), 52, TextAlign::Start);
    Node& bar = row.addChild("Bar");
    bar.rect = RectLayout::at({0, 1}, {600, 22}, {240, -34}, {0, 1});
    rank.topSocialPointsBarImage = &bar.add<Image>(rank.socialBarSpriteList[0]);
    rank.topSocialPointsBarImage->raycastTarget = false;
    rank.topSocialPointsText =
        &label(row, "SocialPoints", RectLayout::at({1, 0.5f}, {260, 80}, {-190, 0}, {1, 0.5f}), 48, TextAlign::End);
    Node& level = row.addChild("Level");
    level.rect = RectLayout::at({1, 0.5f}, {120, 120}, {-30, 0}, {1, 0.5f});
    level.add<Image>(Color::rgb(0xE2A93B)).raycastTarget = false;
    rank.topLevelText = &label(level, "Value", RectLayout::fill(), 52, TextAlign::Center);
    return row;
}

void arrangeRankRows(Node& rows) {
    float y = kRowGap;
    for (const auto& row : rows.children()) {
        row->rect.position.y = y;
        y += kRowHeight + kRowGap;
    }
    rows.rect.sizeDelta.y = y;
}

}  // namespace kav
