#pragma once
// The game's log calls, with an engine object as the line's context.
#include <string>
#include <string_view>
#include "platform/core/log.h"
#include "platform/engine/object.h"

namespace engine::Debug {

inline std::string ContextName(const Object* context) { return context ? context->name() : std::string(); }
inline void Log(std::string message, const Object* context = nullptr) {
  engine::Log::Info(std::move(message), ContextName(context));
}
inline void LogWarning(std::string message, const Object* context = nullptr) {
  engine::Log::Warning(std::move(message), ContextName(context));
}
inline void LogError(std::string message, const Object* context = nullptr) {
  engine::Log::Error(std::move(message), ContextName(context));
}

}  // namespace engine::Debug
