#pragma once

#include <string_view>
#include <typeinfo>

#include "app/Reattacher.h"
#include "engine/scene/Node.h"

namespace VL {

/// What the three kinds of popup share. A popup lives on the sub canvas, and its template has its class's name. The
/// bases find their own nodes, so a popup's `Bind` names only its own children.
class Popup : public Reattacher {
 public:
  /// The `T` that is on the sub canvas already, shown or hidden, or else (and always unless `isUnique`) a new one.
  template <class T>
  static Ref<T> Create(bool isUnique = true) {
    return Ref<Popup>(Create(typeid(T), isUnique)).As<T>();
  }
  /// The `T` on the sub canvas, if there is one.
  template <class T>
  static Ref<T> Find() {
    return Ref<Popup>(Find(typeid(T))).As<T>();
  }

  /// Whether the player can see it now. Some closed popups stay active.
  virtual bool IsOpen() const { return IsActiveInHierarchy(); }

 protected:
  void ShowInFront();
  /// A node of the frame that `<popup>` and its like put around the popup's own children.
  Node& FramePart(std::string_view id);

 private:
  static Popup* Create(const std::type_info& type, bool isUnique);
  static Popup* Find(const std::type_info& type);
};

}  // namespace VL
