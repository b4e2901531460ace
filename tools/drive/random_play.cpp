#include "drive/random_play.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>

#include "activities/workshop/recipe_select_panel.h"
#include "core/const_setting.h"
#include "core/scene_load_manager.h"
#include "core/web_view_manager.h"
#include "data/receipt_data_manager.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "engine/input.h"
#include "engine/type_name.h"
#include "engine/view.h"
#include "engine/world.h"
#include "panels/item/generic_item_panel.h"
#include "panels/side_panel_base.h"
#include "panels/sub_panel_base.h"
#include "room/furniture/furniture_object.h"
#include "room/monster/monster_object.h"
#include "room/room_scene.h"
#include "room/scene_touch_manager.h"

namespace dovra::drive {
namespace {

using Kind = platform::InputEvent::Type;
using platform::Reachability;
using sandbox::Fault;

constexpr int kActionsBetweenChecks = 250;
constexpr int kTapsToGetHome = 600;

// Not "/main/check": the title is meant to stay shut after that fails.
const std::vector<std::string> kPaths = {"/main/login",
                                         "/main/startup",
                                         "/main/get_data_user",
                                         "/main/get_data_update",
                                         "/main/login_bonus",
                                         "/player/make",
                                         "/player/trans",
                                         "/item/use_monster_card",
                                         "/monster/meal",
                                         "/monster/play",
                                         "/monster/exile",
                                         "/monster/set_summon",
                                         "/monster/cancel_summon",
                                         "/monster/set_encroachment",
                                         "/monster/cancel_encroachment",
                                         "/monster/rename",
                                         "/monster/set_favorite",
                                         "/monster/cancel_favorite",
                                         "/monster/add_param",
                                         "/monster/add_exp",
                                         "/monster/exploration_start",
                                         "/monster/exploration_end",
                                         "/make/make_item_start",
                                         "/make/strengthen_item_start",
                                         "/make/disintegrate_item_start",
                                         "/make/make_item_end",
                                         "/quest/check",
                                         "/quest/accept",
                                         "/quest/cancel",
                                         "/room/change_layout",
                                         "/room/change_name",
                                         "/room/change_room_master",
                                         "/room/enhances",
                                         "/room/boost",
                                         "/room/boost_end",
                                         "/monster/fusion",
                                         "/monster/heavy_injury_treatment",
                                         "/monster/minor_injury_treatment",
                                         "/shop/get_data",
                                         "/shop/buy_zec",
                                         "/shop/buy_vel",
                                         "/shop/buy_mp",
                                         "/shop/sell_stack_item",
                                         "/shop/sell_furniture_item",
                                         "/post/get_data",
                                         "/post/receipt",
                                         "/post/discard",
                                         "/post/get_send_history",
                                         "/post/get_receipt_history",
                                         "/post/send_stack_item",
                                         "/post/send_furniture_item",
                                         "/post/send_zec",
                                         "/friend/get_list",
                                         "/friend/select",
                                         "/friend/search",
                                         "/friend/apply",
                                         "/friend/accept",
                                         "/friend/insulation",
                                         "/friend/bracklist_set",
                                         "/friend/bracklist_release",
                                         "/friend/meal",
                                         "/friend/play",
                                         "/chat/get",
                                         "/chat/write",
                                         "/collection/monster_getdata",
                                         "/diary/get_data",
                                         "/gacha/get_data",
                                         "/gacha/play",
                                         "/gacha/get_line_up",
                                         "/gacha/box_supplementation",
                                         "/receipt/verify_android"};
// Not silence, which costs real seconds.
const std::vector<Fault> kFaults = {
    Fault::kCutOff,      Fault::kHttpStatus,     Fault::kNoContentType, Fault::kNotJson,
    Fault::kNoSessionId, Fault::kSessionTimeout, Fault::kMaintenance,   Fault::kMaintenanceOver,
    Fault::kRefusal,     Fault::kUndecipherable, Fault::kNoEnvelope};
// Not silence either.
const std::vector<sandbox::store::InitAnswer> kInitAnswers = {
    sandbox::store::InitAnswer::kReady, sandbox::store::InitAnswer::kPurchasingUnavailable,
    sandbox::store::InitAnswer::kNoProductsAvailable, sandbox::store::InitAnswer::kAppNotKnown};
const std::vector<sandbox::store::PaymentAnswer> kPaymentAnswers = {
    sandbox::store::PaymentAnswer::kPaid, sandbox::store::PaymentAnswer::kDeclined,
    sandbox::store::PaymentAnswer::kUnavailable, sandbox::store::PaymentAnswer::kAwaiting};
const std::vector<std::string> kWords = {"ぽち", "　", "<size=90>",
                                         "a\\b", "😀", "とてもとても長いなまえ"};

// A control that a player who wants to go home would look for first; at home, the menu.
bool LeadsBack(const std::string& name) {
  std::string lower = name;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("close") != std::string::npos || lower.find("back") != std::string::npos ||
         lower.find("cancel") != std::string::npos || name == "dialogOk" ||
         name == "mainMenuButton";
}

// Where the room's monsters (or furniture pieces) stand on the canvas, `lift` above their feet;
// with `wanted`, only those that it accepts.
template <class T>
void FindInRoom(const Node& node, float lift, bool (*wanted)(const T&), std::vector<Vec2>& points) {
  if (!node.active()) return;
  if (const T* thing = node.Find<T>(); thing && (!wanted || wanted(*thing))) {
    const Vec2 point = CanvasTransform(node).Apply({0, lift});
    if (platform::kCanvasRect.Contains(point)) points.push_back(point);
  }
  for (const auto& child : node.children()) FindInRoom<T>(*child, lift, wanted, points);
}

template <class T>
std::vector<Vec2> InRoom(float lift, bool (*wanted)(const T&) = nullptr) {
  std::vector<Vec2> points;
  for (const auto& scene : world().scenes()) FindInRoom<T>(*scene, lift, wanted, points);
  return points;
}

// The pieces that open a panel when tapped, as the post box and the breaker do.
bool OpensPanel(const FurnitureObject& piece) {
  namespace Kind = ConstSetting::FurnitureItemSubCategory;
  const int kind = piece.ViewData() ? piece.ViewData()->SubCategory() : 0;
  return kind == Kind::Breaker || kind == Kind::Post || kind == Kind::Chest ||
         kind == Kind::Storage;
}

// Where a press finds the piece that the editor holds: on its picture, which may stand well away
// from its feet, as a banner on a wall does.
std::vector<Vec2> OnPieceBeingEdited() {
  std::vector<Vec2> points;
  const Ref<RoomScene> room = RoomScene::instance();
  const Ref<FurnitureObject> piece = room ? room->CurrentFurnitureObject() : nullptr;
  if (!piece) return points;
  constexpr float kStep = 16;
  const Rect canvas = platform::kCanvasRect;
  for (float x = canvas.min.x + kStep / 2; x < canvas.max.x; x += kStep) {
    for (float y = canvas.min.y + kStep / 2; y < canvas.max.y; y += kStep) {
      if (room->touch().CheckFurnitureObject(piece, {x, y})) points.push_back({x, y});
    }
  }
  return points;
}

// Where the tutorial's marker of that name points, if it is shown: on a part of the control that
// holds it, which need not be its middle (a row's picture, not its buttons).
std::optional<Vec2> Marked(const std::string& marker) {
  for (const auto& scene : world().scenes()) {
    const Ref<Node> node = scene->Find(marker);
    if (node && node->active_in_hierarchy()) return CanvasTransform(*node).Apply({0, 0});
  }
  return std::nullopt;
}

class RandomPlayer {
 public:
  explicit RandomPlayer(Session& session)
      : session_(session), random_(platform::device().random().Range(0, 1 << 30)) {}

