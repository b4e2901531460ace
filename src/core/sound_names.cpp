/*
 * Turns sound keys into resource names through tables indexed by the enumerator's value, and picks
 * the main screen's music from the game clock's date.
 */
#include <span>

#include "core/game_clock.h"
#include "core/sounds.h"

namespace dovra {
namespace {

std::string NameAt(std::span<const char* const> names, auto key) {
  const auto index = static_cast<size_t>(key);
  // A key past the end of its table gives an empty name, and so does a negative one, since the
  // cast makes it huge.
  return index < names.size() ? names[index] : "";
}

}  // namespace

std::string SoundResourceExt::Name(Sounds::SE key) {
  static constexpr const char* kNames[] = {"",          "SYS_SE001", "SYS_SE002",
                                           "SYS_SE003", "SYS_SE004", "SYS_SE005",
                                           "SYS_SE006", "SYS_SE007", "SYS_SE008"};
  return NameAt(kNames, key);
}

std::string SoundResourceExt::Name(Sounds::BGM key) {
  static constexpr const char* kNames[] = {
      "",        "amoi",    "battle01", "battle02", "battle03", "battle04", "battle05", "event01",
      "event02", "event03", "main01",   "main02",   "main03",   "shop",     "title"};
  return NameAt(kNames, key);
}

std::string SoundResourceExt::Name(Sounds::VoiceType type) {
  static constexpr const char* kNames[] = {"BTL", "LIFE", "OT"};
  return NameAt(kNames, type);
}

Sounds::BGM GlobalData::MainBGMKey() {
  // Read once, so that both date checks below see the same day even when midnight passes between
  // them.
  const DateTime now = GameClock::NowTime();
  if (now.month() == 12 && (now.day() == 24 || now.day() == 25)) return Sounds::BGM::MAIN_02;
  if (now.month() == 1 && now.day() == 1) return Sounds::BGM::MAIN_03;
  return Sounds::BGM::MAIN_01;
}

}  // namespace dovra
