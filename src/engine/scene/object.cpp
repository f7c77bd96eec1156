/*
 * Keeps the tree of objects: each one owns its children and components, while a plain pointer
 * leads back to its parent. World transforms are derived on demand: setters store local values and
 * mark the object and all below it stale, and the next `ToWorld` computes the matrix anew. New
 * components, changes of activity and destruction are passed to the run's `Lifecycle`.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/run/run.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace tavrin {

Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent(parent), id(PerRun<Lifecycle>().CountNewObject()) {
  // A scene's root stops here with the default layer 0 and active. A child can copy
  // `activeInHierarchy` as it is, because its own `activeSelf` starts true.
  if (!parent) return;
  layer = parent->layer;
  activeInHierarchy = parent->activeInHierarchy;
}

Object::~Object() {
  // Newest first, so that a component may rely on those that it was built on.
  while (!children.empty()) children.pop_back();
  while (!components.empty()) components.pop_back();
  PerRun<Lifecycle>().CountFreedObject();
}

Object& Object::Create(std::string name) { return Scenes::Active().AddObject(std::move(name)); }

Object& Object::AddChild(std::string childName, Vector2 position) {
  Object& child = *children.emplace_back(new Object(std::move(childName), this));
  // Written without marking anything, since a new object starts out stale.
  child.localPosition = position;
  return child;
}

void Object::Destroy() {
  // The flag lets only the first call queue the object, however often it is destroyed.
  if (!std::exchange(doomed, true)) PerRun<Lifecycle>().Doom(*this);
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

Scene& Object::GetScene() const { return parent ? parent->GetScene() : *scene; }

void Object::SetLayerWithChildren(int value) {
  layer = value;
  for (const auto& child : children) child->SetLayerWithChildren(value);
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) PerRun<Lifecycle>().RefreshActivity(*this);
}

void Object::SetParent(Object* newParent, Keep keep) {
  if (!newParent) newParent = &GetScene().Root();
  if (newParent == parent) return;
  if (newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

  // Read before the move, while the old parent still determines them.
  const Vector2 position = Position();
  const float rotation = Rotation();
  const Vector2 scale = Scale();
  // `Detach` searches the children of the old `parent`, so it has to run before the pointer is
  // exchanged below.
  newParent->children.push_back(Detach());
  std::exchange(parent, newParent)->AnnounceChildrenChanged();
  // Needed even if no local value changes, since the same values under another parent mean another
  // place.
  MarkWorldStale();
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent scaled by 4 gives a local 0.5. If either axis of the
    // parent is 0 there is no quotient, and the local scale stays as it was.
    const Vector2 outer = parent->Scale();
    if (outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
  }
  for (const auto& component : components) component->OnParentChanged(keep);
  parent->AnnounceChildrenChanged();
  Lifecycle& lifecycle = PerRun<Lifecycle>();
  lifecycle.CountChange();
  lifecycle.RefreshActivity(*this);
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Object* Object::FindChild(std::string_view childName) const {
  // A match deep below the first child wins over a second child that has the name itself.
  for (const auto& child : children) {
    if (child->name == childName) return child.get();
    if (Object* found = child->FindChild(childName)) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  auto& siblings = parent->children;
  // The object is already out of the list here, so the count is one lower: of four siblings,
  // `SetAsLastSibling` passes 4, which is clamped to 3, the end of the remaining three.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  parent->AnnounceChildrenChanged();
}

void Object::SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

void Object::SetLocalPosition(Vector2 value) {
  if (std::exchange(localPosition, value) != value) MarkWorldStale();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(localRotation, degrees) != degrees) MarkWorldStale();
}

void Object::SetLocalScale(Vector2 value) {
  if (std::exchange(localScale, value) != value) MarkWorldStale();
}

float Object::Rotation() const { return parent ? parent->Rotation() + localRotation : localRotation; }

Vector2 Object::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

void Object::SetPosition(Vector2 world) { SetLocalPosition(parent->InverseTransformPoint(world)); }

void Object::SetRotation(float degrees) { SetLocalRotation(degrees - parent->Rotation()); }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  // Both the ownership and this pointer are in place before `Introduce`, so `Lifecycle` gets a
  // component that already belongs to its object.
  attached.object = this;
  PerRun<Lifecycle>().Introduce(attached);
  return attached;
}

void Object::ThrowMissing(const std::type_info& type) const {
  // The demangled name is allocated with `malloc`, hence `std::free`; it is null on failure, and
  // then the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  throw std::logic_error(Path() + " has no " + (readable ? readable.get() : type.name()));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Object::AnnounceChildrenChanged() const {
  for (const auto& component : components) component->OnChildrenChanged();
}

// Below a stale object all are stale, so the walk can stop there.
void Object::MarkWorldStale() {
  if (std::exchange(worldIsStale, true)) return;
  for (const auto& child : children) child->MarkWorldStale();
}

// Asking the parent for `ToWorld` refreshes stale ancestors first, so a fresh object never has a
// stale one above it. `MarkWorldStale` relies on this when it stops early.
void Object::UpdateWorld() const {
  const Affine local = Affine::From(localPosition, localRotation, localScale);
  toWorld = parent ? parent->ToWorld() * local : local;
  worldIsStale = false;
}

}  // namespace tavrin
