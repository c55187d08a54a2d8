/*
 * Enters AudioSource in the type registry under its class name.
 */
#include "platform/audio/register_types.h"

#include "platform/audio/audio_source.h"

namespace engine {

void RegisterAudioTypes() { TypeRegistry::Register<AudioSource>("AudioSource"); }

}  // namespace engine
