// Value to JSON text. Written by hand rather than through nlohmann so
// member order, float text and layout are ours to decide.
#include <cmath>

#include "platform/core/json.h"
#include "platform/core/number_text.h"
#include "platform/core/utf8.h"

namespace engine {
namespace {

// What is written must parse back: a byte that is not part of well-formed
// UTF-8 becomes U+FFFD. (Stores that need the exact bytes encode them first.)
void WriteString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < s.size(); ++i) {
    const char ch = s[i];
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x80) {
      const size_t n = Utf8CharLength(s, i);
      if (n == 0) {
        out += "\xef\xbf\xbd";
      } else {
        out.append(s.substr(i, n));
        i += n - 1;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void WriteDouble(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";  // JSON has no NaN or infinity
    return;
  }
  const std::string text = ShortestText(d);
  out += text;
  // Keep integral doubles reading back as doubles.
  if (text.find_first_of(".e") == std::string::npos) out += ".0";
}

class Writer {
 public:
  explicit Writer(int indent) : indent_(indent) {}

  void Write(const Value& v, int depth) {
    switch (v.GetKind()) {
      case Value::Kind::Null: out_ += "null"; break;
      case Value::Kind::Bool: out_ += v.AsBool() ? "true" : "false"; break;
      case Value::Kind::Int: out_ += std::to_string(v.AsInt()); break;
      case Value::Kind::Double: WriteDouble(out_, v.AsDouble()); break;
      case Value::Kind::String: WriteString(out_, v.AsString()); break;
      case Value::Kind::Array: {
        const ValueArray& array = v.AsArray();
        out_ += '[';
        for (size_t i = 0; i < array.size(); ++i) {
          if (i > 0) out_ += ',';
          Break(depth + 1);
          Write(array[i], depth + 1);
        }
        if (!array.empty()) Break(depth);
        out_ += ']';
        break;
      }
      case Value::Kind::Object: {
        const ValueObject& object = v.AsObject();
        out_ += '{';
        for (size_t i = 0; i < object.size(); ++i) {
          if (i > 0) out_ += ',';
          Break(depth + 1);
          WriteString(out_, object[i].first);
          out_ += indent_ < 0 ? ":" : ": ";
          Write(object[i].second, depth + 1);
        }
        if (!object.empty()) Break(depth);
        out_ += '}';
        break;
      }
    }
  }

  std::string Take() { return std::move(out_); }

 private:
  void Break(int depth) {
    if (indent_ < 0) return;
    out_ += '\n';
    out_.append(static_cast<size_t>(indent_) * static_cast<size_t>(depth), ' ');
  }

  int indent_;
  std::string out_;
};

}  // namespace

std::string DumpJson(const Value& value, int indent) {
  Writer writer(indent);
  writer.Write(value, 0);
  return writer.Take();
}

}  // namespace engine
