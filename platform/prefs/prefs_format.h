#pragma once
// The preference file's layout:
//   {"format": 1, "values": {"Coins": {"int": 500}, "name": {"string": "x"}}}
// with keys in sorted order. Floats that JSON cannot hold (NaN, infinities)
// are stored as the strings "nan", "inf" and "-inf"; text that is not
// well-formed UTF-8 (which JSON cannot hold either) as its bytes in hex:
// {"bytes": "636166e9"}. So every entry reads back as it was written.
#include <string>
#include <vector>

#include "platform/core/value.h"
#include "platform/prefs/player_prefs.h"

namespace engine {

Value EncodePreferences(const PreferenceStore::EntryMap& entries);
// Fills `out` from a parsed file. False with the reason when the file does
// not have the layout above at all. An entry that cannot be read is left
// out, with a line naming it in `dropped`; the others are read.
bool DecodePreferences(const Value& root, PreferenceStore::EntryMap& out, std::string& reason,
                       std::vector<std::string>& dropped);

}  // namespace engine
