#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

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

// The character at `at`, which moves past it; none for bytes that are not UTF-8 (an overlong
// form, a surrogate, past U+10FFFF or cut short).
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
  const unsigned char lead = text[at++];
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (more == 0 || lead > 0xF4 || text.size() - at < static_cast<std::size_t>(more)) {
    return std::nullopt;
  }
  char32_t c = lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    const unsigned char next = text[at++];
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (next & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (c < kLeast[more] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
  return c;
}

// What would hide or disguise a text where other players see it: the control characters (C0, DEL
// and C1) and the marks that turn its direction; and, as the client refuses them, the backslash and
// whatever lies beyond the basic plane, such as most emoji.
bool IsForbidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == '\\' || c > 0xFFFF;
}

// The white space that the client trims, and the characters of no width, which show as nothing.
bool IsBlank(char32_t c) {
  static constexpr char32_t kBlanks[] = {' ',    0x00A0, 0x1680, 0x2000, 0x2001, 0x2002,
                                         0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                                         0x2009, 0x200A, 0x200B, 0x200C, 0x200D, 0x2028,
                                         0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF};
  return std::ranges::find(kBlanks, c) != std::end(kBlanks);
}

}  // namespace

bool IsFitText(const std::string& text) {
  bool blank = true;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<char32_t> c = NextCharacter(text, at);
    if (!c || IsForbidden(*c)) return false;
    blank = blank && IsBlank(*c);
  }
  return !blank;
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
