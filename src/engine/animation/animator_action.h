#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/scene/object.h"

namespace tavrin {

class Animator;

/// What a clip's event or a state's behaviour does. An exception ends only the action that raised it.
class AnimatorAction final {
 public:
  AnimatorAction() = default;

  /// A function of nothing, or of the `Animator&`.
  template <class F>
    requires(!std::is_member_pointer_v<F> && (std::invocable<F&> || std::invocable<F&, Animator&>))
  AnimatorAction(F action) {
    function = std::make_shared<Function>([action = std::move(action)](Animator& animator, Object&) mutable {
      if constexpr (std::invocable<F&>) {
        action();
      } else {
        action(animator);
      }
    });
  }

  /// `&Door::Opened`: a method of the nearest `C` on or above the animator's object, or else below it. That is looked
  /// for at the call, so a template may add it after the animator.
  template <class C, class M>
    requires std::invocable<M C::*, C&>
  AnimatorAction(M C::* method) {
    function = std::make_shared<Function>([method](Animator&, Object& object) {
      C* receiver = object.FindInParents<C>();
      if (!receiver) receiver = object.FindInChildren<C>();
      std::invoke(method, receiver ? *receiver : object.Get<C>());
    });
  }

  explicit operator bool() const { return function != nullptr; }

 private:
  friend class Animator;
  using Function = std::function<void(Animator&, Object&)>;

  /// Shared, so that an action can outlive the controller that it replaces.
  std::shared_ptr<Function> function;
};

}  // namespace tavrin
