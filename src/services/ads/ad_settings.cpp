/*
 * Keeps one copy of the ad settings per run, filled from the tuning record.
 */
#include "services/ads/ad_settings.h"

#include "core/data/record_json.h"

namespace tavrin {

AdSettingsGameSetting& AdSettingsValue() {
  struct Holder {
    AdSettingsGameSetting value{ReadRecord<AdSettings>(LoadTuning("ads"))};
  };
  return PerRun<Holder>().value;
}

}  // namespace tavrin
