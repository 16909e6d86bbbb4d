/*
 * Builds canvases with a safe area that follows the device's insets, and finds nodes on them by
 * name.
 */
#include "app/screen/CanvasHelper.h"

#include "engine/scene/Node.h"
#include "platform/Device.h"

namespace VL {

Node& CanvasHelper::CreateCanvas(Node& parent, std::string name, int sortingOrder) {
  Node& canvas = parent.CreateChild(std::move(name));
  canvas.Fill();
  canvas.SetSortingOrder(sortingOrder);
  Node& safeArea = canvas.CreateChild("SafeArea");
  safeArea.Fill();
  canvas.AddComponent<CanvasHelper>();
  return safeArea;
}

Node* CanvasHelper::FindOn(const Node& safeArea, std::string_view name) {
  for (Node& child : safeArea.Children()) {
    if (child.Name() == name && !child.IsDoomed()) return &child;
  }
  return nullptr;
}

void CanvasHelper::Update() {
  const Device::Insets& device = Device::Inst().SafeAreaInsets();
  const Insets wanted{device.left, device.top, device.right, device.bottom};
  // Refits only when the insets differ from those last applied. `Child(0)` is the safe area, so it
  // has to stay the canvas's first child.
  if (std::exchange(_fitted, wanted) != wanted) GetNode().Child(0).Fill(wanted);
}

}  // namespace VL
