#pragma once

#include "platform/device.h"
#include "platform/temp_folder.h"

namespace dovra {

// A silent, repeatable device that keeps its files in `folder`.
inline platform::DeviceOptions TestDeviceOptions(const TempFolder& folder) {
  return {.data_dir = folder.path(),
          .seed = 1,
          .virtual_clock = DateTime(2024, 6, 10, 12, 0, 0),
          .sound = false,
          .headless = true};
}

// Makes platform::device() work for as long as it lives.
struct TestDevice {
  TempFolder folder;
  platform::Device device{TestDeviceOptions(folder)};
};

}  // namespace dovra
