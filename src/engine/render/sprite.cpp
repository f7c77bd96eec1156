/*
 * Looks sprites up by id in the atlas index, and remembers per run which unknown ids were
 * reported.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <set>

#include "engine/run/console.h"
#include "engine/run/run.h"

namespace tavrin {
namespace {

struct UnknownSprites {
  std::set<std::string> reported;
};

}  // namespace

Sprite::Sprite(std::string_view id) {
  if (id.empty()) return;
  info = AtlasIndex::Get().Find(id);
  // Without a run there is no set to remember in, so each failed lookup is logged.
  if (!info && (!Run::Exists() || PerRun<UnknownSprites>().reported.emplace(id).second)) {
    Console::Error(fmt::format("There is no sprite \"{}\"", id));
  }
}

const SpriteInfo& Sprite::Nothing() {
  static const SpriteInfo nothing;
  return nothing;
}

}  // namespace tavrin
