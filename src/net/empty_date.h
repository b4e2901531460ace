#pragma once

#include <string>

namespace dovra {

// The server writes "no date" as a date of zeros; the game tests for the empty text.
inline void ClearEmptyDate(std::string& date_text) {
  if (date_text == "0000-00-00 00:00:00") date_text.clear();
}

}  // namespace dovra
