#pragma once

#include <string_view>

#include "app/PartsBase.h"
#include "character/Characters.h"

namespace VL {

class ScrollView;

/// A character's story, as far as its level has unlocked it.
class PartsCharacterInfoFlavorPage : public PartsBase {
 public:
  void Init(const API::user_character& character);

 private:
  void Bind(Binder& children) override;
  void AddRow(const Node& pattern, std::string_view text);

  Ref<Node> _flavorText;
  Ref<Node> _notRelease;
  Ref<ScrollView> _list;
};

}  // namespace VL
