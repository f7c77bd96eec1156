#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/run/handle.h"

namespace tavrin {

/// Every living `T` of a run, oldest first. A `T` signs in when it is made and need not sign out.
template <class T>
class Roster final {
 public:
  void Add(T& member) {
    // A run that never draws never asks for the members.
    if (members.size() == members.capacity()) DropGone();
    members.emplace_back(member);
    living.push_back(&member);
  }

  /// Valid until the next `Add`, and while nothing of the run is destroyed: to the end of the frame, but for a scene's
  /// unloading.
  std::span<T* const> Members() {
    DropGone();
    return living;
  }

 private:
  void DropGone() {
    // A member that has gone has had its lifeline cut.
    if (std::exchange(cutsSeen, Tracked::Cuts()) == Tracked::Cuts()) return;
    std::erase_if(members, [](const Handle<T>& member) { return !member; });
    living.clear();
    for (const Handle<T>& member : members) living.push_back(member.Get());
  }

  std::vector<Handle<T>> members;
  /// The same, without a lifeline to look at for each: walking them costs a look at each member alone.
  std::vector<T*> living;
  std::uint64_t cutsSeen = 0;
};

}  // namespace tavrin
