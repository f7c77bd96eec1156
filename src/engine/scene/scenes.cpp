/*
 * Keeps the run's builders by name and its scenes in a list whose first entry is the nameless
 * scene, which lookups by name skip with `subspan(1)`. Loading appends a scene and runs its
 * builder inside `Lifecycle::Build`. Unloading only flags the scene and dooms its root; the entry
 * stays in the list until `DropUnloaded`.
 */
#include "engine/scene/scenes.h"

#include <ranges>

#include "engine/run/run.h"
#include "engine/scene/lifecycle.h"

namespace tavrin {

Scene::Scene(std::string name) : root(std::move(name), nullptr) { root.scene = this; }

Scenes::Scenes() { scenes.push_back(std::make_unique<Scene>("")); }

void Scenes::Register(std::string name, Builder builder) {
  PerRun<Scenes>().builders.insert_or_assign(std::move(name), std::move(builder));
}

Task<> Scenes::LoadAdditive(std::string name) {
  co_await NextFrame();
  LoadNow(name);
}

Task<> Scenes::LoadSingle(std::string name) {
  co_await NextFrame();
  // The names are copies, and `Unload` flags scenes without touching the list. A name loaded twice
  // is listed twice, and each call takes the next one not yet flagged.
  for (const std::string& loaded : LoadedNames()) Unload(loaded);
  // This waits for one more frame, so the new scene is built in the frame after the unloading.
  co_await LoadAdditive(name);
}

Scene& Scenes::LoadNow(const std::string& name) {
  const auto& builders = PerRun<Scenes>().builders;
  const auto builder = builders.find(name);
  // Checked before `Create`, so that an unknown name leaves no empty scene behind.
  if (builder == builders.end()) throw std::invalid_argument("There is no scene named " + name);
  Scene& scene = Create(name);
  PerRun<Lifecycle>().Build([&] { builder->second(scene); });
  return scene;
}

Scene& Scenes::Create(std::string name) {
  return *PerRun<Scenes>().scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void Scenes::Unload(std::string_view name) {
  Scene* scene = Find(name);
  if (!scene) return;
  scene->unloading = true;
  scene->root.Destroy();
}

Scene* Scenes::Find(std::string_view name) {
  for (const auto& scene : All().subspan(1)) {
    if (!scene->unloading && scene->Name() == name) return scene.get();
  }
  return nullptr;
}

std::vector<std::string> Scenes::LoadedNames() {
  std::vector<std::string> names;
  for (const auto& scene : All().subspan(1)) {
    if (!scene->unloading) names.push_back(scene->Name());
  }
  return names;
}

Scene& Scenes::Active() {
  // The handle may be empty or point to a scene that is being unloaded; then the oldest loaded
  // scene serves, and failing that the nameless one.
  if (Scene* chosen = PerRun<Scenes>().active.Get(); chosen && !chosen->unloading) return *chosen;
  for (const auto& scene : All().subspan(1)) {
    if (!scene->unloading) return *scene;
  }
  return *All().front();
}

void Scenes::SetActive(Scene& scene) { PerRun<Scenes>().active = scene; }

void Scenes::KeepAcrossLoads(Object& object) { All().front()->Adopt(object); }

std::span<const std::unique_ptr<Scene>> Scenes::All() { return PerRun<Scenes>().scenes; }

void Scenes::DropUnloaded() {
  std::erase_if(scenes, [](const auto& scene) { return scene->unloading; });
}

void Scenes::DestroyAll() {
  // Newest first, as in the removal below, with the nameless scene last.
  for (const auto& scene : std::views::reverse(scenes)) scene->root.Destroy();
  PerRun<Lifecycle>().DestroyDoomed();
  while (!scenes.empty()) scenes.pop_back();
  // The per-run values go after this, and may still ask for the active scene.
  scenes.push_back(std::make_unique<Scene>(""));
}

}  // namespace tavrin
