/*
 * Sends a request and lets its reply change the store, with helpers for the items, monsters and
 * player data that data steps touch. The setters adjust a Call before Queue wraps the data step
 * and hands the setting over. A DataError from the step is caught in that wrapper, which then
 * reports false and may start a reload of the player.
 */
#include "data/requests/call.h"

#include "data/requests/main_data_manager.h"
#include "data/saturate.h"
#include "data/timer_manager.h"
#include "net/protocol.h"

namespace dovra {
namespace {

// After a reply that could not be used, so that the store matches the server again. What the server
// started meanwhile is counted down too.
void ReloadPlayer() {
  const auto main = MainDataManager::instance();
  if (!main) return LogError("The player's data cannot be reloaded without its manager");
  const auto started =
      main->Send_MainGetDataUpdate(Bind(main.get(), [](CommunicationResponse, bool loaded) {
        // A failed reload leaves the timers as they are.
        if (const auto timers = TimerManager::instance(); loaded && timers) {
          timers->AddMissingTimerData();
        }
        return Task();
      }));
  if (started != CommunicationBiginStatus::OK) LogError("The player's data cannot be reloaded");
}

}  // namespace

Call::Call(const Object* manager, API api)
    : manager_(manager),
      api_(api),
      setting_{.url = Protocol::GetURL(api), .UseCrypt = true, .UseSession = true} {}

Call& Call::Plain() {
  setting_.UseCrypt = setting_.UseSession = false;
  reloads_ = false;
  return *this;
}

Call& Call::Loading() {
  reloads_ = false;
  return *this;
}

Call& Call::Ending(std::shared_ptr<TimerData> timer) {
  setting_.CurrentTimerData = std::move(timer);
  return *this;
}

CommunicationBiginStatus Call::Queue(ViewStep view_callback,
                                     std::function<void(CommunicationResponse&)> data_step) {
  setting_.resultViewCallBack = std::move(view_callback);
  setting_.resultDataCallBack =
      Bind(manager_, [api = api_, reloads = reloads_, data_step](CommunicationResponse& response) {
        // An unsuccessful reply changes nothing in the store and starts no reload.
        if (response.Status != CommunicationStatus::OK) return false;
        // Declared outside the try block, so it is still open while the catch block runs and
        // closes when the lambda returns.
        const DovraDataManager::ChangeBatch changes;
        try {
          data_step(response);
          return true;
        } catch (const DataError& error) {
          // Only a player who has been loaded can be loaded again.
          const auto store = DovraDataManager::instance();
          const bool reload = reloads && store && store->GetPlayerData();
          LogError("The reply to {0} cannot be used: {1}{2}", Protocol::GetPath(api), error.what(),
                   reload ? "; the player's data is loaded again" : "");
          if (reload) ReloadPlayer();
          return false;
        }
      });
  // This moves the setting out, so a Call is spent after one send.
  return CommunicationManager::LoadStart(std::move(setting_));
}

void ThrowMissingPart(const std::source_location& reader) {
  throw DataError(fmt::format("it lacks what {}:{} reads", reader.file_name(), reader.line()));
}

bool Holds(int mst_item_id, int num) {
  // An id of 0 or less counts as not held, even when num is 0.
  return mst_item_id > 0 && Store().GetStackItemPossesionNum(mst_item_id) >= num;
}

bool UseUp(int mst_item_id, int num) {
  // Negated as a double because an int cannot hold the negation of its lowest value; a num of 3 is
  // passed on as -3.
  return Store().AddStackItemData(mst_item_id, SaturateToInt(-static_cast<double>(num)));
}

void PartWith(const std::vector<int>& user_monster_ids) {
  for (const int id : user_monster_ids) Store().DeleteMonsterData(id);
  Store().UpdateMonsterUseCapacity();
  Store().UpdateMonsterEncroachmentNum();
}

trn::PlayerData& OwnPlayer() {
  const auto player = Store().GetPlayerData();
  Expect(player != nullptr, "no player has been loaded");
  return *player;
}

void AddMonsterCapacity(int amount) {
  trn::PlayerData& player = OwnPlayer();
  // The sum is made in double so that it cannot overflow an int before SaturateToInt sees it.
  player.max_map = SaturateToInt(static_cast<double>(player.max_map) + amount);
  // The field was written directly and not through a method of the store, so both records are
  // touched by hand.
  Store().Touch(DovraDataManager::Record::Player);
  Store().Touch(DovraDataManager::Record::Counts);
}

}  // namespace dovra
