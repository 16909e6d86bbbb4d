#pragma once

#include <string>

#include "app/screen/BModel.h"
#include "master/MasterData.h"
#include "scenario/ScenarioTalkData.h"

namespace VL {

/// The scene that was asked for, how far it has been read, and what it leaves in the quest.
class ScenarioModel : public BModel {
 public:
  enum Category { QUEST, EXPEDITION, TOWN_REQUEST };

  struct HeadLine {
    int type = 0;
    int background = 0;
    std::string title;
    std::string subTitle;
  };

  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  /// Looks the scene up, once the tables are loaded. False if there is no such scene.
  bool Begin();
  int ScenarioID() const { return _request.scenarioID; }
  bool IsFirst() const { return _request.isFirst; }
  const Action<>& OnEnd() const { return _request.callback; }
  const HeadLine& GetHeadLine() const { return _headLine; }

  /// Moves on to the next row to play; null after the last.
  const ScenarioTalkData* NextRow();
  /// The player has taken the option at `index`, from 1. Rows numbered below `jumpID` are passed over.
  void Choose(int index, int jumpID);

  /// Marks the scene as read in the quest in progress, lets its guests join or leave and keeps the chosen branch.
  /// False if there was nothing to record: scenes of requests and expeditions leave no trace.
  bool RecordInQuest() const;

 private:
  template <class Header>
  bool Read(const Header* header, Rows<SceneLine> (MasterData::*talk)(int, int) const);
  bool ReadQuestScene();
  bool ReadExpeditionScene();

  ScenarioContext _request;
  HeadLine _headLine;
  const QuestSceneHeader* _questHeader = nullptr;
  Rows<ScenarioTalkData> _scenarioTalk;
  int _scenarioNo = 0;
  int _jumpID = 0;
  int _selectTagIndex = 0;
};

}  // namespace VL
