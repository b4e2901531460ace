/*
 * Runs the gacha screen: it loads the gachas, turns through their banners, takes a play from the
 * question to the result list, and shows line-ups and box refills. SetView starts Open, which ends
 * in InitGachaList; from then on gachaDataList_ and currentGachaIndex_ decide what SetGachaInfo
 * shows. PlayGacha asks and sends, then ResultGachaPlay runs the reveals and waits on loopFlg_ and
 * endFlg_, which GachaEnd sets. The player can leave during a wait, so shown_flag_ tells the code
 * that follows whether the screen is still there.
 */
#include "shop/gacha/shop_gacha.h"

#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "data/dovra_data_manager.h"
#include "data/receipt_data_manager.h"
#include "engine/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/response/gacha.h"
#include "platform/format.h"
#include "shop/gacha/gacha_effect_controller.h"
#include "shop/gacha/gacha_panels.h"
#include "shop/gacha/gacha_rules.h"
#include "shop/gacha/gacha_views.h"
#include "util/easy_cacher.h"
#include "util/random_manager.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using ConstSetting::GachaPlayType;

using ConstSetting::GachaLineUpType;

GachaDataManager& Gachas() { return *GachaDataManager::instance(); }
AssetBundleManager& Bundles() { return *AssetBundleManager::instance(); }
CacheManager& Cache() { return *CacheManager::instance(); }

// The banner's second line: how many draws each play gives.
std::string PlayNote(const trn::GachaData& gacha) {
  // Plays of 1 and 10 draws give "1回召喚・10回召喚". The plays of all types are listed here, not just
  // those of the type that the buttons show.
  std::string note;
  for (const auto& play : gacha.gacha_play_data) {
    note += Format(note.empty() ? "{0}回召喚" : "・{0}回召喚", play.play_count);
  }
  return note;
}

}  // namespace

void ShopGacha::Awake() {
  ReceiptDataManager::ProductResultEvent.Add(Bind(this, &ShopGacha::SetMoneyModeButton));
  ResetView();
}

void ShopGacha::SetView() {
  currentGachaIndex_ = 0;
  ResetView();
  gachaBaseFrame_->SetActive(false);
  // An opening still under way is stopped first, so that two of them never fill the screen at
  // once.
  opening_.Stop();
  opening_ = StartTask(Open());
}

Task ShopGacha::Open() {
  Reply reply = co_await Request([](ViewStep step) { return Gachas().Send_GachaGetData(0, step); });
  // Without the list there is nothing to show, so the player is sent back to the shop's home.
  if (!reply) co_return shell_.OnClick_ReturmHome();
  shell_.ViewBiginGachaMode();
  // Set only after the reply, so a purchase that ends before it renews the money and leaves the
  // rest alone.
  shown_flag_ = true;
  gachaBaseFrame_->SetActive(true);
  canvasGroup_->SetInteractable(true);
  using namespace Tweener;
  fade_.Play(Serial(Prop(gachaBaseFrame_).TwAlpha(0),
                    Tween(gachaBaseFrame_, 0.5f, Ease::CubicEaseOut).TwAlpha(1)));

  const auto data =
      reply.response ? reply.response->GetResObject<response::GachaGetData>() : nullptr;
  // Started without waiting, so that the pictures load beside the effect. They are awaited before
  // InitGachaList, because ShowBanner takes what is in the cache at that moment.
  const TaskHandle banners = StartTask(Bundles().LoadAndCacheGachaImageAsset(
      ezCacher_, data && data->gacha_data ? *data->gacha_data : Records<trn::GachaData>()));
  if (!gachaEffect_) co_await Bundles().LoadGachaEffect(Bind(this, &ShopGacha::SetEffect));
  co_await banners;
  gachaEffectTransform_->SetActive(true);
  shell_.ViewGachaMode();
  InitGachaList(GachaMode::All);
}

// The effect is kept for every later visit of the gacha while the shop lasts.
void ShopGacha::SetEffect(GachaEffectAsset loaded) {
  // With no effect gachaEffect_ stays empty: a draw then goes straight to its list, and the next
  // visit tries to load it again.
  if (!loaded.effect) return;
  Node& effect = gachaEffectTransform_->AddChild(std::move(loaded.effect));
  effect.Stretch();
  gachaEffect_ = GachaEffectController::Attach(effect, std::move(loaded.end_monster),
                                               std::move(loaded.end_item));
}

