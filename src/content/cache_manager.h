#pragma once

#include <vector>

#include "content/widgets/monster_face_ctrl.h"
#include "core/local_mono_manager.h"

namespace dovra {

class EasyCacher;

// Keeps the portraits and icons that many screens show, for the whole run.
class CacheManager : public LocalMonoManager<CacheManager> {
 public:
  using Ids = std::vector<int>;

  // All that a view needs. Each loads what is not cached yet and shows it before it returns, so
  // nothing can arrive late in a pooled row that has been reused. A missing picture shows nothing.

  // The portrait fills `slot`, in place of the one that was there.
  Ref<MonsterFaceCtrl> ShowMonsterFaceIcon(int mst_species_id, Node& slot);
  Ref<MonsterFaceCtrl> ShowMonsterStatusImage(int mst_species_id, Node& slot);
  Ref<MonsterFaceCtrl> ShowMonsterPreviewImage(int mst_species_id, Node& slot);
  Ref<MonsterFaceCtrl> ShowPlayerStatusImage(int mst_style_id, Node& slot);
  static void RemovePortrait(Node& slot);
  void ShowPlayerFaceIcon(int mst_style_id, ui::Image& image);
  void ShowIconFurniture(int mst_shape_id, ui::Image& image);
  void ShowIconStackItem(int mst_item_id, ui::Image& image);
  void ShowIconItemSubCategory(int mst_subcategory_id, ui::Image& image);

  // Filling, which reads each bundle once for a whole list. What is cached already costs nothing.

  Task CacheMonstersFaceIcons(Ids mst_species_ids);
  Task CacheMonsterFaceIcon(int mst_species_id) { return CacheMonstersFaceIcons({mst_species_id}); }
  Task CacheMonsterStatusImages(bool status, bool preview, int mst_species_id);
  Task CachePlayerFaceIcons(Ids mst_style_ids);
  Task CachePlayerStatusImage(int mst_style_id);
  Task CacheIconFurniture(Ids mst_shape_ids);
  Task CacheIconStackItem(Ids mst_item_ids);
  Task CacheIconItemSubCategory();

  // Queries, which never load. A portrait is a new child that fills `parent`, or null.

  bool CheckMonsterFaceIcon(int mst_species_id) const;
  Ref<MonsterFaceCtrl> GetMonsterFaceIcon(int mst_species_id, Node& parent) const;
  bool CheckMonsterStatusImage(int mst_species_id) const;
  Ref<MonsterFaceCtrl> GetMonsterStatusImage(int mst_species_id, Node& parent) const;
  bool CheckMonsterPreviewImage(int mst_species_id) const;
  Ref<MonsterFaceCtrl> GetMonsterPreviewImage(int mst_species_id, Node& parent) const;
  bool CheckPlayerStatusImage(int mst_style_id) const;
  Ref<MonsterFaceCtrl> GetPlayerStatusImage(int mst_style_id, Node& parent) const;
  bool CheckPlayerFaceIcon(int mst_style_id) const;
  Sprite GetPlayerFaceIcon(int mst_style_id) const;
  // An item without an icon gets that of its sub-category.
  bool CheckIconFurniture(int mst_shape_id) const;
  Sprite GetIconFurniture(int mst_shape_id) const;
  bool CheckIconStackItem(int mst_item_id) const;
  Sprite GetIconStackItem(int mst_item_id) const;
  bool CheckIconItemSubCategory(int mst_subcategory_id) const;
  Sprite GetIconItemSubCategory(int mst_subcategory_id) const;

 protected:
  void Initialize() override;

 private:
  struct CharacterPicture;

  Task CacheCharacters(CharacterPicture picture, Ids ids);
  Ref<MonsterFaceCtrl> GetPortrait(const std::string& key, Node& parent) const;

  Ref<EasyCacher> ezCacher_;
};

}  // namespace dovra
