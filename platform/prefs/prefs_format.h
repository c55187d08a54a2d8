#pragma once
// The preference file's layout:
//   {"format": 1, "values": {"Coins": {"int": 500}, "name": {"string": "x"}}}
// with keys in sorted order. Floats that JSON cannot hold (NaN, infinities)
// are stored as the strings "nan", "inf" and "-inf".
#include <string>

#include "platform/core/value.h"
#include "platform/prefs/player_prefs.h"

namespace engine {

Value EncodePreferences(const PreferenceStore::EntryMap& entries);
// Fills `out` from a parsed file; false with the reason when the value does
// not have the layout above (`out` is then left partly filled).
bool DecodePreferences(const Value& root, PreferenceStore::EntryMap& out, std::string& reason);

}  // namespace engine
