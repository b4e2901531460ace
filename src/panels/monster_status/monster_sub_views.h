#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace dovra {

namespace trn {
struct MonsterData;
}
namespace ui {
class ScrollView;
}

// The state tab of the monster status panel: what the monster is and how it feels now.
// What a monster's attribute and its two skills read as: "未開花" and "不明" until it has bloomed.
struct AttributeTexts {
  std::string attribute = "未開花";
  std::string combat_skill = "不明";
  std::string expedition_skill = "不明";
};
AttributeTexts AttributeTextsOf(int attribute, bool bloomed);

class MonsterSubStatusView : public Component {
 public:
  Widget Layout();
  void SetView(const trn::MonsterData& m_data);

 private:
  struct Meter {
    Widget Layout(const std::string& icon, std::string caption, Color color);
    void Show(int now, int max) const;

    Ref<ui::Image> slider;
    Ref<ui::Text> text;
  };

  Ref<ui::Text> genusText_;
  Ref<ui::Text> speciesText_;
  Ref<ui::Image> stateIcon_;
  Ref<ui::Text> stateText_;
  Ref<ui::Text> combatText_;
  Ref<ui::Text> expeditionText_;
  Meter satiety_;
  Meter stamina_;
  Meter mood_;
};

// The parameter tab: level, experience, HP, growth points, the eight parameters and the attribute.
class MonsterSubParamView : public Component {
 public:
  MonsterSubParamView(Action on_add_param, Action on_add_exp)
      : onAddParam_(std::move(on_add_param)), onAddExp_(std::move(on_add_exp)) {}
  Widget Layout();
  void SetView(const trn::MonsterData& m_data);
  // Back to the top of the list, at rest.
  void ReView();

 private:
  Action onAddParam_;
  Action onAddExp_;
  Ref<ui::ScrollView> paramViewScrollRect_;
  Ref<ui::Text> lvText_;
  Ref<ui::Image> expSlider_;
  Ref<ui::Text> expText_;
  Ref<ui::Text> hpText_;
  Ref<ui::Text> skillPointText_;
  std::array<Ref<ui::Text>, 8> parameterTexts_;
  Ref<ui::Text> attributeText_;
  Ref<ui::Text> combatSkillText_;
  Ref<ui::Text> expeditionSkillText_;
};

}  // namespace dovra
