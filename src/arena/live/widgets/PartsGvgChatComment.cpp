#include "arena/live/widgets/PartsGvgChatComment.h"

#include <fmt/format.h>

#include <cmath>

#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<PartsGvgChatComment> REGISTRATION("PartsGvgChatComment");

/// Room for the name and the time above a comment.
constexpr float HEADER_HEIGHT = 52;
constexpr float STAMP_HEIGHT = 124;

}  // namespace

Ref<PartsGvgChatComment> PartsGvgChatComment::Create(Node& parent) {
  return Instantiate<PartsGvgChatComment>("PartsGvgChatComment", parent);
}

void PartsGvgChatComment::Bind(Binder& children) {
  children(_name, "name")(_time, "time")(_comment, "comment")(_stamp, "stamp");
  _rect = &GetNode();
}

void PartsGvgChatComment::Init(int type, std::string_view name, const DateTime& time, std::string_view message) {
  _name->SetText(name);
  _time->SetText(time.ToString("HH:mm"));
  switch (static_cast<Type>(type)) {
    case Type::Comment:
      _comment->SetActive(true);
      _comment->SetText(message);
      _stamp->SetActive(false);
      // The comment wraps at the list's width, which the list gives it only once it is laid out.
      if (Node* list = _rect->Parent()) Layout::Rebuild(*list);
      _rect->SetHeight(std::floor(_comment->PreferredHeight()) + HEADER_HEIGHT);
      break;
    case Type::Stamp:
      _comment->SetActive(false);
      _stamp->SetActive(true);
      _stamp->LoadSprite(AssetPaths::GetStamp(message));
      _rect->SetHeight(STAMP_HEIGHT);
      break;
    default:
      LogError(fmt::format("unknown type:{}", type));
      _comment->SetActive(false);
      break;
  }
}

}  // namespace VL
