#pragma once
// The bots' names: the manager's default pool and the draw of a name that
// no live bot holds.
#include <set>
#include <string>
#include <vector>

namespace game {

// The 40 names of a new manager, in pool order.
const std::vector<std::string>& DefaultBotNames();

// A name from `pool` that is not in `used`, recorded there. When every name
// is used the set is cleared and the whole pool is drawn from again, so a
// name may then be given twice. An empty pool gives "Player" followed by
// 1000 to 9998, not recorded (such names may repeat).
std::string DrawBotName(const std::vector<std::string>& pool, std::set<std::string>& used);

}  // namespace game
