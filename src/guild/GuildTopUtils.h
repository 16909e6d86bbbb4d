#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace VL {

class EffectButton;
class Text;

/// What the guild screens share: the labels of the recruiting profile, the two ways into another guild, and the titled
/// row of choice buttons that the profile is edited with.
class GuildTopUtils {
 public:
  /// The kinds of profile item; their labels title the choice rows.
  enum class GuildInfoType { NONE = 0, MOOD = 1, EXPERIENCE = 2, ROLE = 3, AUTO_JOIN = 4, LOGIN_TYPE = 5 };
  enum class GuildInfoMood { MOOD_1 = 0, MOOD_2 = 1, MOOD_3 = 2, MOOD_4 = 3, MOOD_5 = 4 };
  enum class GuildInfoExperience { EXPERIENCE_1 = 1, EXPERIENCE_2 = 2, EXPERIENCE_3 = 3 };
  enum class GuildInfoRole { ROLE_1 = 0, ROLE_2 = 1, ROLE_3 = 2 };
  enum class GuildInfoAutoJoin { AUTO_JOIN_1 = 0, AUTO_JOIN_2 = 1 };
  enum class GuildInfoLoginType {
    LOGIN_TYPE_1 = 0,
    LOGIN_TYPE_2 = 1,
    LOGIN_TYPE_3 = 2,
    LOGIN_TYPE_4 = 3,
    LOGIN_TYPE_5 = 4,
    LOGIN_TYPE_6 = 5
  };

  /// The values are the numbers that the server keeps in the recruiting records.
  static const std::map<GuildInfoType, std::string> TYPE_NAME;
  static const std::map<GuildInfoMood, std::string> STYLE_NAME;
  static const std::map<GuildInfoExperience, std::string> EXPERIENCE_NAME;
  static const std::map<GuildInfoRole, std::string> ROLE_NAME;
  static const std::map<GuildInfoAutoJoin, std::string> AUTO_JOIN_NAME;
  static const std::map<GuildInfoLoginType, std::string> LOGIN_TYPE_NAME;

  /// The labels of one kind by value; empty for `NONE` and what is no kind.
  static std::map<int, std::string> GuildInfoName(GuildInfoType infoType);
  /// The label of one value, or empty when the table lacks it.
  static std::string LabelOf(GuildInfoType infoType, int value);

  /// Asks to join, after a question. A guild that approves automatically (`autoJoin` 1) takes the player at once, and
  /// `AutoJoinCallBack` follows; otherwise `RequestCallBack`. Both get the reply's `is_joined`.
  static void CallUserRecruitDoJoinRequest(int autoJoin, std::string_view guildName, int guildID,
                                           Action<bool> AutoJoinCallBack, Action<bool> RequestCallBack);
  /// Accepts a guild's invitation, after a question, and goes to the guild top of the guild joined.
  static void CallUserAgreeInviteRequestButton(std::string_view guildName, int guildID);
  /// Closes the settings, search and invitation popups, which show the old guild, and shows the guild joined.
  static void ShowJoinedGuild();
  /// A player's name on a card; one of more than eight letters is set closer together, to keep its size.
  static void SetUserName(Text& text, std::string_view name);

  /// A titled row of choice buttons, made from a template button. It belongs to the part that binds it.
  struct SelectButtonGroup {
    Ref<Node> obj;
    Ref<Text> groupTitleText;
    Ref<EffectButton> buttonBase;
    std::vector<Ref<EffectButton>> buttonList;
    bool isMultipleSelect = false;

    /// `root` is a "GuildSelectButtonGroup"; the buttons' clicks end with `owner`.
    void Bind(Node& root, const Object& owner);

    /// `selectIDAction(isSelect, index, id)` hears every click with the button's new state.
    void Init(std::string_view title, GuildInfoType buttonType, const std::vector<int>& buttonInfoIDs,
              const std::vector<int>& selectIDs, Action<bool, int, int> selectIDAction, bool isMultipleSelect);
    /// Every id of `buttonInfoIDs` must have a label in `buttonNameDic`.
    void Init(std::string_view title, const std::map<int, std::string>& buttonNameDic,
              const std::vector<int>& buttonInfoIDs, const std::vector<int>& selectIDs,
              Action<bool, int, int> selectIDAction, bool isMultipleSelect);

    void SetButtonColor(EffectButton& buttonObj, bool isSelect) const;
    static bool IsSelected(const EffectButton& buttonObj);

   private:
    void Click(int index, int id);
    /// In multiple mode the last selection cannot be taken away.
    void GuardLastSelection() const;

    /// The part that the group belongs to, whose end ends the buttons' clicks.
    const Object* _owner = nullptr;
    Action<bool, int, int> _selectIDAction;
  };
};

}  // namespace VL
