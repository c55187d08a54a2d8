/*
 * Converts the preference map to and from a JSON tree and leaves file access to the store. The
 * root holds "format" and "values"; each value is an object with one member named after its type,
 * so int 5 becomes {"int": 5} and stays distinct from float 5. Decoding is strict about the root,
 * where a wrong shape fails the whole file, but a bad entry costs only itself and adds its reason
 * to dropped.
 */
#include "platform/prefs/prefs_format.h"

#include <cmath>
#include <limits>

#include "platform/core/json.h"
#include "platform/core/number_fit.h"
#include "platform/core/utf8.h"

namespace engine {
namespace {

constexpr int64_t kFormat = 1;

// JSON numbers cannot express NaN or infinity, so these go out as strings that DecodeFloat turns
// back.
Value EncodeFloat(float f) {
  if (std::isnan(f)) return Value("nan");
  if (std::isinf(f)) return Value(f > 0 ? "inf" : "-inf");
  return Value(f);
}

bool DecodeInt(const Value& v, int32_t& out) {
  if (!v.IsNumber()) return false;
  try {
    const int64_t i = v.AsInt();
    // The range is checked in 64 bits before narrowing; 2147483648 is refused here instead of
    // wrapping to a negative number.
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(i);
    return true;
  } catch (const std::runtime_error&) {
    return false;  // a fraction
  }
}

bool DecodeFloat(const Value& v, float& out) {
  if (v.IsString()) {
    const std::string& s = v.AsString();
    if (s == "nan") out = std::numeric_limits<float>::quiet_NaN();
    else if (s == "inf") out = std::numeric_limits<float>::infinity();
    else if (s == "-inf") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
  }
  if (!v.IsNumber()) return false;
  const double d = v.AsDouble();
  // The check precedes the cast because converting a double outside float's range is undefined in
  // C++.
  if (!FitsIn<float>(d)) return false;
  out = static_cast<float>(d);
  return true;
}

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    // char may be signed, and a byte above 0x7F would then shift to a negative index. As unsigned,
    // 0xE9 gives 14 and 9, written "e9".
    const unsigned char c = static_cast<unsigned char>(ch);
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
  }
  return out;
}

// Reverses Hex and takes only the lower-case digits it writes: "e9" becomes 14 * 16 + 9 = 233.
// Refusing odd lengths first keeps hex[i + 1] inside the string; empty text decodes to an empty
// string.
bool DecodeHex(const Value& v, std::string& out) {
  if (!v.IsString() || v.AsString().size() % 2 != 0) return false;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  const std::string& hex = v.AsString();
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
  }
  return true;
}

// On false, out may already hold a placeholder such as 0, so the caller must use only reason. The
// size check also guarantees that front() has a member to return.
bool DecodeEntry(const std::string& key, const Value& v, PreferenceStore::Entry& out, std::string& reason) {
  if (!v.IsObject() || v.Size() != 1) {
    reason = "value \"" + key + "\" is not an object with one typed member";
    return false;
  }
  const auto& [type, payload] = v.AsObject().front();
  bool ok = false;
  if (type == "int") {
    int32_t i = 0;
    ok = DecodeInt(payload, i);
    out = i;
  } else if (type == "float") {
    float f = 0.0f;
    ok = DecodeFloat(payload, f);
    out = f;
  } else if (type == "string") {
    ok = payload.IsString();
    if (ok) out = payload.AsString();
  } else if (type == "bytes") {
    std::string bytes;
    ok = DecodeHex(payload, bytes);
    // Bytes come back as a std::string entry, the same as "string", so GetString reads both alike.
    if (ok) out = std::move(bytes);
  } else {
    reason = "value \"" + key + "\" has unknown type \"" + type + "\"";
    return false;
  }
  if (!ok) reason = "value \"" + key + "\" is not a valid " + type + " (" + DumpJson(payload) + ")";
  return ok;
}

}  // namespace

Value EncodePreferences(const PreferenceStore::EntryMap& entries) {
  Value values = Value::MakeObject();
  for (const auto& [key, entry] : entries) {
    Value typed = Value::MakeObject();
    // Text that is not valid UTF-8 cannot stand in a JSON string, so it is stored as hex under
    // "bytes".
    if (const int32_t* i = std::get_if<int32_t>(&entry)) typed.Set("int", Value(*i));
    else if (const float* f = std::get_if<float>(&entry)) typed.Set("float", EncodeFloat(*f));
    else if (const std::string& text = std::get<std::string>(entry); IsUtf8(text)) typed.Set("string", Value(text));
    else typed.Set("bytes", Value(Hex(text)));
    // The map iterates in key order, so the file comes out sorted.
    values.AsObject().emplace_back(key, std::move(typed));
  }
  Value root = Value::MakeObject();
  root.Set("format", Value(kFormat));
  root.Set("values", std::move(values));
  return root;
}

// Returns false only for a bad root, and out is then untouched. True can still come with names in
// dropped, so callers need to look at both.
bool DecodePreferences(const Value& root, PreferenceStore::EntryMap& out, std::string& reason,
                       std::vector<std::string>& dropped) {
  if (!root.IsObject()) {
    reason = "the file does not hold a JSON object";
    return false;
  }
  const Value* format = root.Find("format");
  if (!format || !format->IsInt() || format->AsInt() != kFormat) {
    reason = "\"format\" is missing or not " + std::to_string(kFormat);
    return false;
  }
  const Value* values = root.Find("values");
  if (!values || !values->IsObject()) {
    reason = "\"values\" is missing or not an object";
    return false;
  }
  for (const auto& [key, v] : values->AsObject()) {
    PreferenceStore::Entry entry;
    std::string why;
    // If a key turns up twice, the later readable entry wins.
    if (DecodeEntry(key, v, entry, why)) out.insert_or_assign(key, std::move(entry));
    else dropped.push_back(std::move(why));
  }
  return true;
}

}  // namespace engine
