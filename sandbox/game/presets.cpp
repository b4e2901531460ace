#include "sandbox/game/presets.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace sandbox {
namespace {

struct Resident {
  const char* nickname;  // empty keeps the name of the species
  int species_id;
  int rarity;
  int level;
};

// The first five are summoned, and the first of all is on night duty.
constexpr Resident kResidents[] = {
    {"", 6, 3, 12},        {"", 1, 1, 8},       {"", 2, 1, 5},
    {"", 3, 4, 15},        {"", 5, 3, 7},       {"", 4, 2, 3},
    {"", 7, 5, 20},        {"", 8, 2, 4},       {"ぷるりん", 1, 2, 10},
    {"あずき", 7, 5, 2},   {"アンコ", 2, 1, 1}, {"紅蓮大魔竜王丸様", 3, 5, 30},
    {"だいこん", 4, 1, 6}, {"Boo", 5, 3, 9},
};

constexpr int kBlueprints = 13;
constexpr int kMaterials = 14;
constexpr int kTakeApartPlans = 22;

}  // namespace

void SkipTutorial(Game game) {
  game.world.quests.clear();
  for (int id = 1; id <= kLastTutorialQuest; ++id) {
    OpenQuests(game);
    Quest& quest = game.world.quests.at(id - 1);
    quest.status = QuestStatus::kComplete;
    quest.accept_date = quest.achievement_date = game.now + -7 * Date::kDay;
  }
  OpenQuests(game);
}

namespace {

void MoveIn(Game game) {
  auto& monsters = game.world.monsters;
  monsters.clear();
  for (const Resident& resident : kResidents) {
    Monster& monster = AddMonster(game, resident.species_id, resident.rarity, resident.level);
    monster.name_flg = *resident.nickname != '\0';
    if (monster.name_flg) monster.name = resident.nickname;
    monster.attribute_flg = resident.level >= 10;
    monster.favorite_flg = resident.level >= 15;
    monster.summon = monsters.size() <= 5;
  }
  // The book shows the residents as they now are, bloomed attributes and all.
  game.world.collection.clear();
  for (const Monster& monster : monsters) Collect(game.world, monster);
  monsters.front().encroachment = true;
  monsters.back().injury_mode = 1;
  // Patients for the treatments, among those that stay at rest.
  monsters[7].injury_mode = 2;
  monsters[10].injury_mode = monsters[11].injury_mode = 1;
}

// The growth points of the levels that they have gained, to be spent.
void GiveGrowthPoints(Game game) {
  for (Monster& monster : game.world.monsters) {
    monster.status_point = (monster.lv - 1) * kGrowthPointsALevel;
  }
}

void FurnishWell(Game game) {
  game.world.items.furniture.clear();
  Furnish(game,
          {{40002, 7, 7, 0}, {40003, 8, 0, 0}, {40018, 8, 1, 0}, {40023, 8, 3, 0}, {40016, 8, 4, 0},
           {40021, 8, 6, 0}, {40001, 8, 6, 0}, {40011, 0, 8, 3}, {40004, 1, 6, 3}, {40014, 1, 8, 3},
           {40013, 3, 8, 3}, {40008, 3, 8, 3}, {40009, 5, 8, 3}, {40005, 1, 5, 3}, {40012, 3, 1, 0},
           {40006, 4, 2, 0}, {40007, 6, 2, 0}, {40007, 4, 4, 3}, {40010, 6, 0, 0}, {40019, 0, 7, 0},
           {40020, 0, 0, 0}, {40022, 5, 0, 0}});
  Items gains;
  // Two candlesticks to strengthen or take apart.
  for (int spare : {40001, 40001, 40015, 40017}) GainFurniture(game, spare, gains);
}

// A monster out in the forest and a job at the workshop, both done within minutes.
void StartActivities(Game game) {
  World& world = game.world;
  // One that is not summoned, so that the house shows the others as it did.
  const int out = world.monsters[12].user_monster_id;
  world.outings = {{.data = {.id = world.NewId(),
                             .user_monster_id = out,
                             .end_date = game.now + 3 * Date::kMinute,
                             .place_id = 1,
                             .type_id = 1}}};
  world.jobs = {{.data = {.id = world.NewId(),
                          .making_type = static_cast<int>(RecipeType::kMake),
                          .recipe_mst_item_id = 1300100,
                          .target_recipe_id = 2,
                          .end_date = game.now + 2 * Date::kMinute},
                 .stacks = {{500200, 2, game.now}, {500300, 1, game.now}}}};
}

// Leaves 11 cells free: the row y = 3, and the cell on either side of its middle.
void FurnishToTheBrim(Game game) {
  game.world.items.furniture.clear();
  std::vector<Spot> spots = {{40002, 7, 7, 0}, {40004, 0, 7, 0}, {40005, 3, 7, 0}};
  constexpr int kLow[] = {40010, 40019, 40022};
  constexpr int kTall[] = {40001, 40003, 40007, 40011};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool is_free = y == 3 || (x == 4 && std::abs(y - 3) == 1);
      const bool is_taken = y >= 7 && (x <= 3 || x >= 7);
      if (is_free || is_taken) continue;
      // Only low pieces stand in front, so that the monsters can be seen.
      spots.push_back({y < 3 ? kLow[(x + y) % 3] : kTall[(x + y) % 4], x, y, 0});
    }
  }
  Furnish(game, spots);
  Items gains;
  GainFurniture(game, 40001, gains);
}

