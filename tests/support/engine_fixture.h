#pragma once
// A fresh world for every test, with an in-memory preference store and the
// log captured. Frames run as a headless run steps them: the SDK stand-ins'
// due work settles before and after each, so what they complete lands in
// the same frame every run.
#include <gtest/gtest.h>
#include <string>
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine/world.h"
#include "platform/prefs/player_prefs.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::World& world() { return engine::World::Get(); }
  void Frames(int n);
  void Seconds(double s);
  // Points the content folder at tests/content (scenes made for engine tests).
  void UseTestContent();
  // Points the content folder at the game's content/ and loads its build list.
  void UseGameContent();

  engine::LogCapture log;
};

}  // namespace testing_support
