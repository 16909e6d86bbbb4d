#pragma once

#include "net/replies/EventBillingTop.h"

namespace VL {

/// Reports the milestones that advertising is measured by. The callers decide when one is due.
class FoxManager {
 public:
  static void Init();

  static void CallFirstTitleTap();
  static void CallStartTutorial();
  static void CallEndTutorial();
  static void CallFirstMypage();
  static void CallFirstGvG();
  static void CallFirstPurchase(const API::EventBillingTop::BillingItem& item);
  static void CallPurchase(const API::EventBillingTop::BillingItem& item);
};

}  // namespace VL
