/*
 * Numbers each new target from a counter kept for the run, with sides at least 1.
 */
#include "engine/render/texture.h"

#include "engine/run/run.h"

namespace tavrin {
namespace {

struct TargetCount {
  int value = 0;
};

}  // namespace

RenderTexture::RenderTexture(Vector2Int size)
    : id{TextureId::Kind::Target, PerRun<TargetCount>().value++}, size(glm::max(size, 1)) {}

}  // namespace tavrin
