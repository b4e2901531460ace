/*
 * Fills the two tabs of the monster status panel from a MonsterData. Names come from the master
 * data by id, and a record that isn't found leaves a blank or a default text instead of failing.
 * Texts change at once, while gauges are moved by a task from
 * GenericMonsterStatusPanel::ViewSlider, started on the gauge itself. Both SetView methods write
 * to widgets that Layout must have created before.
 */
#include "panels/monster_status/monster_sub_views.h"

#include <algorithm>

#include "content/master/master_data.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/scroll_view.h"
#include "net/trn/monster.h"
#include "panels/monster_status/experience.h"
#include "panels/monster_status/generic_monster_status_panel.h"
#include "platform/format.h"
#include "skin/pictures.h"

namespace dovra {
namespace {

// The table below is indexed by position, so its order carries meaning: mode 1 gives 軽傷.
struct Condition {
  const char* icon;
  const char* text;
};

// By injury_mode.
constexpr Condition kConditions[] = {
    {"heart", "げんき"}, {"injury_light", "軽傷"}, {"injury_heavy", "重傷"}};

}  // namespace

// The text doesn't wait for the gauge: with 40 of 100 it reads "40/100" at once while the task
// moves the slider.
void MonsterSubStatusView::Meter::Show(int now, int max) const {
  slider->StartTask(GenericMonsterStatusPanel::ViewSlider(slider, now, max));
  text->SetText(Format("{0}/{1}", now, max));
}

void MonsterSubStatusView::SetView(const trn::MonsterData& m_data) {
  // The genus is reached through the species, so an unknown species blanks both texts.
  const auto species = MasterData::MonsterSpecies().Get(m_data.species_id);
  const auto genus = species ? MasterData::MonsterGenus().Get(species->genus_id) : nullptr;
  genusText_->SetText(genus ? genus->name : "");
  speciesText_->SetText(species ? species->name : "");
  // The server's number is checked: an unknown one shows no icon.
  const auto mode = static_cast<int>(m_data.injury_mode);
  // With three conditions, modes 0 to 2 pass. A mode of 3 or -1 would index outside the table, so
  // it gets an empty sprite and an empty text.
  const bool known = mode >= 0 && mode < std::ssize(kConditions);
  stateIcon_->SetSprite(known ? skin::IconSprite(kConditions[mode].icon) : Sprite());
  stateText_->SetText(known ? kConditions[mode].text : "");
  combatText_->SetText(Format("{0}", m_data.combat_val));
  expeditionText_->SetText(Format("{0}", m_data.explored_val));
  const DovraDataManager& store = *DovraDataManager::instance();
  // The current values are asked of the store, and only the maxima are read from m_data.
  satiety_.Show(store.MonsterSatietyNum(m_data), m_data.max_satiety);
  stamina_.Show(store.MonsterStaminaNum(m_data), m_data.max_stamina);
  mood_.Show(store.MonsterMoodNum(m_data), m_data.max_mood);
}

AttributeTexts AttributeTextsOf(int attribute, bool bloomed) {
  AttributeTexts texts;
  const auto found = MasterData::MonsterAttributes().Get(attribute);
  // Returning here keeps the struct's default texts. Further down each skill is set on its own, so
  // an attribute with an empty skill list still shows "不明" for that skill. Otherwise the last
  // entry of the list is the one named.
  if (!bloomed || !found) return texts;
  texts.attribute = found->name;
  if (!found->battle_skills.empty()) texts.combat_skill = found->battle_skills.back().name;
  if (!found->explored_skills.empty()) texts.expedition_skill = found->explored_skills.back().name;
  return texts;
}

void MonsterSubParamView::SetView(const trn::MonsterData& m_data) {
  lvText_->SetText(Format("Lv.{0}", m_data.lv));
  hpText_->SetText(Format("{0}", m_data.hp));
  skillPointText_->SetText(Format("{0}", m_data.status_point));
  const trn::MonsterParams& p = m_data.params;
  // The order must match the captions in MonsterSubParamView::Layout, since text i shows value i.
  // Swapping two entries here would put a value under the wrong caption.
  const int parameters[] = {p.strength, p.vitality, p.communication, p.dexterity,
                            p.wariness, p.agility,  p.mind,          p.luck};
  for (size_t i = 0; i < parameterTexts_.size(); ++i) {
    parameterTexts_[i]->SetText(Format("{0}", parameters[i]));
  }

  const AttributeTexts attribute = AttributeTextsOf(m_data.attribute, m_data.attribute_flg);
  attributeText_->SetText(attribute.attribute);
  combatSkillText_->SetText(attribute.combat_skill);
  expeditionSkillText_->SetText(attribute.expedition_skill);

  const ExperienceTable* table = FindExperienceTable(m_data.mst_experience_group_id);
  if (!table) {
    expSlider_->SetFillAmount(0);
    return;
  }
  // The gauge's fill is a share of 1, hence the maximum of 1 below. A to_next of 1234 reads
  // "あと1,234".
  const ExperienceGauge gauge = LevelGauge(*table, m_data.lv, m_data.max_lv, m_data.exp);
  expText_->SetText(Format("あと{0:#,0}", gauge.to_next));
  expSlider_->StartTask(GenericMonsterStatusPanel::ViewSlider(expSlider_, gauge.fill, 1));
}

void MonsterSubParamView::ReView() { paramViewScrollRect_->SetPosition(0); }

}  // namespace dovra
