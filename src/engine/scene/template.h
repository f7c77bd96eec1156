#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace tavrin {

/// Makes an object under `parent` (null: in the active scene) and runs `build` on it. The hooks of its components run
/// when it is whole. If `build` throws, the object is destroyed without them.
Object& BuildObject(std::string name, Object* parent, const std::function<void(Object&)>& build);

/// The recipe for one kind of object; `build` fills an empty root and returns the component that stands for it.
/// The name is its identity: it names the root, and pools keep one stock to a name, so variants need names of their
/// own.
template <class T>
class Template final {
 public:
  Template() = default;
  Template(std::string name, std::function<T&(Object&)> build)
      : name(std::move(name)), build(std::move(build)), asComponent(&AsComponent) {}
  template <std::derived_from<T> Derived>
  Template(const Template<Derived>& other) : name(other.name), build(other.build), asComponent(&AsComponent) {}

  explicit operator bool() const { return static_cast<bool>(build); }
  const std::string& Name() const { return name; }

  T& Instantiate(Object* parent = nullptr) const {
    T* result = nullptr;
    BuildObject(name, parent, [&](Object& root) { result = &build(root); });
    return *result;
  }
  /// The same, where `T` need not be known in full.
  Component& InstantiateComponent(Object* parent = nullptr) const { return asComponent(Instantiate(parent)); }

 private:
  template <class>
  friend class Template;

  static Component& AsComponent(T& made) { return dynamic_cast<Component&>(made); }

  std::string name;
  std::function<T&(Object&)> build;
  Component& (*asComponent)(T&) = nullptr;
};

}  // namespace tavrin
