#pragma once

#include <memory>
#include <string>

#include "engine/bundle/bundle.h"
#include "engine/ui/image.h"

namespace dovra {

class EasyCacher;

// The portrait of a monster or a person: Make<MonsterFaceCtrl>(picture). It asks for the picture's
// own size, fits into whatever rectangle its node is given, and blinks.
class MonsterFaceCtrl : public Component {
 public:
  enum class Facetype { Nomal, Joy, Anger, Sad, Pleasant, Surprise };

  // Stores the template of a bundle's picture under `key`. False when the bundle is null or has no
  // such picture, or the key is taken.
  static bool CacheTemplate(EasyCacher& cacher, const std::string& key, const BundlePtr& bundle,
                            const std::string& asset_name);

  explicit MonsterFaceCtrl(std::shared_ptr<const PictureAsset> picture)
      : picture_(std::move(picture)) {}
  Widget Layout();

  // Back to opaque white, without an expression.
  void Init();

  // Both are set on the body and the expression together.
  Color color() const { return bodyImage_->color(); }
  void SetColor(Color color);
  float alpha() const { return color().a; }
  void SetAlpha(float alpha) { SetColor(color().WithAlpha(alpha)); }

  Facetype currentFace() const { return currentFace_; }
  // The expression comes in opaque white. One that the picture lacks leaves the shown one.
  void SetFace(Facetype type);
  void RemoveFace();

 private:
  void UpdateBlinking();

  std::shared_ptr<const PictureAsset> picture_;
  Ref<ui::Image> bodyImage_;
  Ref<ui::Image> faceImage_;
  Ref<Node> eyes_;  // null when the picture cannot blink
  Facetype currentFace_ = Facetype::Nomal;
};

}  // namespace dovra
