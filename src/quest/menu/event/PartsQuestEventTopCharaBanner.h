#pragma once

#include <string_view>

#include "app/PartsBase.h"

namespace VL {

class Button;
class Image;
class Text;
struct StructQuest;

/// The banner of a character's own story.
class PartsQuestEventTopCharaBanner : public PartsBase {
 public:
  /// A tap fetches the chapter's clear counts before it runs the action.
  void Init(const StructQuest& questData, std::string_view chapterName, Action<> selectAction);

 private:
  void Bind(Binder& children) override;

  Ref<Button> _button;
  Ref<Image> _characterImage;
  Ref<Text> _title;
  Ref<Text> _name;
};

}  // namespace VL
