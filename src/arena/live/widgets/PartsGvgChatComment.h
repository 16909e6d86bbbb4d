#pragma once

#include <string_view>

#include "app/PartsBase.h"
#include "base/DateTime.h"

namespace VL {

class Image;
class Text;

/// One line of the guild's chat in the arena: who, when, and a comment or a stamp.
class PartsGvgChatComment : public PartsBase {
 public:
  enum class Type { Comment = 1, Stamp = 2 };

  static Ref<PartsGvgChatComment> Create(Node& parent);

  /// A stamp's message holds its number as "((s:12))". Another type is logged and shows no message.
  void Init(int type, std::string_view name, const DateTime& time, std::string_view message);

 private:
  void Bind(Binder& children) override;

  Ref<Node> _rect;
  Ref<Text> _name;
  Ref<Text> _time;
  Ref<Text> _comment;
  Ref<Image> _stamp;
};

}  // namespace VL
