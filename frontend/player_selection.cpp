/*
 * Hides the dialog, then shows the loading object, whichever player was pressed.
 */
#include "frontend/player_selection.h"

#include "platform/engine/game_object.h"

namespace game {

void PlayerSelection::PressPlayer(int) {
  dailPlayerSelection->SetActive(false);
  loading->SetActive(true);
}

}  // namespace game
