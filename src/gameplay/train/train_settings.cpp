/*
 * Reads the speeds and riding distances of trains from the tuning file, and leaves `moveDelay` at
 * its default.
 */
#include "gameplay/train/train_settings.h"

#include "core/data/json_field.h"

namespace tavrin {
namespace {

float Positive(const JsonField& field) { return field.Within(0.01f, 50.0f); }

TrainMovementSettings::DistanceSetting ReadDistances(const JsonField& field) {
  return {Positive(field["distanceFromEngine"]), Positive(field["distanceFromCarriage"])};
}

}  // namespace

TrainSettings::TrainSettings() {
  const JsonField file = LoadTuning("trains");
  const JsonField speed = file["engineSpeed"];
  // Filled by position, in the order the fields are declared. They are all floats, so a swap would
  // compile unnoticed.
  movement = {{Positive(speed["acceleration"]), Positive(speed["maxSpeed"]), Positive(speed["hasteSpeed"])},
              ReadDistances(file["carriageDistance"]),
              ReadDistances(file["connectorDistance"])};
}

}  // namespace tavrin
