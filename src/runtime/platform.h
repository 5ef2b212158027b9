#pragma once

#include "runtime/audio_device.h"
#include "runtime/clock.h"
#include "runtime/http_client.h"
#include "runtime/log.h"

namespace beltsim {

// The back ends that a stage runs on, real or virtual. They must outlive it.
struct Platform {
  Clock& clock;
  AudioDevice& audio;
  HttpClient& http;
  Log& log;
};

}  // namespace beltsim
