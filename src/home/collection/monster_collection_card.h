#pragma once

#include <array>
#include <memory>

#include "engine/component.h"
#include "engine/task.h"

namespace dovra {

class EasyCacher;
class SimpleSelectedButton;
namespace trn {
struct CollectionMonsterData;
}
namespace ui {
class Group;
class Image;
class Text;
}  // namespace ui

// A species of the monster book in full: its rank, values and skills on the detail page, its
// genus and description on the other, its standing picture and its figure in motion.
class MonsterCollectionCard : public Component {
 public:
  static constexpr float ViewSec = 0.3f;
  static constexpr int RankStars = 5;

  explicit MonsterCollectionCard(Ref<EasyCacher> ez_cacher) : ezCacher_(std::move(ez_cacher)) {}
  Widget Layout();

  // Fills the card and shows it at once; the pictures follow.
  void SetView(std::shared_ptr<const trn::CollectionMonsterData> m_data);
  // Fades the card out, and hides it.
  Task CloseView();

  void OnClick_DetaileView();
  void OnClick_DiscriptionView();
  void OnClick_SwitchParam();
  void OnClick_MonsterPreView();

 private:
  void ViewParam(bool max);
  Task ShowPictures(int species_id);
  void ClearPictures();
  void ClearFigure();

  Ref<EasyCacher> ezCacher_;
  Ref<ui::Group> cardGroup_;
  Ref<Node> detaileView_, descriptionView_;
  Ref<Node> monsterStandRect_;
  Ref<Node> monsterView_;
  Ref<ui::Text> idText_, rankText_, nameText_;
  std::array<Ref<ui::Image>, RankStars> rankStarImages_;
  Ref<ui::Image> rarityImage_, symbolImage_;
  Ref<ui::Text> explorationText_, combatText_;
  std::array<Ref<ui::Text>, 9> paramTexts_;  // HP, then the eight parameters
  Ref<ui::Text> attributeText_, combatSkillText_, expeditionSkillText_;
  Ref<ui::Text> genusNameText_, speciesNameText_, descriptionText_;
  Ref<SimpleSelectedButton> detaileButton_, descriptionButton_, maxParamTogleButton_;

  std::shared_ptr<const trn::CollectionMonsterData> currentCollectionMonsterData_;
  // The pictures of the card shown, which another card or the close stops.
  TaskHandle pictures_;
};

}  // namespace dovra
