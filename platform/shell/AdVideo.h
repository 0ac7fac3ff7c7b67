#pragma once

#include "platform/services/RewardedAds.h"

namespace kav {

class Scene;

// The stand-in ad network's placeholder video over the whole game: it counts down the video's seconds, then
// tells the network it was watched; Close ends it at any time (before the end, without the reward). A video taken
// away with the scene counts as closed.
//   AdVideo               black backdrop that takes every tap behind it
//     [0] Screen          the picture that stands for the video, with [0] Title and [1] Network
//     [1] Countdown       "Reward in N s", then "Reward earned"
//     [2] Progress        the bar of the seconds played; [0] Fill
//     [3] Close           its "Label"
void showAdVideo(Scene& scene, const AdInfo& ad, VideoEvents events);

// How long the placeholder video plays before its reward is earned.
inline constexpr double adVideoSeconds = 5.0;

}  // namespace kav
