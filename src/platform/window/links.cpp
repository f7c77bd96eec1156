#include "platform/window/links.h"

#include <SDL.h>

namespace tavrin {

bool OpenLink(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace tavrin
