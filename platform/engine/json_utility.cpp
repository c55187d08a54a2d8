/*
 * Builds the JsonError for a failed read, prefixing the message with the current field path.
 */
#include "platform/engine/json_utility.h"

namespace engine::detail {

void PlainReader::Fail(const std::string& message) {
  std::string where;
  for (const PathPart& p : path_) where += p.Text();
  throw JsonError((where.empty() ? "" : where.substr(where.front() == '.' ? 1 : 0) + ": ") + message, 0, 0);
}

}  // namespace engine::detail
