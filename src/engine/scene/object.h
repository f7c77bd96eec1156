#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/affine.h"
#include "engine/scene/component.h"

namespace tavrin {

class Scene;

/// A set of the 32 layers, by which cameras and physics queries choose objects.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// What stays as it is when an object changes its parent.
enum class Keep { Local, World };

/// A named place in a scene: a node of the hierarchy with a flat transform, which owns its components and children.
/// A plain pointer is right between the objects of one template; keep any other object by a `Handle`.
class Object final : public Tracked {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  /// A new, empty object in the active scene.
  static Object& Create(std::string name);
  /// A new, empty last child, on this object's layer.
  Object& AddChild(std::string name, Vector2 localPosition = {});
  /// Destroys it, with its children, at the end of the frame. Until then it works as before.
  void Destroy();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from its topmost parent down, joined by slashes.
  std::string Path() const;
  /// Unique within the run, and rising in the order of creation.
  int Id() const { return id; }
  Scene& GetScene() const;

  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  void SetLayerWithChildren(int value);

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy.

  Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// Makes it the last child of `newParent`, or with null a top object of its scene.
  void SetParent(Object* newParent, Keep keep = Keep::Local);
  /// True also of the object itself.
  bool IsInside(const Object& ancestor) const;
  /// Adding or moving a child invalidates the span.
  std::span<const std::unique_ptr<Object>> Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
  /// The first object of that name below this one, depth first.
  Object* FindChild(std::string_view childName) const;
  int SiblingIndex() const;
  /// An index outside the siblings means the nearer end.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Transform. Rotations are degrees, anticlockwise.

  Vector2 LocalPosition() const { return localPosition; }
  float LocalRotation() const { return localRotation; }
  Vector2 LocalScale() const { return localScale; }
  void SetLocalPosition(Vector2 value);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vector2 value);
  void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform}); }

  Vector2 Position() const { return ToWorld().origin; }
  /// The sum of the local rotations, and the product of the local scales, from the top down.
  float Rotation() const;
  Vector2 Scale() const;
  void SetPosition(Vector2 world);
  void SetRotation(float degrees);

  const Affine& ToWorld() const {
    if (worldIsStale) UpdateWorld();
    return toWorld;
  }
  Vector2 TransformPoint(Vector2 local) const { return ToWorld().Point(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return ToWorld().Inverse().Point(world); }

  // Components. `T` may be any interface that a component implements.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// For `Add<Door>({.animator = &animator})`.
  template <class T>
  T& Add(typename T::Config&& config) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::move(config))));
  }

  /// Adding a component invalidates the span.
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  /// The first that is a `T`, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The first that is a `T`; throws if there is none.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }
  /// Looks at this object, then at each parent.
  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !parent ? found : parent->FindInParents<T>();
  }
  /// Looks at this object, then depth first below it, active or not.
  template <class T>
  T* FindInChildren() const {
    T* found = Find<T>();
    for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->FindInChildren<T>();
    return found;
  }
  /// Calls `visit(T&)` for each of its own, in the order in which they were added.
  template <class T, class F>
  void ForEach(F&& visit) const {
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (T* found = dynamic_cast<T*>(components[i].get())) visit(*found);
    }
  }
  template <class T, class F>
  void ForEachInChildren(F&& visit) const {
    ForEach<T>(visit);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachInChildren<T>(visit);
  }

 private:
  friend class Lifecycle;
  friend class Scene;

  Object(std::string name, Object* parent);

  Component& Attach(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::unique_ptr<Object> Detach();
  void AnnounceChildrenChanged() const;
  void MarkWorldStale();
  void UpdateWorld() const;

  std::string name;
  /// Null only for the hidden root of a scene, which alone has `scene`.
  Object* parent;
  Scene* scene = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Object>> children;
  Vector2 localPosition;
  Vector2 localScale{1, 1};
  float localRotation = 0;
  mutable Affine toWorld;
  int id;
  int layer = 0;
  mutable bool worldIsStale = true;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool doomed = false;
};

}  // namespace tavrin
