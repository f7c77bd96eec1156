#include "core/pooling/spawn_service.h"

#include <algorithm>
#include <utility>

#include "engine/run/run.h"
#include "engine/scene/scenes.h"

namespace tavrin {
namespace {

/// Few enough that a frame bears them beside its own work.
constexpr int kReservedPerFrame = 3;

/// The root of a new copy: the component that stands for a template may sit on a child.
Object& RootOf(const Component& main, const Object* parent) {
  Object* root = &main.GetObject();
  while (root->Parent() && root->Parent() != parent) root = root->Parent();
  return *root;
}

/// Visits `object` and what is below it, if it is a member or a shelf of a pool, or lies below one.
template <class Member>
void VisitPooled(const Object& object, bool isPooled, const std::vector<const Object*>& shelves,
                 const std::function<void(const Object&)>& visit) {
  isPooled = isPooled || std::ranges::find(shelves, &object) != shelves.end() || object.Find<Member>();
  if (isPooled) visit(object);
  for (const auto& child : object.Children()) VisitPooled<Member>(*child, isPooled, shelves, visit);
}

}  // namespace

Component& EngineSpawnService::Provide(const Request& request) {
  Component& main = request.build(request.parent);
  Object& root = RootOf(main, request.parent);
  root.SetPosition(request.position);
  root.SetRotation(request.rotation);
  return main;
}

/// Marks the root of a pooled object. Whether it is in its pool is known here, whatever is done to its activity.
class PooledSpawnService::Member final : public Component {
 public:
  Member(Pool& pool, Component& main) : pool(pool), main(main) {}

  Pool& pool;
  Component& main;
  bool isKept = false;
};

Component& PooledSpawnService::Provide(const Request& request) {
  Pool& pool = pools[request.name];
  Member* member = nullptr;
  while (!member && !pool.kept.empty()) {
    member = pool.kept.back().Get();
    pool.kept.pop_back();
  }
  if (!member) {
    Component& main = request.build(request.parent);
    member = &RootOf(main, request.parent).Add<Member>(pool, main);
  }

  Object& root = member->GetObject();
  const bool isReused = std::exchange(member->isKept, false);
  if (isReused) root.SetParent(request.parent);
  root.SetLocalPosition(request.position);
  root.SetLocalRotation(request.rotation);
  root.SetActive(true);
  return member->main;
}

void PooledSpawnService::Despawn(Component& main) {
  if (auto* resettable = dynamic_cast<IReset*>(&main)) resettable->ResetObject();
  const auto* member = main.GetObject().FindInParents<Member>();
  TakeBack(member && &member->main == &main ? member->GetObject() : main.GetObject());
}

void PooledSpawnService::Despawn(Object& main) {
  main.ForEach<IReset>([](IReset& resettable) { resettable.ResetObject(); });
  TakeBack(main);
}

void PooledSpawnService::TakeBack(Object& object) {
  Member* member = object.Find<Member>();
  if (!member) {
    if (!object.IsActiveSelf()) return;
    object.SetActive(false);
    object.SetParent(nullptr);
    object.Destroy();
    return;
  }
  if (std::exchange(member->isKept, true)) return;

  object.SetActive(false);
  object.SetParent(&ShelfOf(member->pool, object.Name()));
  member->pool.kept.emplace_back(member);
}

void PooledSpawnService::ForEachPooledObject(const std::function<void(const Object&)>& visit) const {
  std::vector<const Object*> shelves;
  for (const auto& [name, pool] : pools) {
    if (pool.shelf) shelves.push_back(pool.shelf.Get());
  }
  for (const auto& scene : Scenes::All()) {
    for (const auto& top : scene->Root().Children()) VisitPooled<Member>(*top, false, shelves, visit);
  }
}

Object& PooledSpawnService::ShelfOf(Pool& pool, const std::string& name) {
  if (!pool.shelf) {
    pool.shelf = Object::Create(name + " pool");
    pool.shelf->SetActive(false);
  }
  return *pool.shelf;
}

void PooledSpawnService::Enqueue(Reservation reservation) {
  if (reservations.empty()) Run::On(Phase::Effects).AddListener(this, &PooledSpawnService::BuildReserved);
  reservations.push_back(std::move(reservation));
}

void PooledSpawnService::BuildReserved() {
  for (int built = 0; built < kReservedPerFrame && !reservations.empty();) {
    const Reservation& next = reservations.front();
    Pool& pool = pools[next.name];
    if (pool.kept.size() >= next.count) {
      reservations.pop_front();
      continue;
    }
    // Built on the inactive shelf, it is never enabled before its first spawn. A template that fails is not tried
    // again: its spawns will report it.
    Object& shelf = ShelfOf(pool, next.name);
    Component* made = nullptr;
    try {
      made = &next.build(&shelf);
    } catch (...) {
      reservations.pop_front();
      throw;
    }
    Component& main = *made;
    Member& member = RootOf(main, &shelf).Add<Member>(pool, main);
    member.isKept = true;
    pool.kept.emplace_back(&member);
    ++built;
  }
  if (reservations.empty()) Run::On(Phase::Effects).RemoveListener(this, &PooledSpawnService::BuildReserved);
}

}  // namespace tavrin
