/*
 * Checks that the bundles hold the pictures, voices, animations and music that the tables, the
 * stories and the fixed lists below ask for. Run walks these sources and builds the expected
 * names, often from a prefix and a padded number; the Need methods look them up and put what is
 * absent into problems_. A second pass goes through the bundles themselves and checks that
 * pictures and animations find the sprites they name. A lack is recorded and the check goes on, so
 * one run can report many problems.
 */
#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <vector>

#include "pack/checks.h"

namespace dovra::pack {
namespace {

constexpr const char* kMonsterPictures[] = {"face",   "status",  "stand",
                                            "bustup", "preview", "gacha"};
constexpr const char* kStylePictures[] = {"face", "status", "stand", "bustup"};
constexpr const char* kMotions[] = {"nomal_front", "nomal_back", "walk_front", "walk_back",
                                    "answer",      "eats",       "play",       "naki",
                                    "sulky",       "laziness",   "down",       "injury"};
constexpr int kLifeVoices[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14, 16};
// These species answer with another voice now and then.
constexpr int kSpeciesWithOtherVoice[] = {5, 9};
// What the screens that load these voice bundles play.
constexpr struct {
  const char* bundle;
  std::initializer_list<const char*> clips;
} kVoiceSets[] = {{"shopv", {"OT_SHOP001", "OT_SHOP002"}},
                  {"maouv", {"OT_MAOU001", "OT_MAOU002", "OT_MAOU003", "OT_MAOU005"}}};
// The pictures that become portraits, which show joy, anger, sadness, delight and surprise.
constexpr struct {
  const char* bundle_prefix;
  std::initializer_list<const char*> pictures;
} kPortraits[] = {{"mi", {"face", "status", "preview", "bustup"}},
                  {"s", {"status", "bustup"}},
                  {"ci", {"bustup"}}};
constexpr size_t kExpressions = 5;
// By the number that a story gives. The title's music, which follows them, is in no bundle.
constexpr const char* kMusic[] = {"",         "amoi",     "battle01", "battle02", "battle03",
                                  "battle04", "battle05", "event01",  "event02",  "event03",
                                  "main01",   "main02",   "main03",   "shop"};

constexpr struct {
  const char* table;
  const char* column;
  const char* bundle;
} kIcons[] = {
    {"itemData", "id", "stackitemicon"},
    {"itemSubCategory", "id", "itemsubcategoryicon"},
    {"furnitureShapesData", "id", "furnitureicon"},
    {"explorationPlaceData", "img_id", "explorationpace"},
    {"productsData", "img_id", "chargicon"},
};

// What the gacha's draw effect takes from its bundle besides the animation's own sprites: the parts
// that show the drawn monster and item, and the end frame's pictures.
constexpr const char* kGachaEffectParts[] = {"card", "item"};
constexpr const char* kGachaEffectSprites[] = {"end_monster", "end_item"};

constexpr struct {
  int item_function;
  const char* bundle;
  const char* linkage;
} kRoomParts[] = {{309, "floor", "Floor"}, {310, "wall", "Wall"}, {311, "bg", "BG"}};

// Pads to at least three digits and cuts nothing: with `mi`, 7 gives `mi007` and 1234 gives
// `mi1234`.
std::string Numbered(const std::string& prefix, int number) {
  return fmt::format("{}{:03}", prefix, number);
}

// Whether `key` is `prefix` followed by a number, as Numbered writes it.
bool IsNumbered(const std::string& key, const std::string& prefix) {
  // The min keeps substr from throwing when the key is shorter than the prefix. At least three
  // digits must follow and nothing else: `s007` belongs to `s`, while `shopv` and `s07` do not.
  const std::string_view rest = std::string_view(key).substr(std::min(prefix.size(), key.size()));
  return key.starts_with(prefix) && rest.size() >= 3 &&
         std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; });
}

// The first element of `list` whose `key` is `value`, or null.
Json FindBy(const Json& list, const char* key, const std::string& value) {
  // A null Json has no elements to visit, so a missing list gives null as well. An element without
  // the key counts as having an empty string there.
  const auto found =
      std::ranges::find_if(list, [&](const Json& e) { return e.value(key, "") == value; });
  return found == list.end() ? Json() : *found;
}

class AssetChecker {
 public:
  explicit AssetChecker(const Content& content) : content_(content) {}

  Problems Run() {
    for (const Json& row : Table("monsterSpeciesData")) CheckSpecies(row.value("id", 0));
    for (const Json& row : Table("styleData")) {
      for (const char* name : kStylePictures) NeedPicture(Numbered("s", row.value("id", 0)), name);
    }
    for (const auto& icon : kIcons) {
      for (const Json& row : Table(icon.table)) {
        NeedPicture(icon.bundle, std::to_string(row.value(icon.column, 0)));
      }
    }
    CheckRoomParts();
    CheckFurniture();
    CheckGachaEffect();
    for (const char* story : {"opening", "tutorial"}) CheckStory(story);
    for (const auto& set : kVoiceSets) {
      for (const char* clip : set.clips) Need(set.bundle, clip, {".wav"});
    }
    for (const auto& [bundle, files] : content_.bundles) {
      for (const auto& [name, text] : files) {
        // A broken file is reported under its own name and the loop goes on. The exception may
        // come from the parser or from a field that is absent or of the wrong type.
        try {
          if (name.ends_with(".picture.json")) CheckPicture(bundle, name, Json::parse(text));
          if (name.ends_with(".anim.json")) CheckAnimation(bundle, Json::parse(text));
        } catch (const Json::exception& error) {
          problems_.insert(fmt::format("{}/{}: {}", bundle, name, error.what()));
        }
      }
    }
    return problems_;
  }