  void Act() {
    if (Chance(4)) session_.server().FailCall(Pick(kPaths), Pick(kFaults));
    if (Chance(2)) session_.store().AnswerInitialization(Pick(kInitAnswers));
    if (Chance(3)) session_.store().AnswerPayment(Pick(kPaymentAnswers));
    if (Chance(2)) session_.store().PayAwaiting();
    SetNetwork(Chance(3) ? Reachability::kNone : Reachability::kLocalNetwork);

    const int dice = random_.Range(0, 100);
    if (FollowTheHand()) {
      // Done as shown.
    } else if (world().input().focus() && Chance(70)) {
      session_.Type(Pick(kWords));
    } else if (dice < 65) {
      TapOneOf(PressableControls());
    } else if (dice < 73) {
      TapOneOf(InRoom<MonsterObject>(60));
    } else if (dice < 77) {
      // A player soon learns which pieces open something, and taps those more often.
      TapOneOf(Chance(50) ? InRoom<FurnitureObject>(20, OpensPanel) : InRoom<FurnitureObject>(20));
    } else if (dice < 88) {
      TapOneOf({AnyPoint()});
    } else if (dice < 97) {
      Drag();
    } else {
      session_.Send({Kind::Wheel, AnyPoint(), random_.Range(-3.f, 3.f)});
    }
    // Often too short for an animation or a reply to end.
    session_.Step(Chance(40) ? random_.Range(0, 3) : random_.Range(3, 25));
    world().Draw(draw_list_, 1);
    NoteScreens();
  }

