/*
 * Checks that bundles stored on the device become what the player sees and hears: motions,
 * portraits, icons, sounds, room parts and the gacha effect. The bundle manager loads them, while
 * the cache and the resource manager hand out sprites or bind animations, mostly into slot_. The
 * content is downloaded before each test, because these loads do not fetch a bundle that was never
 * stored.
 */
#include "content/widgets/furniture_icon_view.h"
#include "engine/animation/animator.h"
#include "net/trn/gacha.h"
#include "pack/codecs.h"
#include "support/content_test.h"
#include "util/easy_cacher.h"

namespace dovra {
namespace {

using Face = MonsterFaceCtrl::Facetype;

class LoadingTest : public ContentTest {
 protected:
  LoadingTest() { DownloadContent(); }

  // As if the server had offered this bundle too, and it had been downloaded.
  void Install(const std::string& key, const pack::Files& files) {
    // The zip goes straight into the cache folder, and the master data row below repeats its key,
    // hash and CRC, so the manager takes it for a downloaded bundle. InitAssetBundleVersion comes
    // last because it has to find the new row.
    const std::string zip = pack::Zip(files);
    const AssetBundleVersion version(key, "1", pack::Crc32(zip));
    BundleCache(device_.folder / "bundles").Store(version, zip);
    const std::string row =
        Format(R"("file_name":"{0}","android_hash":"1","android_crc":{1})", key, version.Crc);
    ASSERT_TRUE(MasterData::Load(R"({"assetVersionData":[{)" + row + "}]}"));
    bundles_->InitAssetBundleVersion();
  }

