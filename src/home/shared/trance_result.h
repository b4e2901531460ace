#pragma once

#include "engine/ui/button.h"
#include "util/list_manager.h"

namespace dovra {

namespace trn {
struct PlayerData;
}
namespace ui {
class Text;
}

// The heading of the reincarnation boards, as rich text.
std::string NameAndTitle(const trn::PlayerData& player_data);

// The board that introduces a newly made or reincarnated character.
class TranceResult : public Component {
 public:
  explicit TranceResult(Action on_confirm) : on_confirm_(std::move(on_confirm)) {}
  Widget Layout();

  void SetView(const trn::PlayerData& player_data);
  Ref<ui::Button> resultButton() const { return resultButton_; }

 private:
  Action on_confirm_;
  Ref<ui::Text> playerNameText_;
  Ref<ui::Text> playerGenerationText_;
  Ref<ui::Text> playerSoulText_;
  Ref<ui::Text> playerBaseLifeText_;
  Ref<Node> soulListRoot_;
  Ref<ui::Button> resultButton_;
  ListManager<> soulListManager_;
};

}  // namespace dovra
