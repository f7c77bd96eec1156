/*
 * Binds the settings of this layer to three save files, each under the key that stored files know
 * it by. Adding a setting records the value it holds at that moment, and Init later puts that
 * value back before the file is merged, so this has to run while the settings still hold their
 * starting values. Take then hands the files over. A changed key leaves the old entry unread, and
 * the setting starts afresh.
 */
#include "state/saves/save_files.h"
#include "state/awards/badge_manager.h"
#include "state/milestones/milestone_catalogue.h"
#include "state/milestones/milestone_saved_value.h"
#include "state/progress/progress_settings.h"
#include "state/progress/star_chest_manager.h"
#include "state/progress/xp_manager.h"
#include "state/shop/shop_settings.h"
#include "state/themes/theme_unlocks.h"
#include "state/town/game_area_save.h"
#include "state/wallet/wallet_settings.h"

#include "state/application/preferences.h"
#include "state/progress/play_records.h"
#include "state/shop/offer_records.h"
#include "state/themes/theme_manager.h"

namespace tavrin {

SaveFiles::SaveFiles() {
  preferences->Add("music", Preferences().musicEnabled);
  preferences->Add("sound", Preferences().sfxEnabled);
  preferences->Add("haptics", Preferences().hapticsEnabled);
  preferences->Add("screenShake", Preferences().screenShakeEnabled);
  preferences->Add("fingerGuide", Preferences().fingerGuideEnabled);
  preferences->Add("notifications", Preferences().notificationsEnabled);
  preferences->Add("powerSave", Preferences().powerSaveMode);
  preferences->Add("language", Preferences().language);
  preferences->Add("colorTheme", ThemeSelection().selectedColor);
  preferences->Add("patternTheme", ThemeSelection().selectedPattern);

  // A spend may take a balance below zero, and the file keeps it; hearts stop at none.
  progress->Add("coins", Wallet().coins);
  progress->Add("stars", Wallet().stars);
  progress->Add("hints", Wallet().hints);
  progress->AddCount("hearts", Wallet().hearts);
  progress->Add("lastHeartChangeUTC", Wallet().lastHeartChangeUTC);
  // Shares a file with the coins, stars and hints, so one write stores the grants together with
  // the balances.
  progress->Add("grantedTransactions", Shop().grantedTransactions);
  progress->Add("lastCoinAd", OfferRecords().lastCoinAd);
  progress->Add("lastHintAd", OfferRecords().lastHintAd);
  // Records is written apart from Progress, so after a crash these may be older or newer than the
  // ad times above.
  records->Add("afterAdTurn", OfferRecords().afterAdTurn);
  records->Add("coinOfferShown", OfferRecords().coinOfferShown);
  records->Add("ratingGiven", OfferRecords().ratingGiven);
  records->AddCount("rateUsTimesShown", OfferRecords().rateUsTimesShown);
  records->Add("rateUsLastPack", OfferRecords().rateUsLastPack);

  // A stored -1 would be logged and left out, and the index would keep its starting value.
  progress->AddCount("packIndex", Progress().packIndex);
  progress->Add("currentPack", Progress().currentPack);
  progress->Add("levelDatabase", Progress().selectedLevelDatabaseID);
  // The stored record goes to the live one's own Merge. For a type without one, this rule still
  // compiles but throws during loading, and SaveFileHolder then stops writing the file.
  progress->Add("town", TownProgress().areaSave, InternalMergeMethod::MergeInternally);
  progress->AddCount("starChest", StarChestTuning().progress);
  progress->AddCount("xp", Experience().xp);
  progress->AddCount("playerLevel", Experience().playerLevel);

  records->AddCount("attemptCount", PlayRecords().attemptCount);
  records->Add("lastPlayedPackIndex", PlayRecords().lastPlayedPackIndex);
  records->Add("lastLevelFailed", PlayRecords().lastLevelFailed);
  records->AddCount("totalHintsUsed", PlayRecords().totalHintsUsed);
  records->Add("autoShownUseAllBlocks", PlayRecords().autoShownUseAllBlocks);
  records->Add("autoShownWrongPath", PlayRecords().autoShownWrongPath);

  // A flag set on either side ends up set, so loading cannot lock a theme that starts unlocked.
  progress->Add("colorThemes", ThemeUnlocks().colorThemeUnlocked, BoolMergeMethod::Or);
  progress->Add("patternThemes", ThemeUnlocks().patternThemeUnlocked, BoolMergeMethod::Or);
  // Here the stored value wins: with Or, a flag that starts set could not come back cleared.
  progress->Add("newColorThemes", ThemeUnlocks().newColorThemeUnlocked);
  progress->Add("newPatternThemes", ThemeUnlocks().newPatternThemeUnlocked);

  for (const auto& badge : BadgeDatabase::Get().Badges()) {
    // The badge's id is part of both keys: an id of "a" gives "award.a.level" and
    // "award.a.progress". Badges that join the database after this loop are not saved.
    progress->AddCount("award." + badge->ID() + ".level", badge->level);
    progress->AddCount("award." + badge->ID() + ".progress", badge->progress);
  }
  for (const auto& milestone : Milestones().Milestones()) {
    progress->Add<MilestoneSavedValue>("milestone." + milestone->Name(), *milestone,
                                       InternalMergeMethod::MergeInternally);
  }
}

std::vector<std::unique_ptr<SaveFile>> SaveFiles::Take() {
  std::vector<std::unique_ptr<SaveFile>> files;
  // Moves the files out and leaves the members null, so it can be called only once, after the
  // layers above have added their values.
  for (auto* file : {&preferences, &progress, &records}) files.push_back(std::move(*file));
  return files;
}

}  // namespace tavrin
