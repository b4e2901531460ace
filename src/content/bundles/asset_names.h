/*
 * Supplies the strings by which bundles, the assets inside them and cached pictures are found.
 * Format fills the id into a pattern, and ImageKey joins a filled bundle key and an asset name
 * into a cache key. CacheManager stores pictures under ImageKey and looks them up through the
 * Get...ImageKey functions, which call ImageKey too, so both sides arrive at the same text. A
 * pattern changed here therefore changes storing and lookup together, but it must still match the
 * names of the bundles and assets themselves.
 */
#pragma once

#include <string>

#include "platform/format.h"

namespace dovra {

// What bundles, their assets and their entries in an EasyCacher are called. Format puts the id in.
struct AssetNames {
  // A key with a slot gives one bundle per id, padded with zeros to three digits: id 7 gives
  // "bg007". A key without a slot is the same text whatever the id.
  static constexpr char AssetBundleKeyBGResouce[] = "bg{0:000}";
  static constexpr char AssetBundleKeyWallResouce[] = "wall{0:000}";
  static constexpr char AssetBundleKeyFloorResouce[] = "floor{0:000}";
  // The patterns that start with "m" stay apart for one id: 7 gives "mi007", "m007action",
  // "m007battle", "mvl007" and "mvb007".
  static constexpr char AssetBundleKeyMonsterImage[] = "mi{0:000}";
  static constexpr char AssetBundleKeyMonsterActionResouce[] = "m{0:000}action";
  static constexpr char AssetBundleKeyMonsterBattleResouce[] = "m{0:000}battle";
  static constexpr char AssetBundleKeyMonsterVoice[] = "mvl{0:000}";
  static constexpr char AssetBundleKeyMonsterVoiceBattle[] = "mvb{0:000}";
  static constexpr char AssetBundleKeyShopVoice[] = "shopv";
  static constexpr char AssetBundleKeyMaouVoice[] = "maouv";
  static constexpr char AssetBundleKeyOtherVoice[] = "otherv";
  static constexpr char AssetBundleKeyOtherSE[] = "ose{0:000}";
  static constexpr char AssetBundleKeyOtherBGM[] = "bgm";
  static constexpr char AssetBundleKeyFurniture[] = "f{0:000}";
  static constexpr char AssetBundleKeyPlayerImage[] = "s{0:000}";
  static constexpr char AssetBundleKeyNPCImage[] = "ci{0:000}";
  static constexpr char AssetBundleKeyGachaEffect[] = "gachaeffect";
  static constexpr char AssetBundleKeyGachaBanner[] = "gachabanner";
  static constexpr char AssetBundleKeyIconFurniture[] = "furnitureicon";
  static constexpr char AssetBundleKeyIconStackItem[] = "stackitemicon";
  static constexpr char AssetBundleKeyIconItemSubCategory[] = "itemsubcategoryicon";
  static constexpr char AssetBundleKeyIconExplorationPlace[] = "explorationpace";
  static constexpr char AssetBundleKeyIconCharge[] = "chargicon";
  static constexpr char AssetBundleKeyHelp[] = "help";
  static constexpr char AssetBundleKeyVisualNovelBGImage[] = "vnbg";

  // These two repeat the patterns of the bundle keys, so an asset bears the name of its bundle: id
  // 12 gives "m012action" for both.
  static constexpr char AssetNameMonsterActionResouce[] = "m{0:000}action";
  static constexpr char AssetNameMonsterBattleResouce[] = "m{0:000}battle";
  static constexpr char AssetNameFurnitureResouce[] = "furniture_{0:000}.asset";
  // The picture names carry no id, as the bundle tells whose picture it is. That is why ImageKey
  // has to put the bundle key in front.
  static constexpr char AssetNameFaceImage[] = "face";
  static constexpr char AssetNameStatusImage[] = "status";
  static constexpr char AssetNameStandImage[] = "stand";
  static constexpr char AssetNameBustupImage[] = "bustup";
  static constexpr char AssetNamePreviewImage[] = "preview";
  static constexpr char AssetNameGachaCardTexture[] = "gacha";
  static constexpr char AssetNameGachaEffect[] = "GachaEffect";
  static constexpr char AssetNameGachaEndMonster[] = "end_monster";
  static constexpr char AssetNameGachaEndItem[] = "end_item";

  // Here the id goes in without padding, so furniture 7 is "furniture_icon7". The bundle keys of
  // these pictures hold no id, so the id must come from the cache key to keep the entries apart.
  static constexpr char CacheKeyVisualNovelBGImage[] = "vnbg{0}";
  static constexpr char CacheKeyGachaImage[] = "gacha{0}";
  static constexpr char CacheKeyIconFurniture[] = "furniture_icon{0}";
  static constexpr char CacheKeyIconStackItem[] = "stackitem_icon{0}";
  static constexpr char CacheKeyIconItemSubCategory[] = "itemsubcategory_icon{0}";
  static constexpr char CacheKeyIconExplorationPlace[] = "explorationplace_icon{0}";
  static constexpr char CacheKeyIconCharge[] = "charg_icon{0}";

  // The cache key of one picture of a character, such as "mi007_face".
  static std::string ImageKey(const char* bundle_key, int id, const char* asset_name) {
    // Only the bundle key passes through Format; the asset name is appended as it is. "s{0:000}"
    // with 12 and "stand" gives "s012", then "s012_stand".
    return Format(bundle_key, id) + "_" + asset_name;
  }
  static std::string GetMonsterFaceImageKey(int mst_species_id) {
    return ImageKey(AssetBundleKeyMonsterImage, mst_species_id, AssetNameFaceImage);
  }
  static std::string GetMonsterStatusImageKey(int mst_species_id) {
    return ImageKey(AssetBundleKeyMonsterImage, mst_species_id, AssetNameStatusImage);
  }
  static std::string GetMonsterStandImageKey(int mst_species_id) {
    return ImageKey(AssetBundleKeyMonsterImage, mst_species_id, AssetNameStandImage);
  }
  static std::string GetMonsterBustupImageKey(int mst_species_id) {
    return ImageKey(AssetBundleKeyMonsterImage, mst_species_id, AssetNameBustupImage);
  }
  static std::string GetMonsterPreviewImageKey(int mst_species_id) {
    return ImageKey(AssetBundleKeyMonsterImage, mst_species_id, AssetNamePreviewImage);
  }
  // Species and style ids may be equal without a clash, since the bundle prefix differs:
  // "s007_face" here, "mi007_face" for a monster.
  static std::string GetPlayerFaceImageKey(int mst_style_id) {
    return ImageKey(AssetBundleKeyPlayerImage, mst_style_id, AssetNameFaceImage);
  }
  static std::string GetPlayerStatusImageKey(int mst_style_id) {
    return ImageKey(AssetBundleKeyPlayerImage, mst_style_id, AssetNameStatusImage);
  }
  static std::string GetPlayerStandImageKey(int mst_style_id) {
    return ImageKey(AssetBundleKeyPlayerImage, mst_style_id, AssetNameStandImage);
  }
  static std::string GetPlayerBustupImageKey(int mst_style_id) {
    return ImageKey(AssetBundleKeyPlayerImage, mst_style_id, AssetNameBustupImage);
  }
  // Id 3 gives "ci003_bustup".
  static std::string GetNPCBustupImageKey(int npc_id) {
    return ImageKey(AssetBundleKeyNPCImage, npc_id, AssetNameBustupImage);
  }
};

}  // namespace dovra