void ShopGacha::RemoveView() {
  opening_.Stop();
  sliding_.Stop();
  // Lowered before the effect is ended, because GachaEnd reads it: with the flag down it just
  // clears the results, without bringing the frame back or opening the list.
  shown_flag_ = false;
  // Left during a draw: what it gave is the player's, and the effect waits for the next one.
  if (drawing_.running()) {
    drawing_.Stop();
    gachaEffect_->EndEffect(true);
  }
  // A slide stopped halfway leaves the strip shifted and the canvas locked, and a stopped draw
  // leaves the canvas hidden. All of it is put back here for the next visit.
  bunnerStrip_->SetAnchoredPosition({0, 0});
  canvasGroup_->node().SetActive(true);
  canvasGroup_->SetInteractable(true);
  gachaBaseFrame_->SetActive(false);
  gachaEffectTransform_->SetActive(false);
  ResetView();
}

void ShopGacha::ResetView() {
  onePlayButtun_->node().SetActive(false);
  secondPlayButtun_->node().SetActive(false);
  refillFrame_->SetActive(false);
  nextArrowButton_->node().SetActive(false);
  prevArrowButton_->node().SetActive(false);
  gachaNumIcons_->SetText("");
  for (Banner& banner : bunnerImages_) ShowBanner(banner, nullptr);
  limitText_->SetText("");
  lineUpButton_->SetInteractable(false);
}

void ShopGacha::OnClick_Category(GachaMode mode) { InitGachaList(mode); }

void ShopGacha::InitGachaList(GachaMode mode) {
  currentMode_ = mode;
  gachaDataList_ = Gachas().GetGachaData(mode);
  // The buttons must stand in the order of GachaMode's values, since the place of a button is
  // compared with the mode.
  for (int i = 0; i < std::ssize(categoryButtons_); ++i)
    categoryButtons_[i]->SetSelectEnable(i == static_cast<int>(mode));
  currentGachaIndex_ = 0;
  if (gachaDataList_.empty()) return ResetView();
  const bool several = gachaDataList_.size() > 1;
  nextArrowButton_->node().SetActive(several);
  prevArrowButton_->node().SetActive(several);
  SetGachaInfo();
}

void ShopGacha::SetGachaInfo() {
  const trn::GachaData* gacha = CurrentGacha();
  if (!gacha) return ResetView();
  const bool one = gachaDataList_.size() == 1;
  // With a single gacha the side banners stay hidden. With two, both sides show the other one:
  // from index 0 the previous and the next are both 1.
  ShowBanner(bunnerImages_[0], one ? nullptr : gachaDataList_[GetGachaPrevIndex()].get());
  ShowBanner(bunnerImages_[1], gacha);
  ShowBanner(bunnerImages_[2], one ? nullptr : gachaDataList_[GetGachaNextIndex()].get());

  const auto play_type = ShownPlayType(*gacha);
  // A gacha without a way to play clears the whole view, the banners just filled included.
  if (!play_type) return ResetView();
  const auto plays = gacha->GachaPlayData(*play_type);
  gachaMoneyFrame_->SetView(*play_type, plays);
  // Both are hidden first, because the plays may fill just one of them and SetView only ever shows
  // a button.
  onePlayButtun_->node().SetActive(false);
  secondPlayButtun_->node().SetActive(false);
  // A single draw goes on the first button and any other count on the second. Should two plays
  // want the same button, the later one stays.
  for (const auto& play : plays)
    (play.play_count == 1 ? onePlayButtun_ : secondPlayButtun_)->SetView(play);

  std::string icons;
  // One mark for each gacha, the current one filled: three gachas at index 1 give "○●○".
  for (int i = 0; i < std::ssize(gachaDataList_); ++i) icons += i == currentGachaIndex_ ? "●" : "○";
  gachaNumIcons_->SetText(gachaDataList_.size() > 1 ? icons : "");

  const bool box = gacha->type == ConstSetting::GachaType::Box;
  refillFrame_->SetActive(box);
  if (box) {
    int stock = 0, max = 0;
    Gachas().GetStockNums(gacha->mst_gacha_group_id, stock, max);
    refillButtunText_->SetText(Format("残り {0} / {1}", stock, max));
  }
  limitText_->SetText(gacha->end_time.empty()
                          ? "無期限"
                          : Format("{0}\nまで", gacha->EndTime().ToString("yyyy/MM/dd H:mm:ss")));
  lineUpButton_->node().SetActive(gacha->line_up_flg);
  lineUpButton_->SetInteractable(gacha->line_up_flg);
}

