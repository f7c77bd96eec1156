#include "platform/window/kept_picture.h"

#include <EGL/egl.h>

#include <stdexcept>

#include "platform/files/shared_library.h"

namespace tavrin {
namespace {

#define TAVRIN_EGL_FUNCTIONS(X) \
  X(eglGetCurrentDisplay)       \
  X(eglGetCurrentSurface)       \
  X(eglSurfaceAttrib)           \
  X(eglQuerySurface)

/// The few functions of EGL that the question needs. SDL has loaded the library already where the window is drawn
/// through EGL, so opening it here only finds it; linking it would put it, and what it needs, in the scope of every
/// symbol that the graphics driver looks up while the window opens.
TAVRIN_LIBRARY_TABLE(EglLibrary, TAVRIN_EGL_FUNCTIONS);
TAVRIN_LIBRARY_OPENER(EglLibrary, "libEGL.so.1", TAVRIN_EGL_FUNCTIONS)

}  // namespace

KeptPicture::Way KeptPicture::Decide(bool wanted, bool offscreen, bool preserved, bool targets) {
  if (!wanted) return Way::None;
  if (offscreen) return Way::Unshown;
  if (preserved) return Way::ByDriver;
  return targets ? Way::OnCanvas : Way::None;
}

bool KeptPicture::AskDriverToPreserve() {
  const EglLibrary* egl = nullptr;
  try {
    egl = &EglLibrary::Get();
  } catch (const std::exception&) {
    // Without EGL there is no window drawn through it to ask about.
    return false;
  }
  // The surface that the current context draws on: the window's, whose context the caller has made sure is current.
  const EGLDisplay display = egl->eglGetCurrentDisplay();
  const EGLSurface surface = egl->eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  // Refused, with an error that is left here, where the surface's config has no preserved swaps.
  if (egl->eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) != EGL_TRUE) return false;
  EGLint behaviour = 0;
  return egl->eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace tavrin
