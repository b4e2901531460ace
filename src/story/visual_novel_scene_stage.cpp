/*
 * Carries out the commands that change the stage: characters, images, background, screen effects
 * and sounds. Those that name a resource do nothing when GetDefine finds none; otherwise they take
 * the asset from the cache that LoadResources filled, or play a bgm by its ID. Lists and starting
 * values are settled before a fade is awaited, so the next command meets the new stage while the
 * old motion still runs. FadeAndMove is the motion shared by portraits, images and the effect
 * sheet.
 */
#include <algorithm>

#include "content/widgets/monster_face_ctrl.h"
#include "core/sounds.h"
#include "story/transition.h"
#include "story/visual_novel_manager.h"
#include "story/visual_novel_scene.h"
#include "story/vn_back_ground_view.h"
#include "util/easy_cacher.h"
#include "util/quaker.h"

namespace dovra {
namespace {

constexpr Color kListening{0.5f, 0.5f, 0.5f, 1};
constexpr float kCharSeconds = 0.3f;
constexpr float kCharRise = 20;
constexpr float kQuakeSeconds = 1.2f;
constexpr float kFlashSeconds = 0.2f;

// Takes a portrait or an image to an alpha and, when one is given, to a position.
template <class T>
Task FadeAndMove(Ref<T> target, float seconds, float alpha, std::optional<Vec2> position) {
  // Both starting values are read once, at the call, so a motion that follows an unfinished one
  // takes off from where the target is. Halfway from (100, -20) to (200, 0) it stands at (150,
  // -10).
  const float from_alpha = target->color().a;
  const Vec2 from = target->node().anchored_position();
  return Transition(seconds, Bind(target.get(), [=](float done) {
                      target->SetAlpha(std::lerp(from_alpha, alpha, done));
                      if (!position) return;
                      target->node().SetAnchoredPosition(from * (1 - done) + *position * done);
                    }));
}

float ParamOr(const VNCommand& command, const std::string& key, float fallback) {
  // A value that is given counts even when it is 0; only a missing one gets the fallback.
  return command.CheckParam(key) ? command.GetParamFloat(key) : fallback;
}

}  // namespace

Task VisualNovelScene::CharCommand(VNCommand command) {
  const VNDefine* const define = mgrVN_->GetDefine("char", command.GetParam("name"));
  if (!define) co_return;
  const std::string name = *command.GetParam("name");
  const std::string& kind = command.subCmd();
  const bool has_pos = command.CheckParam("pos");
  const bool has_face = command.CheckParam("face");
  // Settled before AddCharacter, which puts the name in viewCharList_ and would make this false.
  const bool enters = kind == "show" && !IsOnScreen(name);
  const bool leaves = kind == "hide";

  if (kind == "show") {
    // For a character already on screen, `show` is only a move, and without a `pos` there is
    // nothing to do.
    if (enters ? !AddCharacter(name, define->CacheKey) : !has_pos) co_return;
  } else if (kind == "name") {
    const std::string vname = command.GetParam("vname").value_or("");
    // The command's own `vname` wins over the one in the define. When both are empty, SetSpeaker
    // hides the name plate.
    SetSpeaker(vname.empty() ? define->Command.GetParam("vname").value_or("") : vname);
    if ((has_face || has_pos) && !IsOnScreen(name)) co_return;
  } else if ((kind != "mod" && !leaves) || !IsOnScreen(name)) {
    co_return;
  }
  charRootRt_->SetActive(!viewCharList_.empty());
  // Someone off the stage may speak: `name` without `face` or `pos` gets this far, and changes the
  // plate alone.
  if (!IsOnScreen(name)) co_return;

  Highlight(name);
  const Ref<MonsterFaceCtrl> portrait = stayCharList_.at(name);
  if (has_face) {
    portrait->SetFace(static_cast<MonsterFaceCtrl::Facetype>(command.GetParamInt("face")));
    // A new face needs no motion, unless the character also moves, enters or leaves.
    if (!has_pos && !enters && !leaves) co_return;
  }

  const float x = command.GetParamFloat("pos");
  // With a `pos` of 100 the portrait starts at (100, -20) and rises to (100, 0) as it fades in.
  if (enters) portrait->node().SetAnchoredPosition({x, -kCharRise});
  // Erased before the fade, so that a `show` in the meantime counts as a new entry. charRootRt_
  // was switched earlier, while the name was still listed, and so stays active for the last one to
  // leave.
  if (leaves) std::erase(viewCharList_, name);
  co_await FadeAndMove(portrait, ParamOr(command, "time", kCharSeconds), leaves ? 0 : 1,
                       has_pos ? std::optional(Vec2{x, 0}) : std::nullopt);
}

// Makes a portrait at the first entry and uses it again for later ones. Without a cached template
// it returns false and leaves both lists alone.
bool VisualNovelScene::AddCharacter(const std::string& name, const std::string& cache_key) {
  if (!stayCharList_.contains(name)) {
    const auto portrait = ezCacher_->GetCacheGameObject<MonsterFaceCtrl>(cache_key, charRootRt_);
    if (!portrait) return false;
    stayCharList_[name] = portrait;
    // People and monsters differ in height, and all stand on the same line.
    portrait->node().SetPivot(kBottom);
  }
  // A name gets here only once stayCharList_ has it, which is why stayCharList_.at() is sure to
  // find whatever viewCharList_ holds. CharCommand calls this only for names not on screen, so
  // none is listed twice.
  viewCharList_.push_back(name);
  return true;
}

bool VisualNovelScene::IsOnScreen(const std::string& name) const {
  return std::ranges::find(viewCharList_, name) != viewCharList_.end();
}

void VisualNovelScene::Highlight(const std::string& name) {
  stayCharList_.at(name)->node().SetSiblingIndex(charRootRt_->children().size());
  // Those who have left keep their old colour until they are back on the list.
  for (const std::string& shown : viewCharList_) {
    stayCharList_.at(shown)->SetColor(shown == name ? kWhite : kListening);
  }
}

Task VisualNovelScene::ImageCommand(VNCommand command) {
  const VNDefine* const define = mgrVN_->GetDefine("img", command.GetParam("name"));
  if (!define) co_return;
  const std::string name = *command.GetParam("name");
  const std::string& kind = command.subCmd();
  Ref<ui::Image> image = imageListManager_.GetChildDictionary(name);
  const bool enters = kind == "show" && !image;
  const Vec2 position{command.GetParamFloat("x"), command.GetParamFloat("y")};

  if (enters) {
    image = imageListManager_.GetEmptyChildDictionary(name);
    image->node().SetActive(true);
    // Already at its goal, so the motion below only fades it in. An image that is up glides there
    // instead.
    image->node().SetAnchoredPosition(position);
  }
  if (kind == "show") {
    image->SetSprite(ezCacher_->GetCacheSprite(define->CacheKey));
  } else if (!image || (kind != "pos" && kind != "hide")) {
    co_return;
  }
  imageRootRt_->SetActive(true);
  const Vec2 size = image->sprite() ? image->sprite().size() : Vec2{};
  // Each side falls back by itself: a 400 x 300 sprite with a `width` of 200 becomes 200 x 300,
  // not 200 x 150.
  image->node().SetSizeDelta(
      {ParamOr(command, "width", size.x), ParamOr(command, "height", size.y)});

  const float seconds = command.GetParamFloat("time");
  if (kind == "hide") {
    co_await FadeAndMove(image, seconds, 0, std::nullopt);
    // Until the fade is over, the name still leads to this image.
    imageListManager_.ReleaseDictionaryLink(name);
  } else {
    // Only a new image fades in; one that is up keeps the alpha it has while it moves.
    co_await FadeAndMove(image, seconds, enters ? 1 : image->color().a, position);
  }
}

// No coroutine, so the reference to the command is done with on return, and the view's tasks own
// copies of what they need.
Task VisualNovelScene::BackGroundCommand(const VNCommand& command) {
  const float seconds = command.GetParamFloat("time");
  if (command.subCmd() == "hide") return bgSr_->HideBG(seconds);
  if (command.subCmd() != "show" || !command.CheckParam("type")) return {};
  if (command.GetParam("type") != "img") {
    return bgSr_->FillColorBG(command.GetParamColor(), seconds);
  }
  const VNDefine* const define = mgrVN_->GetDefine("img", command.GetParam("name"));
  if (!define) return {};
  return bgSr_->ExchangeBG(ezCacher_->GetCacheSprite(define->CacheKey), seconds);
}

Task VisualNovelScene::EffectCommand(VNCommand command) {
  currentCommandState_ = CommandState::Wait;
  const std::string& kind = command.subCmd();
  if (kind == "quake") co_return Quaker::Quake(kQuakeSeconds);

  const Color color = command.GetParamColor();
  const bool flashes = kind == "flash";
  const float seconds = flashes ? kFlashSeconds : command.GetParamFloat("time");
  // Without a duration the sheet is cleared at once. `fi` goes on, as it has to end at its colour,
  // and a flash has its fixed 0.2 seconds.
  if (kind != "fi" && seconds == 0) co_return effectImage_->SetAlpha(0);

  // A flash starts at its full colour and dies away. The others start from the present alpha: `fi`
  // goes to the alpha of the colour, the rest to 0.
  effectImage_->SetColor(flashes ? color : color.WithAlpha(effectImage_->color().a));
  co_await FadeAndMove(effectImage_, seconds, kind == "fi" ? color.a : 0, std::nullopt);
}

void VisualNovelScene::SoundCommand(const VNCommand& command) {
  const VNDefine* const define = mgrVN_->GetDefine("sound", command.GetParam("name"));
  if (!define) return;
  const std::string& type = define->ResourceType;
  if (command.subCmd() == "stop") {
    // Goes by the type alone: the define's name does not pick out one of several sounds.
    if (type == "bgm") Sounds::StopBGM();
    if (type == "se") Sounds::StopSE();
    if (type == "vic") Sounds::StopVIC();
  } else if (command.subCmd() == "play") {
    // LoadOwnResource caches no clip for a bgm, so the ID selects it. The clip below matters to
    // the other two types.
    if (type == "bgm") Sounds::PlayBGM(static_cast<Sounds::BGM>(define->ID()));
    const EasyCacher::Clip clip = ezCacher_->GetCacheAudioClip(define->CacheKey);
    if (clip && type == "se") Sounds::PlaySE(clip);
    if (clip && type == "vic") Sounds::PlayVIC(clip, true);
  }
}

}  // namespace dovra
