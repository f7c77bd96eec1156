/*
 * Shows the top three of the leaderboard under medals and, below them, a scrolling window of
 * entries around the player. Show updates the scores, picks the window, fills both groups of rows
 * and scrolls to the player. The rows are built once by the template and reused at each showing,
 * and those without an entry are switched off. Ranks count from 1, while window positions are
 * indexes from 0.
 */
#include "menu/popups/star_bank/leaderboard_popup.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/scroll_view.h"
#include "town/leaderboard/global_leaderboard_manager.h"
#include "town/leaderboard/leaderboard_data.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

constexpr AnimatorParameter kPlayer{"Player"};
constexpr int kTopCount = 3;
constexpr int kListLength = 20;

/// A medal has its numeral on it, and takes the place of the rank.
Piece Entry(std::vector<LeaderboardItemUI*>& rows, Sprite medal = {}) {
  // Beside a medal the rank is hidden and not left out, because the row looks it up by name and
  // LeaderboardItemUI::Init writes to it in both kinds of row.
  const Piece rank = Number("", 46).Named("Rank").Size(110, 64);
  const Piece line = Row(
      {Layers({110, 64}, {medal ? rank.Hidden() : rank, Icon(medal, 104)}),
       Number("", 48).Named("Name").Aligned(HorizontalAlign::Left).Wide().Height(64), Amount("ui/icon/star", "", 48)},
      14);
  return Surface(medal ? "ui/card_gold" : "ui/card", {20, 16, 32, 32}, line).Wide().Then([&rows](Object& row) {
    const auto label = [&row](std::string_view name) { return row.FindChild(name)->FindInChildren<TextLabel>(); };
    const Clip own = Clip().Sprites(row.Get<Image>(), "ui/card_green");
    // The list is held by reference and filled while the dialog is built, so the rows stand in it
    // in the order of the layout.
    rows.push_back(&row.Add<LeaderboardItemUI>(
        {.animator = &row.Add<Animator>(AnimatorController().Switch(kPlayer, {.on = own, .fade = 0})),
         .nameLabel = label("Name"),
         .rankLabel = label("Rank"),
         .scoreLabel = label("Amount")}));
  });
}

}  // namespace

void LeaderboardItemUI::Init(const ILeaderboardItem& item, bool isPlayer) {
  config.nameLabel->SetText(item.Name());
  config.rankLabel->SetText(std::to_string(item.Rank()));
  config.scoreLabel->SetText(std::to_string(item.Score()));
  if (!config.animator) return;
  // ResetObject turns this off again, and Fill calls that on each row before it is used anew.
  config.animator->SetKeepsState(true);
  config.animator->SetBool(kPlayer, isPlayer);
}

void LeaderboardItemUI::ResetObject() {
  if (config.animator) config.animator->SetKeepsState(false);
}

void StarBankLeaderboardPopup::Init() {
  PopupBase::Init();
  config.closeButton->OnClick().AddListener(this, &StarBankLeaderboardPopup::ExitClicked);
}

void StarBankLeaderboardPopup::ResetObject() {
  PopupBase::ResetObject();
  scrollTween.Kill();
  config.closeButton->OnClick().RemoveListeners(this);
}

void StarBankLeaderboardPopup::Show() {
  PopupBase::Show();
  // Comes before the rank is read, so that the window and the scroll position rest on the updated
  // scores.
  GlobalLeaderboardManager::UpdateAIScores();
  const int rank = LeaderboardData().PlayerData().Rank();
  const int total = LeaderboardData().Count();
  const Window others = GetOtherData(static_cast<int>(config.otherItems.size()), rank, total);
  // With only two entries on the board the count is 2, and the third medal row is switched off.
  Fill(config.top3Items, {0, std::min(kTopCount, total)});
  Fill(config.otherItems, others);

  // Turns the player's place in the window into a scroll position, where 1 is the top. At index 49
  // in a window of 20 that starts at 39, down is 10/19, or about 0.53, and the list scrolls to
  // about 0.47.
  const float down =
      InverseLerp(0, static_cast<float>(std::max(0, others.count - 1)), static_cast<float>(rank - 1 - others.first));
  scrollTween = config.scrollRect->ScrollTo(1 - down, {1, Ease::OutCubic});
}

// Up to rank 4 the window simply starts below the medals. Further down the player is put in the
// middle, within the bounds of the list. With 20 rows and 100 entries, rank 50 gives the indexes
// 39 to 58, rank 100 gives 80 to 99, and rank 5 is held at 3 to 22 so that no medal entry is
// repeated.
StarBankLeaderboardPopup::Window StarBankLeaderboardPopup::GetOtherData(int length, int playerRank, int total) {
  const int available = std::clamp(total - kTopCount, 0, length);
  if (playerRank <= kTopCount + 1) return {kTopCount, available};
  const int half = available / 2;
  return {std::max(kTopCount, std::min(playerRank - 1 - half, total - 2 * half)), 2 * half};
}

void StarBankLeaderboardPopup::ExitClicked() {
  Hide();
  config.closeSound->Play();
}

void StarBankLeaderboardPopup::Fill(const std::vector<LeaderboardItemUI*>& rows, Window window) {
  for (int index = window.first; LeaderboardItemUI * row : rows) {
    const bool used = index < window.first + window.count;
    row->ResetObject();
    row->GetObject().SetActive(used);
    if (!used) continue;
    const ILeaderboardItem& item = LeaderboardData().GetItemAtIndex(index++);
    // The player is recognized by address, so this works only while both calls return references
    // to the same stored object.
    row->Init(item, &item == &LeaderboardData().PlayerData());
  }
}

Template<StarBankLeaderboardPopup> StarBankLeaderboardPopupTemplate() {
  return {
      "StarBankLeaderboard", [](Object& root) -> StarBankLeaderboardPopup& {
        StarBankLeaderboardPopup::Config config;
        // Fills the row lists and the scroll view in config, so it must run before config is moved
        // into the popup.
        const PopupView view = Dialog(
            root,
            {.title = Keys::Popup_StarBankLeaderboard_Title,
             .tone = Tone::Purple,
             .hero = Picture("story/trophy", 260),
             .closable = true,
             .body = Column(
                 {Caption(Keys::Popup_StarBankLeaderboard_Description),
                  Column({Entry(config.top3Items, "ui/award/medal_1"), Entry(config.top3Items, "ui/award/medal_2"),
                          Entry(config.top3Items, "ui/award/medal_3")},
                         6),
                  Divider(), ScrollList(640, Pieces(kListLength, Entry(config.otherItems)), 6).Into(config.scrollRect)},
                 20),
             .width = 920});
        config.closeButton = view.close;
        config.closeSound = view.closeSound;
        return root.Add<StarBankLeaderboardPopup>(view.Parts(PopupScreen::StarBankLeaderboard), std::move(config));
      }};
}

}  // namespace tavrin
