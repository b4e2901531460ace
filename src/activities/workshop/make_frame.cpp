/*
 * Shows a recipe with its product, materials, time and workshop lines, and works out whether it
 * can be made. SetView picks the material groups by recipe type, hands one entry to each material
 * frame and gathers their answers into canMake_. Whether a line is free is kept apart in
 * canMakeLine_, which SetInfo refreshes whenever a recipe or support item changes. A support item
 * alters only the time shown and the locks on the frames, and it is judged against the current
 * recipe, so the recipe has to be set first.
 */
#include "activities/workshop/make_frame.h"

#include <cmath>

#include "content/master/master_data.h"
#include "content/master/mst_furniture.h"
#include "content/widgets/furniture_icon_view.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "panels/list/generic_item_list.h"
#include "platform/format.h"
#include "skin/theme.h"

namespace dovra {
namespace {

using ConstSetting::RecipeType;
namespace Function = ConstSetting::StackItemFunctionID;
using Materials = Records<const MstRecipeMaterial>;

// The length of one half of the pulse, so a full swell and fade takes two seconds.
constexpr float kPulseSec = 1;
constexpr float kPulseAlpha = 0.4f;
constexpr float kLockSec = 0.5f;
// The same size as the boxes that Layout gives the still icon and the furniture view.
constexpr Vec2 kIconSize{112, 112};

DovraDataManager& Store() { return *DovraDataManager::instance(); }

Color TypeColor(RecipeType type) {
  switch (type) {
    case RecipeType::Strengthen:
      return skin::kGold;
    case RecipeType::Disintegrate:
      return skin::kTeal;
    default:
      return skin::kViolet;
  }
}

// Null when the master data lacks the group: then nothing of it can be used.
const Materials* Group(const RecordGroups<MstRecipeMaterial>& groups, int group_id) {
  return groups.Find(group_id);
}

// Past the end of the group there is no material, and the frame is shown as unused.
std::shared_ptr<const MstRecipeMaterial> Entry(const Materials& group, size_t index) {
  return index < group.size() ? group[index] : nullptr;
}

}  // namespace

// ---- A material

bool MaterialFrame::SetView(std::shared_ptr<const MstRecipeMaterial> material) {
  // Kept even when null, since currentMaterial() is how the owner learns whether this frame is in
  // use.
  currentMaterial_ = std::move(material);
  iconImage_->SetSprite({});
  if (!currentMaterial_) {
    nameText_->SetText("設定なし");
    numText_->SetText("");
    // The frame is reused, so the name may still have the warning colour of an earlier material.
    nameText_->SetColor(skin::kInk);
    // An unused frame must not hold the recipe back.
    return true;
  }
  const MstRecipeMaterial& material_data = *currentMaterial_;
  const auto row = Store().GetItemPossessionData(
      material_data.target_type, material_data.mst_target_id, material_data.target_level);
  const bool enough = Store().CheckRecipeMaterial(material_data);
  nameText_->SetText(row ? row->ItemName() : "");
  // Needed first, then free: 3 needed with 5 free reads "3/5". Without a possession row the free
  // count reads 0.
  numText_->SetText(
      Format("{0}/{1}", material_data.target_num, row ? row->PossessionFreeNum() : 0));
  if (row) ShowItemIcon(row->MstData, *iconImage_);
  const Color color = enough ? skin::kInk : skin::kWarning.color;
  nameText_->SetColor(color);
  numText_->SetColor(color);
  return enough;
}

void MaterialFrame::SetLock(bool flg) {
  locked_ = flg;
  lockImage_->node().SetActive(flg);
  if (!flg) return lockEffect_.Play({});
  using namespace Tweener;
  // The alpha is put to 0 first, so that the lock fades in from nothing each time it is set.
  lockEffect_.Play(Serial(Prop(lockImage_).TwAlpha(0),
                          Tween(lockImage_, kLockSec, Ease::CubicEaseIn).TwAlpha(1)));
}

// ---- The frame

int MakeFrame::ShortenedMinutes(int minutes, int shorten_par) {
  // In single precision and to a tenth first, so that 58.994 minutes are 59.
  const float time = static_cast<float>(minutes);
  // The factor -0.0001 turns ten-thousandths into a deduction: 90 minutes with 2500 give 90 - 22.5
  // = 67.5.
  const float shortened = time + static_cast<float>(shorten_par) * time * -0.0001f;
  const float tenths = std::nearbyint(shortened * 10) / 10;
  // The cast drops the fraction that is left, so 67.5 becomes 67, and a saving of the whole time
  // or more ends at 0.
  return tenths <= 0 ? 0 : static_cast<int>(tenths);
}

void MakeFrame::ResetView() {
  SetInfo(nullptr, 0);
  // Set outright, because the empty frames below each report true and their answers are not used
  // here.
  canMake_ = false;
  for (const auto& frame : materialFrames_) frame->SetView(nullptr);
  ShowTarget(nullptr);
  targetNameText_->SetText("");
  currentRecipe_ = nullptr;
  // Stopped before the alpha is cleared, or the pulse would go on changing it.
  effectCoroutine_.Stop();
  effectImage_->SetAlpha(0);
  SetLocks({});
}

void MakeFrame::SetView(std::shared_ptr<const MstRecipeData> r_data) {
  const auto target = Store().GetItemPossessionData(r_data->target_type, r_data->mst_target_id,
                                                    r_data->target_level);
  // A product that cannot be looked up empties the whole frame, so the previous recipe is not left
  // usable.
  if (!target) return ResetView();
  ShowTarget(target->MstData);
  targetNameText_->SetText(r_data->target_num > 1
                               ? Format("{0} ×{1}", target->ItemName(), r_data->target_num)
                               : target->ItemName());
  // Pulse never ends by itself, so the old one has to stop before a new one is started on the same
  // image.
  effectCoroutine_.Stop();

  // Which group fills which frame depends on the type; a missing group leaves nothing to use.
  std::array<std::shared_ptr<const MstRecipeMaterial>, kFrames> shown{};
  bool complete = true;
  const auto* base =
      Group(MasterData::RecipeBaseMaterials(), r_data->mst_base_material_item_group_id);
  const auto* materials = Group(MasterData::RecipeMaterials(), r_data->mst_material_item_group_id);
  switch (r_data->Type) {
    case RecipeType::Disintegrate:
      // Disintegrating draws all its frames from the base group; the material group plays no part.
      complete = base != nullptr;
      for (int i = 0; base && i < kFrames; ++i) shown[i] = Entry(*base, i);
      break;
    case RecipeType::Strengthen:
      // Strengthening needs an actual base, so an empty base group also makes it impossible.
      complete = base && materials && !base->empty();
      if (base) shown[0] = Entry(*base, 0);
      // Frame 0 belongs to the base, so the materials move up by one: entry 0 goes to frame 1 and
      // entry 2 to frame 3.
      for (int i = 1; materials && i < kFrames; ++i) shown[i] = Entry(*materials, i - 1);
      break;
    default:
      complete = materials != nullptr;
      for (int i = 0; materials && i < kFrames; ++i) shown[i] = Entry(*materials, i);
  }
  bool enough = complete;
  // SetView stands before the && so that it runs for every frame; the other way round, the frames
  // after the first shortage would keep their old contents.
  for (int i = 0; i < kFrames; ++i) enough = materialFrames_[i]->SetView(shown[i]) && enough;
  canMake_ = enough;

  effectImage_->SetColor(TypeColor(r_data->Type).WithAlpha(0));
  // r_data is empty after this move, so whatever needs the recipe from here on takes it from
  // currentRecipe_.
  currentRecipe_ = std::move(r_data);
  SetInfo(currentRecipe_.get(), 0);
  effectCoroutine_ = StartTask(Pulse());
}

// Furniture moves as it does in the room, when it has its drawing; anything else is an icon.
void MakeFrame::ShowTarget(const std::shared_ptr<const MstItemData>& item) {
  furnitureIconView_->Reset();
  furnitureIconView_->node().SetActive(false);
  if (const auto furniture = AsFurniture(item)) furnitureIconView_->ViewIcon(*furniture, kIconSize);
  // Read after ViewIcon, since the view's active state tells whether the furniture is being drawn.
  // Without an item neither picture is shown.
  const bool still = item && !furnitureIconView_->node().active();
  targetIconImage_->SetSprite({});
  targetIconImage_->node().SetActive(still);
  if (still) ShowItemIcon(item, *targetIconImage_);
}

void MakeFrame::SetInfo(const MstRecipeData* r_data, int shorten_par) {
  const int lines = Store().GetMakeLineNum();
  const int running = static_cast<int>(Store().MakingData().size());
  canMakeLine_ = running < lines;
  makeInfo_->SetActive(canMakeLine_);
  makeAlart_->SetActive(!canMakeLine_);
  // With every line busy the texts keep their old values, which does no harm while makeInfo_ is
  // hidden.
  if (!canMakeLine_) return;
  std::string time, difficulty;
  if (r_data) {
    const int minutes = ShortenedMinutes(r_data->time, shorten_par);
    // The minutes are padded to two digits: 67 minutes become 1 hour and 07.
    time = Format("{0}時間{1:00}分", minutes / 60, minutes % 60);
    difficulty = Format("Lv.{0}", r_data->difficulty);
  }
  linesText_->SetText(Format("{0}/{1}", running, lines));
  timeText_->SetText(time);
  difficultyText_->SetText(difficulty);
}

MakeFrame::SupportItemStatus MakeFrame::SetSupportItem(int mst_item_id) {
  const auto effects = MasterData::GetStackItemEffectsForItemID(mst_item_id);
  const auto count = [&](int function) -> size_t {
    const auto* group = effects ? effects->Find(function) : nullptr;
    return group ? group->size() : 0;
  };
  const bool make_lock = count(Function::MakeMaterialBreakBrock) > 0;
  const bool strengthen_lock = count(Function::StrengthenMaterialBreakBrock) > 0 ||
                               count(Function::StrengthenBaseBreakBrock) > 0;
  const RecipeType type = currentRecipe_ ? currentRecipe_->Type : RecipeType::All;
  // Locks must suit the recipe type: making refuses strengthening locks, strengthening refuses
  // making locks, and disintegrating refuses both. With no recipe the type is All, and every item
  // is refused.
  const bool rejected = (type == RecipeType::Make && strengthen_lock) ||
                        (type == RecipeType::Strengthen && make_lock) ||
                        (type == RecipeType::Disintegrate && (make_lock || strengthen_lock)) ||
                        (type != RecipeType::Make && type != RecipeType::Strengthen &&
                         type != RecipeType::Disintegrate);
  // Returns before anything is changed, so a refused item leaves the time and locks as they were.
  if (rejected) return SupportItemStatus::Unsupported;

  // Worked out afresh, so that an item without a saving does not keep the last item's.
  int saving = 0;
  // A count of 1 also proves that effects and the group exist, so both can be used unchecked in
  // the next line.
  if (count(Function::TimeSavingWorkShop) == 1)
    saving = effects->Find(Function::TimeSavingWorkShop)->front()->value;
  SetInfo(currentRecipe_.get(), saving);

  std::array<bool, kFrames> locks{};
  const auto holds = [this](int i) { return materialFrames_[i]->currentMaterial() != nullptr; };
  if (count(Function::MakeMaterialBreakBrock) == 1) {
    // Frames without a material are skipped, so no lock appears on an empty one.
    for (int i = 0; i < kFrames; ++i) locks[i] = holds(i);
  }
  // Each protects what it is named after: the base in frame 0, the materials after it.
  if (count(Function::StrengthenBaseBreakBrock) == 1) locks[0] = holds(0);
  if (count(Function::StrengthenMaterialBreakBrock) == 1) {
    for (int i = 1; i < kFrames; ++i) locks[i] = holds(i);
  }
  SetLocks(locks);
  return SupportItemStatus::OK;
}

void MakeFrame::ResetSupportItem() {
  // A saving of 0 brings back the recipe's full time.
  SetInfo(currentRecipe_.get(), 0);
  SetLocks({});
}

std::shared_ptr<const MstRecipeMaterial> MakeFrame::GetCurrentMaterial(int ind) const {
  // An index outside 0 to 3 gets the same answer as a frame without a material.
  if (ind < 0 || ind >= kFrames) return nullptr;
  return materialFrames_[ind]->currentMaterial();
}

void MakeFrame::SetLocks(std::array<bool, kFrames> locks) {
  for (int i = 0; i < kFrames; ++i) materialFrames_[i]->SetLock(locks[i]);
}

// Swells to kPulseAlpha and fades back, over and over, until the handle in effectCoroutine_ is
// stopped.
Task MakeFrame::Pulse() {
  using namespace Tweener;
  while (true) {
    co_await TweenExec(Tween(effectImage_, kPulseSec, Ease::CubicEaseIn).TwAlpha(kPulseAlpha));
    co_await TweenExec(Tween(effectImage_, kPulseSec, Ease::CubicEaseOut).TwAlpha(0));
  }
}

}  // namespace dovra
