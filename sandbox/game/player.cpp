#include <algorithm>
#include <array>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

constexpr int kBread = 500000;
constexpr int kCandy = 500100;

// By title.
constexpr std::array kChances = {10000, 9000, 7000, 5000, 2000, 500};
constexpr std::array kCapacities = {3, 4, 5, 7, 11, 17};
constexpr int kChanceForEachRank = 500;

void GiveStartingHouse(Game game) {
  game.world.money.zec = 1000;
  game.world.rooms = {{.id = game.world.NewId(),
                       .floor_mst_item_id = 2000100,
                       .wall_mst_item_id = 1900100,
                       .background_mst_item_id = 1800100}};
  Furnish(game, {{40002, 7, 7, 0}, {40003, 8, 1, 0}, {40004, 1, 6, 3}, {40005, 4, 8, 3}});
  AddMonster(game, /*species_id=*/1, /*rarity=*/1);
  Items gains;
  GainItem(game, kBread, 10, gains);
  const Room& room = game.world.rooms[0];
  for (int item : {room.floor_mst_item_id, room.wall_mst_item_id, room.background_mst_item_id}) {
    GainItem(game, item, 1, gains);
  }
}

}  // namespace

bool IsFitText(const std::string& text) {
  for (const unsigned char byte : text) {
    const bool starts_emoji = byte >= 0xF0;
    if (byte < ' ' || byte == '\\' || starts_emoji) return false;
  }
  // The blanks that the client trims, but for the control characters refused above.
  static constexpr std::string_view kBlanks[] = {" ",      "\u0085", "\u00A0", "\u1680", "\u2000",
                                                 "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
                                                 "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
                                                 "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
  for (std::string_view rest = text;;) {
    const auto blank = std::ranges::find_if(
        kBlanks, [&rest](std::string_view space) { return rest.starts_with(space); });
    if (blank == std::end(kBlanks)) return !rest.empty();
    rest.remove_prefix(blank->size());
  }
}

int CharacterCount(const std::string& text) {
  return static_cast<int>(
      std::ranges::count_if(text, [](const unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

int ShiftJisBytes(const std::string& text) {
  int bytes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = text[i];
    if ((byte & 0xC0) == 0x80) continue;
    // Half-width katakana, U+FF61 to U+FF9F, are EF BD A1 to EF BE 9F.
    const bool half_kana =
        byte == 0xEF && i + 2 < text.size() &&
        ((text[i + 1] == '\xBD' && static_cast<unsigned char>(text[i + 2]) >= 0xA1) ||
         text[i + 1] == '\xBE');
    bytes += byte < 0x80 || half_kana ? 1 : 2;
  }
  return bytes;
}

void MakeCharacter(Game game, const std::string& name, int style_id) {
  World& world = game.world;
  Require(IsFitName(name), "その名前は使えません。");
  Require(Find(game.master.styles, &MstStyle::id, style_id), "その種族は選べません。");
  // A client that missed the reply asks again, and could not go on if that were refused.
  Require(world.quests.empty() || world.quests[0].status == QuestStatus::kUnaccepted,
          "キャラクターはすでに作成されています。");
  if (!world.has_character()) GiveStartingHouse(game);
  world.player.name = name;
  world.player.style_id = style_id;
  CatchUp(game);
  if (game.neighbours) MeetOthers(game);
}

void CatchUp(Game game) {
  World& world = game.world;
  const bool new_day = game.now.StartOfDay() > world.last_call.StartOfDay();
  // What was bought with real money counts towards the month's cap only in its calendar month.
  if (game.now.StartOfMonth() > world.last_call.StartOfMonth()) world.money.vel_month_limit = 0;
  world.last_call = std::max(world.last_call, game.now);
  if (new_day) world.player.login_bonus_flg = true;
  for (Monster& monster : world.monsters) {
    if (new_day) monster.play_limit = 0;
    // Time stands still for a monster that is not summoned, and for all during the tutorial.
    if (!monster.summon || InTutorial(world)) {
      monster.satiety_update_time = monster.mood_update_time = game.now;
    }
  }
  CloseQuests(game);
  OpenQuests(game);
}

Items TakeLoginBonus(Game game) {
  Player& player = game.world.player;
  Items gains;
  if (!player.login_bonus_flg) return gains;
  player.login_bonus_flg = false;
  ++player.life;
  GainItem(game, kBread, 5, gains);
  GainItem(game, kCandy, 1, gains);
  return gains;
}

int OfferForReincarnation(Game game, int support_item_id, int support_monster_id) {
  const Player& player = game.world.player;
  Require(player.life >= player.base_life + player.recovery_life, "まだ寿命が残っています。");
  int chance = kChances.at(player.knighthood) * (player.life / std::max(1, player.base_life));
  if (support_item_id != 0) {
    const MstItem& item = UseUp(game, support_item_id, kReincarnationSupports);
    chance += game.master.Effect(item, ItemFunction::kReincarnationChance);
  }
  if (support_monster_id != 0) {
    chance += OwnMonster(game, support_monster_id).rank * kChanceForEachRank;
    Release(game, support_monster_id);
  }
  return chance;
}

void Reincarnate(Player& player, bool success) {
  if (success && player.knighthood + 1 < std::ssize(kChances)) {
    ++player.knighthood;
    ++player.soul_container;
    player.base_life += 5;
    player.max_map += kCapacities.at(player.knighthood) - kCapacities.at(player.knighthood - 1);
    player.max_summons = 5 * player.knighthood + 5;
  }
  ++player.trans_num;
  player.lv = 1;
  player.soul = player.soul_container;
  player.life = player.recovery_life = 0;
  player.recovery_life_count = player.recovery_soul_count = 0;
}

}  // namespace sandbox
