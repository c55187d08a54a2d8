#pragma once
// How long each clip plays, from content/audio.json:
//   {"clips": {"horn": 0.8, "music_menu": 95}}
// A clip that is not listed (or a missing file) lasts one second.
#include "platform/engine/asset.h"

namespace engine::ClipLengths {

inline constexpr float kDefaultSeconds = 1;

float Of(const AudioClip& clip);
// Drops what was read, so the next lookup reads the file again (tests).
void Reload();

}  // namespace engine::ClipLengths
