#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "drive/script.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "engine/world.h"
#include "platform/temp_folder.h"

namespace dovra {

// The whole client, just booted, with a sandbox of its own; for tests that play and then look
// inside. What only plays is a script in tests/journeys.
class GameTest : public testing::Test, private TempFolder, public drive::Session {
 protected:
  using Pilot::Run;

  explicit GameTest(std::optional<sandbox::Preset> player = sandbox::Preset::kSettled)
      : Session({.data_dir = path(), .player = player}) {}

  void Play(const std::string& script) { drive::PlayScript(*this, script, DOVRA_JOURNEYS_DIR); }

  // Waits for the dialog with that text, confirms it and lets it close.
  void Dismiss(const std::string& dialog_text) {
    Wait(dialog_text);
    Tap("@dialogOk");
    Gone(dialog_text);
    Run(0.3f);
  }

  // The height of a shown text as drawn, or 0 when it is not shown.
  static float TextHeight(std::string_view text) {
    const auto texts = drive::VisibleTexts();
    const auto shown = std::ranges::find(texts, text, &drive::VisibleText::text);
    return shown == texts.end() ? 0 : shown->rect.size().y;
  }
};

}  // namespace dovra
