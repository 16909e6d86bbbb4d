#pragma once

#include <string>

#include "app/screen/BView.h"

namespace VL {

class HelpModel;
class Node;
class PartsArticle;
class ScrollView;
class Text;
struct HelpPage;

/// Shows either the list of categories or one page.
class HelpView : public BView {
 public:
  void Bind(Binder& children) override;
  void SetData(const HelpModel& model);

 private:
  bool IsArenaHelp() const;
  void ShowPage(bool isPage);
  void OpenSubDetail(const HelpPage& page);
  /// Follows a link to a page's address or a screen's name. One that leads nowhere is ignored.
  void ChangeView(const std::string& destination);
  void Back();

  Ref<Text> _mainTitle;
  Ref<ScrollView> _selectScrollView;
  Ref<Node> _detail;
  Ref<ScrollView> _detailScrollView;
  Ref<Text> _detailTitleText;
  Ref<PartsArticle> _article;
  Ref<const HelpModel> _model;
};

}  // namespace VL
