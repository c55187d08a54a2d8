// JSON text to Value. Text goes first the fast way (json_fast.cpp); what
// that does not take is read again here through nlohmann's SAX parser, which
// finds the fault and gives its line and column in plain words, or, for the
// few valid texts the fast way leaves alone, the value.
#include "platform/core/json.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/json_fast.h"

namespace engine {
namespace {

// Deeper input would only come from a broken or hostile file.
constexpr size_t kMaxDepth = detail::kMaxJsonDepth;
// Objects with more members than this get a hash index for duplicate keys,
// so huge objects do not parse in quadratic time.
constexpr size_t kIndexThreshold = 16;

struct Position {
  int line = 1;
  int column = 1;
};

// Line and column of the byte at `offset`; columns count UTF-8 characters,
// as an editor shows them.
Position PositionOf(std::string_view text, size_t offset) {
  Position pos;
  offset = std::min(offset, text.size());
  for (size_t i = 0; i < offset; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++pos.line;
      pos.column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++pos.column;
    }
  }
  return pos;
}

// Byte offset of the bracket that opens nesting level `depth` (1-based).
size_t OffsetOfDepth(std::string_view text, size_t depth) {
  size_t level = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++level == depth) return i;
    } else if (c == ']' || c == '}') {
      --level;
    }
  }
  return text.size();
}

std::string PlainToken(std::string_view token, bool expected) {
  if (token == "end of input") return expected ? "nothing more after the value" : "end of input";
  if (token == "'[', '{', or a literal") return "a value";
  if (token == "string literal") return expected ? "a quoted member name" : "string";
  if (token == "number literal") return "number";
  for (std::string_view word : {"true", "false", "null"}) {
    if (token == std::string(word) + " literal") return std::string(word);
  }
  return std::string(token);
}

// nlohmann's message minus its exception id and its own position (ours counts
// characters, its counts bytes), with its token names in plain words:
// "unexpected ']'; expected a value", "invalid literal near 'tru'".
std::string PlainMessage(std::string text) {
  if (!text.empty() && text[0] == '[') {
    const size_t close = text.find("] ");
    if (close != std::string::npos) text.erase(0, close + 2);
  }
  if (text.rfind("parse error", 0) == 0) {
    const size_t colon = text.find(": ");
    if (colon != std::string::npos) text.erase(0, colon + 2);
  }
  if (text.rfind("syntax error while parsing ", 0) == 0) {
    const size_t dash = text.find(" - ");
    if (dash != std::string::npos) text.erase(0, dash + 3);
  }
  if (const size_t at = text.find("; last read: "); at != std::string::npos) {
    // The lexer's "last read" text can reach back over earlier lines; keep
    // the line the fault is on.
    std::string near = text.substr(at + 13);
    text.erase(at);
    const size_t newline = near.rfind("<U+000A>");
    if (newline != std::string::npos) {
      size_t rest = near.find_first_not_of(" \t", newline + 8);
      if (rest != std::string::npos && rest + 1 < near.size()) near = "'" + near.substr(rest);
    }
    text += " near " + near;
  }
  std::string expected;
  if (const size_t at = text.find("; expected "); at != std::string::npos) {
    expected = "; expected " + PlainToken(std::string_view(text).substr(at + 11), true);
    text.erase(at);
  }
  if (text.rfind("unexpected ", 0) == 0) {
    text = "unexpected " + PlainToken(std::string_view(text).substr(11), false);
  }
  return text + expected;
}

