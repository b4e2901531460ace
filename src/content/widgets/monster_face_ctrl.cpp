/*
 * Layers a monster's portrait from a body, optional blinking lids and an expression that is hidden
 * until one is set. Whatever changes the tint or the expression ends in UpdateBlinking, which
 * decides whether the lids may show.
 */
#include "content/widgets/monster_face_ctrl.h"

#include "util/easy_cacher.h"
#include "util/mepachi.h"

namespace dovra {

bool MonsterFaceCtrl::CacheTemplate(EasyCacher& cacher, const std::string& key,
                                    const BundlePtr& bundle, const std::string& asset_name) {
  const auto picture = bundle ? bundle->Load<PictureAsset>(asset_name) : nullptr;
  // The factory captures the picture, so the template keeps it alive for as long as the cache
  // holds the factory.
  return picture && cacher.SetCacheGameObject(
                        key, Unowned([picture] { return Make<MonsterFaceCtrl>(picture); }));
}

Widget MonsterFaceCtrl::Layout() {
  Widget portrait = Widget("portrait").With<ui::Image>(picture_->body).Into(bodyImage_);
  portrait.node().SetSizeDelta(picture_->body.size());
  if (!picture_->blink.empty()) {
    // The lids are built in a statement of their own, so that this Ref is filled before Mepachi is
    // given it.
    Ref<ui::Image> lids;
    Widget eyes = Widget().Holding(Widget().With<ui::Image>().Fill().Into(FIELD(lids)));
    std::move(eyes)
        .With<Mepachi>(lids, picture_->blink)
        .Fill()
        .Into(FIELD(eyes_))
        .AddTo(portrait.node());
  }
  Widget().With<ui::Image>().Fill().Hidden().Into(FIELD(faceImage_)).AddTo(portrait.node());
  return portrait;
}

void MonsterFaceCtrl::Init() {
  SetColor(kWhite);
  SetFace(Facetype::Nomal);
}

void MonsterFaceCtrl::SetColor(Color color) {
  bodyImage_->SetColor(color);
  faceImage_->SetColor(color);
  UpdateBlinking();
}

void MonsterFaceCtrl::SetFace(Facetype type) {
  const std::vector<Sprite>& faceSet = picture_->expressions;
  if (faceSet.empty()) return RemoveFace();
  // Noted before the check below, so currentFace() may name an expression that the picture lacks.
  currentFace_ = type;
  if (type < Facetype::Joy) return RemoveFace();

  // Nomal has no sprite, so the list starts at Joy: Joy is index 0 and Surprise index 4.
  const size_t index = static_cast<size_t>(type) - 1;
  if (index >= faceSet.size() || !faceSet[index]) return;
  faceImage_->SetSprite(faceSet[index]);
  faceImage_->SetColor(kWhite);
  faceImage_->node().SetActive(true);
  UpdateBlinking();
}

void MonsterFaceCtrl::RemoveFace() {
  // Hiding the node is not enough, since UpdateBlinking looks at the sprite.
  faceImage_->SetSprite({});
  faceImage_->node().SetActive(false);
  UpdateBlinking();
}

// The lids are drawn opaque and for the plain face, so they suit no tint and no expression.
void MonsterFaceCtrl::UpdateBlinking() {
  if (eyes_) eyes_->SetActive(color() == kWhite && !faceImage_->sprite());
}

}  // namespace dovra
