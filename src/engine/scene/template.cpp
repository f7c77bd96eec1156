/*
 * Makes the root object, fills it inside `Lifecycle::Build`, and dooms it if the builder throws,
 * before passing the exception on.
 */
#include "engine/scene/template.h"

#include "engine/run/run.h"
#include "engine/scene/lifecycle.h"

namespace tavrin {

Object& BuildObject(std::string name, Object* parent, const std::function<void(Object&)>& build) {
  Object& root = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
  try {
    PerRun<Lifecycle>().Build([&] { build(root); });
  } catch (...) {
    root.Destroy();
    throw;
  }
  return root;
}

}  // namespace tavrin