void ShopGacha::ShowBanner(Banner& banner, const trn::GachaData* gacha) {
  banner.root->SetActive(gacha != nullptr);
  // The cache is asked by the gacha's group ID. Without a picture the image is made clear and the
  // icon stands in for it.
  const Sprite picture = gacha ? ezCacher_->GetCacheSprite(Format(AssetNames::CacheKeyGachaImage,
                                                                  gacha->mst_gacha_group_id))
                               : Sprite();
  banner.picture->SetSprite(picture);
  banner.picture->SetColor(picture ? kWhite : kClear);
  banner.icon->SetActive(!picture);
  banner.title->SetText(gacha ? GachaTitle(*gacha) : "");
  banner.note->SetText(gacha ? PlayNote(*gacha) : "");
}

// The pointer belongs to gachaDataList_, which InitGachaList replaces. Code that goes on after a
// wait should copy what it needs before, as PlayGacha does with the group ID.
const trn::GachaData* ShopGacha::CurrentGacha() const {
  if (currentGachaIndex_ < 0 || currentGachaIndex_ >= std::ssize(gachaDataList_)) return nullptr;
  return gachaDataList_[static_cast<size_t>(currentGachaIndex_)].get();
}

// Past the last gacha it starts again at 0, and GetGachaPrevIndex goes from 0 to the last: of
// three, index 2 leads on to 0 and index 0 back to 2.
int ShopGacha::GetGachaNextIndex() const {
  return currentGachaIndex_ + 1 >= std::ssize(gachaDataList_) ? 0 : currentGachaIndex_ + 1;
}

int ShopGacha::GetGachaPrevIndex() const {
  return currentGachaIndex_ - 1 < 0 ? static_cast<int>(gachaDataList_.size()) - 1
                                    : currentGachaIndex_ - 1;
}

// ---- Carousel

void ShopGacha::OnClick_NextArrow() {
  // A press during a slide is dropped, so one slide moves the index by one.
  if (!sliding_.running()) sliding_ = StartTask(Slide(1));
}

void ShopGacha::OnClick_PrevArrow() {
  if (!sliding_.running()) sliding_ = StartTask(Slide(-1));
}

// The strip moves by a banner; then it stands where it was, showing the gachas one further on.
Task ShopGacha::Slide(int step) {
  canvasGroup_->SetInteractable(false);
  using namespace Tweener;
  co_await TweenExec(
      Tween(bunnerStrip_, MoveSec, Ease::CubicEaseOut).TwAnchorX(-BunnerImageWidth * step));
  // The strip jumps back and the banners are filled anew with no wait in between, so the gacha
  // that slid into the middle seems to stay there.
  bunnerStrip_->SetAnchoredPosition({0, 0});
  canvasGroup_->SetInteractable(true);
  // An empty list has no index to move to; GetGachaPrevIndex would give -1.
  if (gachaDataList_.empty()) co_return;
  currentGachaIndex_ = step > 0 ? GetGachaNextIndex() : GetGachaPrevIndex();
  SetGachaInfo();
}

// ---- Playing

void ShopGacha::OnClick_PlayGacha(GachaStartButton& button) {
  if (!CurrentGacha()) return;
  StartAction(PlayGacha(button.CurrentPlayData()));
}

