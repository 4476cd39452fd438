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

backend::SizeLimits SizeLimitsOf(const TSizeConstraints& Constraints) {
  backend::SizeLimits l{Constraints.MinWidth(), Constraints.MinHeight(), Constraints.MaxWidth(),
                        Constraints.MaxHeight()};
  if (l.max_width > 0) l.min_width = std::min(l.min_width, l.max_width);
  if (l.max_height > 0) l.min_height = std::min(l.min_height, l.max_height);
  return l;
}

std::vector<backend::Image> ApplicationIcons() {
  std::vector<backend::Image> icons;
  for (int size : ApplicationIconSizes()) icons.push_back(ApplicationIcon(size));
  return icons;
}
