/*
 * Fuses two monsters and treats injuries, both of which can use up monsters of the player's.
 * Require throws on refusal, so each operation makes its checks first and changes the World
 * afterwards; new checks belong above the first change. GiveUp erases from the vector of monsters,
 * after which references into it no longer hold.
 */
#include <algorithm>
#include <cstdint>

#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// 6000 is six chances in ten; a support item makes it nine.
constexpr int kFusionChance = 6000;  // in ten-thousandths
constexpr int kSupportedChance = 9000;
constexpr int kShareOfPartner = 4;  // a quarter of each of its parameters goes into the base

void RequireIdle(const World& world, const Monster& monster) {
  Require(!IsOut(world, monster.user_monster_id), "そのモンスターはおでかけ中です。");
  Require(monster.action_status == 0, "そのモンスターは今、手がはなせません。");
}

// Sorts its own copy, so the caller's order stays. In {3, 5, 3} the two 3s become neighbours and
// are caught; otherwise one donor could give its rank twice.
void RequireDistinct(std::vector<int> ids) {
  std::ranges::sort(ids);
  Require(std::ranges::adjacent_find(ids) == ids.end(), kMalformed);
}

void RequireZec(const World& world, std::int64_t cost) {
  Require(world.money.zec >= cost, "治療費が不足しています。");
}

// A monster that is given up leaves no room in its charge.
void GiveUp(World& world, int monster_id) {
  std::erase_if(world.monsters, [monster_id](const Monster& monster) {
    return monster.user_monster_id == monster_id;
  });
  for (Room& room : world.rooms) {
    if (room.user_monster_id == monster_id) room.user_monster_id = 0;
  }
}

void TakeIn(Monster& base, const Monster& partner) {
  const auto add = [](int& value, int gift, int max) {
    // Whole points only: a gift of 18 adds 4, a gift of 3 adds nothing. From 98 with a maximum of
    // 100 it stops at 100.
    value = std::min(max, value + gift / kShareOfPartner);
  };
  add(base.strength, partner.strength, base.max_strength);
  add(base.vitality, partner.vitality, base.max_vitality);
  add(base.communication, partner.communication, base.max_communication);
  add(base.dexterity, partner.dexterity, base.max_dexterity);
  add(base.wariness, partner.wariness, base.max_wariness);
  add(base.agility, partner.agility, base.max_agility);
  add(base.mind, partner.mind, base.max_mind);
  add(base.luck, partner.luck, base.max_luck);
  // Taken before max_hp changes, so that the damage carries over. With vitality going from 20 to
  // 25 and 70 of 80 hp, the 10 lost points leave 85 of 95.
  const int wounds = base.max_hp - base.hp;
  base.max_hp = 20 + 3 * base.vitality;
  base.hp = std::max(1, base.max_hp - wounds);
  // Both totals are made from the parameters as raised above, so they must follow the additions.
  base.combat_val = base.strength + base.vitality + base.agility + base.mind;
  base.explored_val = base.communication + base.dexterity + base.wariness + base.luck;
  // A partner whose attribute has flowered lets the base's flower.
  if (!base.attribute_flg && partner.attribute_flg) {
    base.attribute_flg = true;
    base.attribute = partner.attribute;
  }
}

}  // namespace

std::int64_t TreatmentCost(const Monster& monster) {
  // Widened before multiplying, so the product is not held to the range of an int.
  return std::int64_t{monster.rank} * monster.lv * kMedicalExpense;
}

// The partner is lost whether or not the fusion succeeds; failure leaves the base as it was.
// `succeeds` is given a chance in ten-thousandths and decides.
bool Fuse(Game game, int base_id, int partner_id, int support_item_id,
          const std::function<bool(int)>& succeeds) {
  World& world = game.world;
  Require(base_id != partner_id, "同じモンスターどうしは融合できません。");
  Monster& base = OwnMonster(game, base_id);
  const Monster& partner = OwnMonster(game, partner_id);
  RequireIdle(world, base);
  RequireIdle(world, partner);
  Require(base.injury_mode == 0 && partner.injury_mode == 0,
          "けがをしているモンスターは融合できません。");
  Require(!partner.favorite_flg, "お気に入りのモンスターは融合の素材にできません。");
  Require(!partner.summon, "使役中のモンスターは融合の素材にできません。");
  // Comes after the other checks, so that a refused fusion does not reach the item.
  if (support_item_id != 0) UseUp(game, support_item_id, kFusionSupports);

  const bool success = succeeds(support_item_id != 0 ? kSupportedChance : kFusionChance);
  // `partner` refers into the vector that GiveUp erases from, so its gifts are taken first.
  if (success) TakeIn(base, partner);
  GiveUp(world, partner_id);
  return success;
}

void TreatSeriousInjury(Game game, int base_id, const std::vector<int>& donor_ids) {
  World& world = game.world;
  RequireDistinct(donor_ids);
  const Monster& base = OwnMonster(game, base_id);
  Require(base.injury_mode == 2, "そのモンスターは重傷ではありません。");
  RequireIdle(world, base);
  int ranks = 0;
  for (const int id : donor_ids) {
    Require(id != base_id, "治療するモンスターは魔力を提供できません。");
    const Monster& donor = OwnMonster(game, id);
    RequireIdle(world, donor);
    ranks += donor.rank;
  }
  // Donors of ranks 2 and 1 are enough for a base of rank 3. An empty list sums to 0.
  Require(ranks >= base.rank, "治療モンスターランクの合計が不足しています。");
  const std::int64_t cost = TreatmentCost(base);
  RequireZec(world, cost);

  world.money.zec -= static_cast<int>(cost);
  // Healed before the donors go, as erasing them moves the monsters behind them and `base` can no
  // longer be relied on.
  OwnMonster(game, base_id).injury_mode = 0;
  for (const int id : donor_ids) GiveUp(world, id);
}

// Adds up the whole cost before treating anyone, so either all are treated or none. An empty list
// costs nothing and changes nothing.
void TreatLightInjuries(Game game, const std::vector<int>& ids) {
  World& world = game.world;
  RequireDistinct(ids);
  std::int64_t cost = 0;
  for (const int id : ids) {
    const Monster& monster = OwnMonster(game, id);
    Require(monster.injury_mode == 1, "そのモンスターは軽傷ではありません。");
    RequireIdle(world, monster);
    cost += TreatmentCost(monster);
  }
  RequireZec(world, cost);

  world.money.zec -= static_cast<int>(cost);
  for (const int id : ids) OwnMonster(game, id).injury_mode = 0;
}

}  // namespace sandbox
