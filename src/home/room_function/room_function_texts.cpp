/*
 * Turns the store's rates and capacities, the boost table and lengths in minutes into the numbers
 * and texts of the room-function tab. The functions keep no state, and those for periods and
 * effects depend on their arguments alone.
 */
#include "home/room_function/room_function_texts.h"

#include "core/const_setting.h"
#include "data/dovra_data_manager.h"
#include "data/saturate.h"
#include "platform/format.h"

namespace dovra {

namespace RoomFunction = ConstSetting::RoomFunction;
namespace ItemFunction = ConstSetting::StackItemFunctionID;

std::string ValueText(float value, const std::string& unit) {
  return Format("{0}{1}", value, unit);
}

int RoomFunctionValue(int mst_room_function_id, bool other_flg) {
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  // The rate is widened before it is multiplied, so the product is not first rounded to a float. A
  // rate of 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
  const auto percent = [](float rate) { return RoundToEven(static_cast<double>(rate) * 100); };
  switch (mst_room_function_id) {
    case RoomFunction::HealStamina:
      return percent(store->GetHealStaminaOfMinutes(other_flg));
    case RoomFunction::LightenMood:
      return percent(store->GetDecreaseMoodOfHour(other_flg));
    case RoomFunction::LightenSatiety:
      return percent(store->GetDecreaseSatietyOfFiveMinutes(other_flg));
    case RoomFunction::HealMood:
      return percent(store->GetHealMoodOfOne(other_flg));
    // Capacities are whole numbers already and skip the percent step.
    case RoomFunction::ItemCapacity:
      return store->GetItemCapacity(other_flg);
    case RoomFunction::ExtensionCapacity:
      return store->GetMonsterMapCapacity(other_flg);
    default:
      return 0;
  }
}

std::optional<float> RoomBoostAmount(int mst_item_function_id) {
  const auto value =
      static_cast<float>(ConstSetting::RoomBoostValues[ConstSetting::ItemFunctionToRoomFunction(
          mst_item_function_id)]);
  // Both ends of the range count, and the test relies on the ids between them all being rates. A
  // table entry of 1000 comes out as 10.
  if (mst_item_function_id >= ItemFunction::BoostHealStamina &&
      mst_item_function_id <= ItemFunction::BoostHealMood) {
    return value * 0.01f;
  }
  if (mst_item_function_id >= ItemFunction::BoostItemPossesion &&
      mst_item_function_id <= ItemFunction::BoostMonsterCapacity) {
    return value;
  }
  return std::nullopt;
}

std::string BoostPeriodText(int minutes) {
  const TimeSpan span = TimeSpan::FromMinutes(minutes);
  const auto part = [](int number, const char* unit) {
    // A part that is zero vanishes with its unit: 90 minutes give "1時間30分", 1440 give "1日", and 0
    // gives an empty text. Whole minutes never leave any seconds to show.
    return number == 0 ? std::string() : Format("{0}{1}", number, unit);
  };
  return Format("{0}{1}{2}{3}", part(span.days(), "日"), part(span.hours(), "時間"),
                part(span.minutes(), "分"), part(span.seconds(), "秒"));
}

std::string BoostRowPeriodText(int minutes) {
  const TimeSpan span = TimeSpan::FromMinutes(minutes);
  std::string text;
  // Days are written plainly, hours and minutes with two digits even when they come first. Zero
  // parts are skipped, so 1445 minutes give "1日05分".
  if (span.days() > 0) text += Format("{0}日", span.days());
  if (span.hours() > 0) text += Format("{0:00}時間", span.hours());
  if (span.minutes() > 0) text += Format("{0:00}分", span.minutes());
  return text;
}

std::string BoostEffectText(float amount, const std::string& unit) {
  // Zero counts as positive and is written "+0" with its unit.
  return Format("{0}{1}{2}", amount >= 0 ? "+" : "", amount, unit);
}

}  // namespace dovra
