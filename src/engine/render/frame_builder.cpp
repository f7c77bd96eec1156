/*
 * Builds a frame's passes: it sorts the renderers, picks the cameras that draw on their own, then
 * fills one draw list per camera target and a last one for the screen. Each camera draws its own
 * view and then those of its active overlays. When any list does not settle, all passes are built
 * a second time from the same renderers and cameras.
 */
#include "engine/render/frame_builder.h"

#include "engine/render/roster.h"
#include "engine/render/screen.h"
#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/time/time.h"

namespace tavrin {

namespace {

/// The topmost parent of the object, or itself.
const Object& RootOf(const Object& object) {
  const Object* root = &object;
  while (const Object* parent = root->Parent()) root = parent;
  return *root;
}

}  // namespace

std::span<const FrameBuilder::Pass> FrameBuilder::Build() {
  const std::int64_t frame = Time::FrameCount();
  follows = frame == lastFrame + 1;
  lastFrame = frame;
  renderers = order.Sort();
  ChooseCameras();
  // A frame in which a held transform may not stay held is drawn once more, with it where it is; that one holds only
  // what the first did, so it stands.
  BuildPasses(false);
  bool settled = true;
  // This does not short-circuit, so every list's Settle runs even after one has returned false.
  for (std::size_t i = 0; i < passCount; ++i) settled &= passes[i].list.Settle();
  if (!settled) BuildPasses(true);
  return {passes.data(), passCount};
}

void FrameBuilder::BuildPasses(bool again) {
  passCount = 0;
  drawingAgain = again;

  // The last opaque background among the screen's cameras covers what those before it would draw,
  // so drawing starts there: with opaque, translucent, opaque, translucent, at 2. With none opaque
  // it stays 0, over black.
  std::size_t firstShown = 0;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const Camera& camera = *cameras[i];
    if (const auto& target = camera.TargetTexture()) {
      DrawStack(camera, BeginPass(target->Id(), target->Size(), camera.BackgroundColor()));
    } else if (camera.BackgroundColor().a >= 1) {
      firstShown = i;
    }
  }

  DrawList& list = BeginPass({}, Screen::Size(), Color::Black());
  for (const Camera* camera : std::span(cameras).subspan(firstShown)) {
    if (camera->TargetTexture()) continue;
    if (const Color background = camera->BackgroundColor(); background.a >= 1) {
      // Only the camera at firstShown can get here, before anything is drawn into this pass, so
      // its color simply replaces the black.
      passes[passCount - 1].background = background;
    } else {
      list.SetView({});
      list.AddRect({{}, Vector2(Screen::Size())}, background);
    }
    DrawStack(*camera, list);
  }
}

int FrameBuilder::DrawCallCount() const {
  std::size_t count = 0;
  for (std::size_t i = 0; i < passCount; ++i) count += passes[i].list.Batches().size();
  return static_cast<int>(count);
}

void FrameBuilder::ChooseCameras() {
  cameras.clear();
  const std::span<Camera* const> all = PerRun<Roster<Camera>>().Members();
  for (Camera* camera : all) {
    const auto stacksIt = [&](const Camera* base) { return base->IsActiveAndEnabled() && base->HasInStack(*camera); };
    if (!camera->IsActiveAndEnabled() || std::ranges::any_of(all, stacksIt)) continue;
    // Placed after those of equal depth, so ties keep the roster's order.
    cameras.insert(std::ranges::upper_bound(cameras, camera->Depth(), {}, &Camera::Depth), camera);
  }
}

DrawList& FrameBuilder::BeginPass(TextureId target, Vector2Int size, Color background) {
  // Passes beyond passCount are kept for later frames. Growing may move the earlier ones, so a
  // list must be filled before the next BeginPass.
  if (passCount == passes.size()) passes.emplace_back();
  Pass& pass = passes[passCount++];
  const bool sameTarget = pass.target == target;
  pass.target = target;
  pass.background = background;
  pass.list.Begin(size, follows && sameTarget, drawingAgain);
  return pass.list;
}

void FrameBuilder::DrawStack(const Camera& base, DrawList& list) {
  DrawView(base, list);
  for (const Handle<Camera>& overlay : base.Stack()) {
    if (overlay && overlay->IsActiveAndEnabled()) DrawView(*overlay, list);
  }
}

void FrameBuilder::DrawView(const Camera& camera, DrawList& list) {
  const Affine view = camera.WorldToScreen();
  list.SetView(view);
  // Renderers in a row are often of one parent.
  const Object* lastParent = nullptr;
  const Object* root = nullptr;
  for (Renderer* renderer : renderers) {
    if (!renderer->IsSeenBy(camera)) continue;
    const Object& object = renderer->GetObject();
    const Object* parent = object.Parent();
    if (!parent) {
      root = &object;
      // The root no longer belongs to the last parent, so that is forgotten: after a child of P
      // and a parentless object, another child of P must look up its root anew.
      lastParent = nullptr;
    } else if (parent != lastParent) {
      root = &RootOf(*parent);
      lastParent = parent;
    }
    list.BeginOwner(renderer, root);
    list.SetTransform(renderer->GetObject().ToWorld());
    // One that failed may have left a clip behind.
    if (!Guarded([&] { renderer->Draw(list); })) list.SetView(view);
  }
}

}  // namespace tavrin