 private:
  const Json& Table(const char* name) const { return Rows(content_.tables, name); }

  // The asset's file, whichever of `endings` it has. Reports its absence.
  const std::string* Need(const std::string& bundle, const std::string& name,
                          const std::vector<std::string>& endings) {
    // The result points into content_. Null means that the absence has been reported, so callers
    // need not add a message.
    const auto files = content_.bundles.find(bundle);
    if (files == content_.bundles.end()) {
      problems_.insert(fmt::format("the bundle {} is missing", bundle));
      return nullptr;
    }
    for (const auto& ending : endings) {
      if (files->second.contains(name + ending)) return &files->second.at(name + ending);
    }
    // Of several endings the message names just the first, so an absent picture of whatever kind
    // is reported as a missing .svg.
    problems_.insert(fmt::format("the bundle {} lacks {}{}", bundle, name, endings[0]));
    return nullptr;
  }

  // A sprite must be an image itself, whereas NeedPicture also takes a .picture.json, which is put
  // together from sprites.
  void NeedSprite(const std::string& bundle, const Json& name) {
    Need(bundle, name.get<std::string>(), {".svg", ".png"});
  }

  void NeedPicture(const std::string& bundle, const std::string& name) {
    Need(bundle, name, {".svg", ".png", ".picture.json"});
  }

  Json NeedTimelines(const std::string& bundle, const std::string& name) {
    const std::string* text = Need(bundle, name, {".anim.json"});
    return text ? Json::parse(*text).at("timelines") : Json();
  }

  Json NeedTimeline(const std::string& bundle, const std::string& name, const char* linkage) {
    const Json timelines = NeedTimelines(bundle, name);
    Json timeline = FindBy(timelines, "linkage", linkage);
    // If `timelines` is null the file itself was absent and Need has reported it; a second message
    // would wrongly blame the timeline.
    if (timeline.is_null() && !timelines.is_null()) {
      problems_.insert(fmt::format("{} lacks the timeline {}", name, linkage));
    }
    return timeline;
  }

  // Species 5, for example, needs its pictures in mi005, the clips M005_LIFE001 to M005_LIFE016 in
  // mvl005 apart from the numbers that kLifeVoices leaves out, M005_OT001 beside them, and the
  // timeline m_action in m005action. The motions are looked up only when that timeline exists.
  void CheckSpecies(int id) {
    for (const char* name : kMonsterPictures) NeedPicture(Numbered("mi", id), name);
    for (const int voice : kLifeVoices) {
      Need(Numbered("mvl", id), Numbered("M", id) + Numbered("_LIFE", voice), {".wav"});
    }
    if (std::ranges::find(kSpeciesWithOtherVoice, id) != std::end(kSpeciesWithOtherVoice)) {
      Need(Numbered("mvl", id), Numbered("M", id) + "_OT001", {".wav"});
    }
    const std::string action = Numbered("m", id) + "action";
    const Json timeline = NeedTimeline(action, action, "m_action");
    if (timeline.is_null()) return;
    for (const char* motion : kMotions) {
      if (FindBy(timeline.value("sequences", Json()), "name", motion).is_null()) {
        problems_.insert(fmt::format("{} lacks the sequence {}", action, motion));
      }
    }
  }

  void CheckRoomParts() {
    for (const auto& part : kRoomParts) {
      for (const Json& effect : Table("itemEffectData")) {
        // An effect with function 309 and value 12 needs the timeline Floor in Floor012.anim.json
        // of the bundle floor012.
        if (effect.value("mst_item_function_id", 0) != part.item_function) continue;
        const int id = effect.value("value", 0);
        NeedTimeline(Numbered(part.bundle, id), Numbered(part.linkage, id), part.linkage);
      }
    }
  }

