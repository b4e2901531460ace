#pragma once

#include <optional>
#include <string>

// What the room-function tab writes and computes. Numbers are shown in general form: 12, 10.5, -10.
namespace dovra {

// "{0}{1}" of a value and its unit.
std::string ValueText(float value, const std::string& unit);

// The value of a room function of the house on screen, as the list and the information view show
// it: a rate per cent, rounded to the nearest whole number with halves to the even one, or a
// capacity. 0 for any other function.
int RoomFunctionValue(int mst_room_function_id, bool other_flg);

// How much a boost item of that item function adds to its room function: the table keeps the
// rates in hundredths of a per cent, the capacities as they are. Nothing for any other function.
std::optional<float> RoomBoostAmount(int mst_item_function_id);

// A boost's length in minutes as the confirmation names it: "1日", "1時間30分".
std::string BoostPeriodText(int minutes);
// As a boost item's row names it: "1日01時間", "01時間30分".
std::string BoostRowPeriodText(int minutes);
// "+10％"; a negative amount carries its own minus and no plus.
std::string BoostEffectText(float amount, const std::string& unit);

}  // namespace dovra
