#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavrin::levels {

/// Does the jobs 0..count on `workers` forked processes, since a process can hold only one run of the game, and returns
/// their answers. Each process calls `begin` once for the function that does its jobs. A job that throws, or whose
/// process dies, is answered with that. No run may exist, and no other thread.
std::vector<std::string> RunInWorkers(int count, int workers,
                                      const std::function<std::function<std::string(int)>()>& begin);

}  // namespace tavrin::levels
