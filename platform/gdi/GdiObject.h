#pragma once

namespace gdi {

class DeviceContext;

// Base of the objects a context can select: bitmaps and fonts.
class GdiObject {
 public:
  virtual ~GdiObject() = default;

  // The context this object is selected into, or nullptr.
  DeviceContext* SelectedInto() const { return selectedInto_; }
  void SetSelectedInto(DeviceContext* dc) { selectedInto_ = dc; }

 private:
  DeviceContext* selectedInto_ = nullptr;
};

}  // namespace gdi
