#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// Characters, as the client counts them; the limit is twice that in Shift_JIS bytes.
constexpr int kCommentLength = 30;

}  // namespace

void SetComment(Game game, int type, const std::string& message) {
  Comment* comment = Find(game.world.comments, &Comment::type, type);
  Require(comment != nullptr, kMalformed);
  Require(IsFitText(message), "そのコメントは使えません。");
  Require(ShiftJisBytes(message) <= 2 * kCommentLength, "コメントが長すぎます。");
  comment->comment = message;
}

}  // namespace sandbox
