#pragma once
// The screen: resolution (1920 x 1080 unless set) and the sleep timeout.
namespace engine::Screen {

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSetting = -2;  // the default: the device decides

int width();
int height();
// Both must be positive; anything else is logged and ignored.
void SetResolution(int width, int height);
int sleepTimeout();
void SetSleepTimeout(int timeout);

}  // namespace engine::Screen
