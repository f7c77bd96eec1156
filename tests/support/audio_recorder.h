#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/run/run.h"

namespace tavrin {

/// Records what the mixer plays, a sixtieth of a second in each frame. It must outlive the run that it listens to.
class AudioRecorder final : public Tracked {
 public:
  struct Measure {
    float peak = 0;
    float loudness = 0;
    /// The loudness of the differences between samples, which weighs high tones, as a share of the whole.
    float brightness = 0;
  };

  void Listen() {
    Audio::SetDevice(device.get());
    Run::On(Phase::Draw).AddListener(this, &AudioRecorder::RecordFrame);
  }

  /// Of what was recorded since the last call.
  Measure Take() {
    Measure measure;
    double energy = 0;
    double edges = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      measure.peak = std::max(measure.peak, std::abs(samples[i]));
      energy += std::pow(samples[i], 2);
      edges += std::pow(samples[i] - samples[i - 1], 2);
    }
    if (energy > 0) {
      measure.loudness = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
      measure.brightness = static_cast<float>(std::sqrt(edges / energy));
    }
    samples.clear();
    return measure;
  }

 private:
  void RecordFrame() {
    constexpr std::size_t kFrame = AudioDevice::kLoopbackRate / 60;
    samples.resize(samples.size() + kFrame);
    device->Record(std::span(samples).last(kFrame));
  }

  std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
  std::vector<float> samples;
};

}  // namespace tavrin
