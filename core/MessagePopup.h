#pragma once

namespace kav {

class MessageManager;
class Node;
class Runtime;

// The reward popup "MessagePopup", built inactive with its MessageManager. A tap anywhere on it reaches the
// manager; the watch-ad button calls rvButtonAction. Its parts by name:
//   MessagePopup                dim backdrop over the whole screen
//     Card                      the animator of the opening
//       Message/Text            the title
//       Buttons/WatchAd/Label   the watch-ad row and its button
//       Picture  CloseMark      header picture, the close mark of the story's bonus offer
//       LevelUpAnimation
//       LevelPanel              Icon OldLevel NewLevel Message Reward/{Picture Title Value}
//       BadgePanel/Grid         Line0..Line4, each Cell0 Cell1: [0] Title, [1] Value/{[0] Amount, [1] Picture/Flyer}
//       NormalPanel             Message Reward/{Picture/Flyer Value}
MessageManager& buildMessagePopup(Node& parent, Runtime& runtime);

}  // namespace kav
