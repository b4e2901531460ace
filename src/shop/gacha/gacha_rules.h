#pragma once

#include <optional>
#include <string>

#include <functional>
#include "net/trn/gacha.h"
#include "net/trn/player.h"

namespace dovra {

// How grand the reveal of one result is.
enum class GachaEffectTier { Default, Silver, SilverToGolde, Golde, Rainbow };

// The tier of a result of that rarity; `draw` gives 0 up to 9999, and is asked at most twice.
GachaEffectTier EffectTier(int rarity, const std::function<int()>& draw);

// The first of free, ticket, any VEL and paid VEL that the gacha offers.
std::optional<ConstSetting::GachaPlayType> ShownPlayType(const trn::GachaData& gacha);

// What the player holds towards a play of that kind, and whether it covers the cost.
long long HeldFor(const trn::GachaPlayData& play, const trn::Money& money, int tickets);
bool CanPlay(const trn::GachaPlayData& play, const trn::Money& money, int tickets);

// The question before a play that the player can pay for.
std::string PlayConfirmation(const trn::GachaPlayData& play, const trn::Money& money, int tickets,
                             const std::string& ticket_name);

// The name on a gacha's banner, after what it offers.
std::string GachaTitle(const trn::GachaData& gacha);

}  // namespace dovra
