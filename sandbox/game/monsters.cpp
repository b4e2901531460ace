/*
 * Carries out what the player does with monsters: adding, feeding, playing, summoning, putting on
 * duty and releasing. Gauges are not updated as time passes; an action that touches them first
 * calls SettleGauges, which applies the elapsed time at the house's rates. Feed and Play add the
 * checks, the deed and the diary note around Nourish and Entertain, which do the work on the
 * gauges. Monsters live in one vector of the world, so references to them hold only until one is
 * added or removed.
 */
#include <algorithm>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

constexpr int kPlaysADay = 10;
constexpr int kMonstersARoom = 10;

// Only the top is limited: 95 raised by 10 with a maximum of 100 gives 100.
void Raise(int& gauge, int amount, int max) { gauge = std::min(gauge + amount, max); }

void RequireAtHome(const World& world, const Monster& monster) {
  Require(monster.summon, "そのモンスターは使役していません。");
  Require(!IsOut(world, monster.user_monster_id), "そのモンスターはおでかけ中です。");
}

void RequireSpaceFor(Game game, const Monster& newcomer) {
  const World& world = game.world;
  // The newcomer is counted from the start, so it must not be summoned yet or it would count
  // twice. With ranks 2 and 3 already summoned, a newcomer of rank 1 makes 3 monsters and a rank
  // sum of 6.
  int count = 1;
  int ranks = newcomer.rank;
  for (const Monster& monster : world.monsters) {
    if (!monster.summon) continue;
    ++count;
    ranks += monster.rank;
  }
  Require(ranks <= MapCapacity(game), "mApが足りません。");
  Require(count <= world.player.max_summons && count <= std::ssize(world.rooms) * kMonstersARoom,
          "これ以上、モンスターを使役できません。");
}

}  // namespace

// By the very sums that the client does to show the gauges: satiety in doubles, stamina and mood in
// floats.
void SettleGauges(Game game, Monster& monster) {
  const Rates rates = HouseRates(game);
  const auto elapsed = [&](Date since, std::int64_t unit) {
    // Whole units only, as the division is between integers: 90 seconds are 1 minute. A time that
    // lies ahead counts as 0.
    return static_cast<double>(std::max<std::int64_t>(0, game.now - since) / unit);
  };
  const auto gauge = [](double value, int max) {
    // Limits first, then cuts off the fraction, so 49.9 shows as 49.
    return static_cast<int>(std::clamp<double>(value, 0, max));
  };
  // Five minutes are one period. Ten minutes make 2, and at a rate of 5 a satiety of 60 falls to
  // 50.
  const double periods = elapsed(monster.satiety_update_time, Date::kMinute) * 0.2;
  const auto hours = static_cast<float>(elapsed(monster.mood_update_time, Date::kHour));
  const auto minutes = static_cast<float>(elapsed(monster.stamina_update_time, Date::kMinute));

  monster.satiety =
      gauge(monster.satiety - rates.satiety_in_five_minutes * periods, monster.max_satiety);
  monster.mood =
      gauge(static_cast<float>(monster.mood) - rates.mood_an_hour * hours, monster.max_mood);
  // Satiety has to be settled before this: a monster that is hungry by now recovers no stamina for
  // the whole span.
  if (monster.satiety > 0) {
    monster.stamina = gauge(static_cast<float>(monster.stamina) + minutes * rates.stamina_a_minute,
                            monster.max_stamina);
  }
  // All three times move on, even when stamina did not, so the hungry time is not credited after
  // the next meal.
  monster.satiety_update_time = monster.mood_update_time = monster.stamina_update_time = game.now;
}

Monster& AddMonster(Game game, int species_id, int rarity, int level) {
  const MstSpecies* species = Find(game.master.species, &MstSpecies::id, species_id);
  Require(species, "そのモンスターは存在しません。");
  // Rank is half the rarity rounded up: rarity 3 gives 2, and 5 gives 3. Experience at level 3 is
  // 25 * 3 * 2 = 150, and species 4 gets symbol 5 % 3 + 1 = 3.
  Monster monster{.user_monster_id = game.world.NewMonsterId(),
                  .collection_id = species_id,
                  .species_id = species_id,
                  .rank = (rarity + 1) / 2,
                  .name = species->name,
                  .lv = level,
                  .exp = 25 * level * (level - 1),
                  .symbol = (species_id + 1) % 3 + 1,
                  .stamina_update_time = game.now,
                  .mood_update_time = game.now,
                  .satiety_update_time = game.now,
                  .rarity = rarity};
  monster.attribute = monster.symbol;

  // The species decides which parameters stand out.
  int step = 0;
  // The steps 1 to 8 spread the parameters by 0 to 10. For species 4, rarity 2 and level 1,
  // strength is 8 + 1 + 4 = 13, while communication gets 12 % 11 = 1 and ends at 10.
  for (int* parameter :
       {&monster.strength, &monster.vitality, &monster.communication, &monster.dexterity,
        &monster.wariness, &monster.agility, &monster.mind, &monster.luck}) {
    *parameter = 4 * rarity + level + (++step * species_id) % 11;
  }
  monster.hp = 20 + 3 * monster.vitality;
  // Room for growth points, at 200 a point.
  monster.max_hp = monster.hp + 1000 * rarity;
  monster.combat_val = monster.strength + monster.vitality + monster.agility + monster.mind;
  monster.explored_val =
      monster.communication + monster.dexterity + monster.wariness + monster.luck;
  Collect(game.world, monster);
  // The new element may move the whole vector, so any Monster& taken earlier is no longer valid.
  return game.world.monsters.emplace_back(monster);
}

