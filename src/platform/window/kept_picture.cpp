#include "platform/window/kept_picture.h"

#include <EGL/egl.h>

namespace tavrin {

KeptPicture::Way KeptPicture::Decide(bool wanted, bool offscreen, bool preserved, bool targets) {
  if (!wanted) return Way::None;
  if (offscreen) return Way::Unshown;
  if (preserved) return Way::ByDriver;
  return targets ? Way::OnCanvas : Way::None;
}

bool KeptPicture::AskDriverToPreserve() {
  // The surface that the current context draws on: the window's, whose context the caller has made sure is current.
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  // Refused, with an error that is left here, where the surface's config has no preserved swaps.
  if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) != EGL_TRUE) return false;
  EGLint behaviour = 0;
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace tavrin
