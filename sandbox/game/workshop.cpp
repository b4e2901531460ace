/*
 * Runs workshop jobs from order to outcome. StartJob checks the recipe item, the recipe and the
 * free lines, then moves the materials out of the player's holdings into a Job, which waits in the
 * world's jobs until its end date. EndJob decides success through the callback it is given, then
 * hands out either the product or what a failure leaves of the stored materials. It replaces the
 * job with an Ended record, from which a repeated request is answered. The recipe's slots decide
 * which materials an order must supply.
 */
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

constexpr char kShort[] = "素材が足りません。";
// By RecipeType.
constexpr const char* kJobNames[] = {"", "工房での製作", "工房での強化", "工房での解体"};

enum class Role { kBase, kMaterial };

// The material points into the master tables, so a slot must not outlive them.
struct Slot {
  Role role;
  const MstMaterial* material;
};

// Keeps the table's order, which matters because Slots picks rows by position. The result is empty
// when no row has the group.
std::vector<const MstMaterial*> Group(const std::vector<MstMaterial>& table, int group_id) {
  std::vector<const MstMaterial*> group;
  for (const MstMaterial& row : table) {
    if (row.group_id == group_id) group.push_back(&row);
  }
  return group;
}

// What the workshop's four material frames show, and so what the client sends and takes.
std::vector<Slot> Slots(const Master& master, RecipeType type, const MstRecipe& recipe) {
  const auto bases = Group(master.base_materials, recipe.base_group);
  const auto materials = Group(master.materials, recipe.material_group);
  std::vector<Slot> slots;
  // A short group gives fewer slots instead of running past its end. A strengthening recipe with 2
  // bases and 5 materials gets the first base and the first 3 materials; the other rows are
  // neither asked for nor taken.
  const auto add = [&](Role role, const auto& group, std::size_t first, std::size_t count) {
    for (std::size_t i = first; i < std::min(group.size(), first + count); ++i) {
      slots.push_back({role, group[i]});
    }
  };
  if (type == RecipeType::kDisintegrate) {
    add(Role::kBase, bases, 0, 4);
  } else if (type == RecipeType::kStrengthen) {
    add(Role::kBase, bases, 0, 1);
    add(Role::kMaterial, materials, 0, 3);
  } else {
    add(Role::kMaterial, materials, 0, 4);
  }
  return slots;
}

// Every group that the type reads must be in the master data, or the screen has nothing to use.
bool HasItsGroups(const Master& master, RecipeType type, const MstRecipe& recipe) {
  // An empty group gives Slots nothing to ask for, so without this test a job could start without
  // the materials of that role.
  const bool bases = !Group(master.base_materials, recipe.base_group).empty();
  const bool materials = !Group(master.materials, recipe.material_group).empty();
  if (type == RecipeType::kDisintegrate) return bases;
  if (type == RecipeType::kStrengthen) return bases && materials;
  return materials;
}

ItemFunction RecipeFunction(RecipeType type) {
  if (type == RecipeType::kStrengthen) return ItemFunction::kStrengthenRecipe;
  if (type == RecipeType::kDisintegrate) return ItemFunction::kDisintegrateRecipe;
  return ItemFunction::kMakeRecipe;
}

// Type and id must match in the same effect, because each type has its own recipe table and an id
// alone does not tell which one is meant.
bool Names(const Master& master, const MstItem& item, RecipeType type, int recipe_id) {
  return std::ranges::any_of(master.item_effects, [&](const MstItemEffect& effect) {
    return effect.group_id == item.effect_group && effect.function == RecipeFunction(type) &&
           effect.value == recipe_id;
  });
}

bool Has(const Master& master, const MstItem& item, ItemFunction function) {
  return master.CountEffects(item, function) > 0;
}

// Only locks tie a support item to a type of job. One without any lock, such as an item that only
// saves time, suits all of them; taking apart accepts no lock.
bool Suits(const Master& master, const MstItem& support, RecipeType type) {
  const bool make_lock = Has(master, support, ItemFunction::kMakeLock);
  const bool strengthen_lock = Has(master, support, ItemFunction::kStrengthenBaseLock) ||
                               Has(master, support, ItemFunction::kStrengthenMaterialLock);
  if (type == RecipeType::kMake) return !strengthen_lock;
  if (type == RecipeType::kStrengthen) return !make_lock;
  return !make_lock && !strengthen_lock;
}

