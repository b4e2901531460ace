#include <algorithm>
#include <cstdint>
#include <limits>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// Characters, as the client counts them; the limit is twice that in Shift_JIS bytes.
constexpr int kMessageLength = 30;

constexpr char kNoMail[] = "そのメールは見つかりません。";

bool InInbox(Game game, const Mail& mail) {
  return mail.to == game.world.player.id && !mail.received && mail.limit_date > game.now;
}

// One line break at most, as the send form keeps.
void RequireFitMessage(const std::string& message) {
  std::string flat = message;
  Require(std::ranges::count(flat, '\n') <= 1, "入力禁止文字があります。");
  std::ranges::replace(flat, '\n', ' ');
  Require(IsFitText(flat), "入力禁止文字があります。");
  Require(ShiftJisBytes(flat) <= 2 * kMessageLength, "文字数がオーバーしています。");
}

// A new mail from the player to a friend, to fill and post.
Mail Letter(Game game, int user_id, const std::string& message) {
  const int me = game.world.player.id;
  Require(user_id != me && AreFriends(game.society(), me, user_id), "友だちにしか郵送できません。");
  RequireFitMessage(message);
  const World* friend_world = game.others().Find(user_id);
  Require(friend_world, "友だちにしか郵送できません。");
  return {.mes = message,
          .name = game.world.player.name,
          .date = game.now,
          .limit_date = game.now + kMailKeptFor,
          .to = user_id,
          .to_name = friend_world->player.name,
          .from = me};
}

// Wallpapers, floors and backdrops are held once for each room that uses them.
int InUse(const World& world, int mst_item_id) {
  return static_cast<int>(std::ranges::count_if(world.rooms, [&](const Room& room) {
    return room.floor_mst_item_id == mst_item_id || room.wall_mst_item_id == mst_item_id ||
           room.background_mst_item_id == mst_item_id;
  }));
}

// Whether the mail's attachment is known, and its furniture fits whole.
bool Takeable(Game game, const Mail& mail) {
  if (mail.mst_item_id != 0 && !Find(game.master.items, &MstItem::id, mail.mst_item_id))
    return false;
  // Money that the balance cannot hold waits in the mail too.
  const Money& money = game.world.money;
  const auto fits = [](int held, int more) {
    return std::int64_t{held} + more <= std::numeric_limits<int>::max();
  };
  if (!fits(money.zec, mail.zec) || !fits(money.vel_free, mail.free_vel) ||
      !fits(money.maou_point, mail.maou_point))
    return false;
  if (mail.mst_furniture_item_id == 0) return true;
  if (!Find(game.master.furniture, &MstFurniture::id, mail.mst_furniture_item_id)) return false;
  // The capacity counts the pieces of one kind at one level.
  const auto held = std::ranges::count_if(game.world.items.furniture, [&](const Furniture& piece) {
    return piece.mst_furniture_item_id == mail.mst_furniture_item_id &&
           piece.level == mail.furniture_item_lv;
  });
  return held + mail.num <= ItemCapacity(game);
}

// How many of the mail's items fit under the capacity now.
int ItemsThatFit(Game game, const Mail& mail) {
  return std::clamp(ItemCapacity(game) - HeldCount(game.world, mail.mst_item_id), 0, mail.num);
}

}  // namespace

std::vector<Mail> Inbox(Game game) {
  std::vector<Mail> mails = game.society().MailTo(game.world.player.id, false);
  std::erase_if(mails, [&](const Mail& mail) { return !InInbox(game, mail); });
  return mails;
}

std::vector<Mail> SentMail(Game game) {
  std::vector<Mail> mails = game.society().MailFrom(game.world.player.id);
  for (Mail& mail : mails) mail.name = mail.to_name;
  return mails;
}

std::vector<Mail> ReceivedMail(Game game, int post_category_id) {
  std::vector<Mail> mails = game.society().MailTo(game.world.player.id, true);
  std::erase_if(mails, [&](const Mail& mail) { return mail.post_category_id != post_category_id; });
  return mails;
}