  void CheckFurniture() {
    // Gathered from all furniture bundles before any shape is checked, since a shape's timelines
    // may lie in any of them.
    std::set<std::string> linkages;
    int number = 1;
    for (; content_.bundles.contains(Numbered("f", number)); ++number) {
      const std::string name = Numbered("furniture_", number) + ".asset";
      for (const Json& timeline : NeedTimelines(Numbered("f", number), name)) {
        linkages.insert(timeline.value("linkage", ""));
      }
    }
    // The client stops looking at the first number that is missing.
    if (const auto later = content_.bundles.upper_bound(Numbered("f", number));
        later != content_.bundles.end() && later->first <= "f999") {
      // Bundles are in key order, so a later one up to `f999` proves a gap: with f004 absent, f006
      // is found. Names such as `floor012` sort after `f999` and do not count.
      problems_.insert(fmt::format("there is a gap before the bundle {}", later->first));
    }
    const auto need = [&](const std::string& linkage) {
      if (!linkages.contains(linkage)) {
        problems_.insert(fmt::format("no furniture bundle has the timeline {}", linkage));
      }
    };
    for (const Json& shape : Table("furnitureShapesData")) {
      const int id = shape.value("id", 0);
      need(fmt::format("F{}", id));
      // A shape is drawn from one, two or four sides; its first part tells which.
      const auto has = [&](int side) {
        return linkages.contains(fmt::format("F{}_0_{}", id, side));
      };
      // Side 2 or 3 asks for all four, so if just one of them exists the other is reported; side 1
      // alone asks for two. With F7_0_1 and two resources, the shape needs F7_0_0, F7_0_1, F7_1_0
      // and F7_1_1 besides F7.
      const int sides = has(2) || has(3) ? 4 : has(1) ? 2 : 1;
      for (size_t part = 0; part < shape.value("resources", Json()).size(); ++part) {
        for (int side = 0; side < sides; ++side) need(fmt::format("F{}_{}_{}", id, part, side));
      }
    }
  }

  void CheckGachaEffect() {
    const Json timelines = NeedTimelines("gachaeffect", "GachaEffect");
    // Only the first timeline is searched for the parts, so an empty list must be left before
    // timelines[0] is read.
    if (timelines.is_null() || timelines.empty()) return;
    for (const char* part : kGachaEffectParts) {
      if (FindBy(timelines[0].value("parts", Json()), "name", part).is_null()) {
        problems_.insert(fmt::format("GachaEffect lacks the part {}", part));
      }
    }
    for (const char* sprite : kGachaEffectSprites) Need("gachaeffect", sprite, {".svg", ".png"});
  }

  void CheckStory(const std::string& bundle) {
    const std::string* script = Need(bundle, "Scenario", {".txt"});
    // A missing script has been reported by Need and is read as an empty one.
    std::istringstream lines(script ? *script : "");
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with('@') && line != "@end") CheckDefine(bundle, line);
    }
  }

  void CheckDefine(const std::string& bundle, const std::string& line) {
    // Searches with the space in front, so that `id` does not match the end of a longer key; the +
    // 2 skips that space and the equals sign. The value ends at the next blank, and an absent key
    // gives an empty string.
    const auto parameter = [&](const std::string& key) {
      std::string value;
      if (const size_t at = line.find(" " + key + "="); at != std::string::npos) {
        std::istringstream(line.substr(at + key.size() + 2)) >> value;
      }
      return value;
    };
    const std::string type = parameter("type");
    const std::string id = parameter("id");
    int number = 0;
    std::istringstream(id) >> number;
    if (line.starts_with("@char")) {
      // `@char type=npc id=12` needs `bustup` in ci012. Types other than npc and player take the
      // prefix mi.
      NeedPicture(Numbered(type == "npc" ? "ci" : type == "player" ? "s" : "mi", number), "bustup");
    } else if (line.starts_with("@img")) {
      NeedPicture(type == "bg" ? "vnbg" : bundle, id);
    } else if (type != "bgm") {
      // Any other definition that is not music is looked up as a sound in the story's own bundle.
      Need(bundle, id, {".wav"});
    } else if (number > 0 && number < std::ssize(kMusic)) {
      Need("bgm", kMusic[number], {".wav"});
    }
  }

  void CheckPicture(const std::string& bundle, const std::string& file, const Json& picture) {
    NeedSprite(bundle, picture.at("body"));
    // `face.picture.json` becomes `face`. Only pictures listed in kPortraits must have five
    // expressions: in mi007 that holds for `face` but not for `stand`.
    const std::string name = file.substr(0, file.find('.'));
    for (const auto& kind : kPortraits) {
      if (IsNumbered(bundle, kind.bundle_prefix) &&
          std::ranges::find(kind.pictures, name) != kind.pictures.end() &&
          picture.value("expressions", Json::array()).size() != kExpressions) {
        problems_.insert(fmt::format("{}/{} lacks the five expressions", bundle, name));
      }
    }
    // Both lists may be absent, but the sprites that they name must exist.
    for (const char* overlays : {"expressions", "blink"}) {
      for (const Json& name : picture.value(overlays, Json())) NeedSprite(bundle, name);
    }
  }

  void CheckAnimation(const std::string& bundle, const Json& animation) {
    for (const Json& timeline : animation.at("timelines")) {
      for (const Json& part : timeline.at("parts")) {
        // A part may do without a sprite. A missing `timelines` or `parts` throws instead, and Run
        // reports it for the file.
        if (part.contains("sprite")) NeedSprite(bundle, part["sprite"]);
      }
    }
  }

  // Only a reference, so the content must outlive the checker.
  const Content& content_;
  Problems problems_;
};

}  // namespace

Problems CheckAssets(const Content& content) { return AssetChecker(content).Run(); }

}  // namespace dovra::pack
