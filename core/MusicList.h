#pragma once

namespace kav {

// The music tracks the sound manager plays by id: the position in its list of music clips.
enum class MusicList { NONE = -1, MENU = 0, STORY = 1 };

}  // namespace kav
