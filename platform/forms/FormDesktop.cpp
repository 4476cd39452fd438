/*
 * Translates a form's border style, frame and constraints into what its desktop window needs: a
 * window kind, size limits and icons. The functions keep no state here, so the limits have to be
 * asked for again when the frame or constraints change.
 */
#include "platform/forms/FormDesktop.h"

#include <algorithm>

#include "platform/forms/AppIcon.h"

backend::WindowKind WindowKindOf(TFormBorderStyle Style) {
  switch (Style) {
    case bsDialog:
      return backend::WindowKind::Dialog;
    case bsToolWindow:
    case bsSizeToolWin:
      return backend::WindowKind::Utility;
    default:
      return backend::WindowKind::Normal;
  }
}

backend::SizeLimits DesktopSizeLimits(TFormBorderStyle Style, const TFormFrame& Frame,
                                      const TSizeConstraints& Constraints) {
  const bool dragged = Style == bsSizeable || Style == bsSizeToolWin;
  const bool maximises = Frame.MaxEnabled || Frame.Maximized;
  // Equal minimum and maximum pin the window: a 300 x 200 dialog gets 300, 200, 300, 200.
  if (!dragged && !maximises) return {Frame.Width, Frame.Height, Frame.Width, Frame.Height};
  backend::SizeLimits l{Constraints.MinWidth(), Constraints.MinHeight(), Constraints.MaxWidth(),
                        Constraints.MaxHeight()};
  if (dragged) {
    const TSize parts = Frame.MinTrackSize();
    l.min_width = std::max(l.min_width, parts.cx);
    l.min_height = std::max(l.min_height, parts.cy);
  }
  // A maximum of 0 sets no limit and must not pull the minimum down to 0.
  if (l.max_width > 0) l.min_width = std::min(l.min_width, l.max_width);
  if (l.max_height > 0) l.min_height = std::min(l.min_height, l.max_height);
  return l;
}

std::vector<backend::Image> ApplicationIcons() {
  std::vector<backend::Image> icons;
  for (int size : ApplicationIconSizes()) icons.push_back(ApplicationIcon(size));
  return icons;
}
