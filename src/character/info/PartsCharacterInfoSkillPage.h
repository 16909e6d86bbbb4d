#pragma once

#include <string_view>
#include <vector>

#include "app/PartsBase.h"
#include "character/Characters.h"

namespace VL {

class ScrollView;
enum class ESkillUseful;

/// A character's skills under their headings, with those of its dynamis among them.
class PartsCharacterInfoSkillPage : public PartsBase {
 public:
  struct Entry {
    ESkillUseful useful;
    int skillID = 0;
    int skillLv = 1;
    bool isDynamis = false;
  };
  using Entries = std::vector<Entry>;

  /// A preview (`isBasic`) lists the skills of the master row, all at level 1.
  void Init(const API::user_character& character, bool isBasic);

 private:
  void Bind(Binder& children) override;
  /// Nothing, if there are no skills.
  void AddGroup(std::string_view title, const Entries& skills);
  void AddTitle(std::string_view title);
  void AddRows(const Entries& skills);

  Ref<Node> _skillTitleBase;
  Ref<ScrollView> _list;
};

}  // namespace VL
