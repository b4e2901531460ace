#pragma once

#include <string>
#include <string_view>

// The failure texts that many screens share.

namespace dovra {

inline constexpr char kResultFailed[] = "結果処理に失敗しました。";
inline constexpr char kDataFailed[] = "データの処理に失敗しました。";

// FailedResult("ごはんコマンド") is "ごはんコマンドの結果処理に失敗しました。"
inline std::string FailedResult(std::string_view what) {
  return std::string(what) + "の" + kResultFailed;
}

}  // namespace dovra
