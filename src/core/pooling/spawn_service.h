#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/template.h"

namespace tavrin {

/// Makes objects from templates and takes them back. Rotations are degrees.
class ISpawnService {
 public:
  virtual ~ISpawnService() = default;

  template <class T>
  T& Spawn(const Template<T>& main, Object* parent = nullptr) {
    return Spawn(main, Vector2(), 0, parent);
  }
  template <class T>
  T& Spawn(const Template<T>& main, Vector2 position, Object* parent = nullptr) {
    return Spawn(main, position, 0, parent);
  }
  template <class T>
  T& Spawn(const Template<T>& main, Vector2 position, float rot, Object* parent = nullptr) {
    const auto build = [&main](Object* under) -> Component& {
      return dynamic_cast<Component&>(main.Instantiate(under));
    };
    return dynamic_cast<T&>(Provide({main.Name(), build, position, rot, parent}));
  }

  virtual void Despawn(Component& main) = 0;
  virtual void Despawn(Object& main) = 0;

 protected:
  struct Request {
    const std::string& name;
    std::function<Component&(Object* parent)> build;
    Vector2 position;
    float rotation;
    Object* parent;
  };

 private:
  virtual Component& Provide(const Request& request) = 0;
};

/// Creates and destroys, without pooling or resetting. Positions are in the world, also under a parent.
class EngineSpawnService final : public ISpawnService {
 public:
  void Despawn(Component& main) override { main.GetObject().Destroy(); }
  void Despawn(Object& main) override { main.Destroy(); }

 private:
  Component& Provide(const Request& request) override;
};

/// Keeps what is given back, inactive, and hands it out again as `ResetObject` left it. Positions are relative to the
/// parent.
///
/// An object leaves its parent within `Despawn`. Giving it back a second time only resets it again. One that no pool
/// made is reset and destroyed.
class PooledSpawnService final : public ISpawnService, public Tracked {
 public:
  /// Builds copies of the template, a few in each frame, until its pool keeps `count`. They wait as given-back ones
  /// do, so that the first spawns of a scene need not build them all in one frame.
  template <class T>
  void Reserve(const Template<T>& main, std::size_t count) {
    Enqueue({main.Name(), [main](Object* under) -> Component& { return main.InstantiateComponent(under); }, count});
  }

  /// Resets that one component; it resets whatever else it owns.
  void Despawn(Component& main) override;
  /// Resets each component of the object itself, in their order.
  void Despawn(Object& main) override;

  /// Calls `visit` once for each object, children and shelves included, that belongs to a pool: kept in it, or handed
  /// out and not yet given back. The pools grow to what the largest scenes have needed, and what is handed out comes
  /// and goes, so a count that looks for leaks leaves these out. It walks every scene.
  void ForEachPooledObject(const std::function<void(const Object&)>& visit) const;

 private:
  class Member;
  struct Pool {
    /// The inactive parent of the kept objects.
    Handle<Object> shelf;
    std::vector<Handle<Member>> kept;
  };

  struct Reservation {
    std::string name;
    std::function<Component&(Object* parent)> build;
    std::size_t count;
  };

  Component& Provide(const Request& request) override;
  void TakeBack(Object& object);
  static Object& ShelfOf(Pool& pool, const std::string& name);
  void Enqueue(Reservation reservation);
  void BuildReserved();

  std::map<std::string, Pool, std::less<>> pools;
  std::deque<Reservation> reservations;
};

}  // namespace tavrin
