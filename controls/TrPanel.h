#pragma once
// TTrPanel: a panel that looks transparent over a picture background. A
// windowed control covers its parent's windowless controls, the background
// picture among them, so instead of showing through, the panel paints the
// pixels of an attached canvas that lie under its own bounds. The attached
// canvas must match the parent's client area pixel for pixel, origin included.

#include "platform/graphics/Canvas.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Panel.h"

class TTrPanel : public TPanel {
 public:
  using TPanel::TPanel;

  // Takes effect at the next paint; nil detaches. The panel never frees it.
  void SetBackCanvas(TCanvas* Canvas) { BackCanvas = Canvas; }

  // Copies the attached canvas under the panel's bounds; nothing without one.
  void Paint() override;
  // The erase does nothing, so neither Color nor a bevel ever shows.
  void WndProc(TMessage& message) override;

  // The canvas whose pixels the panel shows; not owned.
  TCanvas* BackCanvas = nullptr;
};
