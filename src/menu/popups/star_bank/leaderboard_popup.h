#pragma once

#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class AudioSource;
class Button;
class ILeaderboardItem;
class ScrollView;
class TextLabel;

/// One row of the leaderboard.
class LeaderboardItemUI final : public Component, public virtual IReset {
 public:
  struct Config {
    /// Optional, with the bool "Player".
    Animator* animator = nullptr;
    TextLabel* nameLabel = nullptr;
    TextLabel* rankLabel = nullptr;
    TextLabel* scoreLabel = nullptr;
  };

  explicit LeaderboardItemUI(const Config& config) : config(config) {}

  void Init(const ILeaderboardItem& item, bool isPlayer);
  void ResetObject() override;

 private:
  Config config;
};

/// The three best, and under them a list of those around the player.
class StarBankLeaderboardPopup final : public PopupBase {
 public:
  struct Config {
    std::vector<LeaderboardItemUI*> top3Items;
    std::vector<LeaderboardItemUI*> otherItems;
    ScrollView* scrollRect = nullptr;
    Button* closeButton = nullptr;
    AudioSource* closeSound = nullptr;
  };

  /// Entries, counted from 0 at the top.
  struct Window {
    int first = 0;
    int count = 0;

    friend bool operator==(Window, Window) = default;
  };

  StarBankLeaderboardPopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

  /// What a list of `length` rows shows, of `total` entries, to a player of that rank.
  static Window GetOtherData(int length, int playerRank, int total);

 private:
  void ExitClicked();
  /// Rows that the window does not fill are hidden.
  static void Fill(const std::vector<LeaderboardItemUI*>& rows, Window window);

  Config config;
  Tween scrollTween;
};

Template<StarBankLeaderboardPopup> StarBankLeaderboardPopupTemplate();

}  // namespace tavrin
