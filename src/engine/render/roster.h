#pragma once

#include <cstdint>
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
  }

  const std::vector<Handle<T>>& Members() {
    DropGone();
    return members;
  }

 private:
  void DropGone() {
    // A member that has gone has had its lifeline cut.
    if (std::exchange(cutsSeen, Tracked::Cuts()) == Tracked::Cuts()) return;
    std::erase_if(members, [](const Handle<T>& member) { return !member; });
  }

  std::vector<Handle<T>> members;
  std::uint64_t cutsSeen = 0;
};

}  // namespace tavrin
