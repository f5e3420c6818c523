/*
 * List helpers for actions made of other actions. collectMembers turns a caller's list into
 * retained members without nulls; the other two build new lists from such members and return plain
 * pointers, which they do not retain.
 */
#include "engine/actions/composite_members.h"

#include "engine/base/log.h"

namespace engine {

std::vector<RefPtr<FiniteTimeAction>> collectMembers(const std::vector<FiniteTimeAction*>& actions,
                                                     const char* composite) {
  std::vector<RefPtr<FiniteTimeAction>> members;
  members.reserve(actions.size());
  for (size_t i = 0; i < actions.size(); ++i) {
    // {a, null, b} gives {a, b}, while the log names the position in the caller's list, 1.
    if (actions[i])
      members.emplace_back(actions[i]);
    else
      log::warning("actions", "%s: member %zu is null, skipped", composite, i);
  }
  return members;
}

std::vector<FiniteTimeAction*> cloneMembers(const std::vector<RefPtr<FiniteTimeAction>>& members) {
  std::vector<FiniteTimeAction*> clones;
  clones.reserve(members.size());
  for (const auto& member : members) clones.push_back(member->clone());
  return clones;
}

std::vector<FiniteTimeAction*> reverseMembers(const std::vector<RefPtr<FiniteTimeAction>>& members,
                                              bool reverseOrder, bool& ok) {
  std::vector<FiniteTimeAction*> reversed;
  reversed.reserve(members.size());
  ok = true;
  for (size_t i = 0; i < members.size(); ++i) {
    // With 3 members and reverseOrder, i = 0 reads member 2.
    const auto& member = members[reverseOrder ? members.size() - 1 - i : i];
    FiniteTimeAction* back = member->reverse();
    if (!back) {
      // One member without a reverse voids the whole list, so no partial result gets out.
      ok = false;
      return {};
    }
    reversed.push_back(back);
  }
  return reversed;
}

}  // namespace engine