  Node& slot_ = Load(Widget().Size(200, 100).At(kCenter));
};

TEST_F(LoadingTest, MotionsFollowTheSpeciesLastAskedFor) {
  Await(bundles_->LoadMonsterActionResouce({1, 3}));
  // Kept to show that species 1, which both requests name, stays the same bundle and is not loaded
  // anew.
  const BundlePtr first = bundles_->GetMonsterActionResouce(1);
  ASSERT_TRUE(resources_->GetMonsterResource(3, slot_));

  // Species 1 is named twice, which does no harm, and 3 is left out, so it can no longer be bound.
  Await(bundles_->LoadMonsterActionResouce({1, 2, 1}));
  EXPECT_EQ(bundles_->GetMonsterActionResouce(1), first);
  EXPECT_TRUE(bundles_->GetMonsterActionResouce(2));
  EXPECT_FALSE(resources_->GetMonsterResource(3, slot_));
  EXPECT_FALSE(slot_.Get<Animator>()->Bounds().empty()) << "what is on screen stays there";
}

TEST_F(LoadingTest, ALongListLosesNothingToALoaderThatEndsMeanwhile) {
  const TaskHandle batch =
      cache_->StartTask(cache_->CacheMonstersFaceIcons({1, 2, 3, 4, 5, 6, 7, 99, 8}));
  ASSERT_TRUE(batch.running());
  // Asked for while the batch is still running. One step later all eight icons must be there, in
  // spite of the unknown 99 among them.
  EXPECT_TRUE(cache_->ShowMonsterStatusImage(1, slot_));
  Step();
  for (int species = 1; species <= 8; ++species) {
    EXPECT_TRUE(cache_->CheckMonsterFaceIcon(species)) << species;
  }
  EXPECT_FALSE(cache_->CheckMonsterPreviewImage(1));
  EXPECT_FALSE(bundles_->GetMonsterImage(8));
}

TEST_F(LoadingTest, ASlotShowsThePortraitLastAskedFor) {
  // Get uses only what is cached, and nothing is yet; the Show calls load the picture themselves.
  EXPECT_FALSE(cache_->GetMonsterFaceIcon(1, slot_));
  const auto first = cache_->ShowMonsterFaceIcon(1, slot_);
  const auto second = cache_->ShowPlayerStatusImage(2, slot_);
  Step();
  // A slot holds one portrait: the second request removes the first, whose handle turns null.
  EXPECT_FALSE(first);
  EXPECT_EQ(second->node().size(), Vec2(200, 100));
  // An unknown species gives no portrait, but it still clears the one in the slot.
  EXPECT_FALSE(cache_->ShowMonsterPreviewImage(99, slot_));
  EXPECT_FALSE(second);
}

TEST_F(LoadingTest, AnItemWithoutAnIconGetsThatOfItsSubCategory) {
  ui::Image& image = slot_.Add<ui::Image>();
  cache_->ShowIconStackItem(500000, image);
  EXPECT_EQ(image.sprite().name(), "500000");
  cache_->ShowIconFurniture(9999, image);
  EXPECT_EQ(image.sprite().name(), "26");
  EXPECT_EQ(cache_->GetIconStackItem(500100).name(),
            std::to_string(MasterData::GetStackItemData(500100)->mst_item_subcategory_id));
  // An invalid id clears the image, so the icon of the previous item does not stay.
  cache_->ShowIconStackItem(-1, image);
  EXPECT_FALSE(image.sprite());
  cache_->ShowPlayerFaceIcon(1, image);
  EXPECT_EQ(image.sprite().size(), Vec2(128, 128));

  EasyCacher& own = slot_.Add<EasyCacher>();
  // There is no picture 77; it is passed over, and the one after it still loads.
  Await(bundles_->LoadAndCacheVisualNovelBGImage(own, {1, 77, 3}));
  EXPECT_TRUE(own.GetCacheSprite("vnbg1") && own.GetCacheSprite("vnbg3"));
  EXPECT_FALSE(own.CheckSpriteCache("vnbg77"));
}

TEST_F(LoadingTest, APortraitBlinksOnlyWhilePlainAndFadesWithItsExpression) {
  const auto portrait = cache_->ShowMonsterPreviewImage(1, slot_);
  const Ref<Node> lids = slot_.Find("lids");
  const auto overlay = slot_.Find("faceImage")->Get<ui::Image>();
  WaitUntil("a blink", [&] { return lids->active_in_hierarchy(); });
  portrait->SetAlpha(0.5f);
  // The lids go as soon as the portrait is less than opaque, even in the middle of a blink.
  EXPECT_FALSE(lids->active_in_hierarchy());

  portrait->SetFace(Face::Sad);
  // No expression has the value 9, so the sad one stays.
  portrait->SetFace(static_cast<Face>(9));
  EXPECT_EQ(overlay->sprite().name(), "sad");
  // A new expression starts opaque, although the portrait was faded to 0.5 before.
  EXPECT_EQ(overlay->color(), kWhite);
  portrait->SetAlpha(0.25f);
  EXPECT_EQ(overlay->color().a, 0.25f);

  // Back to the plain face: the overlay goes and the blinking resumes, although the alpha was last
  // set to 0.25.
  portrait->Init();
  EXPECT_FALSE(overlay->node().active());
  WaitUntil("another blink", [&] { return lids->active_in_hierarchy(); });
}

TEST_F(LoadingTest, MusicAndVoicesReachTheSoundPlayer) {
  Sounds::PlayBGM(Sounds::BGM::MAIN_01);
  Await(bundles_->LoadMonsterVoice({1, 2}, static_cast<int>(Sounds::VoiceType::Life)));
  Await(bundles_->LoadMaouVoice());
  Sounds::PlayVIC("M002_LIFE001");
  Sounds::PlayVIC("OT_MAOU001");
  Step(3);
  EXPECT_TRUE(Sounds::instance()->sources(Sounds::SoundType::Bgm)[0].is_playing());
  // The second voice plays on the source with index 1, beside the first and not in its place.
  EXPECT_TRUE(Sounds::instance()->sources(Sounds::SoundType::Voice)[1].is_playing());
}

TEST_F(LoadingTest, RoomPartsBindWhileTheirBundlesAreLoaded) {
  EXPECT_FALSE(resources_->GetRoomWallResource(1, slot_));
  EXPECT_FALSE(slot_.Get<Animator>());
  Await(bundles_->LoadRoomBG(1));
  Await(bundles_->LoadFloor(2));
  Await(bundles_->LoadWall(1));
  EXPECT_TRUE(resources_->GetRoomBGResource(1, slot_));
  EXPECT_TRUE(resources_->GetRoomFloorResource(2, slot_));
  EXPECT_TRUE(resources_->GetRoomWallResource(1, slot_));
  bundles_->UnloadRoomResouce();
  EXPECT_FALSE(resources_->GetRoomBGResource(1, slot_));
  resources_->RemoveRoomBGResource(slot_);
  // The animator stays on the node and only loses its binding.
  EXPECT_FALSE(slot_.Get<Animator>()->is_bound());
}

TEST_F(LoadingTest, TheGachaEffectIsHandedOverOnlyWithItsBundle) {
  std::vector<std::unique_ptr<Node>> received;
  const auto load = [&] {
    // The callback moves the effect into the list and so takes ownership of it. Without a bundle
    // it is not called, a bundle that lacks the effect gives null, and a complete one gives a node
    // with a bound animator; three loads therefore leave two entries.
    Await(bundles_->LoadGachaEffect(
        Unowned([&](GachaEffectAsset asset) { received.push_back(std::move(asset.effect)); })));
  };
  // The sample content has the bundle; a server may offer none.
  BootContent();
  ASSERT_TRUE(MasterData::Load(
      R"({"assetVersionData": [{"file_name": "other", "android_hash": "1", "android_crc": 1}]})"));
  bundles_->InitAssetBundleVersion();
  load();
  EXPECT_TRUE(received.empty());
  Install("gachaeffect", {{"other.txt", ""}});
  load();
  Install("gachaeffect", {{"GachaEffect.anim.json", R"({"timelines":[{"id":3,"linkage":"a"}]})"}});
  load();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_FALSE(received[0]);
  ASSERT_TRUE(received[1]);
  EXPECT_TRUE(received[1]->Get<Animator>()->is_bound());
}

TEST_F(LoadingTest, GachasOfOneGroupShareTheirBanner) {
  Install("gachabanner", {{"4.svg", R"(<svg width="8" height="4"/>)"}});
  const auto gacha = std::make_shared<trn::GachaData>();
  gacha->mst_gacha_group_id = 4;
  EasyCacher& own = slot_.Add<EasyCacher>();
  // Two entries of group 4 need just one sprite, cached as "gacha4"; its size of 8 by 4 shows that
  // it comes from 4.svg.
  Await(bundles_->LoadAndCacheGachaImageAsset(own, {gacha, gacha}));
  EXPECT_EQ(own.GetCacheSprite("gacha4").size(), Vec2(8, 4));
}

TEST_F(LoadingTest, EveryFurnitureIconFitsItsRectangle) {
  Await(resources_->InitResources());  // before there is anything to index
  Await(bundles_->LoadFurnitureResouce());
  // Stopped partway, which the assertion on running confirms; the next call must still complete
  // the index.
  const TaskHandle interrupted = resources_->StartTask(resources_->InitResources());
  ASSERT_TRUE(interrupted.running());
  interrupted.Stop();
  Await(resources_->InitResources());

  Node& node = Load(Make<FurnitureIconView>().Size(140, 120).At(kCenter), "Icon");
  const auto view = node.Get<FurnitureIconView>();
  const auto drawing = node.GetInChildren<Animator>();
  for (const auto& [id, item] : MasterData::FurnitureItems()) {
    view->Reset();
    view->ViewIcon(*item, {140, 120});
    ASSERT_TRUE(drawing->is_bound()) << id;
    // The icon sits at the centre, where the coordinates are zero, so the larger of -min and max
    // is the drawing's farthest reach. Half of 140 by 120 is 70 by 60, and a quarter more is
    // allowed: 87.5 across and 75 up or down.
    const Rect shown = drawing->node().WorldTransform().Bounds(drawing->Bounds());
    EXPECT_LT(std::max(-shown.min.x, shown.max.x), 70 * 1.25f) << id;
    EXPECT_LT(std::max(-shown.min.y, shown.max.y), 60 * 1.25f) << id;
  }
  // An item with nothing but default values still gets a drawing.
  view->ViewIcon(MstFurnitureItemData(), {140, 120});
  EXPECT_TRUE(drawing->is_bound());
}

}  // namespace
}  // namespace dovra
