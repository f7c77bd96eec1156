#pragma once

#include <functional>
#include <map>

#include "engine/scene/object.h"
#include "engine/time/task.h"

namespace tavrin {

/// A named set of objects that are loaded and unloaded together.
class Scene final : public Tracked {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return root.Name(); }
  Object& AddObject(std::string name) { return root.AddChild(std::move(name)); }
  /// Makes `object` a top object of this scene, where it stands.
  void Adopt(Object& object) { object.SetParent(&root, Keep::World); }
  /// The hidden parent of its top objects, for searches.
  Object& Root() { return root; }

 private:
  friend class Scenes;

  Object root;
  bool unloading = false;
};

/// The scenes that the run knows and those that are loaded.
class Scenes final {
 public:
  using Builder = std::function<void(Scene&)>;

  Scenes();

  static void Register(std::string name, Builder builder);

  /// Builds the scene in the next frame, beside those that are loaded. Its creation hooks have run when the task ends.
  static Task<> LoadAdditive(std::string name);
  /// The same, in place of every loaded scene.
  static Task<> LoadSingle(std::string name);
  /// Builds it within the call. Throws for a name that is not registered.
  static Scene& LoadNow(const std::string& name);
  /// A new, empty scene.
  static Scene& Create(std::string name);
  /// Destroys its objects at the end of the frame. It no longer counts as loaded from now.
  static void Unload(std::string_view name);

  static Scene* Find(std::string_view name);
  static bool IsLoaded(std::string_view name) { return Find(name) != nullptr; }
  /// In the order of loading.
  static std::vector<std::string> LoadedNames();

  /// Where objects without a parent are made: the chosen scene, or else the oldest.
  static Scene& Active();
  static void SetActive(Scene& scene);

  /// Moves `object` to a nameless scene that is never unloaded.
  static void KeepAcrossLoads(Object& object);

  /// The nameless scene first, then the others in the order of loading.
  static std::span<const std::unique_ptr<Scene>> All();

 private:
  friend class Run;

  void DropUnloaded();
  void DestroyAll();

  std::map<std::string, Builder, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> scenes;
  Handle<Scene> active;
};

}  // namespace tavrin