// A second room, upstairs, with a look of its own.
void AddUpstairs(Game game) {
  World& world = game.world;
  world.rooms.push_back({.id = world.NewId(),
                         .position = {0, 0, 1},
                         .floor_mst_item_id = 2000200,
                         .wall_mst_item_id = 1900200,
                         .background_mst_item_id = 1800200});
  Furnish(game,
          {{40009, 0, 0, 0},
           {40012, 3, 3, 0},
           {40006, 4, 4, 0},
           {40007, 3, 4, 0},
           {40019, 7, 1, 0},
           {40008, 6, 7, 3}},
          world.rooms.back().id);
}

// Six rooms a floor, each with a few pieces, and the looks that they use; and a spent breaker.
void BuildMansion(Game game) {
  World& world = game.world;
  for (int z = 0; z < 5; ++z) {
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        const bool is_built = std::ranges::any_of(world.rooms, [&](const Room& room) {
          return room.position.x == x && room.position.y == y && room.position.z == z;
        });
        if (is_built) continue;
        world.rooms.push_back({.id = world.NewId(),
                               .position = {x, y, z},
                               .floor_mst_item_id = 2000100,
                               .wall_mst_item_id = 1900100,
                               .background_mst_item_id = 1800100});
        Furnish(game, {{40001, 0, 0, 0}, {40010, 4, 4, 0}, {40011, 8, 8, 0}},
                world.rooms.back().id);
        ++world.player.max_map;
      }
    }
  }
  Items gains;
  GainFurniture(game, 40024, gains);  // a breaker without power
  for (int look : {2000100, 1900100, 1800100}) {
    GainItem(game, look, std::ssize(world.rooms) - HeldCount(world, look), gains);
  }
}

// An outing and a job ended each evening of the week before today, for the diary.
void RecallTheWeek(Game game) {
  const std::string& name = game.world.monsters.front().name;
  for (int days_ago = kDiaryDays - 1; days_ago >= 1; --days_ago) {
    const Date day = game.now.StartOfDay() + -days_ago * Date::kDay;
    Note({game.master, game.world, day + 18 * Date::kHour}, DiaryType::kExpedition,
         name + "がおでかけから帰ってきました");
    Note({game.master, game.world, day + 20 * Date::kHour}, DiaryType::kWorkshop,
         "工房での製作に成功しました");
  }
}

void Settle(Game game) {
  Player& player = game.world.player;
  Reincarnate(player, true);
  Reincarnate(player, true);
  player.lv = 5;
  player.life = 12;
  player.max_map = 18;
  player.login_bonus_flg = false;
  game.world.money = {.zec = 12800, .vel = 0, .vel_free = 50, .maou_point = 120};
  SkipTutorial(game);
  MoveIn(game);
  GiveGrowthPoints(game);
  FurnishWell(game);
  game.world.items.stacks.clear();
  Items gains;
  // Enough for a good many workshop jobs of every kind.
  constexpr int kPlenty[] = {kMeals, kBlueprints, kMaterials, kWorkshopSupports, kTakeApartPlans};
  for (const MstItem& item : game.master.items) {
    GainItem(game, item.id, std::ranges::count(kPlenty, item.subcategory) > 0 ? 10 : 3, gains);
  }
  StartActivities(game);
}

}  // namespace

void ApplyPreset(Game game, Preset preset) {
  MakeCharacter(game, "ルシア", /*style_id=*/2);
  if (preset == Preset::kNewcomer) return;
  Settle(game);

  World& world = game.world;
  // The friends have been coming round all week.
  world.friends_noted = game.now + -kDiaryDays * Date::kDay;
  if (game.neighbours) NoteFriendsDeeds(game);
  RecallTheWeek(game);
  if (preset == Preset::kSettled) {
    // A soul spent, so that the container can be refilled.
    --world.player.soul;
  }
  if (preset == Preset::kExpired) {
    world.player.life = world.player.base_life;
  } else if (preset == Preset::kCrowded) {
    for (int i = 0; i < 10; ++i) world.monsters[i].summon = true;
    FurnishToTheBrim(game);
  } else if (preset == Preset::kHoarder) {
    world.player.max_monsters = 200;
    for (int i = std::ssize(world.monsters); i < 120; ++i) {
      AddMonster(game, i % 8 + 1, i % 5 + 1, i % 30 + 1);
    }
  } else if (preset == Preset::kEmptyHanded) {
    world.monsters = {world.monsters[1]};
    world.outings.clear();
    world.items.stacks.clear();
  } else if (preset == Preset::kUpstairs) {
    AddUpstairs(game);
  } else if (preset == Preset::kMansion) {
    AddUpstairs(game);
    BuildMansion(game);
  } else if (preset == Preset::kWealthy) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Money& money = world.money;
    money.vel = kMost - 10;
    money.vel_free = kMost - 10;
    money.vel_month_limit = kMost - 10;
    money.zec = kMost - 10;
  }
}

}  // namespace sandbox
