/*
 * Keeps one process-wide list of shown ads behind a mutex, so that threads may add, read and count
 * at the same time. The first use of the list registers Clear with SdkHost, which then runs it at
 * each shutdown. Count answers 0 both for a misspelt filter and for one that matched nothing;
 * IsFilter tells the two apart.
 */
#include "platform/sdk/ad_record.h"

#include <algorithm>
#include <mutex>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/sdk/sdk_host.h"

namespace engine {
namespace {

struct RecordState {
  std::mutex mutex;
  std::vector<ShownAd> shown;
};

RecordState& State() {
  // The initialiser runs once even when threads race to it, so the reset is registered a single
  // time.
  static RecordState* state = [] {
    auto* s = new RecordState;  // never destroyed: worker threads write it
    SdkHost::AddReset(&AdRecord::Clear);
    return s;
  }();
  return *state;
}

// IsFilter accepts just these names, so a new network or kind has to be added here as well.
constexpr const char* kNetworks[] = {"admob", "levelplay"};
constexpr const char* kKinds[] = {kShownAppOpen, kShownInterstitial, kShownRewarded,
                                  kShownBanner,  kShownRectBanner,   kShownConsentForm};

// "interstitial" matches that kind on either network; "levelplay:rewarded" is split at the colon
// and both halves must match.
bool Matches(const ShownAd& s, std::string_view filter) {
  const size_t colon = filter.find(':');
  if (colon == std::string_view::npos) return s.kind == filter;
  return s.network == filter.substr(0, colon) && s.kind == filter.substr(colon + 1);
}

}  // namespace

// Rounds by adding a half and truncating: 2.3456 becomes 2346.1, is cut to 2346 and written as
// 2.346. An empty ad unit is written as "-" so that the text keeps its number of words.
std::string ShownAd::Text() const {
  // Milliseconds are as fine as the run's frames get.
  const double ms = static_cast<double>(static_cast<long long>(time * 1000 + 0.5)) / 1000;
  return network + " " + kind + " " + (adUnit.empty() ? "-" : adUnit) + " at " + ShortestText(ms);
}

namespace AdRecord {

void Add(ShownAd shown) {
  // Logged before the lock is taken, so other threads do not wait on the log; two threads' log
  // lines may therefore come in another order than their entries.
  Log::Info("Ad shown: " + shown.Text());
  RecordState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.shown.push_back(std::move(shown));
}

std::vector<ShownAd> All() {
  RecordState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.shown;
}

int Count(std::string_view filter) {
  RecordState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return static_cast<int>(std::count_if(s.shown.begin(), s.shown.end(), [&](const ShownAd& a) { return Matches(a, filter); }));
}

bool IsFilter(std::string_view filter) {
  const size_t colon = filter.find(':');
  const std::string_view kind = colon == std::string_view::npos ? filter : filter.substr(colon + 1);
  const bool kindOk = std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
  if (colon == std::string_view::npos) return kindOk;
  const std::string_view network = filter.substr(0, colon);
  return kindOk && std::find(std::begin(kNetworks), std::end(kNetworks), network) != std::end(kNetworks);
}

void Clear() {
  RecordState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.shown.clear();
}

}  // namespace AdRecord
}  // namespace engine
