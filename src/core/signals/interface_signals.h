#pragma once

#include "core/game/game_language.h"
#include "core/popups/popup_screen.h"
#include "core/signals/signal.h"

namespace tavrin {

struct ShowPopupSignal final : SignalBase<PopupScreen> {};
struct HidePopupSignal final : SignalBase<PopupScreen> {};
struct QuickShowPopupSignal final : SignalBase<PopupScreen> {};
struct QuickHidePopupSignal final : SignalBase<PopupScreen> {};
struct HideAllPopupSignal final : SignalBase<> {};

/// The colour or pattern theme changed.
struct ThemeChangedSignal final : SignalBase<> {};
struct ThemeInitializedSignal final : ReadySignal<ThemeInitializedSignal> {};

/// Asks for another language.
struct ChangeGameLanguage final : SignalBase<GameLanguage> {};
struct GameLanguageChanged final : SignalBase<GameLanguage> {};
/// The text table is loaded.
struct LocalizationInitialized final : SignalBase<> {};

}  // namespace tavrin