// Takes the pieces sent for the furniture materials of one role: exactly those that it asks for.
std::vector<Furniture> TakePieces(Game game, const std::vector<Slot>& slots, Role role,
                                  const std::vector<int>& ids) {
  std::map<std::pair<int, int>, int> wanted;  // by furniture and level
  for (const Slot& slot : slots) {
    if (slot.role == role && slot.material->target_type == TargetType::kFurniture) {
      // Adds up, so that two slots naming the same furniture and level ask for the sum.
      wanted[{slot.material->mst_target_id, slot.material->target_level}] +=
          slot.material->target_num;
    }
  }
  auto& held = game.world.items.furniture;
  std::vector<Furniture> taken;
  for (const int id : ids) {
    const Furniture* piece = Find(held, &Furniture::id, id);
    Require(piece && piece->placement.room_id == 0, "その家具は使えません。");
    // Counts down what is still wanted. If 2 pieces are asked for, the third brings the count to
    // -1 and is refused; a piece that no slot names starts at 0 and is refused at once.
    Require(--wanted[{piece->mst_furniture_item_id, piece->level}] >= 0, kShort);
    // The copy must come before the erase, which invalidates the pointer. Erasing at once also
    // means that an id sent twice is not found the second time.
    taken.push_back(*piece);
    held.erase(held.begin() + (piece - held.data()));
  }
  // A count still above 0 means that too few pieces were sent.
  Require(std::ranges::all_of(wanted, [](const auto& entry) { return entry.second == 0; }), kShort);
  return taken;
}

// Each room and each point of knighthood opens a line, up to kMaxParallelJobs: 2 rooms and a
// knighthood of 1 give 3 if the cap allows.
int Lines(const World& world) {
  return std::min<int>(kMaxParallelJobs, std::ssize(world.rooms) + world.player.knighthood);
}

// A failure breaks what no lock protects, and of stack materials it leaves half.
void GiveBackWhatIsLeft(Game game, Job& job, bool locked_bases, bool locked_pieces, Items& gains) {
  if (locked_bases) {
    for (const Furniture& piece : job.bases) ReturnFurniture(game, piece, gains);
  }
  if (locked_pieces) {
    for (const Furniture& piece : job.pieces) ReturnFurniture(game, piece, gains);
  }
  for (const StackItem& stack : job.stacks) {
    // The lock on pieces covers stacks as well. Without it the half is rounded down, so 5 give
    // back 2 and a single one gives back nothing.
    const int left = locked_pieces ? stack.num : stack.num / 2;
    if (left > 0) GainItem(game, stack.mst_item_id, left, gains);
  }
}

}  // namespace

// The reference returned points into the world's jobs and holds only until that vector next
// changes.
const Job& StartJob(Game game, const JobOrder& order) {
  const Master& master = game.master;
  World& world = game.world;
  const MstItem* recipe_item = Find(master.items, &MstItem::id, order.recipe_item_id);
  Require(recipe_item && HeldCount(world, recipe_item->id) > 0, "レシピアイテムが足りません。");
  Require(Names(master, *recipe_item, order.type, order.recipe_id),
          "そのレシピアイテムでは、そのレシピは使えません。");
  const MstRecipe* recipe = Find(master.Recipes(order.type), &MstRecipe::id, order.recipe_id);
  Require(recipe, "そのレシピは見つかりません。");
  Require(HasItsGroups(master, order.type, *recipe), "そのレシピは作れません。");
  const std::vector<Slot> slots = Slots(master, order.type, *recipe);
  Require(std::ssize(world.jobs) < Lines(world), "工房の空きがありません。");
  // Tested ahead of TakePieces so that a missing or double choice gets its own message instead of
  // the one for lacking materials.
  if (order.type == RecipeType::kStrengthen) {
    Require(order.bases.size() == 1, "強化する家具をひとつ選んでください。");
  }

  float minutes = static_cast<float>(recipe->minutes);
  if (order.support_item_id != 0) {
    const MstItem& support = UseUp(game, order.support_item_id, kWorkshopSupports);
    Require(Suits(master, support, order.type),
            "現在のレシピに、この作成補助アイテムは対応していません。");
    if (master.CountEffects(support, ItemFunction::kWorkshopTime) == 1) {
      const auto saved = static_cast<float>(master.Effect(support, ItemFunction::kWorkshopTime));
      // The effect counts in ten-thousandths of the recipe's time: 2500 on 60 minutes takes off 15
      // and leaves 45.
      minutes = minutes + saved * minutes * -0.0001f;
    }
  }

  Job job;
  // Pieces leave the player's furniture here, before the stack materials are tested below, so a
  // later shortage relies on a Refusal undoing the call.
  job.bases = TakePieces(game, slots, Role::kBase, order.bases);
  job.pieces = TakePieces(game, slots, Role::kMaterial, order.pieces);
  for (const Slot& slot : slots) {
    const MstMaterial& material = *slot.material;
    // Furniture materials were already settled by TakePieces.
    if (material.target_type != TargetType::kStack) continue;
    Require(HeldCount(world, material.mst_target_id) >= material.target_num, kShort);
    // A take-apart asks to hold its stack materials but takes none.
    if (order.type == RecipeType::kDisintegrate) continue;
    TakeItem(game, material.mst_target_id, material.target_num);
    // Recorded so that a failure can work out what to return. A take-apart never gets here, so its
    // stacks stay empty and nothing is given back that was not taken.
    job.stacks.push_back({material.mst_target_id, material.target_num, game.now});
  }
  // The recipe item is not stored among the job's materials, so a failure does not return it.
  TakeItem(game, recipe_item->id, 1);

  job.data = {.id = world.NewId(),
              .making_type = static_cast<int>(order.type),
              .recipe_mst_item_id = order.recipe_item_id,
              .target_recipe_id = order.recipe_id,
              .support_mst_item_id = order.support_item_id,
              .end_date = game.now + WholeMinutes(minutes) * Date::kMinute};
  return world.jobs.emplace_back(std::move(job));
}