// The play is taken by value, because the button may be given another one while this task waits.
// There must be a current gacha, which OnClick_PlayGacha has checked.
Task ShopGacha::PlayGacha(trn::GachaPlayData play) {
  const int group = CurrentGacha()->mst_gacha_group_id;
  const trn::Money money = DovraDataManager::instance()->MoneyData();
  const int tickets = HeldStackItems(play.mst_item_id);
  const auto ticket = MasterData::GetStackItemData(play.mst_item_id);
  const std::string ticket_name = ticket ? ticket->name : "";
  // Worked out from the present holdings, not from the button's isCanPlay, which is as old as its
  // last SetView. Missing tickets end in a message, while missing VEL offers the way to the
  // products.
  if (!CanPlay(play, money, tickets)) {
    if (play.type == GachaPlayType::Item) {
      co_return co_await TellError(Format("{0}が足りません。", ticket_name));
    }
    if (co_await AskOkNg("VELが足りません。\n\n購入しますか？")) shell_.OnClick_OpenProductPanel();
    co_return;
  }
  if (!co_await AskOkNg(PlayConfirmation(play, money, tickets, ticket_name))) co_return;
  reViewFlg_ = false;
  // Locked from sending until the draw is over. A failed request unlocks it on the spot; otherwise
  // GachaEnd or RemoveView does.
  canvasGroup_->SetInteractable(false);
  const Reply reply = co_await Request(
      [group, play](ViewStep step) { return Gachas().Send_GachaPlay(group, play, step); });
  if (!reply) co_return canvasGroup_->SetInteractable(true);
  // Left for the shop's home while the play was out: what it gave is the player's already, and
  // its list is not opened over another screen.
  if (!shown_flag_) co_return Gachas().GachaResultList().clear();
  // On the gacha itself, so that leaving it ends the draw.
  drawing_ = StartTask(ResultGachaPlay(reply));
}

// Each result in turn on the effect, with a reveal as grand as chance makes it for its rarity;
// then all of them in the list.
Task ShopGacha::ResultGachaPlay(Reply reply) {
  // Noted first, since even a draw without its reveal ends by it.
  const auto play = reply.response ? reply.response->GetResObject<response::GachaPlay>() : nullptr;
  // With no gacha data in the reply, GachaEnd reads the category's list anew and starts at its
  // first gacha. With some, it stays on the current one.
  reViewFlg_ = !play || !play->gacha_data || play->gacha_data->empty();
  if (!gachaEffect_) co_return GachaEnd(true);

  using namespace Tweener;
  co_await TweenExec(Tween(gachaBaseFrame_, 0.2f, Ease::CubicEaseOut).TwAlpha(0));
  shell_.OutOrnament();
  canvasGroup_->node().SetActive(false);
  gachaEffectTransform_->SetActive(true);

  // A copy, since the manager's list can be cleared while this loop waits.
  const std::vector<GachaResultData> rows = Gachas().GachaResultList();
  for (const GachaResultData& row : rows) {
    const GachaEffectTier tier =
        EffectTier(row.rarity, [] { return RandomManager::GetRandom(0, 10000); });
    endFlg_ = false;
    const bool monster =
        row.type != GachaLineUpType::FurnitureItem && row.type != GachaLineUpType::StackItem;
    const Sprite texture = co_await ResultPicture(row);
    // Raised before the effect starts, since GachaEnd lowers it: raised afterwards, it could undo
    // a callback that had already come, and the loop would not end.
    loopFlg_ = true;
    // Besides the rarity, the effect is told whether the tier is SilverToGolde: a result of rarity
    // 4 sets this on a draw above 5000 and not on one of 5000 or less.
    gachaEffect_->StartGachaEffect(monster, monster, tier == GachaEffectTier::SilverToGolde,
                                   row.rarity, texture, Bind(this, &ShopGacha::GachaEnd));
    while (loopFlg_) {
      // Skipping all has already gone through GachaEnd(true), which brought the screen back, so
      // the task leaves without calling it a second time.
      if (endFlg_) co_return;
      co_await NextFrame();
    }
    co_await NextFrame();
  }
  // Reached once the last result was closed, and ends the draw the same way as skipping all.
  GachaEnd(true);
}

