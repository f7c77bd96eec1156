#pragma once

namespace tavrin {

class Scene;

/// The interface over the town and the board: three sliding screens, the bottom menu, the popups and the effects.
void BuildMainMenuScene(Scene& scene);

}  // namespace tavrin
