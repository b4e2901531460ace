/*
 * Builds the state that tests of the shared panels start from: a sandbox account, its identity,
 * the content, the managers, the player's data and last the panels. The constructor runs these
 * steps in that order, since the later ones draw on what the earlier ones left in global state and
 * singletons. A derived test picks the player by preset, then uses the helpers to reach the data,
 * let panels settle, begin a tutorial or find what is visible.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/dovra_data_manager.h"
#include "data/requests/main_data_manager.h"
#include "data/requests/request_managers.h"
#include "data/timer_manager.h"
#include "net/communication_manager.h"
#include "panels/generic_panel_manager.h"
#include "platform/json.h"
#include "story/tutorial_manager.h"
#include "support/content_test.h"

namespace dovra {

// The shared panels over no screen, for a player of the sandbox.
class PickerTest : public ContentTest {
 protected:
  using Panels = GenericPanelManager;

  explicit PickerTest(sandbox::Preset player = sandbox::Preset::kSettled) {
    const sandbox::Identity identity = server_.CreateAccount(player);
    GlobalData::SetRegisterData(identity.auth_id, identity.salt_key);
    DownloadContent();
    Load(skin::Area(Widget().With<CommunicationManager>().With<DovraDataManager>(),
                    Widget().With<TimerManager>(), RequestManagers()),
         "Player");
    UseSandbox();  // the queue forgets the addresses when it wakes
    EXPECT_TRUE(CommunicationManager::CommonErrorMessage(
        MainDataManager::instance()->Send_MainGetDataUser({})));
    // Holds the panels back until the reply has reached the store, so they don't load over missing
    // player data.
    WaitUntil("the player's data", [] { return store().GetPlayerData() != nullptr; });
    Load(Make<Panels>([] { return std::vector{2, 3}; }), "Panels");
  }

  static DovraDataManager& store() { return *DovraDataManager::instance(); }

  void WaitForPanel() { Run(0.6f); }

  void StartTutorialAt(int quest_id) {
    // Saved before the manager is spawned, so the quest id is already on record when it starts.
    GlobalData::SaveTutorialStatus(WriteJson(TutorialData{.AcceptQuestID = quest_id}));
    Spawn<TutorialManager>();
  }

  // The visible components of that type, in the order of the tree.
  template <class T>
  static std::vector<Ref<T>> Shown() {
    std::vector<Ref<T>> found;
    const auto walk = [&](auto& self, Node& node) -> void {
      // A hidden node ends the walk for its whole subtree, so an active child below it is not
      // counted.
      if (!node.active()) return;
      if (Ref<T> component = node.Get<T>()) found.push_back(component);
      for (const auto& child : node.children()) self(self, *child);
    };
    walk(walk, Panels::instance()->node());
    return found;
  }
};

}  // namespace dovra
