/*
 * Converts asset files one at a time, choosing the treatment by suffix. A .notes file turns into
 * one .wav for each sound it holds, JSON is parsed and written without extra whitespace, and the
 * rest passes through. Animations also get shared sequences merged in by ResolveMotions.
 * ConvertFolder puts the path of the asset in front of an error.
 */
#include "pack/convert.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "pack/json.h"
#include "pack/score.h"
#include "pack/synth.h"

namespace dovra::pack {
namespace {

Json WithoutMissingParts(Json sequence, const std::set<std::string>& parts) {
  for (const char* key : {"show", "hide"}) {
    if (!sequence.contains(key)) continue;
    std::erase_if(sequence[key].get_ref<Json::array_t&>(),
                  [&](const Json& part) { return !parts.contains(part.get<std::string>()); });
  }
  // A copy is walked because the loop erases from the original.
  const Json tracks = sequence.value("tracks", Json::object());
  for (const auto& [part, track] : tracks.items()) {
    if (!parts.contains(part)) sequence["tracks"].erase(part);
  }
  return sequence;
}

void ResolveMotions(Json& timeline, const Files& assets) {
  const auto path = fmt::format("sample/motions/{}.json", timeline["motions"].get<std::string>());
  if (!assets.contains(path)) Fail("there is no {}", path);
  std::set<std::string> parts;
  for (const Json& part : timeline.at("parts")) parts.insert(part.at("name").get<std::string>());

  Json sequences = Json::array();
  for (const Json& shared : Json::parse(assets.at(path))) {
    sequences.push_back(WithoutMissingParts(shared, parts));
  }
  // An own sequence takes the place of the shared one with its name; others go to the end. Shared
  // idle, walk and own walk, jump give idle, own walk, jump.
  for (const Json& own : timeline.value("sequences", Json::array())) {
    const auto same = std::find_if(sequences.begin(), sequences.end(), [&](const Json& shared) {
      return shared.at("name") == own.at("name");
    });
    if (same == sequences.end()) {
      sequences.push_back(own);
    } else {
      *same = own;
    }
  }
  timeline.erase("motions");
  timeline["sequences"] = sequences;
}

Files ConvertFile(const std::string& name, const std::string& bytes, const Files& assets) {
  if (name.ends_with(".notes")) {
    std::filesystem::path path = name;
    Files sounds;
    // Just the last part of the path changes, so "sfx/door.notes" with the sound "door_open" gives
    // "sfx/door_open.wav".
    for (const auto& [sound, score] : ParseNotes(path.stem(), bytes, SubFolder(assets, "scores"))) {
      sounds[path.replace_filename(sound + ".wav")] = Wav(Render(score));
    }
    return sounds;
  }
  if (name.ends_with(".json")) {
    Json json = Json::parse(bytes);
    if (name.ends_with(".anim.json")) {
      for (Json& timeline : json.at("timelines")) {
        if (timeline.contains("motions")) ResolveMotions(timeline, assets);
      }
    }
    return {{name, json.dump()}};
  }
  return {{name, bytes}};
}

}  // namespace

Files ConvertFolder(const Files& assets, const std::string& folder) {
  Files converted;
  for (const auto& [name, bytes] : SubFolder(assets, folder)) {
    try {
      Files made = ConvertFile(name, bytes, assets);
      // merge leaves behind the entries whose names are taken, for example when door.notes and
      // door.wav both give door.wav.
      converted.merge(made);
      if (!made.empty()) Fail("another file makes {} too", made.begin()->first);
    } catch (const std::exception& error) {
      Fail("assets/{}/{}: {}", folder, name, error.what());
    }
  }
  return converted;
}

}  // namespace dovra::pack