Items ReceiveMail(Game game, const std::vector<int>& mail_ids) {
  Require(!mail_ids.empty(), kMalformed);
  Society& society = game.society();
  std::vector<Mail> mails;
  for (const int id : mail_ids) {
    const std::optional<Mail> mail = society.FindMail(id);
    Require(mail && InInbox(game, *mail), kNoMail);
    Require(!Find(mails, &Mail::id, id), kMalformed);
    mails.push_back(*mail);
  }
  Require(mails.size() == 1 || std::ranges::none_of(mails, &Mail::mst_furniture_item_id),
          "家具は1通ずつ受け取ってください。");
  Items gains;
  int received = 0;
  for (Mail& mail : mails) {
    if (!Takeable(game, mail)) continue;
    if (mail.mst_item_id != 0) {
      const int taken = ItemsThatFit(game, mail);
      if (taken == 0 && mail.num > 0) continue;
      if (taken > 0) GainItem(game, mail.mst_item_id, taken, gains);
      // What passes the capacity waits in the mail. A mail received whole keeps its count, which
      // the history shows.
      if (taken < mail.num) {
        mail.num -= taken;
        society.ChangeMail(mail);
        ++received;
        continue;
      }
    }
    if (mail.mst_furniture_item_id != 0) {
      GainFurniture(game, mail.mst_furniture_item_id, gains, mail.furniture_item_lv);
    }
    Money& money = game.world.money;
    money.zec += mail.zec;
    money.vel_free += mail.free_vel;
    money.maou_point += mail.maou_point;
    mail.received = true;
    society.ChangeMail(mail);
    ++received;
  }
  Require(received > 0, "所持数の上限を超えるか、わからないアイテムのため受け取れません。");
  return gains;
}

void DiscardMail(Game game, int mail_id) {
  Society& society = game.society();
  const std::optional<Mail> mail = society.FindMail(mail_id);
  Require(mail && InInbox(game, *mail), kNoMail);
  Require(mail->post_category_id == kOrdinaryMail, "通常のメッセージ以外は消去できません。");
  society.RemoveMail(mail_id);
}

void SendStackItem(Game game, int user_id, const std::string& message, int mst_item_id, int num) {
  // What the shop would not buy cannot be sent either.
  const MstItem* item = Find(game.master.items, &MstItem::id, mst_item_id);
  Require(item && item->zec_sale > 0, "そのアイテムは郵送できません。");
  Require(num >= 1 && num <= HeldCount(game.world, mst_item_id) - InUse(game.world, mst_item_id),
          "そのアイテムをそれだけ持っていません。");
  Mail mail = Letter(game, user_id, message);
  mail.mst_item_id = mst_item_id;
  mail.num = num;
  game.society().AddMail(mail);
  TakeItem(game, mst_item_id, num);
}

void SendFurniture(Game game, int user_id, const std::string& message,
                   const std::vector<int>& furniture_ids) {
  Require(!furniture_ids.empty(), kMalformed);
  auto& pieces = game.world.items.furniture;
  for (const int id : furniture_ids) {
    const auto piece = std::ranges::find(pieces, id, &Furniture::id);
    Require(piece != pieces.end() && piece->placement.room_id == 0, "その家具は倉庫にありません。");
    const MstFurniture* kind =
        Find(game.master.furniture, &MstFurniture::id, piece->mst_furniture_item_id);
    Require(kind && kind->zec_sale > 0, "その家具は郵送できません。");
    // Each piece goes in a mail of its own.
    Mail mail = Letter(game, user_id, message);
    mail.mst_furniture_item_id = piece->mst_furniture_item_id;
    mail.furniture_item_lv = piece->level;
    mail.num = 1;
    game.society().AddMail(mail);
    pieces.erase(piece);
  }
}

void SendZec(Game game, int user_id, const std::string& message, int zec) {
  Require(zec >= 1 && zec <= game.world.money.zec, "ZECが足りません。");
  Mail mail = Letter(game, user_id, message);
  mail.zec = zec;
  game.society().AddMail(mail);
  game.world.money.zec -= zec;
}

}  // namespace sandbox
