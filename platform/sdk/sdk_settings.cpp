/*
 * Reads a network's settings as numbers, flags, texts or choices, with a fallback from the caller.
 * Each reader asks Key which setting applies and gives the fallback when there is none. A value
 * that does not fit its type or range also gives the fallback, with a warning logged once per key.
 * The set of warned keys is shared by all instances and threads, and SdkHost's shutdown empties
 * it, so the next run warns afresh.
 */
#include "platform/sdk/sdk_settings.h"

#include <optional>
#include <mutex>
#include <set>

#include "platform/core/ascii.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/settings.h"
#include "platform/sdk/sdk_host.h"

namespace engine {
namespace {

struct Warned {
  std::mutex mutex;
  std::set<std::string, std::less<>> keys;
};

Warned& WarnedKeys() {
  static Warned* warned = [] {
    auto* w = new Warned;  // never destroyed: worker threads read settings
    SdkHost::AddReset(&SdkSettings::ForgetWarnings);
    return w;
  }();
  return *warned;
}

// Once per key until the stand-ins shut down, in the settings' own words.
void WarnOnce(const std::string& key, const std::string& fault) {
  Warned& w = WarnedKeys();
  {
    std::lock_guard<std::mutex> lock(w.mutex);
    // insert tells whether the key was new, so checking and marking are one step under the lock
    // and two threads cannot both warn.
    if (!w.keys.insert(key).second) return;
  }
  Log::Warning(fault);
}

// Letters in lower case, '_' left out.
std::string Folded(std::string_view text) {
  // "Top_Left", "topLeft" and "topleft" all become "topleft", so Choice treats them as the same
  // name.
  std::string out;
  for (char c : text) {
    if (c != '_') out += AsciiLower(c);
  }
  return out;
}

}  // namespace

void SdkSettings::ForgetWarnings() {
  Warned& w = WarnedKeys();
  std::lock_guard<std::mutex> lock(w.mutex);
  w.keys.clear();
}

// For network "admob", kind "banner" and key "delay", "admob.banner.delay" wins over
// "admob.delay". With an empty kind only the general name is tried. An empty result means that
// neither is set.
std::string SdkSettings::Key(std::string_view kind, std::string_view key) const {
  std::string specific = network_ + "." + std::string(kind) + "." + std::string(key);
  if (!kind.empty() && Settings::Find(specific)) return specific;
  std::string general = network_ + "." + std::string(key);
  if (Settings::Find(general)) return general;
  return {};
}

std::optional<double> SdkSettings::FittingNumber(std::string_view kind, std::string_view key, bool whole,
                                                double min, double max, const std::string& fallbackText) const {
  // The result is empty without a warning when the setting is absent, and with one when FindNumber
  // reports a fault. Callers put in their own fallback either way.
  const std::string k = Key(kind, key);
  if (k.empty()) return std::nullopt;
  std::string fault;
  const std::optional<double> value = Settings::FindNumber(k, {min, max, whole}, fallbackText, &fault);
  if (!value && !fault.empty()) WarnOnce(k, fault);
  return value;
}

double SdkSettings::Number(std::string_view kind, std::string_view key, double fallback, double min,
                           double max) const {
  // The fallback is not checked against min and max, so the caller has to give one that fits.
  return FittingNumber(kind, key, false, min, max, ShortestText(fallback)).value_or(fallback);
}

double SdkSettings::Seconds(std::string_view kind, std::string_view key, double fallback) const {
  // The upper limit is one day, 86400 seconds.
  return Number(kind, key, fallback, 0, 24 * 3600.0);
}

// min and max go through a double too, so they should stay within 2^53 to be compared exactly.
int64_t SdkSettings::Whole(std::string_view kind, std::string_view key, int64_t fallback, int64_t min,
                           int64_t max) const {
  // Whole numbers up to 2^53 read exactly through a double.
  const std::optional<double> value = FittingNumber(kind, key, true, static_cast<double>(min),
                                                    static_cast<double>(max), std::to_string(fallback));
  return value ? static_cast<int64_t>(*value) : fallback;
}

bool SdkSettings::Flag(std::string_view kind, std::string_view key, bool fallback) const {
  const std::string k = Key(kind, key);
  if (k.empty()) return fallback;
  // The settings' own reading of a flag: a text it does not know gives back each fallback.
  const bool asFalse = Settings::GetBool(k, false);
  // A known text reads the same under both fallbacks. An unknown one reads false the first time
  // and true the second, and that difference gives it away.
  if (asFalse == Settings::GetBool(k, true)) return asFalse;
  WarnOnce(k, Settings::FaultText(k, Settings::GetString(k), "true or false", fallback ? "true" : "false"));
  return fallback;
}

// Only an absent setting brings in the fallback; any text that is set is returned without a check
// or a warning.
std::string SdkSettings::Text(std::string_view kind, std::string_view key, std::string_view fallback) const {
  const std::string k = Key(kind, key);
  return k.empty() ? std::string(fallback) : Settings::GetString(k);
}

// The result is a position in names, so the order of that list is part of what the caller relies
// on. fallback is returned unchecked and may lie past the end; the warning then calls it "none".
size_t SdkSettings::Choice(std::string_view kind, std::string_view key, size_t fallback,
                           std::initializer_list<std::string_view> names) const {
  const std::string k = Key(kind, key);
  if (k.empty()) return fallback;
  const std::string text = Settings::GetString(k);
  const std::string folded = Folded(text);
  std::string wanted;
  size_t i = 0;
  for (std::string_view name : names) {
    // If two names fold to the same text, the earlier one wins.
    if (Folded(name) == folded) return i;
    // Builds the list for the warning, as in "a, b, c"; it is complete only when no name matched,
    // which is the only time it is used.
    wanted += (i == 0 ? "" : ", ") + std::string(name);
    ++i;
  }
  WarnOnce(k, Settings::FaultText(k, text, "one of " + wanted,
                                  fallback < names.size() ? std::string(names.begin()[fallback]) : "none"));
  return fallback;
}

}  // namespace engine
