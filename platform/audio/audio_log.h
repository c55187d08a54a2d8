#pragma once
// Headless runs hear nothing; every sound started or stopped is written
// here instead, for tests and scripts to read. Main thread only.
#include <string>
#include <vector>
#include "platform/core/math.h"

namespace engine {

struct AudioEvent {
  std::string kind;    // "play", "one_shot", "stop" or "at_point"
  std::string clip;    // clip name
  std::string object;  // name of the object whose source it was
  Vector3 position;
  float volume = 1;    // as heard: 0 when the source is muted
};

namespace AudioLog {
const std::vector<AudioEvent>& Events();
void Record(AudioEvent event);
void Clear();
}  // namespace AudioLog

}  // namespace engine
