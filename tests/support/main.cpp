#include <gtest/gtest.h>
#include "platform/core/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests read the log through LogCapture; keep stderr for real trouble.
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  return RUN_ALL_TESTS();
}
