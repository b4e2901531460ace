#pragma once

#include <array>
#include <memory>

#include "content/master/mst_recipe.h"
#include "engine/task.h"
#include "util/tweener.h"

namespace dovra {

class FurnitureIconView;
struct MstItemData;
namespace ui {
class Image;
class Text;
}  // namespace ui

// One material of a recipe: its name, and how many are needed of how many are free.
class MaterialFrame : public Component {
 public:
  Widget Layout();

  // Shows the material, or none; true when enough of it is free, or when there is none.
  bool SetView(std::shared_ptr<const MstRecipeMaterial> material);
  // A locked material is one that the support item protects.
  void SetLock(bool flg);

  const std::shared_ptr<const MstRecipeMaterial>& currentMaterial() const {
    return currentMaterial_;
  }
  bool locked() const { return locked_; }

 private:
  Ref<ui::Text> nameText_, numText_;
  Ref<ui::Image> iconImage_, lockImage_;
  std::shared_ptr<const MstRecipeMaterial> currentMaterial_;
  Tweener::Slot lockEffect_;
  bool locked_ = false;
};

// The middle of the workshop: what the chosen recipe makes, of what, on which line and how long it
// takes. It decides whether the job can start and how a support item changes it; it sends nothing.
class MakeFrame : public Component {
 public:
  enum class SupportItemStatus { OK, Unsupported };
  static constexpr int kFrames = 4;

  Widget Layout();

  // Empty: no recipe, nothing can be made.
  void ResetView();
  void SetView(std::shared_ptr<const MstRecipeData> r_data);
  // The lines in use, the time shortened by `shorten_par` ten-thousandths, and the difficulty.
  void SetInfo(const MstRecipeData* r_data, int shorten_par);
  SupportItemStatus SetSupportItem(int mst_item_id);
  void ResetSupportItem();

  // Null when the frame shows no material.
  std::shared_ptr<const MstRecipeMaterial> GetCurrentMaterial(int ind) const;
  bool CanMakeLine() const { return canMakeLine_; }
  bool CanMake() const { return canMake_; }
  bool isSettingRecipe() const { return currentRecipe_ != nullptr; }
  const std::shared_ptr<const MstRecipeData>& currentRecipe() const { return currentRecipe_; }
  bool locked(int ind) const { return materialFrames_[ind]->locked(); }

  // A job's minutes, shortened by `shorten_par` ten-thousandths, never below 0.
  static int ShortenedMinutes(int minutes, int shorten_par);

 private:
  void ShowTarget(const std::shared_ptr<const MstItemData>& item);
  Task Pulse();
  void SetLocks(std::array<bool, kFrames> locks);

  std::array<Ref<MaterialFrame>, kFrames> materialFrames_;
  Ref<ui::Image> targetIconImage_, effectImage_;
  Ref<FurnitureIconView> furnitureIconView_;
  Ref<ui::Text> targetNameText_, linesText_, timeText_, difficultyText_;
  Ref<Node> makeInfo_, makeAlart_;
  std::shared_ptr<const MstRecipeData> currentRecipe_;
  TaskHandle effectCoroutine_;
  bool canMakeLine_ = true;
  bool canMake_ = false;
};

}  // namespace dovra
