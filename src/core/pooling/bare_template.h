#pragma once

#include "engine/scene/template.h"

namespace tavrin {

/// The template of an object that is nothing but one component.
template <class T>
Template<T> BareTemplate(std::string name) {
  return {std::move(name), [](Object& root) -> T& { return root.Add<T>(); }};
}

}  // namespace tavrin
