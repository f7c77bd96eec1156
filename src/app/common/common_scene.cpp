/*
 * Builds the scene of long-lived managers in two stages. While BuildCommonScene runs, each manager
 * is put on an object of its own and its `Init` is only queued; CommonSceneStartPoint::Init later
 * runs the queue in the order of the lines here. Constructor arguments are evaluated in the first
 * stage, as the scene is built. QuickChangeLanguage has no step of its own in the queue: it is put
 * straight on an object, and RuntimeDebugManager's `Init` decides whether to start it.
 */
#include "app/common/common_scene.h"

#include "app/common/common_scene_start_point.h"
#include "app/common/runtime_debug.h"
#include "app/common/saved_settings.h"
#include "app/stand_ins/stand_in_screens.h"
#include "core/animation/animation_sequencer.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_service_initializer.h"
#include "services/attribution/attribution_manager.h"
#include "services/collectors/common_collectors.h"
#include "services/notifications/local_notification_manager.h"
#include "services/purchasing/purchasing_manager.h"
#include "services/remote_config/config_values.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/sdk/cloud_sdk_initializer.h"
#include "services/sdk/social_sdk_manager.h"
#include "state/application/application_lifetime_manager.h"
#include "state/application/input_manager.h"
#include "state/application/performance_manager.h"
#include "state/application/preferences.h"
#include "state/application/routine_runner.h"
#include "state/application/sound_manager.h"
#include "state/awards/badge_manager.h"
#include "state/progress/level_database_manager.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/star_chest_manager.h"
#include "state/progress/timed_challenges_manager.h"
#include "state/progress/xp_manager.h"
#include "state/saves/save_manager.h"
#include "state/themes/difficulty_based_theme_changer.h"
#include "state/themes/gift_box_manager.h"
#include "state/themes/theme_manager.h"
#include "state/themes/theme_unlocks.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/hearts_manager.h"
#include "state/wallet/wallet_managers.h"
#include "town/leaderboard/global_leaderboard_manager.h"
#include "ui/haptics/haptics_manager.h"
#include "ui/localization/localization_manager.h"
#include "ui/popups/back_key.h"

namespace tavrin {

void BuildCommonScene(Scene& scene) {
  auto& managers = scene.AddObject("CommonSceneStartPoint").Add<CommonSceneStartPoint>();

  // The order matters: saves come before all that read a saved setting, and listeners run in the order of their `Init`.
  managers.Add<PerformanceManager>();
  // This `Init` and PerformanceManager's run before SaveManager's, so by the rule above neither
  // may read a saved setting there.
  managers.Add<ApplicationLifetimeManager>();
  // AllSaveFiles() runs here, as the scene is built, so the files already have their values
  // registered when SaveManager's `Init` is reached.
  managers.Add<Manager::SaveManager>(AllSaveFiles());

  // What the player hears, touches and reads.
  managers.Add<MainAudioListener>();
  managers.Add<InputManager>();
  managers.Add<BackKey>();
  managers.Add<SoundManager>();
  // The setting is looked up while the scene is built, not in HapticsManager's `Init`, so this
  // line runs before the queued `Init` of SaveManager.
  managers.Add<HapticsManager>(Preferences().hapticsEnabled);
  managers.Add<LocalizationManager>();

  // Routines and wallets.
  managers.Add<RoutineRunner>();
  managers.Add<CoinManager>();
  managers.Add<StarsManager>();
  managers.Add<HeartsManager>();
  managers.Add<PowerupManager>();

  // Themes, levels and gifts.
  managers.Add<ThemeManager>();
  managers.Add<DifficultyBasedThemeChanger>();
  managers.Add<LevelDatabaseManager>();
  managers.Add<LevelPackManager>();
  managers.Add<UnlockedThemeInitializer>();
  managers.Add<GiftBoxManager>();

  // Data collection, the town's goals and the leaderboard.
  AddCommonCollectors(managers.Add<DataCollector>());
  managers.Add<GameAreaGoalsManager>();
  managers.Add<GlobalLeaderboardManager>();

  // Presentation.
  managers.Add<AnimationSequencer>();

  // Outside services, and what their stand-ins show. None is waited for.
  managers.Add<CloudSdkInitializer>();
  managers.Add<AnalyticsServiceInitializer>();
  managers.Add<AdsManager>();
  managers.Add<PurchasingManager>();
  managers.Add<AttributionManager>();
  managers.Add<LocalNotificationManager>();
  managers.Add<SocialSdkManager>();
  managers.Add<RemoteConfigManager>(AllConfigValues());
  // The object comes from the scene and not from `managers`, so this line queues no `Init` and has
  // no place in the order.
  AddStandInScreens(scene.AddObject("StandIns"));

  // Developers' tools.
  managers.Add<RuntimeDebugManager>(
      RuntimeDebugManager::Config{{&scene.AddObject("QuickChangeLanguage").Add<QuickChangeLanguage>()}});

  // Further progress, which only screens read.
  managers.Add<StarChestManager>();
  // A listener that one of these last managers adds in its `Init` runs after those that the
  // managers above added to the same signal in theirs.
  managers.Add<XPManager>();
  managers.Add<TimedChallengesManager>();
  // The last step of the queue. CommonSceneStartPoint::Init sets the animation settings and
  // initialises MenuScreenManager and GameStateManager only after it, so no `Init` queued here may
  // count on those calls having been made.
  managers.Add<BadgeManager>();
}

}  // namespace tavrin
