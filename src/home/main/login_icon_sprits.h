#pragma once

#include "skin/pictures.h"

namespace dovra {

// The pictures for how long ago a friend was last logged in. Each stands for less than the time in
// its name; the last for a day or more.
struct LoginIconSprits {
  Sprite loginIconOneMinutesAgo = skin::IconSprite("login_now");
  Sprite loginIconFiveMinutesAgo = skin::IconSprite("login_minutes");
  Sprite loginIconOneHourAgo = skin::IconSprite("login_hour");
  Sprite loginIconOneDaysAgo = skin::IconSprite("login_day");
  Sprite loginIconOffline = skin::IconSprite("login_offline");
};

}  // namespace dovra