// A furniture or stack item's icon, or the monster's picture for the gacha; none when missing.
TaskOf<Sprite> ShopGacha::ResultPicture(GachaResultData row) {
  // Each case waits for its load before it asks for the sprite, since the getters take what has
  // been loaded.
  switch (row.type) {
    case GachaLineUpType::FurnitureItem:
      co_await Cache().CacheIconFurniture({row.icon_id});
      co_return Cache().GetIconFurniture(row.icon_id);
    case GachaLineUpType::StackItem:
      co_await Cache().CacheIconStackItem({row.icon_id});
      co_return Cache().GetIconStackItem(row.icon_id);
    default: {
      co_await Bundles().LoadMonsterImage({row.icon_id});
      Sprite picture = AssetBundleManager::LoadAsset<Sprite>(Bundles().GetMonsterImage(row.icon_id),
                                                             AssetNames::AssetNameGachaCardTexture);
      // The bundle goes; the picture taken from it stays.
      Bundles().UnloadMonsterImageAsset();
      co_return picture;
    }
  }
}

// False means that one result was closed and lets the waiting loop go on to the next. True ends
// the whole draw, whether it comes from the skip, from the last result or from a missing effect.
void ShopGacha::GachaEnd(bool end_flg) {
  if (!end_flg) {
    loopFlg_ = false;
    return;
  }
  endFlg_ = true;
  // The screen has been left, so nothing is shown, and the results are dropped because no panel
  // will close over them.
  if (!shown_flag_) return Gachas().GachaResultList().clear();
  canvasGroup_->node().SetActive(true);
  canvasGroup_->SetInteractable(true);
  using namespace Tweener;
  fade_.Play(Tween(gachaBaseFrame_, 0.2f, Ease::CubicEaseOut).TwAlpha(1));
  shell_.InOrnament();
  if (reViewFlg_) {
    InitGachaList(currentMode_);
  } else {
    SetGachaInfo();
  }
  // Opened last, over a screen that is up to date. The panel reads the results from the manager
  // and clears them when it is closed.
  gachaContinuousResultPanel_->SetView();
}

// ---- Line-up and refill

void ShopGacha::OnClick_ViewLineUp() {
  const trn::GachaData* gacha = CurrentGacha();
  if (!gacha) return;
  // A box gacha carries its line-up with it, whereas the line-up and the rates of any other are
  // requested first.
  if (gacha->type == ConstSetting::GachaType::Box) {
    return gachaLineUpPanel_->SetView(gacha->box_gacha_line_up);
  }
  StartAction(ShowLineUp(gacha->mst_gacha_group_id));
}

Task ShopGacha::ShowLineUp(int mst_gacha_group_id) {
  Reply reply = co_await Request([mst_gacha_group_id](ViewStep step) {
    return Gachas().Send_GachaGetLineUp(mst_gacha_group_id, step);
  });
  // The reply may come after the player has left, and the panel must not open over another screen.
  if (!reply || !shown_flag_) co_return;
  const auto line_up = reply.response->GetResObject<response::GachaGetLineUp>();
  if (line_up && line_up->gacha_rate_data) gachaLineUpPanel_->SetView(*line_up->gacha_rate_data);
}

void ShopGacha::OnClick_RefillGacha() {
  if (const trn::GachaData* gacha = CurrentGacha()) StartAction(Refill(gacha->mst_gacha_group_id));
}

Task ShopGacha::Refill(int mst_gacha_group_id) {
  if (!co_await AskOkNg("魔力を補充して、全てのアイテム在庫を満たします。\n\nよろしいですか？")) {
    co_return;
  }
  const Reply reply = co_await Request([mst_gacha_group_id](ViewStep step) {
    return Gachas().Send_GachaBoxSupplementation(mst_gacha_group_id, step);
  });
  if (!reply) co_return;
  // Asks for the stock again, so the new numbers stand behind the message that follows.
  SetGachaInfo();
  co_await Tell("全てのアイテムが補充されました。");
}

// The screen may be hidden, or its category empty: then only the money is shown anew.
void ShopGacha::SetMoneyModeButton() {
  gachaMoneyFrame_->ChargeVelReview();
  // The buttons are filled again too, because what they know about the cost being covered dates
  // from before the purchase.
  if (shown_flag_ && CurrentGacha()) SetGachaInfo();
}

}  // namespace dovra
