/*
 * Decides which way of playing a gacha shows, whether the player can pay for it, what the question
 * before it says, how the banner is named and how grand a reveal is. The functions keep no state:
 * holdings and chance come in as arguments, so the same input gives the same answer. CanPlay
 * builds on HeldFor, and GachaTitle on ShownPlayType.
 */
#include "shop/gacha/gacha_rules.h"

#include <algorithm>

#include "platform/format.h"
#include "shop/free_vel_notice.h"

namespace dovra {

using ConstSetting::GachaPlayType;

// Rarity 5 becomes Rainbow on a first draw of 1001 to 9999, which is 8999 cases in 10000.
// Otherwise it falls through to the line for rarity 4 and draws again, where 0 to 5000 gives Golde
// and 5001 to 9999 SilverToGolde. Rarity 3 and below draw nothing.
GachaEffectTier EffectTier(int rarity, const std::function<int()>& draw) {
  if (rarity == 5 && draw() > 1000) return GachaEffectTier::Rainbow;
  if (rarity >= 4) return draw() <= 5000 ? GachaEffectTier::Golde : GachaEffectTier::SilverToGolde;
  return rarity == 3 ? GachaEffectTier::Silver : GachaEffectTier::Default;
}

// The order of this list is the priority. A type without plays is passed over, and a gacha with no
// plays of these types gives nullopt, which callers must handle.
std::optional<GachaPlayType> ShownPlayType(const trn::GachaData& gacha) {
  for (const auto type : {GachaPlayType::Free, GachaPlayType::Item, GachaPlayType::AllVell,
                          GachaPlayType::TollVelOnly}) {
    if (!gacha.GachaPlayData(type).empty()) return type;
  }
  return std::nullopt;
}

long long HeldFor(const trn::GachaPlayData& play, const trn::Money& money, int tickets) {
  switch (play.type) {
    case GachaPlayType::Item:
      return tickets;
    case GachaPlayType::AllVell:
      // Widened before the sum, so that two large amounts are not added in a narrower type.
      return static_cast<long long>(money.vel) + money.vel_free;
    case GachaPlayType::Free:
      return 0;
    default:
      return money.vel;
  }
}

bool CanPlay(const trn::GachaPlayData& play, const trn::Money& money, int tickets) {
  // Free has to be settled first, because HeldFor counts 0 for it.
  if (play.type == GachaPlayType::Free) return true;
  return HeldFor(play, money, tickets) >= play.use_value;
}

std::string PlayConfirmation(const trn::GachaPlayData& play, const trn::Money& money, int tickets,
                             const std::string& ticket_name) {
  std::string cost, notice, change;
  switch (play.type) {
    case GachaPlayType::TollVelOnly:
      cost = Format("{0}VEL 消費して", play.use_value);
      change = Format("{0:#,0}VEL → {1:#,0}VEL", money.vel,
                      static_cast<long long>(money.vel) - play.use_value);
      break;
    case GachaPlayType::AllVell: {
      // The free VEL goes first.
      const long long rest = static_cast<long long>(money.vel_free) - play.use_value;
      cost = Format("{0}VEL 消費して", play.use_value);
      notice = Format("{0}\n", kFreeVelNotice);
      // A negative rest is what the paid VEL must still cover. With 500 paid and 300 free, a cost
      // of 450 leaves rest at -150 and shows 500 → 350 and 300 → 0; a cost of 200 leaves 100 and
      // shows 500 → 500 and 300 → 100.
      change = Format("{0:#,0}VEL → {1:#,0}VEL\n{2:#,0}FreeVEL → {3:#,0}FreeVEL", money.vel,
                      money.vel + std::min(rest, 0LL), money.vel_free, std::max(rest, 0LL));
      break;
    }
    case GachaPlayType::Item:
      cost = Format("{0}x{1} 消費して", ticket_name, play.use_value);
      change = Format("{0}x{1} → {2}", ticket_name, tickets, tickets - play.use_value);
      break;
    // A free play leaves all three parts empty, so just the question remains.
    default:
      break;
  }
  return Format("{0}召喚します。\nよろしいですか？\n{1}\n{2}", cost, notice, change);
}

std::string GachaTitle(const trn::GachaData& gacha) {
  if (gacha.type == ConstSetting::GachaType::Box) return "ボックス召喚";
  // A gacha with nothing to play falls back to the VEL title.
  switch (ShownPlayType(gacha).value_or(GachaPlayType::AllVell)) {
    case GachaPlayType::Free: {
      // A free one of several draws comes once only.
      const auto plays = gacha.GachaPlayData(GachaPlayType::Free);
      const bool grand = std::ranges::any_of(plays, [](const auto& p) { return p.play_count > 1; });
      return grand ? "特別召喚" : "無料召喚";
    }
    case GachaPlayType::Item:
      return "チケット召喚";
    case GachaPlayType::TollVelOnly:
      return "限定召喚";
    default:
      return "VEL召喚";
  }
}

}  // namespace dovra
