// Headless audio: clip lengths, overlapping one-shots and the audio log.
#include <gtest/gtest.h>
#include "platform/audio/audio_log.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_lengths.h"
#include "platform/core/files.h"
#include "platform/engine/time.h"
#include "tests/platform/temp_folder.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Gives each test its own content folder with a known clip list, so the expected durations rest on
// music at 3 s and horn at 0.5 s, not on the game's content.
class AudioTest : public ::testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteClips(R"({"clips": {"music": 3, "horn": 0.5}})");
  }
  // Replaces the clip list and reloads it, because lengths already read would otherwise stay in
  // use. Tests may call it again midway to swap in other contents, even malformed ones.
  void WriteClips(const std::string& json) {
    ASSERT_TRUE(WriteFileAtomic(content.File("audio.json"), json));
    ContentFolder::SetPath(content.Path());
    ClipLengths::Reload();
  }
  // Returns an active source that is still silent: the clip and flags are set while the object is
  // inactive, so activating it starts nothing and logs no event.
  AudioSource* MakeSource(const std::string& name, const std::string& clip) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);  // so that playOnAwake can be switched off first
    auto* s = go->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = AudioClip(clip);
    go->SetActive(true);
    return s;
  }
  engine::testing_support::TempFolder content;
};

TEST_F(AudioTest, OneShotsOverlapTheClipAndEverySoundIsLogged) {
  AudioSource* source = MakeSource("Radio", "music");
  source->volume = 0.8f;
  source->transform()->SetPosition({1, 2, 3});
  source->Play();
  source->PlayOneShot(AudioClip("horn"), 0.5f);
  source->PlayOneShot(AudioClip("horn"));
  EXPECT_EQ(source->clip.name(), "music");  // a one-shot leaves the clip alone
  AudioSource::PlayClipAtPoint(AudioClip("horn"), {9, 0, 0}, 0.3f);
  // One second outlasts both 0.5 s horns but not the 3 s music, so the checks below see the clip
  // alone still playing.
  Seconds(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, 1e-3);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  const auto& events = AudioLog::Events();
  // Must hold before the loop, which indexes two five-element arrays by event number.
  ASSERT_EQ(events.size(), 5u);
  const char* kinds[] = {"play", "one_shot", "one_shot", "at_point", "stop"};
  // A one-shot's scale multiplies the source's volume: 0.8 * 0.5 = 0.4, and 0.8 when no scale is
  // given. The sound at a point keeps its own 0.3, as no source is involved.
  const float volumes[] = {0.8f, 0.4f, 0.8f, 0.3f, 0.8f};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, kinds[i]) << i;
    EXPECT_FLOAT_EQ(events[i].volume, volumes[i]) << i;
  }
  EXPECT_EQ(events[1].clip, "horn");
  EXPECT_EQ(events[1].object, "Radio");
  EXPECT_EQ(events[1].position, Vector3(1, 2, 3));
  EXPECT_EQ(events[3].position, Vector3(9, 0, 0));
}

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTime) {
  struct Case {
    const char* clip;
    float pitch;
    bool loop, oneShot;
    double seconds;
    bool playing;
  };
  // Each pair brackets the moment a sound ends. Pitch divides the length, so music at pitch 2
  // lasts 3 / 2 = 1.5 s and is over by 1.6; a clip missing from the list lasts one second.
  const Case cases[] = {
      {"music", 1, false, false, 2.9, true}, {"music", 1, false, false, 3.1, false},
      {"music", 2, false, false, 1.6, false}, {"music", 1, true, false, 10, true},
      {"unlisted", 1, false, false, 0.9, true}, {"unlisted", 1, false, false, 1.1, false},
      {"horn", 1, false, true, 0.4, true},    {"horn", 1, false, true, 0.6, false},
  };
  Time::SetTimeScale(0);  // sound is not slowed by the time scale
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " for " + std::to_string(c.seconds));
    AudioSource* s = MakeSource("S", c.oneShot ? "" : c.clip);
    s->pitch = c.pitch;
    s->loop = c.loop;
    if (c.oneShot) s->PlayOneShot(AudioClip(c.clip));
    else s->Play();
    Seconds(c.seconds);
    EXPECT_EQ(s->isPlaying(), c.playing);
    world().DestroyImmediate(s->gameObject());
  }
}

TEST_F(AudioTest, PlayOnAwakePlaysOnEnableAndADisabledSourcePlaysNothing) {
  GameObject* go = GameObject::Create("Engine");
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  // Here playOnAwake keeps its default, so activation alone starts the clip.
  s->clip = AudioClip("music");
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->PlayOneShot(AudioClip("horn"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled"));
  // Only the first play is logged: disabling the source silences it without a "stop" event, unlike
  // Stop(), and the refused one-shot leaves just a warning.
  ASSERT_EQ(AudioLog::Events().size(), 1u);
  EXPECT_EQ(AudioLog::Events()[0].kind, "play");
}

TEST_F(AudioTest, ABrokenClipListIsReportedAndClipsLastOneSecond) {
  // Faulty entries fall back one by one; the valid horn beside them keeps its 0.5 s.
  WriteClips(R"({"clips": {"music": "long", "horn": 0.5, "drone": 1e300}})");
  EXPECT_EQ(ClipLengths::Of(AudioClip("music")), ClipLengths::kDefaultSeconds);
  EXPECT_EQ(ClipLengths::Of(AudioClip("drone")), ClipLengths::kDefaultSeconds);  // no float holds it
  EXPECT_EQ(ClipLengths::Of(AudioClip("horn")), 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "clip 'music' needs a length"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "clip 'drone' needs a length"));
  // When the whole file cannot be parsed, horn loses its earlier 0.5 s too: a reload keeps nothing
  // from the previous list.
  WriteClips("{not json");
  EXPECT_EQ(ClipLengths::Of(AudioClip("horn")), ClipLengths::kDefaultSeconds);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "audio.json:1:"));
}

}  // namespace
