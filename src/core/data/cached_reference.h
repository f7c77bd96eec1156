#pragma once

#include "engine/run/handle.h"

namespace tavrin {

/// Keeps an object of any kind, to be asked later what it is. Once the object is gone it is nothing.
class CachedReference final {
 public:
  explicit CachedReference(Tracked* store) : cache(store) {}

  template <class T>
  bool Test() const {
    return Get<T>() != nullptr;
  }
  template <class T>
  T* Get() const {
    return dynamic_cast<T*>(cache.Get());
  }
  template <class T>
  T* TryGet(bool& success) const {
    success = Test<T>();
    return Get<T>();
  }

 private:
  Handle<Tracked> cache;
};

}  // namespace tavrin
