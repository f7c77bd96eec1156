/*
 * Ties a mechanic to its ribbon on `Init` and drops the pointer that `IsMine` compares on reset.
 */
#include "gameplay/ribbon/ribbon_mechanic.h"

namespace tavrin {

void RibbonMechanicsBase::Init(IRibbon& owner) {
  ribbon = &owner;
  SetEnabled(true);
  owner.MechanicHolder().AddMechanicReference(*this);
  RegisterForDespawn();
}

void RibbonMechanicsBase::ResetObject() {
  ribbon = nullptr;
  UnregisterFromDespawn();
}

}  // namespace tavrin
