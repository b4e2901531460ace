#pragma once

#include <optional>
#include <string>

namespace dovra {

namespace trn {
struct PostData;
}

inline constexpr char kNoAttachment[] = "無し";

// What a mail encloses, as its detail shows it: a piece of furniture or an item that the master
// data knows, else the first amount of ZEC, FreeVEL or まおうP; nothing otherwise.
std::optional<std::string> AttachmentText(const trn::PostData& mail);
// "【受領アイテム】" over the attachment, or over "無し".
std::string PresentText(const trn::PostData& mail);

}  // namespace dovra
