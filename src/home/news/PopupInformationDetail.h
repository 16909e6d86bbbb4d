#pragma once

#include <string>
#include <string_view>

#include "app/popup/PopupBaseSpread.h"
#include "home/news/InfoCategory.h"
#include "net/replies/EventInformationTop.h"

namespace VL {

class PartsArticle;
class PartsInfoHeading;

/// The text of one news entry. Its links lead to other entries, by id, or to screens, by name.
class PopupInformationDetail : public PopupBaseSpread {
 public:
  static Ref<PopupInformationDetail> Create() { return Popup::Create<PopupInformationDetail>(false); }

  /// The pictures load once the popup is open.
  void Init(const API::EventInformationTop::Information& entry, std::string_view message, const InfoRibbon& ribbon,
            Action<int> callOpenInformation);

 private:
  void Bind(Binder& children) override;
  /// With `staysUnderEntry`, another entry opens over this one instead of in its place.
  void ChangeView(const std::string& destination, bool staysUnderEntry);

  Ref<PartsInfoHeading> _heading;
  Ref<PartsArticle> _body;
  Action<int> CallOpenInformation;
};

}  // namespace VL