// Builds the Value from SAX events. Children of open containers wait on
// shared stacks and move into an exactly sized vector when the container
// closes: one allocation per container instead of one per growth step.
class ValueBuilder {
 public:
  using json = nlohmann::json;
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  explicit ValueBuilder(std::string_view text) : text_(text) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool b) { return Add(b); }
  bool number_integer(number_integer_t i) { return Add(int64_t{i}); }
  bool number_unsigned(number_unsigned_t u) {
    if (u > static_cast<number_unsigned_t>(std::numeric_limits<int64_t>::max())) return Add(static_cast<double>(u));
    return Add(static_cast<int64_t>(u));
  }
  bool number_float(number_float_t d, const string_t&) { return Add(d); }
  // Copy rather than move: the lexer keeps its buffer's capacity for the next token.
  bool string(string_t& s) { return Add(std::string_view(s)); }
  bool binary(binary_t&) { return false; }  // never produced by JSON text

  bool start_object(size_t) { return Open(true); }
  bool start_array(size_t) { return Open(false); }
  bool end_object() {
    Frame& frame = frames_.back();
    ValueObject object(std::make_move_iterator(members_.begin() + static_cast<ptrdiff_t>(frame.start)),
                       std::make_move_iterator(members_.end()));
    members_.resize(frame.start);
    return Close(std::move(object));
  }
  bool end_array() {
    Frame& frame = frames_.back();
    ValueArray array(std::make_move_iterator(values_.begin() + static_cast<ptrdiff_t>(frame.start)),
                     std::make_move_iterator(values_.end()));
    values_.resize(frame.start);
    return Close(std::move(array));
  }
  bool key(string_t& k) {
    key_ = k;
    return true;
  }

  bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    // `position` counts bytes read, so the faulty byte is the one before it.
    error_offset_ = position > 0 ? position - 1 : 0;
    error_ = PlainMessage(ex.what());
    return false;
  }

  Value Take() { return std::move(root_); }

  [[noreturn]] void Throw() const {
    std::string message = error_;
    size_t offset = error_offset_;
    if (too_deep_) {
      message = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
      offset = OffsetOfDepth(text_, kMaxDepth + 1);
    } else if (message.empty()) {
      message = "unreadable JSON";
    }
    const Position pos = PositionOf(text_, offset);
    throw JsonError(message, pos.line, pos.column);
  }

 private:
  using KeyIndex = std::unordered_multimap<size_t, size_t>;  // key hash -> offset from the frame's start

  struct Frame {
    bool is_object;
    size_t start;                     // first child on values_ or members_
    std::unique_ptr<KeyIndex> index;  // built once an object grows past the threshold
  };

  static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

  Value* FindMember(const Frame& frame) {
    if (frame.index) {
      auto [first, last] = frame.index->equal_range(Hash(key_));
      for (auto it = first; it != last; ++it) {
        ValueMember& member = members_[frame.start + it->second];
        if (member.first == key_) return &member.second;
      }
      return nullptr;
    }
    for (size_t i = frame.start; i < members_.size(); ++i) {
      if (members_[i].first == key_) return &members_[i].second;
    }
    return nullptr;
  }

  // Builds the value in place from `arg`, skipping temporaries: this runs
  // for every value in the file.
  template <typename T>
  bool Add(T&& arg) {
    if (frames_.empty()) {
      root_ = Value(std::forward<T>(arg));
      return true;
    }
    Frame& frame = frames_.back();
    if (!frame.is_object) {
      values_.emplace_back(std::forward<T>(arg));
      return true;
    }
    if (Value* existing = FindMember(frame)) {
      // A repeated key replaces the earlier value where it stood.
      *existing = Value(std::forward<T>(arg));
      return true;
    }
    members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key_),
                          std::forward_as_tuple(std::forward<T>(arg)));
    const size_t count = members_.size() - frame.start;
    if (frame.index) {
      frame.index->emplace(Hash(key_), count - 1);
    } else if (count > kIndexThreshold) {
      frame.index = std::make_unique<KeyIndex>();
      for (size_t i = 0; i < count; ++i) frame.index->emplace(Hash(members_[frame.start + i].first), i);
    }
    return true;
  }

  bool Open(bool is_object) {
    if (frames_.size() >= kMaxDepth) {
      too_deep_ = true;
      return false;
    }
    // The key this container will sit under waits here until it closes.
    if (parent_keys_.size() <= frames_.size()) parent_keys_.resize(frames_.size() + 1);
    parent_keys_[frames_.size()].swap(key_);
    frames_.push_back(Frame{is_object, is_object ? members_.size() : values_.size(), nullptr});
    return true;
  }

  template <typename Container>
  bool Close(Container container) {
    frames_.pop_back();
    key_.swap(parent_keys_[frames_.size()]);
    return Add(std::move(container));
  }

  std::string_view text_;
  Value root_;
  std::vector<Frame> frames_;
  std::vector<Value> values_;
  std::vector<ValueMember> members_;
  std::vector<std::string> parent_keys_;  // by depth; kept to reuse their buffers
  std::string key_;
  std::string error_;
  size_t error_offset_ = 0;
  bool too_deep_ = false;
};

}  // namespace

Value ParseJson(std::string_view text) {
  if (std::optional<Value> fast = detail::ParseJsonFast(text)) return std::move(*fast);
  return detail::ParseJsonCareful(text);
}

Value detail::ParseJsonCareful(std::string_view text) {
  ValueBuilder builder(text);
  const bool ok = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
  if (!ok) builder.Throw();
  return builder.Take();
}

}  // namespace engine
