#include <benchmark/benchmark.h>

#include "app/common/saved_settings.h"
#include "app/game.h"
#include "core/scenes/game_scenes_manager.h"
#include "platform/files/folders.h"
#include "platform/store/file_store.h"

namespace tavrin {
namespace {

/// Every frame from the launch until the managers and scenes are initialised, without drawing.
void StartUp(benchmark::State& state) {
  const TemporaryFolder data;
  for (auto _ : state) {
    Run run({.dataFolder = data.Path(), .virtualTime = true});
    StartGame();
    while (!Scenes::IsLoaded(ScenesNames::PoolScene) && Console::Errors().empty()) run.Frame(1.0 / 60);
  }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The part of saving every file that a frame waits for.
void SavePayloads(benchmark::State& state) {
  const Run run({});
  const auto files = AllSaveFiles();
  for (auto _ : state) {
    for (const auto& file : files) benchmark::DoNotOptimize(file->GetValue());
  }
}
BENCHMARK(SavePayloads)->Unit(benchmark::kMicrosecond);

/// Mostly the key derivation, which start-up pays once for each save file.
void OpenStore(benchmark::State& state) {
  const TemporaryFolder data;
  FileStore store(data.Path(), "Progress");
  store.Set("data", Bytes(16 * 1024));
  store.Save("password");
  for (auto _ : state) store.Load("password");
}
BENCHMARK(OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
