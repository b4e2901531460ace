/*
 * Runs one of two commands on an assets folder and maps the outcome to an exit code: 0 for
 * success, 1 for an exception, 2 for wrong arguments. The sample content is checked before the
 * output folder is touched.
 */
#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pack/checks.h"
#include "pack/content.h"
#include "pack/convert.h"
#include "pack/files.h"

namespace dovra::pack {
namespace {

constexpr char kUsage[] =
    "usage: dovra-pack packed ASSETS OUT    what ships with the client\n"
    "       dovra-pack content ASSETS OUT   what the sandbox serves\n"
    "Whatever else is in OUT is deleted.\n";

Content LoadCheckedContent(const Files& assets) {
  Content content = LoadContent(assets);
  Problems problems = CheckTables(content.tables);
  // Both checks run before failing, so the author sees their findings together.
  problems.merge(CheckAssets(content));
  if (!problems.empty()) Fail("assets/sample is incomplete:\n  {}", fmt::join(problems, "\n  "));
  return content;
}

int Run(const std::vector<std::string>& args) {
  if (args.size() != 3 || (args[0] != "packed" && args[0] != "content")) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const Files assets = ReadFolder(args[1]);
  const std::string& out = args[2];
  if (args[0] == "packed") {
    WriteFolder(out, ConvertFolder(assets, "packed"));
  } else {
    // Arguments are evaluated before the call, so the previous output is read before WriteFolder
    // replaces it.
    WriteFolder(out, PackContent(LoadCheckedContent(assets), ReadFolder(out), std::time(nullptr)));
  }
  return 0;
}

}  // namespace
}  // namespace dovra::pack

int main(int argc, char** argv) {
  try {
    return dovra::pack::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dovra-pack: %s\n", error.what());
    return 1;
  }
}