  // A new player does what the tutorial's hand shows, often enough to get through the tutorial
  // now and then: taps what it points at, or carries the piece that it marks into the room.
  bool FollowTheHand() {
    const std::optional<Vec2> put = Marked("tutorialPut");
    const std::optional<Vec2> tap = put ? put : Marked("tutorialTap");
    if (!tap || !Chance(50)) return false;
    if (put) {
      Carry(*put, *ParsePoint("568,540"));  // onto the floor in front
    } else {
      TapOneOf({*tap});
    }
    return true;
  }

  // The screen, the overlays and the panels open on them after some action: how far the play went.
  void NoteScreens() {
    screens_.insert(SceneLoadManager::CurrentScene());
    if (SceneLoadManager::CurrentScene() == SceneLoadManager::SceneNameMain &&
        RoomScene::isOtherDataMode()) {
      screens_.insert("a visit");
    }
    if (SceneLoadManager::LoadedHelp()) screens_.insert(SceneLoadManager::SceneNameHelpScene);
    if (SceneLoadManager::LoadedVisualNovel()) screens_.insert("the story");
    if (WebViewManager::IsOpen()) screens_.insert("the web view");
    if (platform::device().store().sheet()) screens_.insert("the store's sheet");
    for (const auto& scene : world().scenes()) FindOpenPanels(*scene);
  }

  void FindOpenPanels(const Node& node) {
    if (!node.active()) return;
    const Component* panel = nullptr;
    if (const auto* sub = node.Find<SubPanelBase>(); sub && sub->isOpened()) panel = sub;
    if (const auto* side = node.Find<SidePanelBase>(); side && side->isOpened()) panel = side;
    if (panel) screens_.insert(PanelName(node, *panel));
    for (const auto& child : node.children()) FindOpenPanels(*child);
  }

  // The panels built on the plain base are named by the part that holds them.
  static std::string PanelName(const Node& node, const Component& panel) {
    std::string name = TypeName(typeid(panel));
    const Ref<Node> holder = node.parent();
    if (node.Find<GenericItemPanel>()) name = "GenericItemPanel";
    if (holder && holder->Find<RecipeSelectPanel>()) name = "RecipeSelectPanel";
    return name.starts_with("dovra::") ? name.substr(7) : name;
  }

  // Every screen and panel that was open after some action.
  const std::set<std::string>& screens() const { return screens_; }

