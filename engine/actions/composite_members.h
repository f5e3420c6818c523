#pragma once

#include <vector>

#include "engine/actions/action.h"

namespace engine {

// The non-null members of a list, retained; each null is skipped with a log
// line naming the composite.
std::vector<RefPtr<FiniteTimeAction>> collectMembers(const std::vector<FiniteTimeAction*>& actions,
                                                     const char* composite);

// Clones of every member, in order.
std::vector<FiniteTimeAction*> cloneMembers(const std::vector<RefPtr<FiniteTimeAction>>& members);
// Reverses of every member (last first when `reverseOrder`); empty with `ok`
// false when a member has no reverse.
std::vector<FiniteTimeAction*> reverseMembers(const std::vector<RefPtr<FiniteTimeAction>>& members,
                                              bool reverseOrder, bool& ok);

}  // namespace engine
