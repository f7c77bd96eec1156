/*
 * Keeps the list that physics searches down to the enabled colliders.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/run/run.h"

namespace tavrin {

void Collider::OnEnabled() { PerRun<Physics>().colliders.push_back(this); }

void Collider::OnDisabled() {
  std::erase(PerRun<Physics>().colliders, this);
  // Whatever still overlaps when it is enabled again counts as newly entered.
  touching.clear();
}

}  // namespace tavrin