  void GetHome() {
    session_.server().ClearFaults();
    SetNetwork(Reachability::kLocalNetwork);
    for (int taps = 0; !AtOpenMenu(); ++taps) {
      if (taps == kTapsToGetHome) {
        throw DriveError(fmt::format("the screen is locked:\n{}\n{}",
                                     fmt::join(session_.Texts(), "\n"), session_.Tree()));
      }
      if (world().input().focus()) session_.Type(kWords[0]);
      // As a player would, now and then: zoom out and drag the room, in case what must be tapped
      // lies out of sight, or tap a piece, which is how the editor's ring comes back.
      if (taps % 10 == 9) {
        Drag();
      } else if (taps % 10 == 7) {
        session_.Send({Kind::Wheel, AnyPoint(), -3});
      } else if (taps % 3 == 1) {
        const std::vector<Vec2> held = OnPieceBeingEdited();
        TapOneOf(held.empty() ? InRoom<FurnitureObject>(20) : held);
      } else if (const auto ways_out = PressableControls(LeadsBack);
                 !ways_out.empty() && taps % 3 == 2) {
        TapOneOf(ways_out);
      } else {
        TapOneOf(PressableControls());
      }
      session_.Step(20);
    }
  }

 private:
  // The tutorial leaves only some of its buttons on.
  bool AtOpenMenu() const {
    return session_.CanTap("@mainQuestButton") || session_.CanTap("@subMonsterListButton");
  }
  bool Chance(int percent) { return random_.Range(0, 100) < percent; }
  template <class T>
  T Pick(const std::vector<T>& choices) {
    return choices[random_.Range(0, static_cast<int>(choices.size()))];
  }
  Vec2 AnyPoint() {
    return platform::kCanvasRect.min +
           platform::kCanvasSize * Vec2{random_.Value(), random_.Value()};
  }
  static void SetNetwork(Reachability reachability) {
    platform::device().system().set_reachability(reachability);
  }

  void TapOneOf(const std::vector<Vec2>& points) {
    const Vec2 point = points.empty() ? AnyPoint() : Pick(points);
    session_.Send({Kind::PointerDown, point});
    session_.Send({Kind::PointerUp, point});
  }

  void Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const int frames = random_.Range(1, 15);
    session_.Send({Kind::PointerDown, from});
    for (int i = 1; i <= frames; ++i) {
      session_.Send({Kind::PointerMove, from + (to - from) * i / frames});
    }
    session_.Send({Kind::PointerUp, to});
  }

  // A long press that picks up what lies there, and lets it go elsewhere.
  void Carry(Vec2 from, Vec2 to) {
    constexpr int kFrames = 12;
    session_.Send({Kind::PointerDown, from});
    session_.Run(0.5f);
    for (int i = 1; i <= kFrames; ++i) {
      session_.Send({Kind::PointerMove, from + (to - from) * i / kFrames});
    }
    session_.Send({Kind::PointerUp, to});
  }

  Session& session_;
  platform::Random random_;
  platform::DrawList draw_list_;
  std::set<std::string> screens_;
};

}  // namespace

// Once the store has nothing more to do, every purchase that it holds paid must be verified when
// the next run hands it over: none may be stuck in the client.
void CheckPurchases(Session& session, RandomPlayer& player) {
  session.store().AnswerInitialization(sandbox::store::InitAnswer::kReady);
  session.store().AnswerPayment(sandbox::store::PaymentAnswer::kPaid);
  session.store().PayAwaiting();
  session.Restart();
  player.GetHome();
  ReceiptDataManager::instance()->InitIAP();
  session.WaitUntil("every paid purchase to be verified and closed", [&] {
    const Ref<ReceiptDataManager> receipts = ReceiptDataManager::instance();
    return receipts->InitIAPStatus() != ReceiptDataManager::InitializeStatus::NoInitialize &&
           !receipts->ProsessPurchase() && receipts->QueuedPurchases() == 0 &&
           std::ranges::none_of(session.store().open_purchases(),
                                &sandbox::store::OpenPurchase::paid);
  });
}

void PlayAtRandom(Session& session, int actions) {
  RandomPlayer player(session);
  for (int done = 1; done <= actions; ++done) {
    player.Act();
    if (done % kActionsBetweenChecks == 0 || done == actions) player.GetHome();
  }
  CheckPurchases(session, player);
  fmt::print("{} random actions, {} calls; screens: {}\n", actions, session.server().calls().size(),
             fmt::join(player.screens(), ", "));
}

}  // namespace dovra::drive
