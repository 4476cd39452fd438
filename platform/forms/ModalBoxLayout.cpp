/*
 * Lays out a message box from its arguments alone, from top to bottom: the row of icon and text
 * first, then the client size, then the buttons. The buttons are centred in the final client
 * width, so that width must be settled before they are placed.
 */
#include "platform/forms/ModalBoxLayout.h"

#include <algorithm>

TModalBoxLayout LayoutModalBox(TSize TextSize, bool HasIcon, int ButtonCount,
                               const TModalBoxMetrics& Metrics) {
  const TModalBoxMetrics& m = Metrics;
  const int textW = std::max(TextSize.cx, m.MinText.cx);
  const int textH = std::max(TextSize.cy, m.MinText.cy);
  const int iconH = HasIcon ? m.IconSize : 0;
  const int rowH = std::max({textH, iconH, m.MinRowHeight});
  const int buttons = std::max(0, ButtonCount);
  // Two buttons of 75 with a spacing of 6 take 156; with none, the max keeps the gap count from
  // going negative.
  const int buttonsW = buttons * m.Button.cx + std::max(0, buttons - 1) * m.ButtonSpacing;

  TModalBoxLayout box;
  const int textLeft = m.Side + (HasIcon ? m.IconSize + m.IconGap : 0);
  if (HasIcon) box.Icon = Bounds(m.Side, m.Top, m.IconSize, m.IconSize);
  const int textTop = m.Top + (textH < iconH ? (iconH - textH) / 2 : 0);
  box.Text = Bounds(textLeft, textTop, textW, textH);
  const int rowBottom = m.Top + rowH;
  box.Client = {std::max(textLeft + textW + m.Side, buttonsW + 2 * m.Side),
                rowBottom + m.ButtonsGap + m.Button.cy + m.Bottom};
  int x = (box.Client.cx - buttonsW) / 2;
  for (int i = 0; i < buttons; ++i) {
    box.Buttons.push_back(Bounds(x, rowBottom + m.ButtonsGap, m.Button.cx, m.Button.cy));
    x += m.Button.cx + m.ButtonSpacing;
  }
  return box;
}
