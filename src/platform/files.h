#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data_error.h"

// What fails here throws a DataError with the path and the system's reason.

namespace dovra::platform {

bool FileExists(const std::string& path);
std::string ReadFile(const std::string& path);
// Replaces the file whole or not at all, even when the power fails. Only its owner can read it.
void WriteFile(const std::string& path, std::string_view bytes);
// A file that is already gone is no failure.
void RemoveFile(const std::string& path);
// Replaces any file at `to`.
void RenameFile(const std::string& from, const std::string& to);

// Makes the folder and its missing parents, for the owner only.
void MakeFolder(const std::string& path);
// The sorted names of the files directly in a folder; none when it does not exist.
std::vector<std::string> ListFiles(const std::string& folder);

// The folder of the files that come with the program: "share" beside the executable's own folder.
std::string ShareFolder();

}  // namespace dovra::platform
