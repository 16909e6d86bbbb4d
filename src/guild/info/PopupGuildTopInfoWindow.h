#pragma once

#include <vector>

#include "app/popup/PopupBaseFullScreen.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// The player's guild as others see it: wins, name, rank and title, comment, arena times and what it looks for.
/// Members whose post allows it edit each panel from here.
class PopupGuildTopInfoWindow : public PopupBaseFullScreen {
 public:
  struct WinMessageBase {
    Ref<Text> winCntText;
    void Init() const;
  };
  struct GuildNameInfo {
    Ref<Text> guildNameText;
    Ref<Text> guildLvText;
    Ref<Image> rankIcon;
    Ref<Image> titleIcon;
    Ref<Image> typeRibbonImage;
    Ref<EffectButton> editButton;
    void Init(const Object& owner, Action<> updateAction);
    void UpdateGuildDataView() const;
  };
  struct GuildMessageBase {
    Ref<Text> guildMessageText;
    Ref<EffectButton> editButton;
    void Init(const Object& owner, Action<> updateAction);
    void UpdateGuildMessage() const;
  };
  struct TimeBase {
    Ref<Image> timeBase;
    Ref<EffectButton> editButton;
    std::vector<Ref<Image>> timeBaseList;
    void Init(const Object& owner, Action<> joinSettingCB, Action<bool> updateRecruitButton);
    void Tint(bool entry12, bool entry21, bool entry23) const;
  };
  struct ConditionBase {
    Ref<Text> moodText;
    Ref<Text> experienceText;
    Ref<Text> roleText;
    Ref<Text> autoJoinText;
    Ref<EffectButton> editButton;
    void Init(const Object& owner);
    void SetText() const;
  };

  static Ref<PopupGuildTopInfoWindow> Create() { return Popup::Create<PopupGuildTopInfoWindow>(); }

  /// `updateViewAction` redraws the guild top when the window is left.
  void Init(Action<> updateViewAction);

 private:
  void Bind(Binder& children) override;
  void InitRecruitButton();
  void AskRecruiting();

  WinMessageBase _winMessageBase;
  GuildNameInfo _guildNameInfo;
  GuildMessageBase _guildMessageBase;
  TimeBase _timeBase;
  ConditionBase _conditionBase;
  Ref<EffectButton> _memberRecruitButton;
  Ref<EffectButton> _backButton;
};

}  // namespace VL