Ended EndJob(Game game, int job_id, const std::function<bool(int)>& succeeds) {
  const Master& master = game.master;
  auto& jobs = game.world.jobs;
  const auto job = std::ranges::find(jobs, job_id, [](const Job& job) { return job.data.id; });
  if (job == jobs.end()) {
    // The job is gone once ended, so a repeated request gets the remembered result without a
    // second draw or second gains.
    const Ended* done = FindEnded(game.world, Activity::kJob, job_id);
    Require(done, "その作業は見つかりません。");
    return *done;
  }
  // Allows one second of leeway: a job due at second 100 can be ended from 99.
  Require(game.now + 1 >= job->data.end_date, "まだ作業が終わっていません。");

  const auto type = static_cast<RecipeType>(job->data.making_type);
  const MstRecipe* recipe = Find(master.Recipes(type), &MstRecipe::id, job->data.target_recipe_id);
  const MstDifficulty* difficulty =
      recipe ? Find(master.difficulties, &MstDifficulty::id, recipe->difficulty) : nullptr;
  Ended ended{.activity = Activity::kJob, .id = job_id};
  // A recipe no longer in the master data fails without calling succeeds, so the success branches
  // below can rely on recipe not being null. A recipe without a difficulty row passes 10000 as its
  // rate.
  ended.result = recipe && succeeds(difficulty ? difficulty->rate : 10000);

  const MstItem* support = Find(master.items, &MstItem::id, job->data.support_mst_item_id);
  // A lock counts only when the support item has exactly one effect of that function; no support
  // item means no lock.
  const auto locks = [&](ItemFunction function) {
    return support && master.CountEffects(*support, function) == 1;
  };
  if (!ended.result) {
    // A failed take-apart returns its bases whole.
    if (type == RecipeType::kDisintegrate) {
      GiveBackWhatIsLeft(game, *job, true, true, ended.gains);
    } else if (type == RecipeType::kStrengthen) {
      GiveBackWhatIsLeft(game, *job, locks(ItemFunction::kStrengthenBaseLock),
                         locks(ItemFunction::kStrengthenMaterialLock), ended.gains);
    } else {
      // Slots gives this type no base slots, so TakePieces lets no base through and there is none
      // to return.
      GiveBackWhatIsLeft(game, *job, false, locks(ItemFunction::kMakeLock), ended.gains);
    }
  } else if (recipe->target_type == TargetType::kFurniture) {
    // Each piece of furniture is a record of its own, so it is gained one at a time, while a stack
    // is gained in one call.
    for (int i = 0; i < recipe->target_num; ++i) {
      GainFurniture(game, recipe->mst_target_id, ended.gains, recipe->target_level);
    }
  } else {
    GainItem(game, recipe->mst_target_id, recipe->target_num, ended.gains);
  }
  if (ended.result && type == RecipeType::kMake) CountDeed(game, Mission::kMake);
  Note(game, DiaryType::kWorkshop,
       std::string(kJobNames[static_cast<int>(type)]) +
           (ended.result ? "に成功しました" : "に失敗しました"));
  // Erased only now, because the branches above still read the job's materials through this
  // iterator.
  jobs.erase(job);
  Remember(game.world, ended);
  return ended;
}

}  // namespace sandbox
