#include <algorithm>

#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// The start of the oldest day that the diary keeps.
Date OldestDay(Date now) { return now.StartOfDay() + -(kDiaryDays - 1) * Date::kDay; }

// What the friends do each day, at its hour; each day another friend does it.
struct FriendsDeed {
  DiaryType type;
  std::int64_t at;    // after midnight
  int turn;           // added to the day's number to choose the friend
  const char* title;  // after the friend's name
};
constexpr FriendsDeed kFriendsDeeds[] = {
    {DiaryType::kEncroachment, 3 * Date::kHour, 7, "のモンスターが侵蝕の刻にやってきました"},
    {DiaryType::kCare, 10 * Date::kHour, 0, "があそびに来ました"},
    {DiaryType::kMischief, 15 * Date::kHour + 30 * Date::kMinute, 3,
     "のモンスターがいたずらをしていきました"},
};

}  // namespace

void Note(Game game, DiaryType type, const std::string& title, int uid) {
  auto& diary = game.world.diary;
  const Date oldest = OldestDay(game.now);
  std::erase_if(diary, [&](const DiaryData& entry) { return entry.log_date < oldest; });
  // A house that many visit keeps its latest. Friends' deeds are noted late, with the hour they
  // happened at, so the oldest is not always the first stored.
  if (std::ssize(diary) >= kMostDiaryEntries) {
    diary.erase(std::ranges::min_element(diary, {}, &DiaryData::log_date));
  }
  diary.push_back(
      {.type_id = static_cast<int>(type), .title = title, .uid = uid, .log_date = game.now});
}

void NoteFriendsDeeds(Game game) {
  World& world = game.world;
  // A new account starts its diary now; a long absence hears of the days that the diary keeps.
  const Date since =
      world.friends_noted.empty() ? game.now : std::max(world.friends_noted, OldestDay(game.now));
  world.friends_noted = game.now;
  const std::vector<int> friends = game.society().FriendsOf(world.player.id);
  if (friends.empty()) return;
  for (Date day = since.StartOfDay(); day <= game.now; day = day + Date::kDay) {
    for (const FriendsDeed& deed : kFriendsDeeds) {
      const Date at = day + deed.at;
      if (at <= since || at > game.now) continue;
      const auto turn = day.seconds / Date::kDay + deed.turn;
      const int id = friends[turn % std::ssize(friends)];
      const World* other = game.others().Find(id);
      if (!other) continue;
      Note({game.master, world, at}, deed.type, other->player.name + deed.title, id);
    }
  }
}

std::vector<DiaryData> Diary(Game game, int days_ago) {
  Require(days_ago >= 0 && days_ago < kDiaryDays, kMalformed);
  const Date start = game.now.StartOfDay() + -days_ago * Date::kDay;
  std::vector<DiaryData> entries;
  for (const DiaryData& entry : game.world.diary) {
    if (entry.log_date >= start && entry.log_date < start + Date::kDay) entries.push_back(entry);
  }
  std::ranges::stable_sort(entries, {}, &DiaryData::log_date);
  for (int i = 0; i < std::ssize(entries); ++i) {
    entries[i].daily_num = i + 1;
    entries[i].new_flg = entries[i].log_date > game.world.diary_seen;
  }
  std::ranges::reverse(entries);
  if (days_ago == 0) game.world.diary_seen = game.now;
  return entries;
}

}  // namespace sandbox