Monster& OwnMonster(Game game, int id) {
  Monster* monster = Find(game.world.monsters, &Monster::user_monster_id, id);
  Require(monster, "そのモンスターは見つかりません。");
  return *monster;
}

Monster& UseMonsterCard(Game game, int mst_item_id) {
  const MstItem& card = UseUp(game, mst_item_id, kMonsterCards);
  Require(std::ssize(game.world.monsters) < game.world.player.max_monsters,
          "これ以上、モンスターを増やせません。");
  CountDeed(game, Mission::kCard);
  // A card without the summoning effect yields species 0, which AddMonster refuses unless the
  // table has such a species.
  return AddMonster(game, game.master.Effect(card, ItemFunction::kSummonMonster), card.rarity);
}

void Feed(Game game, Monster& monster, int mst_item_id) {
  RequireAtHome(game.world, monster);
  // UseUp runs before Nourish, so a meal that is missing or of the wrong kind leaves the gauges
  // alone.
  Nourish(game, monster, UseUp(game, mst_item_id, kMeals));
  CountDeed(game, Mission::kMeal);
  Note(game, DiaryType::kCare, monster.name + "にごはんをあげました");
}

void Nourish(Game game, Monster& monster, const MstItem& meal) {
  // Settling must come first. A stored satiety of 100 that has sunk to 40 becomes 70 with a meal
  // of 30; raised unsettled, it would be capped at 100 and the meal lost.
  SettleGauges(game, monster);
  Raise(monster.satiety, game.master.Effect(meal, ItemFunction::kSatiety), monster.max_satiety);
  Raise(monster.mood, game.master.Effect(meal, ItemFunction::kMood), monster.max_mood);
  Raise(monster.stamina, game.master.Effect(meal, ItemFunction::kStamina), monster.max_stamina);
}

void Play(Game game, Monster& monster) {
  RequireAtHome(game.world, monster);
  Entertain(game, monster, monster.play_limit, kPlaysADay);
  CountDeed(game, Mission::kPlay);
  Note(game, DiaryType::kCare, monster.name + "とあそびました");
}

// The caller passes the counter and its limit, so that different kinds of play can be counted
// apart; Play uses play_limit and 10 a day.
void Entertain(Game game, Monster& monster, int& plays, int most) {
  // The hunger check below needs the satiety of this moment, not the stored one.
  SettleGauges(game, monster);
  Require(monster.injury_mode == 0, "けがのためあそべません。");
  Require(monster.satiety > 0, "空腹のためあそべません。");
  Require(plays < most, "今日はもうあそびつかれています。");
  ++plays;
  Raise(monster.mood, static_cast<int>(HouseRates(game).mood_a_play), monster.max_mood);
}

void SetSummoned(Game game, Monster& monster, bool summoned) {
  // Asking for the present state changes nothing, and so counts no second deed.
  if (monster.summon == summoned) return;
  Require(!IsOut(game.world, monster.user_monster_id), "そのモンスターはおでかけ中です。");
  if (summoned) {
    RequireSpaceFor(game, monster);
    CountDeed(game, Mission::kSummon);
  }
  SettleGauges(game, monster);
  monster.summon = summoned;
  // Cleared both ways, so a monster that is sent back never stays on duty; SetOnDuty in turn
  // accepts only summoned ones.
  monster.encroachment = false;
}

void SetOnDuty(Game game, Monster& monster, bool on_duty) {
  if (monster.encroachment == on_duty) return;
  // Closed from 3:00 until 5:00, for signing off as well as for signing on.
  Require(game.now.hour() != 3 && game.now.hour() != 4, "侵蝕の刻の間は担当を変更できません。");
  if (on_duty) {
    RequireAtHome(game.world, monster);
    // This monster is not on duty yet, so there must be a place left for it: with a maximum of 3,
    // at most 2 may be taken.
    Require(std::ranges::count_if(game.world.monsters, &Monster::encroachment) <
                game.world.player.max_encroachment,
            "これ以上、侵蝕の刻の担当に登録することはできません。");
    CountDeed(game, Mission::kDuty);
  }
  monster.encroachment = on_duty;
}

void Release(Game game, int monster_id) {
  auto& monsters = game.world.monsters;
  const Monster& monster = OwnMonster(game, monster_id);
  Require(monsters.size() > 1, "最後のモンスターを手放すことはできません。");
  Require(!IsOut(game.world, monster_id), "そのモンスターはおでかけ中です。");
  // `monster` refers into this vector, so its distance from data() is its index. After the erase
  // it must not be used.
  monsters.erase(monsters.begin() + (&monster - monsters.data()));
}

}  // namespace sandbox
